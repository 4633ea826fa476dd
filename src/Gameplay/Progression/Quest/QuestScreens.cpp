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

void QuestScreens::Watch(Engine::Event<>& afterShow, OnShown onShown) {
    if (!onShown) return;
    _shown.push_back(afterShow.Subscribe([onShown = std::move(onShown)] { onShown(); }));
}

void QuestScreens::QueueMissionCompletedPopup(std::shared_ptr<ILocationQuest> quest, OnShown onShown) {
    auto model = std::make_shared<MissionCompletedPopupViewModel>(std::move(quest));
    Watch(model->onAfterShow, std::move(onShown));
    _dependencies.uiManager->ViewShowQueued<MissionCompletedPopupView, MissionCompletedPopupViewModel>(
        MissionCompletedPopupViewModel::ViewId, std::move(model));
}

void QuestScreens::QueueQuestCompletedPopup(std::shared_ptr<ILocationQuest> quest, OnShown onShown) {
    auto model =
        std::make_shared<QuestCompletedPopupViewModel>(std::move(quest), _dependencies.rewardNotification);
    Watch(model->onAfterShow, std::move(onShown));
    _dependencies.uiManager->ViewShowQueued<QuestCompletedPopupView, QuestCompletedPopupViewModel>(
        QuestCompletedPopupViewModel::ViewId, std::move(model));
}

}  // namespace Gameplay::Progression::Quest
