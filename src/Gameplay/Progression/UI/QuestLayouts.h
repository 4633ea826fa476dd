#pragma once

// The editor data of the quest screens, laid out in code on their prefab objects before they wake (see
// UI/uGUIManager/ViewPrefabs). Main thread.

#include <functional>

namespace Engine {
class Transform;
}

namespace Gameplay::Progression::UI {

namespace Popup {
class QuestsPopupView;
class QuestCompletedPopupView;
class MissionCompletedPopupView;
class QuestCompletedToastPopupView;
class LevelCompletedPopupView;
class OpenQuestsButton;
}  // namespace Popup
namespace Hud {
class MissionProgressesDrawer;
}

struct QuestLayouts {
    static void QuestsPopup(Popup::QuestsPopupView& view);
    static void QuestsTutorial(Popup::QuestsPopupView& view);
    static void QuestCompletedPopup(Popup::QuestCompletedPopupView& view);
    static void MissionCompletedPopup(Popup::MissionCompletedPopupView& view);
    static void QuestCompletedToast(Popup::QuestCompletedToastPopupView& view);
    static void LevelCompletedPopup(Popup::LevelCompletedPopupView& view);
    // The journal's button on the lobby's tab bar, with its available look and attention mark; a press
    // runs openQuestsTab (the tab bar's switch to its Quests tab, from the floor above).
    static Popup::OpenQuestsButton* OpenQuestsButton(Engine::Transform* parent,
                                                     std::function<void()> openQuestsTab);
    // One pip per unit of a target, made from a hidden template.
    static Hud::MissionProgressesDrawer* Pips(Engine::Transform* parent);
};

}  // namespace Gameplay::Progression::UI
