/*
 * Turns the win and battle counts of a series into a whole percentage and its text.
 */
#include "Gameplay/TestBattle/TestBattleStatisticsPopupViewModel.h"

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <cmath>

#include "Engine/Format.h"

namespace Gameplay::TestBattle {

int TestBattleStatisticsPopupViewModel::WinRate() const {
    if (_battleCount <= 0) return 0;
    // Both counts are cast first, since integer division would give 0 for fewer wins than battles.
    // 2 wins in 3 battles give about 66.67, whose rest of 0.67 takes it up to 67.
    const float rate = static_cast<float>(_winCount) / static_cast<float>(_battleCount) * 100.0f;
    // Half to even whatever rounding mode is set: 12.5 gives 12, 37.5 gives 38.
    const float down = std::floor(rate);
    const float rest = rate - down;
    if (rest > 0.5f) return static_cast<int>(down) + 1;
    if (rest < 0.5f) return static_cast<int>(down);
    return static_cast<int>(std::fmod(down, 2.0f) == 0.0f ? down : down + 1.0f);
}

std::string TestBattleStatisticsPopupViewModel::WinRateText() const {
    return Engine::Format("{0}%", WinRate());
}

}  // namespace Gameplay::TestBattle

#endif
