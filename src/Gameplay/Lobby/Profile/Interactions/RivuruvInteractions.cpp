/*
 * Decides what the interaction panel of another vampire's profile offers and carries out its
 * buttons. The model derives its state from the action the profile was opened for, the alliance
 * manager and the environment, and merges three outside events into OnRefresh, on which the view
 * redraws. Clicks reach the model through weak pointers, and the model calls the manager or the
 * environment. While an alliance request is offered under a limit, a loop started by Draw updates
 * that limit about once a second. Subscribe must be matched by Unsubscribe, as the refresh
 * handlers hold raw pointers.
 */
#include "Gameplay/Lobby/Profile/Interactions/RivuruvInteractions.h"

#include <stdexcept>

#include "Engine/Format.h"
#include "Gameplay/Lobby/Profile/Data/RivuruvProfileData.h"
#include "Tasks/Waits.h"
#include "UI/UIElements/Popups/StandardPopups.h"

namespace Gameplay::Lobby::Profile::Interactions {

using Unions::UnionState;

// The id is read from profile before _playerProgress takes the pointer over, which relies on
// rivuruvId being declared first in the class. A null profile gives id 0 here, so the check in the
// body is reached and throws instead of a null being dereferenced.
RivuruvInteractionsViewModel::RivuruvInteractionsViewModel(
    std::shared_ptr<const Data::RivuruvProfileData> profile, ActionType action, std::string enemyStrategyName,
    std::shared_ptr<Unions::IUnionManager> unions,
    std::shared_ptr<IRivuruvInteractionsEnvironment> environment)
    : rivuruvId(profile ? profile->RivuruvId : 0),
      _playerProgress(std::move(profile)),
      _action(action),
      _enemyStrategyName(std::move(enemyStrategyName)),
      _unionManager(std::move(unions)),
      _environment(std::move(environment)) {
    if (!_playerProgress || !_unionManager || !_environment)
        throw std::invalid_argument(
            "RivuruvInteractionsViewModel: profile, alliances and environment are required");
}

RivuruvInteractionsViewModel::~RivuruvInteractionsViewModel() {
    // The handlers made in Subscribe capture this, so they have to be gone before the model is.
    Unsubscribe();
}

// The manager is asked only for the two actions that can offer a request. A profile without a sect
// is passed as sect number 0, one whose sect has the value 2 as 3.
bool RivuruvInteractionsViewModel::IsUnionRequestAvailable() const {
    if (_action != ActionType::SendUnion && _action != ActionType::CheckInLeaderboards) return false;
    return _unionManager->IsUnionRequestAvailable(rivuruvId, _playerProgress->SectNumber());
}

// Tied to SendUnion, as are the outgoing and active states: a profile opened from the leaderboards
// may offer a request but shows none of these three, whatever the manager holds.
bool RivuruvInteractionsViewModel::IsUnionIncoming() const {
    return _action == ActionType::SendUnion && _unionManager->GetUnion(rivuruvId, UnionState::Incoming);
}

bool RivuruvInteractionsViewModel::IsUnionOutgoing() const {
    return _action == ActionType::SendUnion && _unionManager->GetUnion(rivuruvId, UnionState::Outgoing);
}

bool RivuruvInteractionsViewModel::IsUnionActive() const {
    return _action == ActionType::SendUnion && _unionManager->GetUnion(rivuruvId, UnionState::Active);
}

// Both sides count: the other vampire must have a sect and the local player must be in an arena
// room.
bool RivuruvInteractionsViewModel::CanStartBattle() const {
    return _playerProgress->Sect.has_value() && _environment->IsInArena();
}

bool RivuruvInteractionsViewModel::IsBattleStart() const {
    return (_action == ActionType::StartPvp || _action == ActionType::CheckInLeaderboards) &&
           CanStartBattle();
}

std::string RivuruvInteractionsViewModel::TimerText(const std::string& format,
                                                    std::chrono::milliseconds wait) {
    // The cast drops the part below a second: 3,725,900 ms becomes 3725 s, which gives 1 hour, 2
    // minutes and 5 seconds.
    const auto whole = std::chrono::duration_cast<std::chrono::seconds>(wait).count();
    // Whole days stay in the hours: a wait of 25 hours reads 25:00:00.
    const long long hours = whole / 3600;
    const long long minutes = (whole / 60) % 60;
    const long long seconds = whole % 60;
    return Engine::Format(format, hours, minutes, seconds);
}

// Adds up all entries with that id, so 5 and 7 of the same item give 12, and an id that does not
// occur gives 0. The sum is 32-bit unsigned and wraps on overflow.
std::uint32_t RivuruvInteractionsViewModel::TotalCount(const std::vector<GameShared::Config::ItemPair>& items,
                                                       const std::string& itemId) {
    std::uint32_t total = 0;
    for (const auto& item : items)
        if (item.Id == itemId) total += item.Count;
    return total;
}

void RivuruvInteractionsViewModel::ProcessClickUnion() {
    const auto& profile = *_playerProgress;
    // Availability is not asked again here; Draw shows the button only while a request is
    // available.
    _unionManager->RequestUnion(
        rivuruvId, Unions::UnionProfile{profile.RivuruvId, profile.Name, profile.AvatarId, profile.Sect});
}

// Returns a copy of the first match, so the caller's record does not depend on the manager's list.
// Without an incoming alliance it throws: for id 42 and "AcceptUnion" the message is "42
// AcceptUnion not found."
Unions::Union RivuruvInteractionsViewModel::FindIncomingUnion(const char* operation) const {
    for (const auto& union_ : _unionManager->Unions())
        if (union_.rivuruvId == rivuruvId && union_.state == UnionState::Incoming) return union_;
    throw std::runtime_error(Engine::Format("{0} {1} not found.", rivuruvId, operation));
}

void RivuruvInteractionsViewModel::AcceptUnion() {
    _unionManager->Accept(FindIncomingUnion("AcceptUnion"));
}

void RivuruvInteractionsViewModel::DeclineUnion() {
    _unionManager->Decline(FindIncomingUnion("DeclineUnion"));
}

void RivuruvInteractionsViewModel::OpenIncomingUnions() {
    _unionManager->OpenUnionsPopup(UnionState::Incoming, rivuruvId);
}

void RivuruvInteractionsViewModel::OpenOutgoingUnions() {
    _unionManager->OpenUnionsPopup(UnionState::Outgoing, rivuruvId);
}

void RivuruvInteractionsViewModel::OpenActiveUnions() {
    _unionManager->OpenUnionsPopup(UnionState::Active, rivuruvId);
}

// Takes the environment and the id as arguments instead of using the model, so the coroutines can
// call it after their wait, when the model may be gone. The first PvP strategy in the player's
// order wins; having none throws, which ends the calling task before anything is shown or sent.
std::string RivuruvInteractionsViewModel::FirstPvpStrategyName(IRivuruvInteractionsEnvironment& environment,
                                                               std::int64_t enemy) {
    for (const auto& strategy : environment.Strategies())
        if (strategy.DeckType == GameShared::Config::DeckType::Pvp) return strategy.Name;
    throw std::runtime_error(Engine::Format("{0} the player has no PvP strategy", enemy));
}

void RivuruvInteractionsViewModel::ShowUnionsTutorial() {
    _environment->ShowUnionsTutorial();
}

Tasks::Task<void> RivuruvInteractionsViewModel::ProcessClickBattle() {
    // The model may be dropped with its panel while the avatar loads.
    auto environment = _environment;
    const auto profile = _playerProgress;
    const std::int64_t enemy = rivuruvId;
    // Price and reward are read before the wait, so the dialog shows the amounts as they were at
    // the click.
    const auto price = TotalCount(environment->PvpPrice(), BloodDropId);
    const auto reward = TotalCount(environment->PvpRewardToDisplay(), GloryFragmentsId);
    const auto text =
        Engine::Format(environment->Translate("account/arena_start_pvp_button_text"), price, reward);
    co_await environment->LoadAvatarAsync(profile->AvatarId);
    const std::string strategy = FirstPvpStrategyName(*environment, enemy);
    // The dialog holds the environment weakly: it does not prolong its life, and its callback does
    // nothing once the environment is gone. The invitation is sent from that callback, not by this
    // method, which ends with showing the dialog.
    std::weak_ptr<IRivuruvInteractionsEnvironment> weak = environment;
    auto dialog = std::make_shared<::UI::UIElements::Popups::DialogPopupViewModel>(
        "account/arena_start_pvp_button_title", text, nullptr, nullptr, "account/arena_start_pvp_button_no",
        [weak, enemy, strategy] {
            if (auto live = weak.lock()) live->SendPvpInvite(enemy, strategy);
        },
        "account/arena_start_pvp_button_yes", true, true, ::UI::UIElements::Popups::PopupHeaderIconType::PvP,
        false, true, false, false);
    environment->ShowDialog(std::move(dialog));
}

Tasks::Task<void> RivuruvInteractionsViewModel::ProcessAcceptPvpInvitationClick() {
    auto environment = _environment;
    const auto profile = _playerProgress;
    const std::int64_t enemy = rivuruvId;
    // Copied because the member belongs to the model, which may be destroyed during the wait. The
    // local environment, profile and id serve the same end: past co_await, nothing here may touch
    // this.
    const std::string enemyStrategy = _enemyStrategyName;
    co_await environment->LoadAvatarAsync(profile->AvatarId);
    const std::string strategy = FirstPvpStrategyName(*environment, enemy);
    environment->SendStartPvpCommand(enemy, strategy, enemyStrategy);
}

// Repeated calls are harmless thanks to the flag. The push, a changed alliance and a completed
// purchase all end in the same OnRefresh, so the view needs to follow only one event.
void RivuruvInteractionsViewModel::Subscribe() {
    if (_isSubscribed) return;
    _isSubscribed = true;
    _pushSubscription = _environment->SubscribeUnionUpdatedPush([this] { OnRefresh.Invoke(); });
    _unionUpdated =
        _unionManager->OnUnionUpdated.Subscribe([this](const Unions::Union&) { OnRefresh.Invoke(); });
    _unionPurchased = _unionManager->OnUnionPurchaseComplete.Subscribe([this] { OnRefresh.Invoke(); });
}

// Does not test the flag, since the destructor calls it even if Subscribe never ran. Clearing the
// flag lets the same model be subscribed again later.
void RivuruvInteractionsViewModel::Unsubscribe() {
    _pushSubscription.Unsubscribe();
    _unionUpdated.Unsubscribe();
    _unionPurchased.Unsubscribe();
    _isSubscribed = false;
}

void RivuruvInteractionsView::Listen(const Engine::Ref<Engine::Button>& button,
                                     std::function<void()> action) {
    // A button that is not there is skipped and not recorded, so the panel works with some of its
    // buttons left out.
    auto* live = button.Get();
    if (live == nullptr) return;
    Engine::Action<> listener(std::move(action));
    live->OnClick().AddListener(listener);
    // Button and listener are kept together because Unsubscribe must give each button the listener
    // it was given here.
    _listeners.emplace_back(button, listener);
}

void RivuruvInteractionsView::Subscribe(const std::shared_ptr<RivuruvInteractionsViewModel>& model) {
    if (!model) return;
    // The click listeners hold the model weakly, so a button does not keep it alive. The locked
    // pointer covers the call itself; a started coroutine outlives it after its first wait, which
    // is why those methods copy what they need.
    std::weak_ptr<RivuruvInteractionsViewModel> weak = model;
    auto call = [weak](void (RivuruvInteractionsViewModel::*operation)()) {
        return [weak, operation] {
            if (auto live = weak.lock()) ((*live).*operation)();
        };
    };
    // Same as call, but for operations that return a task: the click does not wait for it, hence
    // Forget.
    auto start = [weak](Tasks::Task<void> (RivuruvInteractionsViewModel::*operation)()) {
        return [weak, operation] {
            if (auto live = weak.lock()) ((*live).*operation)().Forget();
        };
    };
    Listen(battleButton, start(&RivuruvInteractionsViewModel::ProcessClickBattle));
    Listen(acceptPvpButton, start(&RivuruvInteractionsViewModel::ProcessAcceptPvpInvitationClick));
    Listen(declinePvpButton, call(&RivuruvInteractionsViewModel::ProcessDeclinePvpInvitationClick));
    Listen(unionButton, call(&RivuruvInteractionsViewModel::ProcessClickUnion));
    Listen(acceptUnionButton, call(&RivuruvInteractionsViewModel::AcceptUnion));
    Listen(declineUnionButton, call(&RivuruvInteractionsViewModel::DeclineUnion));
    Listen(incomingButton, call(&RivuruvInteractionsViewModel::OpenIncomingUnions));
    Listen(outgoingButton, call(&RivuruvInteractionsViewModel::OpenOutgoingUnions));
    Listen(activeButton, call(&RivuruvInteractionsViewModel::OpenActiveUnions));
    model->Subscribe();
    // Captures the view itself, so _onRefresh has to be ended before the view goes; Unsubscribe
    // does that.
    _onRefresh = model->OnRefresh.Subscribe([this] { Redraw(); });
}

// The view's own side is taken down even when model is null. Buttons already destroyed are passed
// over, but their records are cleared too, so a later Subscribe starts with an empty list.
void RivuruvInteractionsView::Unsubscribe(const std::shared_ptr<RivuruvInteractionsViewModel>& model) {
    StopRefresh();
    for (auto& [button, listener] : _listeners)
        if (auto* live = button.Get()) live->OnClick().RemoveListener(listener);
    _listeners.clear();
    _onRefresh.Unsubscribe();
    if (model) model->Unsubscribe();
}

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (auto* live = object.Get()) live->SetActive(active);
}

