#pragma once

#include <memory>

#include "Core/Data/GlobalConfig/ModuleConfig.h"

namespace Engine {
class JsonNode;
}

namespace Gameplay::Lobby::Navigation {

// The lobby's module configuration: no settings of its own, its url and id tables are the base's.
class LobbyModuleConfig : public Core::Data::GlobalConfig::ModuleConfig {
public:
    // Reads "lobby_module.json".
    static std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> Read(const Engine::JsonNode& node);
};

}  // namespace Gameplay::Lobby::Navigation
