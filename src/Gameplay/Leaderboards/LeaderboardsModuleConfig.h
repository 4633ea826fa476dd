#pragma once

#include <memory>

#include "Core/Data/GlobalConfig/ModuleConfig.h"

namespace Engine {
class JsonNode;
}

namespace Gameplay::Leaderboards {

// The leaderboards' module configuration: no settings of its own, its url and id tables are the base's.
class LeaderboardsModuleConfig : public Core::Data::GlobalConfig::ModuleConfig {
public:
    // Reads "leaderboards_module.json".
    static std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> Read(const Engine::JsonNode& node);
};

}  // namespace Gameplay::Leaderboards
