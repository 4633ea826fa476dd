/*
 * Supplies the lobby's module configuration as a default-constructed object; the JSON node passed
 * in is not used.
 */
#include "Gameplay/Lobby/Navigation/LobbyModuleConfig.h"

#include "Engine/JsonData.h"

namespace Gameplay::Lobby::Navigation {

std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> LobbyModuleConfig::Read(const Engine::JsonNode&) {
    return std::make_shared<LobbyModuleConfig>();
}

}  // namespace Gameplay::Lobby::Navigation
