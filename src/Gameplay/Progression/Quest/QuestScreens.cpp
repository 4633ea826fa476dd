#include "Gameplay/Progression/Quest/QuestScreens.h"

#include <stdexcept>

#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Progression::Quest {

using UI::Popup::MissionCompletedPopupView;
using UI::Popup::MissionCompletedPopupViewModel;
using UI::Popup::QuestCompletedPopupView;
using UI::Popup::QuestCompletedPopupViewModel;

QuestScreens::QuestScreens(Dependencies dependencies) : _dependencies(std::move(dependencies)) {
    if (!_dependencies.uiManager) throw std::invalid_argument("QuestScreens without a UIManager");
}

void QuestScreens::QueueMissionCompletedPopup(std::shared_ptr<ILocationQuest> quest) {
    _dependencies.uiManager->ViewShowQueued<MissionCompletedPopupView, MissionCompletedPopupViewModel>(
        MissionCompletedPopupViewModel::ViewId,
        std::make_shared<MissionCompletedPopupViewModel>(std::move(quest)));
}

void QuestScreens::QueueQuestCompletedPopup(std::shared_ptr<ILocationQuest> quest) {
    _dependencies.uiManager->ViewShowQueued<QuestCompletedPopupView, QuestCompletedPopupViewModel>(
        QuestCompletedPopupViewModel::ViewId,
        std::make_shared<QuestCompletedPopupViewModel>(std::move(quest), _dependencies.rewardNotification));
}

}  // namespace Gameplay::Progression::Quest
