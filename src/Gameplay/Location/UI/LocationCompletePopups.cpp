/*
 * Draws the complete and incomplete popups of a location and animates their mission entries. Both
 * view models build the same contents; each view binds the mission list, starts the timer, hides
 * the buttons and starts a coroutine that reveals the entries in turn and ends with the buttons
 * shown. The complete popup forces entries to their completed look, may wait for collected icons
 * to arrive, and then starts a reward counter that runs on game time. The incomplete popup shows
 * each entry's own result and can ask for an expiry check when its timer ends.
 */
#include "Gameplay/Location/UI/LocationCompletePopups.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Items/ItemID.h"
#include "Gameplay/Items/View/RewardsView.h"
#include "Gameplay/Location/LocationManager.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"
#include "Tasks/Waits.h"

namespace Gameplay::Location::UI {

namespace {

// Looks only at the quest's own condition type; nested missions are not considered, unlike in
// MissionTypeOf.
bool IsCollectItems(const LocationQuestInfo& mission) {
    return mission.ConditionType == CollectLocationItemsConditionType;
}

std::int32_t TotalOf(const std::vector<Items::InventoryItemPair>& items, const std::string& id) {
    const std::int64_t total = Items::InventoryItemPairArrayExtensions::TotalCount(items, id);
    // The sum is made in 64 bits and then limited to what the counter can hold: 3,000,000,000
    // becomes 2,147,483,647, and a negative total becomes 0.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, 0, INT32_MAX));
}

// Passes the same span for both time arguments, so the countdown starts full. Without a timer
// nothing is scheduled and onComplete is never called.
void StartTimer(::UI::UIElements::UITimer* timer, LocationPopupContents::TimeSpan time,
                std::function<void()> onComplete) {
    if (timer == nullptr) return;
    const auto span = std::chrono::duration_cast<::UI::UIElements::UITimer::TimeSpan>(time);
    timer->StartTimer(span, span, nullptr, std::move(onComplete));
}

Tasks::Task<void> Wait(int milliseconds, Tasks::CancellationToken token) {
    // Counted in frame delta time rather than by the wall clock.
    co_await Tasks::Delay(std::chrono::milliseconds(milliseconds), Tasks::DelayType::DeltaTime, token);
}

// The given text replaces the localized one; an empty text keeps the component's own term.
void SetText(Engine::Localize* localize, const std::string& text) {
    if (localize == nullptr) return;
    // The localizer is switched off before the label is written, so that its own term does not
    // replace the text. An empty text switches it back on, which matters when the popup is drawn
    // again.
    localize->SetEnabled(text.empty());
    if (text.empty()) return;
    if (auto* label = localize->GetGameObject()->GetComponent<Engine::Text>()) label->SetText(text);
}

}  // namespace

// Moves collect-items missions to the front and keeps the order of the others. Each one found goes
// before those already moved, so they end up reversed: A, C1, B, C2 becomes C1, A, B, C2 and then
// C2, C1, A, B.
void LocationPopupContents::ReorderMissions(std::vector<LocationQuestInfo>& missions) {
    for (std::size_t i = 1; i < missions.size(); ++i) {
        if (!IsCollectItems(missions[i])) continue;
        auto mission = std::move(missions[i]);
        // Taking out and putting back leaves the elements after i where they were, so the loop
        // skips none.
        missions.erase(missions.begin() + static_cast<std::ptrdiff_t>(i));
        missions.insert(missions.begin(), std::move(mission));
    }
}

LocationPopupContents LocationPopupContents::Make(
    std::vector<LocationQuestInfo> missions, const std::shared_ptr<LocationData::LocationScenario>& scenario,
    const std::shared_ptr<TemporaryLocationState>& temporaryState) {
    LocationPopupContents contents;
    // Must come before both lists are built, since each takes its order from here.
    ReorderMissions(missions);
    contents.Missions = std::move(missions);
    contents.MissionList = std::make_shared<std::vector<std::shared_ptr<LocationQuestInfo>>>();
    // The drawers' list holds copies; a later change to Missions does not reach the entries.
    for (const auto& mission : contents.Missions)
        contents.MissionList->push_back(std::make_shared<LocationQuestInfo>(mission));
    // A scenario takes precedence over the temporary state. The temporary state supplies only a
    // time, so the rewards then stay at their default.
    if (scenario) {
        contents.Rewards = scenario->Rewards;
        contents.Time = std::chrono::duration_cast<TimeSpan>(scenario->LastTime());
    } else if (temporaryState) {
        contents.Time = std::chrono::duration_cast<TimeSpan>(temporaryState->LastTime());
    }
    return contents;
}

// The type that picks an entry's look. Nested missions that agree pass their type up: a quest of
// type Q with X and X counts as X, with X and Y as Q. A quest without nested missions uses its own
// type.
std::string LocationIncompleteMissionsDrawer::MissionTypeOf(const LocationQuestInfo& quest) {
    if (quest.Missions.empty()) return quest.ConditionType;
    const auto& first = quest.Missions.front().ConditionType;
    const bool shared =
        std::all_of(quest.Missions.begin(), quest.Missions.end(),
                    [&](const LocationQuestInfo& mission) { return mission.ConditionType == first; });
    return shared ? first : quest.ConditionType;
}

const LocationIncompleteMissionsDrawer::MissionTypeDrawerPair* LocationIncompleteMissionsDrawer::PairFor(
    const LocationQuestInfo& quest) const {
    const auto type = MissionTypeOf(quest);
    for (const auto& pair : missionTypeDrawerPairs) {
        if (pair.MissionType != type) continue;
        // The first pair of the type decides. If its prefab is missing, the result is nullptr and
        // later pairs of the same type are not tried.
        return pair.MissionEntryPrefab.Get() != nullptr ? &pair : nullptr;
    }
    return nullptr;
}

const LocationIncompleteMissionsDrawer::MissionTypeDrawerPair*
LocationIncompleteMissionsDrawer::DrawerForTarget(const Core::UI::Drawers::DrawerTarget& target) const {
    const auto quest = target.As<LocationQuestInfo>();
    // A target that is not a mission gets no pair and so falls back to the default template and
    // container.
    return quest ? PairFor(*quest) : nullptr;
}

Core::UI::Drawers::UIDrawer<>* LocationIncompleteMissionsDrawer::PrefabForTarget(
    const Core::UI::Drawers::DrawerTarget& target) {
    const auto* pair = DrawerForTarget(target);
    return pair ? pair->MissionEntryPrefab.Get() : template_.Get();
}

Engine::Transform* LocationIncompleteMissionsDrawer::ContainerForTarget(
    const Core::UI::Drawers::DrawerTarget& target) {
    const auto* pair = DrawerForTarget(target);
    // Uses the same lookup as PrefabForTarget, so an entry's prefab and container come from the
    // same pair.
    return pair ? pair->MissionEntryContainer.Get() : container.Get();
}

// ---- the entries' animation, shared by both popups ----

namespace {

// The pointers are borrowed from the mission list, which has to keep its entries alive while an
// animation uses them. Each entry is in all and in exactly one of the other two, in drawn order.
struct SplitEntries {
    std::vector<MissionEntry*> all;
    std::vector<MissionEntry*> completed;
    std::vector<MissionEntry*> open;
};

std::vector<Core::UI::Drawers::UIDrawer<>*> DrawnEntries(LocationIncompleteMissionsDrawer* missions) {
    // Without a list the result is empty, and the animations then run through their pauses alone.
    return missions ? missions->Items() : std::vector<Core::UI::Drawers::UIDrawer<>*>{};
}

// Completion is read at this moment, so an entry stays in its group even if its state changes
// during the animation.
SplitEntries Split(const std::vector<Core::UI::Drawers::UIDrawer<>*>& drawn) {
    SplitEntries split;
    for (auto* drawer : drawn) {
        auto* entry = dynamic_cast<MissionEntry*>(drawer);
        // Later steps call mission entry methods on every item, so a prefab of another kind is
        // rejected here instead of being skipped.
        if (entry == nullptr) throw std::runtime_error("One of the entries is not mission entry");
        split.all.push_back(entry);
        (entry->Completed() ? split.completed : split.open).push_back(entry);
    }
    return split;
}

// The look without animation: a collect-items entry's icons, any other entry's completion.
void SetLook(const std::vector<Core::UI::Drawers::UIDrawer<>*>& drawn, bool completed) {
    for (auto* drawer : drawn) {
        // Tested first because a collect-items entry is also a mission entry and would otherwise
        // take the general branch.
        if (auto* collect = dynamic_cast<CollectLocationItemsMissionEntryAnimated*>(drawer)) {
            collect->SetDefaultState(completed);
        } else if (auto* entry = dynamic_cast<MissionEntry*>(drawer)) {
            entry->SetCompleteState(completed, false);
        }
    }
}

// Each entry in turn: a collect-items entry reveals its icons (forcing them collected when forceCollected),
// any other plays its completion (forced, or its own); a pause after each.
Tasks::Task<void> AnimateEntries(std::vector<MissionEntry*> entries, bool forceCollected, int pause,
                                 Tasks::CancellationToken token) {
    for (auto* entry : entries) {
        if (auto* collect = dynamic_cast<CollectLocationItemsMissionEntryAnimated*>(entry)) {
            // The reveal is not awaited, so the pause alone sets the pace: with three entries and
            // a pause of 200, they start at about 0, 200 and 400 ms, and the task ends at about
            // 600, whether or not the reveals have finished.
            collect->DrawItemsAsync(forceCollected, true).Forget();
        } else {
            // With forceCollected false the entry animates to the result it already holds.
            entry->SetCompleteState(forceCollected || entry->Completed(), true);
        }
        co_await Wait(pause, token);
    }
}

}  // namespace

// ---- the complete popup ----

LocationCompletePopupViewModel::LocationCompletePopupViewModel(
    const std::string& /*locationId*/, std::shared_ptr<LocationData::LocationScenario> scenario,
    std::shared_ptr<TemporaryLocationState> temporaryState, std::vector<LocationQuestInfo> missions,
    Callback completeCallback, Callback closeCallback)
    : BasePopupViewModel(std::move(closeCallback)),
      _contents(LocationPopupContents::Make(std::move(missions), scenario, temporaryState)),
      _completeCallback(std::move(completeCallback)) {}

void LocationCompletePopupViewModel::ProcessClickComplete() {
    // Taken out before ClearCallbacks empties the member. A second click therefore finds no
    // callback, and the function stays alive while it runs.
    auto callback = std::move(_completeCallback);
    ClearCallbacks();
    if (callback) callback();
    if (auto* view = View()) view->Hide();
}

// Extends the base clearing with this popup's own callback, so after the call neither can fire.
void LocationCompletePopupViewModel::ClearCallbacks() {
    BasePopupViewModel::ClearCallbacks();
    _completeCallback = nullptr;
}

void LocationCompletePopupView::ProcessClickComplete() {
    if (auto model = Target()) model->ProcessClickComplete();
}

void LocationCompletePopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    if (auto* button = createButton.Get()) button->OnClick().AddListener(_complete);
}

