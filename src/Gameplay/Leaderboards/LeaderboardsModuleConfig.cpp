/*
 * Returns a default configuration and ignores the JSON node, since there are no settings to read.
 */
#include "Gameplay/Leaderboards/LeaderboardsModuleConfig.h"

#include "Engine/JsonData.h"

namespace Gameplay::Leaderboards {

std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> LeaderboardsModuleConfig::Read(
    const Engine::JsonNode&) {
    return std::make_shared<LeaderboardsModuleConfig>();
}

}  // namespace Gameplay::Leaderboards
