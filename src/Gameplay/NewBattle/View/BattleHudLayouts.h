#pragma once

// The shipped layouts of the battle HUD's parts, as their prefabs' editor data would hold them: the turn
// queue and the equipment row of the HUD, the fighters' stat plates, the ring under a fighter, the skill
// card and the battle's popups. The screen manager's prefab table uses them. Main thread.

#include <string>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Gameplay::NewBattle::View {

namespace UI {
class NewBattleUI;
namespace Drawers {
class SkillDataDrawer;
}
namespace Popups {
class BattleSkillTutorialPopupView;
class BattleStartPopupView;
class NewBattleFinishPopupView;
}  // namespace Popups
}  // namespace UI

struct BattleHudLayouts {
    // The HUD's turn queue ("TurnsQueue") and equipment row ("EquipmentPanel").
    static void Hud(UI::NewBattleUI& hud);
    // A skill card with every reference a full card has, under parent.
    static UI::Drawers::SkillDataDrawer* SkillCard(Engine::Transform* parent, const std::string& name);
    // "PlayerStatsDrawer" and "EnemyStatsDrawer": a health bar, the defence number and the badges row.
    static Engine::GameObject* MakeStatsDrawer(const std::string& id, Engine::Transform* parent);
    // "BattleCharacterRing".
    static Engine::GameObject* MakeRing(const std::string& id, Engine::Transform* parent);
    static void BattleStartPopup(UI::Popups::BattleStartPopupView& view);
    static void FinishPopup(UI::Popups::NewBattleFinishPopupView& view);
    static void SkillTutorialPopup(UI::Popups::BattleSkillTutorialPopupView& view);
};

}  // namespace Gameplay::NewBattle::View
