#include "Gameplay/Battle/BattleModuleConfig.h"

#include "Engine/Debug.h"
#include "Engine/Format.h"

namespace Gameplay::Battle {

std::string BattleCharactersCount::ToString() const {
    return Engine::Format("{0}:{1}", PlayerTeamCount, EnemyTeamCount);
}

const BattleCameraConfig* BattleModuleConfig::FindBattleCameraConfig(
    const Battle::BattleCharactersCount& count) const {
    for (const auto& config : battleCameraConfigs)
        if (config.BattleCharactersCount() == count) return &config;
    Engine::Debug::LogError(
        Engine::Format("SetBattleCameraPosition not found config for {0}", count.ToString()));
    return battleCameraConfigs.empty() ? nullptr : &battleCameraConfigs.front();
}

}  // namespace Gameplay::Battle
