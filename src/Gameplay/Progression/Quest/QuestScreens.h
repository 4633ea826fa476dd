#pragma once

#include <memory>
#include <vector>

#include "Engine/Event.h"
#include "Gameplay/Progression/Quest/IQuestScreens.h"
#include "Gameplay/Progression/UI/Popup/QuestCompletedPopups.h"

namespace UI::uGUIManager {
class UIManager;
}

namespace Gameplay::Progression::Quest {

// The quest completion popups, queued behind the open popups of the screen manager. Made by the gameplay
// initializer; main thread.
class QuestScreens final : public IQuestScreens {
public:
    struct Dependencies {
        std::shared_ptr<::UI::uGUIManager::UIManager> uiManager;  // required
        // The reward toast of the quest completed popup; none leaves it out.
        UI::Popup::RewardNotification rewardNotification;
    };

    // std::invalid_argument without the screen manager.
    explicit QuestScreens(Dependencies dependencies);

    void QueueMissionCompletedPopup(std::shared_ptr<ILocationQuest> quest,
                                    OnShown onShown = nullptr) override;
    void QueueQuestCompletedPopup(std::shared_ptr<ILocationQuest> quest, OnShown onShown = nullptr) override;
    void Dispose() override { _shown.clear(); }

private:
    // The events every popup model raises.
    using BaseViewModel = ::Core::UI::ViewModel::BaseViewModel<void, void>;
    void Watch(BaseViewModel& model, OnShown onShown);

    Dependencies _dependencies;
    std::vector<Engine::Subscription> _shown;
};

}  // namespace Gameplay::Progression::Quest
