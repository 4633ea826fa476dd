#pragma once

// The details of one quest: its state looks, texts, icon, rewards and progress marks, with buttons that
// collect its reward. One drawer serves several layouts, so every part is a list that may be empty. Used by
// the journal and the completion popups. Main thread.

#include <functional>
#include <memory>
#include <vector>

#include "Core/UI/Drawers/UIDrawer.h"
#include "Engine/ActionEvent.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Localize.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/Items/View/RewardsView.h"
#include "Gameplay/Progression/Quest/ILocationQuest.h"
#include "Gameplay/Progression/UI/Hud/MissionProgressesDrawer.h"

namespace Gameplay::Progression::UI::Popup {

class QuestDrawer : public Core::UI::Drawers::UIDrawer<Quest::ILocationQuest> {
public:
    using CollectCallback = std::function<void(const std::shared_ptr<Quest::ILocationQuest>& quest)>;

    std::vector<Engine::Ref<Engine::GameObject>> completeStateObjects;
    std::vector<Engine::Ref<Engine::GameObject>> incompleteStateObjects;
    std::vector<Engine::Ref<Engine::GameObject>> collectedStateObjects;
    std::vector<Engine::Ref<Engine::GameObject>> uncollectedStateObjects;
    std::vector<Engine::Ref<Engine::GameObject>> pinnedStateObjects;
    std::vector<Engine::Ref<Engine::GameObject>> unPinnedStateObjects;
    std::vector<Engine::Ref<Engine::Localize>> questNames;
    std::vector<Engine::Ref<Engine::Localize>> questDescriptions;
    std::vector<Engine::Ref<Hud::QuestProgressWidget>> progressWidgets;
    std::vector<Engine::Ref<Hud::MissionProgressesDrawer>> progressesDrawers;
    // Show the quest's icon, and are shown exactly when the quest has one.
    std::vector<Engine::Ref<Engine::Image>> questIconDrawers;
    std::vector<Engine::Ref<Items::View::RewardsView>> rewardViews;
    std::vector<Engine::Ref<Engine::Button>> collectRewardButtons;

    // The collect buttons run it with the drawn quest, then the drawer redraws; none: only the redraw.
    void Init(CollectCallback onCollectRewardButtonClicked) {
        _onCollectRewardButtonClicked = std::move(onCollectRewardButtonClicked);
    }
    void OnCollectRewardButtonClick();

    // The quest's reward items; empty without a reward configuration.
    static std::vector<Items::InventoryItemPair> RewardItems(const Quest::ILocationQuest& quest);

protected:
    void Subscribe(const std::shared_ptr<Quest::ILocationQuest>& quest) override;
    void Unsubscribe(const std::shared_ptr<Quest::ILocationQuest>& quest) override;
    void Draw(const std::shared_ptr<Quest::ILocationQuest>& quest) override;

private:
    CollectCallback _onCollectRewardButtonClicked;
    Engine::Action<> _collect{[this] { OnCollectRewardButtonClick(); }};
};

}  // namespace Gameplay::Progression::UI::Popup
