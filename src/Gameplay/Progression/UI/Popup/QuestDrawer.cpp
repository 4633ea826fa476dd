/*
 * Shows one quest or mission in a popup: state objects, texts, rewards, progress and icon. Draw
 * reads everything from the quest each time, so Redraw is enough after a change. A collect press
 * goes to the handler the owner supplied and is followed by such a redraw. Subscribe and
 * Unsubscribe attach and detach that press for the same set of buttons.
 */
#include "Gameplay/Progression/UI/Popup/QuestDrawer.h"

#include "Gameplay/Items/View/ItemTooltip.h"
#include "Utils/Extensions/SceneObjectExtensions.h"

namespace Gameplay::Progression::UI::Popup {

using Utils::Extensions::SceneObjectExtensions;

// A quest without a reward config gives an empty list. It is static so that the popup's reward
// notification can use the same conversion as Draw.
std::vector<Items::InventoryItemPair> QuestDrawer::RewardItems(const Quest::ILocationQuest& quest) {
    const auto& reward = quest.RewardConfig();
    if (!reward) return {};
    return Items::ItemPairArrayExtensions::ToInventoryItemPairs(reward->Items);
}

void QuestDrawer::Subscribe(const std::shared_ptr<Quest::ILocationQuest>& quest) {
    if (!quest) return;
    for (const auto& button : collectRewardButtons)
        if (auto* live = button.Get()) live->OnClick().AddListener(_collect);
}

void QuestDrawer::Unsubscribe(const std::shared_ptr<Quest::ILocationQuest>& quest) {
    if (!quest) return;
    for (const auto& button : collectRewardButtons)
        if (auto* live = button.Get()) live->OnClick().RemoveListener(_collect);
}

void QuestDrawer::OnCollectRewardButtonClick() {
    // The handler runs first, so the redraw shows what it changed. Without a handler the press
    // only redraws.
    if (_onCollectRewardButtonClicked) _onCollectRewardButtonClicked(Target());
    Redraw();
}

void QuestDrawer::Draw(const std::shared_ptr<Quest::ILocationQuest>& quest) {
    if (!quest) return;
    const bool completed = quest->Completed();
    const bool taken = quest->RewardTaken();
    const bool pinned = quest->Pinned();
    SceneObjectExtensions::SetActive(completeStateObjects, completed);
    SceneObjectExtensions::SetActive(incompleteStateObjects, !completed);
    // Collected and uncollected both require completion, so an unfinished quest shows neither. A
    // completed quest whose reward isn't taken shows the complete and uncollected objects.
    SceneObjectExtensions::SetActive(collectedStateObjects, completed && taken);
    SceneObjectExtensions::SetActive(uncollectedStateObjects, completed && !taken);
    SceneObjectExtensions::SetActive(pinnedStateObjects, pinned);
    SceneObjectExtensions::SetActive(unPinnedStateObjects, !pinned);
    for (const auto& name : questNames)
        if (auto* live = name.Get()) live->SetTerm(quest->Name());
    for (const auto& description : questDescriptions)
        if (auto* live = description.Get()) live->SetTerm(quest->Description());
    const auto rewards = RewardItems(*quest);
    for (const auto& view : rewardViews)
        if (auto* live = view.Get()) live->ShowRewards(rewards);
    for (const auto& widget : progressWidgets)
        if (auto* live = widget.Get()) live->SetCompleted(completed);
    for (const auto& drawer : progressesDrawers)
        if (auto* live = drawer.Get()) live->Draw(quest->CurrentProgress(), quest->Target());
    // A quest without a picture leaves none of the previous quest's behind.
    const auto sprite = quest->Icon();
    for (const auto& icon : questIconDrawers)
        if (auto* live = icon.Get()) {
            // Without an icon the object is switched off and its sprite cleared, and the name
            // lookup is skipped.
            live->GetGameObject()->SetActive(sprite != nullptr);
            live->SetSprite(sprite ? Items::View::NamedSprite(sprite->Name()) : nullptr);
        }
}

}  // namespace Gameplay::Progression::UI::Popup
