/*
 * Decides when the player may give blood, sends gifts and collections, and makes the two reminder
 * popups due. Refresh is the hub: it restarts the share timer and sets IsEnabled from the gift
 * times the union manager holds, and level, quest and ally changes, sharing and collecting lead
 * back to it. The timers merely raise ready flags; a popup starts when TryShowPopupIfAvailable
 * finds one raised. Initialize makes the subscriptions, and Dispose cuts them, ends both timers
 * and cancels the token that the waiting popup coroutines hold.
 */
#include "Gameplay/Unions/ShareBloodService.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Progression/Quest/IQuestService.h"
#include "Gameplay/Shop/ISubscriptionsManager.h"
#include "Gameplay/Unions/UnionManager.h"
#include "Tasks/Waits.h"

namespace Gameplay::Unions {

namespace {

const char* const BloodItemId = "currency_blooddrop";

}  // namespace

ShareBloodService::ShareBloodService(UnionManager& unionManager)
    : _unionManager(unionManager),
      _refreshUnionBloodPeriod(unionManager.GetSettings().refreshUnionBloodPeriod),
      _timeToAcceptUnionBlood(unionManager.GetSettings().timeToAcceptUnionBlood) {}

ShareBloodService::~ShareBloodService() {
    Dispose();
}

void ShareBloodService::Initialize() {
    _activeUnionsUpdated = _unionManager.OnActiveUnionsUpdated.Subscribe(
        [this](int from, int to) { OnActiveUnionsUpdated(from, to); });
    // New blood makes the receive popup due at once, without waiting for the receive timer.
    _bloodIncoming =
        _unionManager.OnBloodIncoming.Subscribe([this](const Union&) { _isReadyToShowReceivePopup = true; });
    _levelChanged = _unionManager.PlayerInfo().LevelObservable.OnValueChanged.Subscribe(
        [this](const int&) { Refresh(); });
    if (auto quests = _unionManager.QuestService())
        _questUpdated = quests->OnQuestUpdated.Subscribe([this](auto&) { Refresh(); });
    _receiveTimerPeriod = std::chrono::duration_cast<Wire::TimeSpan>(
        std::chrono::seconds(_unionManager.GetSettings().receiveBloodPopupPeriod));
    Refresh();
}

// Does its work once, whether called by the owner or by the destructor. The handlers and timer
// callbacks capture this, so they are cut off before the object goes; Refresh does nothing
// afterwards.
void ShareBloodService::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _activeUnionsUpdated.Unsubscribe();
    _bloodIncoming.Unsubscribe();
    _levelChanged.Unsubscribe();
    _questUpdated.Unsubscribe();
    _selectedUnions.clear();
    _sharePopupTimer.Dispose();
    _receivePopupTimer.Dispose();
    _serviceLifetimeToken.Cancel();
}

void ShareBloodService::SetEnabled(bool enabled) {
    if (_isEnabled == enabled) return;
    _isEnabled = enabled;
    OnStateChanged.Invoke();
}

void ShareBloodService::Refresh() {
    if (_disposed || !_unionManager.IsAvailable()) return;
    // Restarting the timer also clears the share flag, so a share reminder that is due is put off
    // until the timer ends again.
    StartShareTimer(_unionManager.LastBloodToGiveReset(), _refreshUnionBloodPeriod);
    _bloodToGivePerUnion = _unionManager.Environment().BloodGiveAmount(_unionManager.PlayerInfo().Level());
    const auto active = _unionManager.ActiveUnions();
    // One gift in the current period closes sharing for the rest of it, also for allies who got
    // none.
    const bool anyShared =
        std::any_of(active.begin(), active.end(), [this](const Union& u) { return IsBloodShared(u); });
    SetEnabled(!active.empty() && !anyShared);
}

void ShareBloodService::StartShareTimer(Wire::DateTime lastBloodShareReset, Wire::TimeSpan period) {
    _isReadyToShowSharePopup = false;
    // Time left in the period: with a reset 3 hours ago and a period of 8 hours, -3 + 8 leaves 5
    // hours.
    const auto left = lastBloodShareReset - _unionManager.ServerNow() + period;
    _sharePopupTimer.Start(
        left, [this] { _isReadyToShowSharePopup = true; }, {}, _serviceLifetimeToken.Token(),
        std::chrono::seconds(1), false);
}

void ShareBloodService::StartReceiveTimer(Wire::TimeSpan period) {
    _receivePopupTimer.Start(
        period, [this] { _isReadyToShowReceivePopup = true; }, {}, _serviceLifetimeToken.Token(),
        std::chrono::seconds(1), false);
}

