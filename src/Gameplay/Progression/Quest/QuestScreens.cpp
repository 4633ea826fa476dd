/*
 * Builds the view model of a quest completion popup, hooks the caller's shown notice to it and
 * queues it with the screen manager. Both popup kinds pass through Watch first, which keeps the
 * event subscriptions until Dispose drops them.
 */
#include "Gameplay/Progression/Quest/QuestScreens.h"

#include <stdexcept>
#include <utility>

#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Progression::Quest {

using UI::Popup::MissionCompletedPopupView;
using UI::Popup::MissionCompletedPopupViewModel;
using UI::Popup::QuestCompletedPopupView;
using UI::Popup::QuestCompletedPopupViewModel;

QuestScreens::QuestScreens(Dependencies dependencies) : _dependencies(std::move(dependencies)) {
    if (!_dependencies.uiManager) throw std::invalid_argument("QuestScreens without a UIManager");
}

void QuestScreens::Watch(BaseViewModel& model, OnShown onShown) {
    if (!onShown) return;
    // A popup answered at once goes before its show has finished: its hide tells that it was up. The
    // notice runs once, on whichever comes first.
    auto once = std::make_shared<OnShown>(std::move(onShown));
    // Both subscriptions hold a copy of this lambda, but the copies share one callback through the
    // pointer. The exchange empties it before the call, so the second event, or one raised while
    // the callback runs, finds nothing to run.
    auto notice = [once] {
        if (auto run = std::exchange(*once, nullptr)) run();
    };
    _shown.push_back(model.onAfterShow.Subscribe(notice));
    _shown.push_back(model.onHide.Subscribe(notice));
}

void QuestScreens::QueueMissionCompletedPopup(std::shared_ptr<ILocationQuest> quest, OnShown onShown) {
    auto model = std::make_shared<MissionCompletedPopupViewModel>(std::move(quest));
    // Has to precede the queueing, which takes the model away, so that no event raised from there
    // on is missed.
    Watch(*model, std::move(onShown));
    _dependencies.uiManager->ViewShowQueued<MissionCompletedPopupView, MissionCompletedPopupViewModel>(
        MissionCompletedPopupViewModel::ViewId, std::move(model));
}

void QuestScreens::QueueQuestCompletedPopup(std::shared_ptr<ILocationQuest> quest, OnShown onShown) {
    auto model =
        std::make_shared<QuestCompletedPopupViewModel>(std::move(quest), _dependencies.rewardNotification);
    Watch(*model, std::move(onShown));
    _dependencies.uiManager->ViewShowQueued<QuestCompletedPopupView, QuestCompletedPopupViewModel>(
        QuestCompletedPopupViewModel::ViewId, std::move(model));
}

}  // namespace Gameplay::Progression::Quest
