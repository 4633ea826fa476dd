/*
 * Builds the child objects of the PvP battle's screens in code and stores them in the fields of
 * the view that is passed in. The HUD and the win splash start from the layouts in
 * BattleViewLayouts and then add their PvP parts, while the lose splash is built entirely here.
 * The turn timer is filled in a second step, once the HUD has a child to carry it.
 */
#include "Gameplay/Online/UI/OnlineBattleLayouts.h"

#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Gameplay/NewBattle/View/BattleViewLayouts.h"
#include "Gameplay/NewBattle/View/UI/Popups/BattleSplashes.h"
#include "Gameplay/NewBattle/View/UI/Popups/PvpNewBattleUI.h"
#include "Gameplay/Online/UI/PvpTurnTimerView.h"
#include "Gameplay/Online/UI/SplashWinOnlinePopupView.h"
#include "UI/uGUIManager/LayoutBuilders.h"

namespace Gameplay::Online::UI {

namespace {
using ::UI::uGUIManager::LayoutBuilders::Button;
using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::Under;
}  // namespace

void OnlineBattleLayouts::PvpNewBattleUI(NewBattle::View::UI::Popups::PvpNewBattleUI& hud) {
    NewBattle::View::BattleViewLayouts::NewBattleUI(hud);
    // The timer's component sits on a child of the HUD, so that child has to exist before
    // PvpTurnTimer can fill its fields.
    PvpTurnTimer(*ChildWith<PvpTurnTimerView>(Under(hud), "PvpTurnTimer"));
}

void OnlineBattleLayouts::PvpTurnTimer(PvpTurnTimerView& timer) {
    auto* player = Child(Under(timer), "PlayerTimer");
    timer.playerTimerRoot = player;
    // Both sides use the names Time and Progress. They stay apart because each pair hangs under
    // its own root, and that root also lets a single SetActive hide a whole side.
    timer.playerTimerText = ChildWith<Engine::Text>(Under(player), "Time");
    timer.playerTimerProgressBar = ChildWith<Engine::Image>(Under(player), "Progress");
    auto* enemy = Child(Under(timer), "EnemyTimer");
    timer.enemyTimerRoot = enemy;
    timer.enemyTimerText = ChildWith<Engine::Text>(Under(enemy), "Time");
    timer.enemyTimerProgressBar = ChildWith<Engine::Image>(Under(enemy), "Progress");
    auto* autoHit = Child(Under(timer), "AutoHit");
    timer.autoHitObject = autoHit;
    // Nothing counts down until a turn starts.
    player->SetActive(false);
    enemy->SetActive(false);
    autoHit->SetActive(false);
}

void OnlineBattleLayouts::PvpSplashWin(SplashWinOnlinePopupView& view) {
    NewBattle::View::BattleViewLayouts::SplashWinParts(view, view.splashWinAnimations, view.reward,
                                                       view.closeButtons);
    // The portrait is handed over as a texture, not a sprite, hence RawImage here where the
    // timer's bars use Image.
    view.enemyAvatarImage = ChildWith<Engine::RawImage>(Under(view), "EnemyAvatar");
}

void OnlineBattleLayouts::PvpSplashLose(NewBattle::View::UI::Popups::SplashLosePopupView& view) {
    view.counter = ChildWith<Engine::Text>(Under(view), "HpCounter");
    view.closeButtons = {Button(Under(view), "ContinueButton")};
}

}  // namespace Gameplay::Online::UI