bool ShareBloodService::IsPopupAvailableToShow() const {
    return !_unionManager.IsBlocked() && _unionManager.CountCurrentUnions() > 0;
}

bool ShareBloodService::IsNotificationAvailableToSchedule() const {
    return _unionManager.IsAvailable() && _unionManager.CountCurrentUnions() > 0;
}

Wire::DateTime ShareBloodService::CalculateResetDate() const {
    return _unionManager.LastBloodToGiveReset() + _refreshUnionBloodPeriod;
}

std::int32_t ShareBloodService::GetShareMaxUnionsCount() const {
    return _unionManager.PowerUnionLimit();
}

bool ShareBloodService::IsMaxUnionsSelected() const {
    return static_cast<std::int64_t>(_selectedUnions.size()) >= GetShareMaxUnionsCount();
}

bool ShareBloodService::IsUnionSelected(std::int64_t rivuruvId) const {
    return std::find(_selectedUnions.begin(), _selectedUnions.end(), rivuruvId) != _selectedUnions.end();
}

void ShareBloodService::SelectUnion(std::int64_t rivuruvId) {
    const auto found = std::find(_selectedUnions.begin(), _selectedUnions.end(), rivuruvId);
    if (found != _selectedUnions.end())
        _selectedUnions.erase(found);
    else
        _selectedUnions.push_back(rivuruvId);
    OnSelectionChanged.Invoke();
}

bool ShareBloodService::TryShowPopupIfAvailable() {
    if (!IsPopupAvailableToShow()) return false;
    if (_isReadyToShowReceivePopup) {
        // True means that the coroutine was started, not that a dialog opened: it may still find
        // no blood, or the popups blocked.
        ShowReceivePopupAsync().Forget();
        return true;
    }
    if (_isReadyToShowSharePopup) {
        ShowSharePopupAsync().Forget();
        return true;
    }
    return false;
}

Tasks::Task<void> ShareBloodService::ShowSharePopupAsync() {
    const auto token = _serviceLifetimeToken.Token();
    // Lowered before the first wait, so a further TryShowPopupIfAvailable during that wait does
    // not start a second popup.
    _isReadyToShowSharePopup = false;
    auto& environment = _unionManager.Environment();
    while (environment.IsPlayingAnyTutorial()) co_await Tasks::Delay(std::chrono::milliseconds(100), token);
    const bool renewed = co_await environment.TryRefreshUnionGiveawayBalance();
    if (token.IsCancellationRequested()) co_return;
    // The balance was not renewed: the flag goes up again after a second, so a later call can try
    // once more.
    if (!renewed) {
        co_await Tasks::Delay(std::chrono::milliseconds(1000), token);
        _isReadyToShowSharePopup = true;
        co_return;
    }
    co_await environment.RefreshPlayerProgress();
    if (token.IsCancellationRequested()) co_return;
    Refresh();
    // Tested again because the allies or a blocker may have changed while the coroutine waited.
    if (IsPopupAvailableToShow()) ShowShareBloodDialogue();
}

Tasks::Task<void> ShareBloodService::ShowReceivePopupAsync() {
    const auto token = _serviceLifetimeToken.Token();
    _isReadyToShowReceivePopup = false;
    auto& environment = _unionManager.Environment();
    while (environment.IsPlayingAnyTutorial()) co_await Tasks::Delay(std::chrono::milliseconds(100), token);
    const auto incoming = GetAllBloodIncoming();
    // Ends without starting the receive timer; new incoming blood or a first ally raises the flag
    // again.
    if (incoming == 0 || !IsPopupAvailableToShow()) co_return;
    ShowReceiveBloodDialogue(incoming);
    StartReceiveTimer(_receiveTimerPeriod);
}

void ShareBloodService::ShowShareBloodDialogue() {
    _unionManager.Environment().ShowBloodDialog("ShareBloodDialogPopupView", _unionManager,
                                                _unionManager.BloodToGive());
}

void ShareBloodService::ShowReceiveBloodDialogue(std::uint32_t incomingBlood) {
    _unionManager.Environment().ShowBloodDialog("ReceiveBloodDialogPopupView", _unionManager, incomingBlood);
}

