#pragma once

// The editor data of the quest screens, laid out in code on their prefab objects before they wake (see
// UI/uGUIManager/ViewPrefabs). Main thread.

namespace Engine {
class Transform;
}

namespace Gameplay::Progression::UI {

namespace Popup {
class QuestsPopupView;
class QuestCompletedPopupView;
class MissionCompletedPopupView;
}  // namespace Popup
namespace Hud {
class MissionProgressesDrawer;
}

struct QuestLayouts {
    static void QuestsPopup(Popup::QuestsPopupView& view);
    static void QuestCompletedPopup(Popup::QuestCompletedPopupView& view);
    static void MissionCompletedPopup(Popup::MissionCompletedPopupView& view);
    // One pip per unit of a target, made from a hidden template.
    static Hud::MissionProgressesDrawer* Pips(Engine::Transform* parent);
};

}  // namespace Gameplay::Progression::UI
