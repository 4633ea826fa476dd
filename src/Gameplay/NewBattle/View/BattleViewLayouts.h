#pragma once

// The shipped layouts of the battle's screens and the "BattleView" scene asset, as their prefabs' editor
// data would hold them. The screen manager's prefab table uses them. Main thread.

#include <string>
#include <vector>

#include "Engine/Ref.h"

namespace Engine {
class Button;
class Component;
class GameObject;
class Text;
class Transform;
}  // namespace Engine

namespace Gameplay::Items::View {
class InventoryItemPairDrawer;
}  // namespace Gameplay::Items::View

namespace Gameplay::NewBattle::View {

namespace UI {
class NewBattleUI;
namespace Popups {
class SplashLosePopupView;
class SplashWinAnimations;
class SplashWinPopupView;
}  // namespace Popups
}  // namespace UI

struct BattleViewLayouts {
    static void NewBattleUI(UI::NewBattleUI& hud);
    // The test battle's HUD: every battle's, with the visual debug panel shown (developer builds).
    static void TestBattleUI(UI::NewBattleUI& hud);
    // The HUD's tap target of equipment targeting.
    static void EquipmentTargetSelector(UI::NewBattleUI& hud);
    static void SplashWin(UI::Popups::SplashWinPopupView& view);
    // The parts every win splash has: its animations, its first reward and its close button.
    static void SplashWinParts(Engine::Component& view,
                               Engine::Ref<UI::Popups::SplashWinAnimations>& animations,
                               Engine::Ref<Items::View::InventoryItemPairDrawer>& reward,
                               std::vector<Engine::Ref<Engine::Button>>& closeButtons);
    static void SplashLose(UI::Popups::SplashLosePopupView& view);
    // The battle view and its scene half, with spawn points for teams of one to three on either side: the
    // player team to the left of the battle's node, the enemies to its right, facing each other.
    static Engine::GameObject* MakeBattleView(const std::string& id, Engine::Transform* parent);
};

}  // namespace Gameplay::NewBattle::View
