#pragma once

// The shipped layouts of the PvP battle's screens, as their prefabs' editor data would hold them: the PvP
// HUD with its turn countdown, and the PvP result splashes. The screen manager's prefab table uses them.

namespace Gameplay::NewBattle::View::UI::Popups {
class PvpNewBattleUI;
class SplashLosePopupView;
}  // namespace Gameplay::NewBattle::View::UI::Popups

namespace Gameplay::Online::UI {

class PvpTurnTimerView;
class SplashWinOnlinePopupView;

struct OnlineBattleLayouts {
    static void PvpNewBattleUI(NewBattle::View::UI::Popups::PvpNewBattleUI& hud);
    static void PvpTurnTimer(PvpTurnTimerView& timer);
    static void PvpSplashWin(SplashWinOnlinePopupView& view);
    // The health left and one button that closes the splash.
    static void PvpSplashLose(NewBattle::View::UI::Popups::SplashLosePopupView& view);
};

}  // namespace Gameplay::Online::UI