void LocationCompletePopupView::OnUnsubscribe() {
    BasePopupView::OnUnsubscribe();
    if (auto* button = createButton.Get()) button->OnClick().RemoveListener(_complete);
}

void LocationCompletePopupView::Draw(const std::shared_ptr<LocationCompletePopupViewModel>& model) {
    if (!model) return;
    // Binding comes first, because SetLook and the animation work on the entries the list has
    // drawn.
    if (auto* list = missions.Get()) list->Bind(model->MissionList());
    // No completion handler: in this popup nothing depends on the time running out.
    StartTimer(activeTimer.Get(), model->Time(), nullptr);
    if (auto* rewards = rewardsView.Get()) rewards->ShowRewards(model->Rewards());
    if (auto* animation = locationEventCompleteAnimation.Get()) animation->ShowTimer();
    // The buttons stay hidden until AnimateComplete, so the player sees the result before acting
    // on it.
    if (auto* buttons = buttonsGroup.Get()) buttons->Hide(true, nullptr);
    SetLook(DrawnEntries(missions.Get()), true);
    // Not awaited, so Draw returns at once; the token is the view's destroy token, which ties the
    // waits to the view's lifetime.
    AnimateAsync(model, DestroyCancellationToken()).Forget();
}

// Holds the model by shared pointer, since the caller may let go of it between two waits.
Tasks::Task<void> LocationCompletePopupView::AnimateAsync(
    std::shared_ptr<LocationCompletePopupViewModel> model, Tasks::CancellationToken token) {
    const auto entries = Split(DrawnEntries(missions.Get()));
    co_await Wait(animationStartDelayMilliseconds, token);
    // Entries already completed are shown first, the open ones after a pause, and both groups are
    // forced to completed. With two completed and one open, the order is start delay, two
    // blueprint pauses, entry delay, one blueprint pause, then the after-show delay.
    co_await AnimateEntries(entries.completed, true, blueprintShowDelayMilliseconds, token);
    co_await Wait(showEntryDelayMilliseconds, token);
    co_await AnimateEntries(entries.open, true, blueprintShowDelayMilliseconds, token);
    co_await Wait(blueprintAfterShowDelayMilliseconds, token);
    for (auto* entry : entries.all) entry->SetOutState();

    CollectLocationItemsMissionEntryAnimated* collect = nullptr;
    // The assignment sits inside the condition, so collect ends as the first match, or as nullptr
    // when the loop runs out.
    for (auto* entry : entries.all)
        if ((collect = dynamic_cast<CollectLocationItemsMissionEntryAnimated*>(entry)) != nullptr) break;
    if (collect == nullptr) {
        AnimateComplete(*model);
        co_return;
    }
    // The popup completes once the first collect-items entry's icons have reached their target.
    std::weak_ptr<LocationCompletePopupViewModel> weak = model;
    // Kept as a member so that the handler can reach its own subscription and end it.
    _itemsCollected = std::make_shared<Engine::Subscription>();
    *_itemsCollected = collect->OnItemsCollected.Subscribe([this, weak](auto&) {
        // Unsubscribing first makes this a one-time handler: a second event cannot complete the
        // popup again.
        if (_itemsCollected) _itemsCollected->Unsubscribe();
        if (auto live = weak.lock()) AnimateComplete(*live);
    });
    // Started only after the subscription exists, so an event raised early in the animation is not
    // missed. Only this first entry flies to the target.
    co_await collect->AnimateCollectItemsAsync(blueprintCollectTarget.Get());
}

