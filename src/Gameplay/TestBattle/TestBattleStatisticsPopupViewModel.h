#pragma once

#include "Core/BuildFlavours/DeveloperCommands.h"

// The numbers of a finished auto-battle series: its battles and its win rate. Developer builds only.

#if RV_DEVELOPER_COMMANDS

#include <string>

#include "Core/UI/ViewModel/BaseViewModel.h"

namespace Gameplay::TestBattle {

class TestBattleStatisticsPopupView;

class TestBattleStatisticsPopupViewModel final
    : public Core::UI::ViewModel::BasePopupViewModel<TestBattleStatisticsPopupView,
                                                     TestBattleStatisticsPopupViewModel> {
public:
    static constexpr const char* ViewId = "TestBattleStatisticsPopupView";

    TestBattleStatisticsPopupViewModel(int battleCount, int winCount)
        : BasePopupViewModel(nullptr), _battleCount(battleCount), _winCount(winCount) {}

    int BattleCount() const { return _battleCount; }
    int WinCount() const { return _winCount; }
    // Wins over battles times 100 in single precision, rounded half to even; no battles give 0.
    int WinRate() const;
    // "{0}%" of the win rate.
    std::string WinRateText() const;

private:
    int _battleCount;
    int _winCount;
};

}  // namespace Gameplay::TestBattle

#endif