// Switches the component's whole game object, not just the component, so a button disappears
// together with what it contains.
template <class T>
void SetButtonActive(const Engine::Ref<T>& component, bool active) {
    if (auto* live = component.Get()) live->GetGameObject()->SetActive(active);
}

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (auto* live = text.Get()) live->SetText(value);
}

}  // namespace

void RivuruvInteractionsView::Draw(const std::shared_ptr<RivuruvInteractionsViewModel>& model) {
    if (!model) return;
    // Ends the loop of the previous draw first, so no more than one loop is current for the view.
    StopRefresh();
    const bool requestAvailable = model->IsUnionRequestAvailable();
    SetButtonActive(unionButton, requestAvailable);
    SetActive(incomingPanel, model->IsUnionIncoming());
    SetButtonActive(outgoingButton, model->IsUnionOutgoing());
    SetButtonActive(activeButton, model->IsUnionActive());
    // The limits are drawn only with the request button, and the loop starts only if they report
    // something to follow.
    if (requestAvailable && RefreshLimits(*model)) {
        // Linked to the view's destruction, so the token is cancelled either by StopRefresh or by
        // the view being destroyed.
        _refresh = std::make_unique<Tasks::CancellationTokenSource>(
            Tasks::CancellationTokenSource::CreateLinkedTokenSource(DestroyCancellationToken()));
        RefreshRoutine(this, model, _refresh->Token()).Forget();
    }
    const auto current = std::to_string(model->CountCurrentUnions());
    for (const auto& text : currentUnionsTexts) SetText(text, current);
    const auto max = std::to_string(model->CountMaxUnions());
    for (const auto& text : maxUnionsTexts) SetText(text, max);
    SetText(incomingCountText, std::to_string(model->CountIncomingUnions()));
    SetButtonActive(battleButton, model->IsBattleStart());
    SetActive(pvpInvitationPanel, model->IsBattleInvite());
    if (requestAvailable) model->ShowUnionsTutorial();
}