void LocationCompletePopupView::AnimateComplete(const LocationCompletePopupViewModel& model) {
    if (auto* live = animator.Get()) live->SetBool(LocationEventCompleteAnimation::IsCompleteBool, true);
    if (auto* animation = locationEventCompleteAnimation.Get()) {
        animation->HideTimer();
        animation->ShowCompleteAnimation();
        const auto blood = TotalOf(model.Rewards(), Items::ItemID::CurrencyBlood);
        const auto glory = TotalOf(model.Rewards(), Items::ItemID::CurrencyGloryFragments);
        // With neither currency among the rewards the counter is not started at all.
        if (blood > 0 || glory > 0) animation->SetRewardCount(blood, glory);
    }
    if (auto* buttons = buttonsGroup.Get()) buttons->Show(true, nullptr);
}

// ---- the incomplete popup ----

LocationIncompletePopupViewModel::LocationIncompletePopupViewModel(
    const std::string& /*locationId*/, std::shared_ptr<LocationData::LocationScenario> scenario,
    std::shared_ptr<TemporaryLocationState> temporaryState, std::vector<LocationQuestInfo> missions,
    Callback closeCallback, std::string titleText, std::string descriptionText, std::string buttonText)
    : BasePopupViewModel(std::move(closeCallback)),
      TitleText(std::move(titleText)),
      DescriptionText(std::move(descriptionText)),
      ButtonText(std::move(buttonText)),
      _contents(LocationPopupContents::Make(std::move(missions), scenario, temporaryState)),
      _scenario(std::move(scenario)) {}

