/*
 * Copies the battle's pacing values out of the configuration in one go, so later steps read plain
 * numbers; with a null configuration the defaults written in the struct stay in force.
 */
#include "Gameplay/NewBattle/View/BattleTimings.h"

#include "Gameplay/Battle/BattleModuleConfig.h"

namespace Gameplay::NewBattle::View {

BattleTimings BattleTimings::From(const Battle::BattleModuleConfig* config) {
    BattleTimings timings;
    if (config == nullptr) return timings;
    timings.finishBattleDelay = config->FinishBattleDelay();
    timings.maxAnimationTimeWinLose = config->MaxAnimationTimeWinLose();
    timings.maxAnimationTimeAttack = config->MaxAnimationTimeAttack();
    timings.maxAnimationTimeReady = config->MaxAnimationTimeReady();
    return timings;
}

}  // namespace Gameplay::NewBattle::View
