#pragma once

// The popups queued when a quest or one of its missions is completed with a reward: the quest with its
// reward ("QuestCompletedPopupView"), or the quest with its missions ("MissionCompletedPopupView"). The
// location claims the rewards when it queues them; these popups only show them and close. Main thread.

#include <functional>
#include <memory>
#include <vector>

#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Generic/BasePopups.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Ref.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/ScrollRect.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/Items/View/RewardsView.h"
#include "Gameplay/Progression/Quest/ILocationQuest.h"
#include "Gameplay/Progression/UI/Popup/QuestDrawer.h"

namespace Gameplay::Progression::UI::Popup {

class QuestCompletedPopupView;
class MissionCompletedPopupView;
class QuestCompletedToastPopupView;
class LevelCompletedPopupView;

// Shows the reward toast of the items (nothing for none).
using RewardNotification = std::function<void(const std::vector<Items::InventoryItemPair>& items)>;

class QuestCompletedPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<QuestCompletedPopupView, QuestCompletedPopupViewModel> {
public:
    static constexpr const char* ViewId = "QuestCompletedPopupView";

    // The quest is required; without a notification the reward toast is left out.
    QuestCompletedPopupViewModel(std::shared_ptr<Quest::ILocationQuest> quest, RewardNotification notify);

    const std::shared_ptr<Quest::ILocationQuest>& Quest() const { return _quest; }
    // Shows the reward toast and closes; a press while one is handled is ignored.
    void ProcessGetReward();

private:
    std::shared_ptr<Quest::ILocationQuest> _quest;
    RewardNotification _notify;
    bool _isAwaitGetReward = false;
};

class MissionCompletedPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<MissionCompletedPopupView,
                                                     MissionCompletedPopupViewModel> {
public:
    static constexpr const char* ViewId = "MissionCompletedPopupView";

    explicit MissionCompletedPopupViewModel(std::shared_ptr<Quest::ILocationQuest> quest);

    const std::shared_ptr<Quest::ILocationQuest>& Quest() const { return _quest; }
    // Nothing once the quest's own reward is taken; otherwise closes when every completed mission has its
    // reward taken, else redraws. A press while one is handled is ignored.
    void ProcessGetReward();

private:
    std::shared_ptr<Quest::ILocationQuest> _quest;
    bool _isAwaitGetReward = false;
};

// A short note of a completed quest with the given rewards ("QuestCompletedToastPopupView"); it closes
// itself after ShowTime seconds and blocks nothing.
class QuestCompletedToastPopupViewModel
    : public Core::UI::Generic::BaseToastPopupViewModel<QuestCompletedToastPopupView,
                                                        QuestCompletedToastPopupViewModel> {
public:
    static constexpr const char* ViewId = "QuestCompletedToastPopupView";
    static constexpr float ShowTime = 2.5f;

    // std::invalid_argument without the quest.
    QuestCompletedToastPopupViewModel(std::shared_ptr<Quest::ILocationQuest> quest,
                                      std::vector<Items::InventoryItemPair> rewards);

    const std::shared_ptr<Quest::ILocationQuest>& Quest() const { return _quest; }
    const std::vector<Items::InventoryItemPair>& Rewards() const { return _rewards; }

private:
    std::shared_ptr<Quest::ILocationQuest> _quest;
    std::vector<Items::InventoryItemPair> _rewards;
};

// The level-completed popup ("LevelCompletedPopupView"): a popup without data.
class LevelCompletedPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<LevelCompletedPopupView, LevelCompletedPopupViewModel> {
public:
    static constexpr const char* ViewId = "LevelCompletedPopupView";

    LevelCompletedPopupViewModel() : BasePopupViewModel(nullptr) {}
};

class QuestCompletedPopupView
    : public Core::UI::ViewModel::BasePopupView<QuestCompletedPopupView, QuestCompletedPopupViewModel> {
public:
    Engine::Ref<QuestDrawer> questDrawer;

protected:
    void Draw(const std::shared_ptr<QuestCompletedPopupViewModel>& model) override;
};

class MissionCompletedPopupView
    : public Core::UI::ViewModel::BasePopupView<MissionCompletedPopupView, MissionCompletedPopupViewModel> {
public:
    Engine::Ref<QuestDrawer> questDrawer;
    // Its items are QuestDrawers of the missions.
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> missionDrawer;
    Engine::Ref<Engine::ScrollRect> missionScroll;

    // The drawer of the first completed mission whose reward is not taken, in list order; nullptr for none.
    QuestDrawer* FirstUncollectedMission() const;

protected:
    void Draw(const std::shared_ptr<MissionCompletedPopupViewModel>& model) override;

private:
    // Missions() as the collection drawer binds it; kept while bound.
    std::shared_ptr<std::vector<std::shared_ptr<Quest::ILocationQuest>>> _missions;
};

class QuestCompletedToastPopupView
    : public Core::UI::Generic::BaseToastPopupView<QuestCompletedToastPopupView,
                                                   QuestCompletedToastPopupViewModel> {
public:
    // The quest's name.
    Engine::Ref<Engine::Localize> title;
    Engine::Ref<Items::View::RewardsView> rewardsView;

protected:
    void Draw(const std::shared_ptr<QuestCompletedToastPopupViewModel>& model) override;
};

// Draws nothing: its layout is all it shows.
class LevelCompletedPopupView
    : public Core::UI::ViewModel::BasePopupView<LevelCompletedPopupView, LevelCompletedPopupViewModel> {
protected:
    void Draw(const std::shared_ptr<LevelCompletedPopupViewModel>&) override {}
};

}  // namespace Gameplay::Progression::UI::Popup