void LocationIncompletePopupViewModel::OnTimeExpired() {
    // Only an event run that still had time when the popup opened has run out now.
    if (!_scenario || _contents.Time <= LocationPopupContents::TimeSpan::zero()) return;
    // A check that was set replaces the location manager's. Otherwise the current session is
    // asked, and without a session or manager nothing happens.
    if (_expiredCheck) {
        _expiredCheck();
        return;
    }
    auto instance = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    if (auto manager = instance ? instance->Services().TryGetService<LocationManager>() : nullptr)
        manager->CheckCurrentLocationExpired();
}

void LocationIncompletePopupView::OnShow() {
    BasePopupView::OnShow();
    if (auto* live = animator.Get()) live->SetBool(ShowBool, true);
}

void LocationIncompletePopupView::OnHide() {
    BasePopupView::OnHide();
    if (auto* live = animator.Get()) live->SetBool(ShowBool, false);
}

void LocationIncompletePopupView::Draw(const std::shared_ptr<LocationIncompletePopupViewModel>& model) {
    if (!model) return;
    SetText(titleText.Get(), model->TitleText);
    SetText(descriptionText.Get(), model->DescriptionText);
    SetText(buttonText.Get(), model->ButtonText);
    if (auto* list = missions.Get()) list->Bind(model->MissionList());
    // The timer may outlive the popup's model, so the callback holds it weakly and does nothing
    // once it is gone.
    std::weak_ptr<LocationIncompletePopupViewModel> weak = model;
    StartTimer(activeTimer.Get(), model->Time(), [weak] {
        if (auto live = weak.lock()) live->OnTimeExpired();
    });
    if (auto* rewards = rewardsView.Get()) rewards->ShowRewards(model->Rewards());
    if (auto* buttons = buttonsGroup.Get()) buttons->Hide(true, nullptr);
    // Every entry starts as incomplete, so that the completed ones have a visible change to play.
    SetLook(DrawnEntries(missions.Get()), false);
    AnimateAsync(DestroyCancellationToken()).Forget();
}

