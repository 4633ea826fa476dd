#pragma once

// The pacing values of the battle presentation, read once per battle from the battle configuration.

#include <cstdint>

namespace Gameplay::Battle {
class BattleModuleConfig;
}

namespace Gameplay::NewBattle::View {

struct BattleTimings {
    // Milliseconds between the end of the win and lose animations and the report of the end.
    std::int32_t finishBattleDelay = 2000;
    // Seconds waited at most for a fighter's win or lose loop, for an attack (and its "TakeDamage"), and for
    // an enemy to stand ready again after its skill use.
    float maxAnimationTimeWinLose = 5.0f;
    float maxAnimationTimeAttack = 5.0f;
    float maxAnimationTimeReady = 5.0f;

    // The defaults without a configuration.
    static BattleTimings From(const Battle::BattleModuleConfig* config);
};

}  // namespace Gameplay::NewBattle::View