// Draws the limits and tells whether to keep following them. A time limit shows the limited group
// with the countdown. A count limit alone shows the same group with noTimerObject and an empty
// timer, and still returns true, so a freed place is noticed at the next tick. With neither, the
// available group is shown and the result is false.
bool RivuruvInteractionsView::RefreshLimits(const RivuruvInteractionsViewModel& model) {
    const bool timeLimited = model.IsUnionTimeLimited();
    const bool limited = timeLimited || model.IsUnionCountLimited();
    SetActive(unionLimitedGroup, limited);
    SetActive(unionAvailableGroup, !limited);
    SetActive(noTimerObject, !timeLimited);
    if (!timeLimited) {
        SetText(timerText, "");
        // Only a panel without any limit has nothing more to follow.
        return limited;
    }
    SetText(timerText, RivuruvInteractionsViewModel::TimerText(timerFormat, model.TimeUnlockUnions()));
    return true;
}

// The view comes as a raw pointer and may be gone after a wait, so only the token tells whether it
// can be used. The model is held by the coroutine. The delay does not receive the token, so a
// cancelled loop ends when its current second is over, not at once.
Tasks::Task<void> RivuruvInteractionsView::RefreshRoutine(RivuruvInteractionsView* view,
                                                          std::shared_ptr<RivuruvInteractionsViewModel> model,
                                                          Tasks::CancellationToken token) {
    while (true) {
        co_await Tasks::Delay(std::chrono::seconds(1), Tasks::DelayType::DeltaTime);
        // The view is destroyed or has drawn again: its token says so before it is touched.
        if (token.IsCancellationRequested()) co_return;
        if (!view->RefreshLimits(*model)) break;
    }
    // Reached only while the token is not cancelled, so _refresh is still this loop's own source
    // and not that of a later draw.
    view->_refresh.reset();
}

void RivuruvInteractionsView::StopRefresh() {
    if (!_refresh) return;
    // Moved out before the cancellation, so _refresh is already empty if cancelling leads back
    // here, and the next draw can store a new source.
    auto source = std::move(_refresh);
    source->Cancel();
}

void RivuruvInteractionsView::OnDestroy() {
    // Stops the loop while the view is still whole, before the base class tears down its part.
    StopRefresh();
    Core::UI::Drawers::UIDrawer<RivuruvInteractionsViewModel>::OnDestroy();
}

}  // namespace Gameplay::Lobby::Profile::Interactions