Tasks::Task<void> LocationIncompletePopupView::AnimateAsync(Tasks::CancellationToken token) {
    const auto entries = Split(DrawnEntries(missions.Get()));
    co_await Wait(showEntryDelayMilliseconds, token);
    // Nothing is forced here: completed entries play their completion first, then the open ones
    // appear as still open.
    co_await AnimateEntries(entries.completed, false, blueprintShowDelayMilliseconds, token);
    co_await Wait(showEntryDelayMilliseconds, token);
    co_await AnimateEntries(entries.open, false, blueprintShowDelayMilliseconds, token);
    co_await Wait(showEntryDelayMilliseconds, token);
    // Reached even with no entries, after the three entry delays.
    if (auto* buttons = buttonsGroup.Get()) buttons->Show(true, nullptr);
}

// ---- the reward counter ----

void LocationEventCompleteAnimation::ShowTimer() {
    if (auto* transition = activeTimerTransition.Get()) transition->Show(true, nullptr);
}

void LocationEventCompleteAnimation::HideTimer() {
    if (auto* transition = activeTimerTransition.Get()) transition->Hide(true, nullptr);
}

void LocationEventCompleteAnimation::ShowCompleteAnimation() {
    if (auto* live = rewardIconAnimator.Get()) live->SetBool(IsCompleteBool, true);
}

void LocationEventCompleteAnimation::SetRewardCount(std::int32_t bloodReward, std::int32_t gloryReward) {
    // One number is counted, and blood takes precedence: blood 50 with glory 3 shows 50, blood 0
    // with glory 3 shows 3.
    _rewardCount = bloodReward >= 1 ? bloodReward : gloryReward;
    if (auto* live = bloodRewardAnimator.Get()) live->SetTrigger(ShowTrigger);
    _calculatingReward = true;
    _calculatingRewardStartTime = Engine::Time::GameTime();
    // The end is fixed here from the duration, so changing the duration during a count affects
    // only the next one.
    _calculatingRewardEndTime = _calculatingRewardStartTime + _calculatingRewardDuration;
    if (auto* live = bloodRewardAnimator.Get()) live->SetBool(IsCalculatingBool, true);
}

void LocationEventCompleteAnimation::Update() {
    if (!_calculatingReward) return;
    const double now = Engine::Time::GameTime();
    const double span = _calculatingRewardEndTime - _calculatingRewardStartTime;
    // A duration of 0 divides nothing: the count stays at its start.
    const double t = span > 0.0 ? std::clamp((now - _calculatingRewardStartTime) / span, 0.0, 1.0) : 0.0;
    if (auto* text = bloodRewardText.Get())
        text->SetText(Engine::Format("+{0}", static_cast<std::int32_t>(t * _rewardCount)));
    // Tested after the text is written, so with a positive duration the last frame shows the full
    // count before counting stops.
    if (now >= _calculatingRewardEndTime) {
        _calculatingReward = false;
        if (auto* live = bloodRewardAnimator.Get()) live->SetBool(IsCalculatingBool, false);
    }
}

}  // namespace Gameplay::Location::UI