void ShareBloodService::OnOpenUnionsPopup() {
    Refresh();
    const auto active = _unionManager.ActiveUnions();
    // When the limit covers the active allies, they are preselected: with a limit of 5, 3 allies
    // are all chosen, while of 6 none is. A selection already made is kept.
    if (GetShareMaxUnionsCount() >= static_cast<std::int32_t>(active.size()) && _selectedUnions.empty())
        for (const auto& union_ : active) _selectedUnions.push_back(union_.rivuruvId);
}

void ShareBloodService::Share() {
    // Copied and cleared first, so the loop runs over its own list and a listener of the state
    // change finds no selection left.
    const auto selected = _selectedUnions;
    _selectedUnions.clear();
    Disable();
    for (const auto id : selected) ShareBloodAsync(id).Forget();
    Refresh();
}

Tasks::Task<void> ShareBloodService::ShareBloodAsync(std::int64_t rivuruvId) {
    if (rivuruvId == 0) {
        Engine::Debug::LogError("ShareBloodAsync - Attempt to send blood to vampire with empty rivuruvId");
        co_return;
    }
    const auto unions = _unionManager.Unions();
    if (std::none_of(unions.begin(), unions.end(),
                     [rivuruvId](const Union& u) { return u.rivuruvId == rivuruvId; })) {
        Engine::Debug::LogError(
            Engine::Format("ShareBloodAsync - Union with rivuruvId: {0} not found", rivuruvId));
        co_return;
    }
    // Stamped before the request goes out, so IsBloodShared counts this ally as served without
    // waiting for the server.
    _unionManager.SetLastBloodSentTime(rivuruvId, _unionManager.ServerNow());
    co_await _unionManager.Environment().SendUnionBlood(rivuruvId);
}

Tasks::Task<void> ShareBloodService::ReceiveBloodAsync(std::int64_t rivuruvId) {
    const auto union_ = _unionManager.GetUnion(rivuruvId, UnionState::Active);
    if (!union_) co_return;
    auto& environment = _unionManager.Environment();
    environment.GiveReward(BloodItemId, union_->bloodIncoming).Forget();
    _bloodCollectionCount += 1;
    const auto subscriptions = _unionManager.Subscriptions();
    const bool vip = subscriptions && subscriptions->CurrentVipCategory().has_value();
    const auto& vipConfig = _unionManager.GetSettings().vip;
    auto& offers = _unionManager.PlayerInfo().ShareBloodVIPOfferCount;
    // With a per-count of 3, a maximum of 2 and no offers shown yet, a player without VIP sees the
    // offer on collections 3 and 6 but not on 9. The test for > 0 stands before the modulo, which
    // would otherwise divide by zero.
    if (!vip && offers.Value() < vipConfig.ReceiveBloodOfferMaxCount &&
        vipConfig.ReceiveBloodOfferPerCount > 0 &&
        _bloodCollectionCount % vipConfig.ReceiveBloodOfferPerCount == 0) {
        environment.ShowVipOffer(GameShared::User::Data::VipCategory::Gold, "Receive", "ShareBlood");
        offers.SetValue(offers.Value() + 1);
    }
    _unionManager.OnBloodReceived(rivuruvId);
    Refresh();
    co_await environment.CollectUnionBlood(rivuruvId);
}

bool ShareBloodService::IsBloodShared(const Union& union_) const {
    // A gift at the very moment of the reset belongs to the new period: with a reset at 12:00, one
    // sent at 12:00 counts, one at 11:59 does not.
    return union_.lastBloodSentTime >= _unionManager.LastBloodToGiveReset();
}

bool ShareBloodService::IsAnyBloodShared() const {
    const auto active = _unionManager.ActiveUnions();
    return std::any_of(active.begin(), active.end(), [this](const Union& u) { return IsBloodShared(u); });
}

std::uint32_t ShareBloodService::GetBloodIncoming(const Union& union_) const {
    // Blood that cannot be received now counts as 0, so it neither opens the receive popup nor
    // adds to its amount.
    return _unionManager.IsBloodReceiveAvailable(union_) ? union_.bloodIncoming : 0;
}

std::uint32_t ShareBloodService::GetAllBloodIncoming() const {
    std::uint32_t total = 0;
    for (const auto& union_ : _unionManager.ActiveUnions()) total += GetBloodIncoming(union_);
    return total;
}

void ShareBloodService::OnActiveUnionsUpdated(int from, int to) {
    // Going from no ally to some is what counts: 0 to 2 makes the receive popup due, 1 to 2 does
    // nothing.
    if (from != 0 || to <= 0) return;
    _isReadyToShowReceivePopup = true;
    Refresh();
}

}  // namespace Gameplay::Unions
