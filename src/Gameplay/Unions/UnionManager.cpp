/*
 * Keeps the client's list of alliances and sends the player's requests, accepts, declines and
 * unlinks to the server. The list is rebuilt wholesale from a progress snapshot, and between
 * snapshots it is patched by server pushes and by the outcome of the player's own actions. An
 * action checks its preconditions, asks the environment, then either applies the change locally
 * and raises OnUnionUpdated, or on a coded refusal refreshes the whole list. The coroutines share
 * one cancellation source that Dispose cancels, so after a wait the token must be checked before
 * members are touched. Boost items from the inventory raise the limits locally first and are
 * corrected from the server if the call fails.
 */
#include "Gameplay/Unions/UnionManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Player/Power/IPowerService.h"
#include "Gameplay/Progression/UnlockConditions.h"
#include "Gameplay/Shop/ISubscriptionsManager.h"
#include "Gameplay/Unions/ShareBloodService.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/Static/Core/PowerLevelStatic.h"
#include "Tasks/Waits.h"

namespace Gameplay::Unions {

namespace {

using GameShared::RpcErrorCode;
using GameShared::Union::Data::UnionEntryDto;
using GameShared::Union::Data::UnionUpdateStatus;
using Services::Analytics::AnalyticEventId;

const char* const LimitExceededText = "popup/unions_limit_exceeded_error_text";
const char* const RecipeDiplomat = "recipe_diplomat";
const char* const WindowId = "UnionsManager";

const char* StatusName(UnionUpdateStatus status) {
    switch (status) {
        case UnionUpdateStatus::Incoming:
            return "Incoming";
        case UnionUpdateStatus::Approved:
            return "Approved";
        case UnionUpdateStatus::Deleted:
            return "Deleted";
    }
    // A value outside the enum still gets a log line here; the push handler logs first and throws
    // on it afterwards.
    return "Unknown";
}

}  // namespace

UnionManager::UnionManager(Dependencies dependencies)
    : _dependencies(std::move(dependencies)),
      _boostItems{UnionBoostItem{"currency_unions_no_delay", UnionBoostType::UnlimitedTime},
                  UnionBoostItem{"currency_unions_increased_limit", UnionBoostType::IncreasedLimit}} {
    // Checked once here because the rest of the class dereferences the environment without a test.
    if (!_dependencies.environment) throw std::invalid_argument("UnionManager without an environment");
    // Made outside a play session (no player model): an empty model of its own, so no alliance at all.
    if (!_dependencies.playerInfo) _dependencies.playerInfo = std::make_shared<Player::PlayerInfo>();
    // A later progress snapshot rebuilds the list but passes false, so purchased slots and
    // no-delay levels keep their local values.
    _progressInitialized = _dependencies.playerInfo->OnPlayerProgressDtoInitialized.Subscribe(
        [this](const GameShared::User::Data::PlayerProgressDto& progress) {
            RefreshUnionsFromPlayerProgress(progress, false);
        });
    // Without unlock settings the pointer stays null, which makes IsAvailable false and
    // IsLockedByLevel true: the feature is closed, not open, by default.
    if (_dependencies.settings.unlock)
        _unlockConditions = std::make_unique<Progression::UnlockConditions>(*_dependencies.settings.unlock);
    // Both receivers capture this, so Dispose has to replace them with empty ones before the
    // manager goes away.
    _dependencies.environment->SetPushReceivers(
        [this](const GameShared::UnionUpdatedMessage& message) { OnUnionUpdatedMessage(message); },
        [this](const GameShared::UnionBloodIncomingMessage& message) {
            OnUnionBloodIncomingMessage(message);
        });
    // The first load passes true, so it also takes the purchases from the snapshot and applies
    // boost items left in the inventory. Without a progress a default one is used, which gives an
    // empty list.
    RefreshUnionsFromPlayerProgress(
        _dependencies.progress ? *_dependencies.progress : GameShared::User::Data::PlayerProgressDto{}, true);
    // Created after the first load, so the service starts on a manager whose list and blood
    // counters are already filled.
    _shareBloodService = std::make_unique<ShareBloodService>(*this);
    _shareBloodService->Initialize();
    // Coming back to the application refreshes the list after 100 ms without a loading screen,
    // since pushes may have been missed in the meantime.
    _dependencies.environment->SetOnApplicationResumed(
        [this] { RequestToRefreshUnionsAsync(100, false).Forget(); });
}

UnionManager::~UnionManager() {
    Dispose();
}

void UnionManager::Dispose() {
    // The destructor calls Dispose again after an explicit call, so the second run must do
    // nothing.
    if (_disposed) return;
    _disposed = true;
    _progressInitialized.Unsubscribe();
    _dependencies.environment->SetPushReceivers({}, {});
    if (_shareBloodService) _shareBloodService->Dispose();
    if (_unlockConditions) _unlockConditions->Dispose();
    // Once reset, IsAvailable answers false, so RequestUnion stops at its first check on a
    // disposed manager.
    _unlockConditions.reset();
    _dependencies.environment->SetOnApplicationResumed({});
    // Coroutines still waiting see this at their next token check and leave without using the
    // manager, which may be destroyed by then.
    _cancellationTokenSource.Cancel();
}

// ---- queries ----

bool UnionManager::IsAvailable() const {
    return _unlockConditions && _unlockConditions->IsAvailable();
}

bool UnionManager::IsLockedByLevel() const {
    return !_unlockConditions || _unlockConditions->IsLockedByLevel();
}

std::vector<Union> UnionManager::ActiveUnions() const {
    std::vector<Union> active;
    for (const auto& union_ : _unions)
        if (union_.state == UnionState::Active) active.push_back(union_);
    return active;
}

std::optional<Union> UnionManager::GetUnion(std::int64_t rivuruvId, UnionState state) const {
    for (const auto& union_ : _unions)
        if (union_.rivuruvId == rivuruvId && union_.state == state) return union_;
    return std::nullopt;
}

// The pointer leads into the vector: it is valid until _unions grows or is rebuilt, so do not keep
// it across a wait or an event. One vampire may have several entries in different states, hence
// the search by both id and state.
Union* UnionManager::FindUnion(std::int64_t rivuruvId, UnionState state) {
    for (auto& union_ : _unions)
        if (union_.rivuruvId == rivuruvId && union_.state == state) return &union_;
    return nullptr;
}

// Finds an alliance that is in force or still pending. Rejected and deleted entries stay in the
// list until the next rebuild and are passed over here, so they do not stop a new request to the
// same player.
Union* UnionManager::GetActiveUnion(std::int64_t rivuruvId) {
    for (auto& union_ : _unions)
        if (union_.rivuruvId == rivuruvId &&
            (union_.state == UnionState::Active || union_.state == UnionState::Incoming ||
             union_.state == UnionState::Outgoing))
            return &union_;
    return nullptr;
}

std::int32_t UnionManager::Count(UnionState state) const {
    return static_cast<std::int32_t>(
        std::count_if(_unions.begin(), _unions.end(), [state](const Union& u) { return u.state == state; }));
}

bool UnionManager::IsVipFree() const {
    const auto category =
        _dependencies.subscriptions ? _dependencies.subscriptions->CurrentVipCategory() : std::nullopt;
    // Strictly above Gold: a Gold player gets neither the extra slots nor the waived delay, though
    // any category is enough for the blood multiplier.
    return category && *category > GameShared::User::Data::VipCategory::Gold;
}

// The no-delay purchase belongs to the level it was bought at. Bought at level 7, it lifts the
// delay at level 7 and no longer matches at level 8.
bool UnionManager::PlayerHasNoDelayProduct() const {
    const auto level = _dependencies.playerInfo->Level();
    return std::find(_rivuruvLevelsWithTimeUnLimit.begin(), _rivuruvLevelsWithTimeUnLimit.end(), level) !=
           _rivuruvLevelsWithTimeUnLimit.end();
}

std::int32_t UnionManager::PowerUnionLimit() const {
    const auto level =
        _dependencies.powerService ? _dependencies.powerService->CurrentPowerLevelStatic() : nullptr;
    // Without a power service or a current level the base limit is 0, leaving just purchased and
    // VIP slots.
    return level ? static_cast<std::int32_t>(level->UnionLimit) : 0;
}

// Sums three independent sources. A power level that allows 3 with 2 purchased slots gives 5, and
// the VIP slots come on top of that.
std::int32_t UnionManager::CountMaxUnions() const {
    return PowerUnionLimit() + static_cast<std::int32_t>(_unionPurchases) + (IsVipFree() ? MaxUnionsVIP : 0);
}

bool UnionManager::IsUnionCountLimited() const {
    // Requests still waiting for an answer take up slots too: with a maximum of 5, 3 current
    // alliances and 2 outgoing requests already count as full. Accept uses the same test, so
    // outgoing requests can also block accepting an incoming one.
    return CountCurrentUnions() + CountOutgoingUnions() >= CountMaxUnions();
}

bool UnionManager::IsTimeLimited() const {
    if (IsVipFree() || PlayerHasNoDelayProduct()) return false;
    // The comparison is strict, so the delay ends exactly on time: with a gap of 60 minutes, 59
    // elapsed minutes still block and 60 do not.
    return ServerNow() - _lastOutgoingUnion < _dependencies.settings.durationBetweenUnions;
}

// Time left of the delay alone; VIP and the no-delay product are not considered. With a gap of 60
// minutes and a request sent 45 minutes ago it returns 900000 ms. Once the delay is over the
// result is zero or negative, so callers should ask IsTimeLimited first.
std::chrono::milliseconds UnionManager::TimeForUnlock() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        _lastOutgoingUnion + _dependencies.settings.durationBetweenUnions - ServerNow());
}

// A request needs a known sect on the other side equal to the player's own, a target other than
// the player, and no alliance in force or pending with that vampire. The delay and the slot limit
// are not part of this answer; RequestUnion tests them separately because they lead to an offer.
bool UnionManager::IsUnionRequestAvailable(std::int64_t rivuruvId, int sectId) const {
    if (sectId == 0 || !IsAvailable()) return false;
    const auto& look = _dependencies.playerInfo->TryCustomizationInfo();
    if (!look || look->LookSectId() != sectId) return false;
    if (_dependencies.progress && rivuruvId == _dependencies.progress->RivuruvId) return false;
    // The cast is there because GetActiveUnion is not const; the pointer is merely compared with
    // null and nothing is changed.
    return const_cast<UnionManager*>(this)->GetActiveUnion(rivuruvId) == nullptr;
}

bool UnionManager::IsBloodReceiveAvailable(const Union& union_) const {
    return union_.IsBloodReceiveAvailable(ServerNow(), _dependencies.settings.timeToAcceptUnionBlood);
}

// ---- request, accept, decline, unlink ----

void UnionManager::ShowLimitOffer(const char* buttonId) {
    // The starter pack has priority; the limit product is offered when no pack could be shown.
    if (!_dependencies.environment->TryShowCustomTriggerStarterPack(RecipeDiplomat))
        OpenUnionsLimitProduct(buttonId, WindowId);
}

void UnionManager::RequestUnion(std::int64_t rivuruvId, const UnionProfile& profile) {
    // Shifts the sect by one so that 0 is left to mean no sect: an enum value of 0 becomes 1, and
    // a profile without a sect gives 0, which IsUnionRequestAvailable refuses.
    const int sectId = profile.Sect ? static_cast<std::uint8_t>(static_cast<int>(*profile.Sect) + 1) : 0;
    if (!IsUnionRequestAvailable(rivuruvId, sectId)) return;
    // The delay is tested before the slot limit, so a player held back by both sees the delay
    // offer first.
    if (IsTimeLimited()) {
        std::string levels;
        for (const auto level : _rivuruvLevelsWithTimeUnLimit) levels += std::to_string(level) + ",";
        Engine::Debug::Log(
            Engine::Format("Time limited. Player level is: {0}. Time unlimited bought for levels: {1}",
                           _dependencies.playerInfo->Level(), levels));
        if (!_dependencies.environment->TryShowCustomTriggerStarterPack(RecipeDiplomat))
            OpenUnionsDelayProduct("RequestUnion", WindowId);
        return;
    }
    if (IsUnionCountLimited()) {
        Engine::Debug::Log(
            Engine::Format("Union count limited. Player union limit is: {0}", CountMaxUnions()));
        ShowLimitOffer("RequestUnion");
        return;
    }
    auto& environment = *_dependencies.environment;
    IUnionsEnvironment::Dialog dialog;
    dialog.titleKey = "account/aliances_confirm_title";
    dialog.text = Engine::Format(environment.Translate("account/aliances_confirm_text"), CountCurrentUnions(),
                                 CountOutgoingUnions(), CountMaxUnions());
    // The text is already translated and filled with the three counts, unlike the title and the
    // button labels, which are passed as keys.
    dialog.textLocalized = true;
    dialog.noKey = "account/aliances_confirm_button_no";
    dialog.yesKey = "account/aliances_confirm_button_yes";
    // The answer comes after this method has returned, so the profile is captured by value.
    environment.ShowDialog(std::move(dialog), [this, profile] { RequestUnionAsync(profile).Forget(); });
}

// The profile is taken by value because the coroutine outlives the call that started it; a
// reference could dangle after the first wait.
Tasks::Task<void> UnionManager::RequestUnionAsync(UnionProfile profile) {
    const auto token = _cancellationTokenSource.Token();
    auto environment = _dependencies.environment;
    // C++ does not allow co_await inside a catch handler, so the refusal is copied out and dealt
    // with after the try block. An exception of another type is not caught and leaves the
    // coroutine. The accept, decline and unlink coroutines follow the same pattern.
    std::optional<GameShared::ExceptionWithCode> refusal;
    try {
        co_await environment->SendUnionRequest(profile.RivuruvId);
    } catch (const GameShared::ExceptionWithCode& exception) {
        refusal = exception;
    }
    // Must come before the first use of a member: the manager may have been destroyed during the
    // wait. The environment is a local shared copy and so stays usable.
    if (token.IsCancellationRequested()) co_return;
    if (refusal) {
        Engine::Debug::LogError(std::string("SendUnionRequestAsync catch error: ") + refusal->what());
        if (refusal->Code == RpcErrorCode::PlayerDontHaveFullProfile) environment->HideCloseOnUnionsScreens();
        if (refusal->Code == RpcErrorCode::UnionLimitExceeded)
            environment->ShowMessagePopup(LimitExceededText);
        // A refusal suggests that the local list is out of step with the server, so it is fetched
        // again in full.
        co_await RequestToRefreshUnionsAsync(0, true);
        co_return;
    }
    _totalOutgoing += 1;
    UnionEntryDto entry;
    entry.Name = profile.Name;
    entry.AvatarId = profile.AvatarId;
    entry.RivuruvId = profile.RivuruvId;
    // The new entry is added without waiting for a refresh. It carries just the id, name and
    // avatar; the other fields hold the defaults of the entry until the next rebuild.
    _unions.push_back(MakeUnion(entry, UnionState::Outgoing));
    OnUnionUpdated.Invoke(_unions.back());
    environment->SendUnionOutgoing();
    // Starts the delay locally, so a second request straight away meets IsTimeLimited without a
    // round trip.
    _lastOutgoingUnion = ServerNow();
    environment->FireUnionEvent(AnalyticEventId::UnionRequest, profile.RivuruvId);
}

void UnionManager::Accept(const Union& union_) {
    // The caller holds a copy that may be out of date, so the request must still be in the list as
    // incoming.
    if (!FindUnion(union_.rivuruvId, UnionState::Incoming)) return;
    if (!IsUnionCountLimited()) {
        AcceptUnionAsync(union_).Forget();
        return;
    }
    ShowLimitOffer("AcceptUnion");
}

void UnionManager::ApplyState(const Union& union_, UnionState newState) {
    // Looked up by the state the copy had when the action began, so an entry that has changed
    // state during the call is not overwritten.
    auto* stored = FindUnion(union_.rivuruvId, union_.state);
    if (!stored) return;  // dropped by a rebuild meanwhile: the rebuilt list has the server's truth
    stored->state = newState;
    // Copied before any event is raised: a handler of OnActiveUnionsUpdated may change the list
    // and leave the pointer dangling.
    const Union changed = *stored;
    RebuildActiveUnions();
    OnUnionUpdated.Invoke(changed);
}

Tasks::Task<void> UnionManager::AcceptUnionAsync(Union union_) {
    const auto token = _cancellationTokenSource.Token();
    auto environment = _dependencies.environment;
    std::optional<GameShared::ExceptionWithCode> refusal;
    try {
        co_await environment->AcceptIncomingUnion(union_.rivuruvId);
    } catch (const GameShared::ExceptionWithCode& exception) {
        refusal = exception;
    }
    if (token.IsCancellationRequested()) co_return;
    if (refusal) {
        Engine::Debug::LogError(std::string("AcceptIncomingUnionAsync catch error: ") + refusal->what());
        if (refusal->Code == RpcErrorCode::UnionLimitExceeded)
            environment->ShowMessagePopup(LimitExceededText);
        co_await RequestToRefreshUnionsAsync(0, true);
        co_return;
    }
    environment->FireUnionEvent(AnalyticEventId::UnionAccept, union_.rivuruvId);
    _totalCount += 1;
    // Relies on the copy still holding its old state, Incoming, by which the stored entry is
    // found.
    ApplyState(union_, UnionState::Active);
    environment->SendUnionAccepted();
    // Reopens the popup on the incoming tab, so the player can go on with the remaining requests;
    // this also refreshes the list.
    OpenUnionsPopupAsync(UnionState::Incoming, 0).Forget();
}

void UnionManager::Decline(const Union& union_) {
    // One path serves both turning down an incoming request and cancelling an outgoing one; either
    // ends as Deleted.
    if (!FindUnion(union_.rivuruvId, union_.state) || !union_.isDeclineAvailable()) return;
    DeclineUnionAsync(union_).Forget();
}

Tasks::Task<void> UnionManager::DeclineUnionAsync(Union union_) {
    const auto token = _cancellationTokenSource.Token();
    auto environment = _dependencies.environment;
    std::optional<GameShared::ExceptionWithCode> refusal;
    try {
        co_await environment->DeclineOrCancelUnion(union_.rivuruvId);
    } catch (const GameShared::ExceptionWithCode& exception) {
        refusal = exception;
    }
    if (token.IsCancellationRequested()) co_return;
    if (refusal) {
        Engine::Debug::LogError(std::string("DeclineOrCancelUnionAsync catch error: ") + refusal->what());
        co_await RequestToRefreshUnionsAsync(0, true);
        co_return;
    }
    environment->FireUnionEvent(AnalyticEventId::UnionDecline, union_.rivuruvId);
    ApplyState(union_, UnionState::Deleted);
}

void UnionManager::Unlink(const Union& union_) {
    if (union_.state != UnionState::Active || !FindUnion(union_.rivuruvId, UnionState::Active)) return;
    IUnionsEnvironment::Dialog dialog;
    dialog.titleKey = "account/aliances_unlink_title";
    dialog.text = "account/aliances_unlink_text";
    dialog.noKey = "account/aliances_unlink_button_no";
    dialog.yesKey = "account/aliances_unlink_button_yes";
    // The alliance is captured by value, since the dialog is answered later and the caller's
    // object or the list may have changed by then.
    _dependencies.environment->ShowDialog(std::move(dialog),
                                          [this, union_] { UnlinkUnionAsync(union_).Forget(); });
}

Tasks::Task<void> UnionManager::UnlinkUnionAsync(Union union_) {
    const auto token = _cancellationTokenSource.Token();
    auto environment = _dependencies.environment;
    std::optional<GameShared::ExceptionWithCode> refusal;
    try {
        co_await environment->DeleteUnion(union_.rivuruvId);
    } catch (const GameShared::ExceptionWithCode& exception) {
        refusal = exception;
    }
    if (token.IsCancellationRequested()) co_return;
    if (refusal) {
        Engine::Debug::LogError(std::string("DeleteUnionAsync catch error: ") + refusal->what());
        co_await RequestToRefreshUnionsAsync(0, true);
        co_return;
    }
    environment->FireUnionEvent(AnalyticEventId::UnionDelete, union_.rivuruvId);
    ApplyState(union_, UnionState::Deleted);
}

void UnionManager::OpenUnionsRoom() {
    _dependencies.environment->TryJoinSectRoom().Forget();
}

void UnionManager::OpenUnionsDelayProduct(const std::string& buttonId, const std::string& windowId) {
    _dependencies.environment->ShowPurchasePopup(_dependencies.settings.noDelayBetweenUnionsProductId,
                                                 buttonId, windowId);
}

void UnionManager::OpenUnionsLimitProduct(const std::string& buttonId, const std::string& windowId) {
    _dependencies.environment->ShowPurchasePopup(_dependencies.settings.increasedUnionsLimitProductId,
                                                 buttonId, windowId);
}

// ---- the list from the progress ----

std::uint32_t UnionManager::MultipliedBlood(std::uint32_t value) const {
    // Any VIP category counts here, unlike IsVipFree. The multiplier is applied when an entry is
    // read or a push arrives, so amounts already stored do not follow a later change of
    // subscription.
    const bool vip =
        _dependencies.subscriptions && _dependencies.subscriptions->CurrentVipCategory().has_value();
    if (!vip) return value;
    const float product = _dependencies.settings.shareBloodReceiveMultiplier * static_cast<float>(value);
    // The fraction is dropped: 5 blood at a multiplier of 1.5 is 7.5 and gives 7. The test for
    // zero or less comes first because converting a negative float to an unsigned integer is
    // undefined.
    return product <= 0.0f ? 0u : static_cast<std::uint32_t>(std::trunc(product));
}

// Copies what a push may update on an existing entry. The id, name, state and VIP category are
// left as they are.
void UnionManager::SetUnionData(Union& union_, const UnionEntryDto& entry) const {
    union_.avatarId = entry.AvatarId;
    union_.bloodIncoming = MultipliedBlood(entry.BloodIncoming);
    union_.lastBloodReceivedTime = entry.LastBloodReceiveTime;
    union_.lastBloodSentTime = entry.LastBloodSentTime;
    union_.bloodTotalReceived = entry.BloodTotalReceived;
    union_.bloodTotalSent = entry.BloodTotalSent;
}

Union UnionManager::MakeUnion(const UnionEntryDto& entry, UnionState state) const {
    Union union_;
    union_.rivuruvId = entry.RivuruvId;
    union_.name = entry.Name;
    SetUnionData(union_, entry);
    union_.state = state;
    return union_;
}

void UnionManager::RebuildActiveUnions() {
    // The previous count is kept so that listeners get both values, for example 2 and 3 after an
    // accept. The event is raised even when the two are equal.
    const auto from = static_cast<int>(_activeCount);
    _activeCount = static_cast<std::size_t>(Count(UnionState::Active));
    OnActiveUnionsUpdated.Invoke(from, static_cast<int>(_activeCount));
}

void UnionManager::RefreshUnionsFromPlayerProgress(const GameShared::User::Data::PlayerProgressDto& progress,
                                                   bool refreshUnionsPurchases) {
    const auto& data = progress.Unions;
    _lastOutgoingUnion = data.LastOutgoingUnion;
    _lastBloodToGiveReset = data.LastBloodToGiveReset;
    _bloodToGive = data.BloodToGive;
    _totalCount = data.TotalCounter;
    _totalOutgoing = data.TotalOutgoing.value_or(0);
    // Snapshots from ordinary refreshes skip this block, so they cannot overwrite purchases that
    // were applied locally and are still on their way to the server.
    if (refreshUnionsPurchases) {
        _rivuruvLevelsWithTimeUnLimit.assign(data.RivuruvLevelsWithTimeUnlimit.begin(),
                                             data.RivuruvLevelsWithTimeUnlimit.end());
        _unionPurchases = data.UnionPurchases;
        // Started after the two assignments above, because the boosts add to these values and
        // would otherwise be overwritten.
        ApplyUnionBoostItemsFromInventoryAsync().Forget();
    }
    // Drops all entries, with the deleted ones and the VIP categories learnt so far; pointers from
    // FindUnion or GetActiveUnion are invalid from here on.
    _unions.clear();
    _unions.reserve(data.ActiveUnions.size() + data.Incoming.size() + data.Outgoing.size() +
                    data.Rejected.size());
    const std::pair<const Wire::List<UnionEntryDto>*, UnionState> lists[] = {
        {&data.ActiveUnions, UnionState::Active},
        {&data.Incoming, UnionState::Incoming},
        {&data.Outgoing, UnionState::Outgoing},
        {&data.Rejected, UnionState::Rejected}};
    for (const auto& [entries, state] : lists)
        for (const auto& entry : *entries) {
            _unions.push_back(MakeUnion(entry, state));
            OnUnionUpdated.Invoke(_unions.back());
        }
    RebuildActiveUnions();
}

Tasks::Task<void> UnionManager::RequestToRefreshUnionsAsync(int delayMilliseconds, bool showLoading) {
    // One refresh at a time: a call made during another returns at once instead of waiting for it,
    // and its caller continues with the list as it is.
    if (_requestingPlayerProgress || Disposed()) co_return;
    const auto token = _cancellationTokenSource.Token();
    auto environment = _dependencies.environment;
    std::function<void()> hideLoading;
    if (showLoading) hideLoading = environment->ShowLoading();
    _requestingPlayerProgress = true;
    GameShared::User::Data::PlayerProgressDto progress;
    try {
        // A delay of 0 skips the timer altogether, so the request goes out without an extra wait.
        if (delayMilliseconds >= 1)
            co_await Tasks::Delay(std::chrono::milliseconds(delayMilliseconds), token);
        progress = co_await environment->GetProgress();
    } catch (...) {
        // A failed refresh must not hold later ones back nor leave the loading screen up.
        if (hideLoading) hideLoading();
        // After cancellation the manager may no longer exist, so the flag is left alone.
        if (!token.IsCancellationRequested()) _requestingPlayerProgress = false;
        throw;
    }
    if (token.IsCancellationRequested()) {
        if (hideLoading) hideLoading();
        co_return;
    }
    _requestingPlayerProgress = false;
    // False keeps the local purchases and does not start applying boost items again.
    RefreshUnionsFromPlayerProgress(progress, false);
    std::vector<std::int64_t> ids;
    for (const auto& union_ : _unions) ids.push_back(union_.rivuruvId);
    co_await environment->RequestVipCategories(ids);
    if (!token.IsCancellationRequested()) {
        // Walks the list as it is now, not the ids collected above, since a push or a new snapshot
        // may have changed it during the wait.
        for (auto& union_ : _unions) {
            const auto category = environment->GetVipCategory(union_.rivuruvId);
            // Avoids redrawing rows for nothing; after a rebuild the stored category is empty, so
            // an entry whose category is known raises one event.
            if (union_.vipCategory == category) continue;
            union_.vipCategory = category;
            OnUnionUpdated.Invoke(union_);
        }
    }
    if (hideLoading) hideLoading();
}

// ---- the unions popup ----

void UnionManager::OpenUnionsPopup(UnionState state, std::int64_t selectedRivuruvId) {
    OpenUnionsPopupAsync(state, selectedRivuruvId).Forget();
}

Tasks::Task<void> UnionManager::OpenUnionsPopupAsync(UnionState state, std::int64_t selectedRivuruvId) {
    const auto token = _cancellationTokenSource.Token();
    // The popup opens on fresh data. If the refresh throws, the exception leaves here and the
    // popup is not shown.
    co_await RequestToRefreshUnionsAsync(0, true);
    if (token.IsCancellationRequested()) co_return;
    _shareBloodService->OnOpenUnionsPopup();
    _dependencies.environment->HideCloseOnUnionsScreens();
    _dependencies.environment->ShowUnionsPopup(*this, state, selectedRivuruvId);
}

// ---- pushes ----

const char* UnionManager::NotifyKey(UnionState state) {
    switch (state) {
        case UnionState::Active:
            return "account/aliances_notify_approved";
        case UnionState::Incoming:
        case UnionState::Outgoing:
            // Outgoing shares the incoming text; the push handler never produces that state
            // itself.
            return "account/aliances_notify_incoming";
        case UnionState::Rejected:
            return "account/aliances_notify_rejected";
        case UnionState::Deleted:
            return "account/aliances_notify_deleted";
    }
    throw std::out_of_range("UnionState without a notify key");
}

void UnionManager::OnUnionUpdatedMessage(const GameShared::UnionUpdatedMessage& message) {
    Engine::Debug::Log(Engine::Format("OnUnionUpdatedMessage RivuruvId: {0} Status: {1}",
                                      message.Union.RivuruvId, StatusName(message.Status)));
    // Looked up before the switch because the meaning of Deleted depends on the state the entry
    // had so far.
    auto* existing = GetActiveUnion(message.Union.RivuruvId);
    UnionState newState;
    switch (message.Status) {
        case UnionUpdateStatus::Incoming:
            newState = UnionState::Incoming;
            break;
        case UnionUpdateStatus::Approved:
            newState = UnionState::Active;
            break;
        case UnionUpdateStatus::Deleted:
            // The same status means two things: if the player's own request was still pending, the
            // other side turned it down and it becomes Rejected; an alliance in force or an
            // incoming request becomes Deleted.
            newState = existing && existing->state == UnionState::Outgoing ? UnionState::Rejected
                                                                           : UnionState::Deleted;
            break;
        default:
            throw std::out_of_range("OnUnionUpdatedMessage unknown status");
    }
    if (existing) {
        SetUnionData(*existing, message.Union);
        existing->state = newState;
        // The event gets a copy for the same reason as in ApplyState: the handlers run by the
        // rebuild may invalidate the pointer.
        const Union changed = *existing;
        RebuildActiveUnions();
        OnUnionUpdated.Invoke(changed);
    } else {
        _unions.push_back(MakeUnion(message.Union, newState));
        OnUnionUpdated.Invoke(_unions.back());
        RebuildActiveUnions();
    }
    // A deletion is announced by a toast alone, while new and approved alliances may open a popup
    // that leads to the list.
    if (message.Status == UnionUpdateStatus::Deleted)
        _dependencies.environment->ShowToast(_dependencies.environment->Translate(NotifyKey(newState)), 3.0f);
    else
        OpenUnionUpdatedInfoPopup(newState);
    _dependencies.environment->SendUnionUpdated(message.Union, message.Status);
}

void UnionManager::OpenUnionUpdatedInfoPopup(UnionState state) {
    auto& environment = *_dependencies.environment;
    const char* key = NotifyKey(state);
    // The popup interrupts play, so it is shown just in the location's main loop and when the
    // manager is not blocked; otherwise the same text appears as a three-second toast.
    if (environment.IsInLocationMainLoop() && !IsBlocked()) {
        environment.ShowInfoPopup("account/aliances_changed_popup_title", key,
                                  "account/aliances_changed_popup_ok", "Info",
                                  [this, state] { OpenUnionsPopup(state, 0); });
        return;
    }
    environment.ShowToast(environment.Translate(key), 3.0f);
}

void UnionManager::OnUnionBloodIncomingMessage(const GameShared::UnionBloodIncomingMessage& message) {
    Engine::Debug::Log(Engine::Format("OnUnionUnionBloodIncomingMessage RivuruvId: {0} Blood: {1}",
                                      message.RivuruvId, message.BloodIncoming));
    // Also matches a pending request, not just an alliance in force; the amount then shows as
    // collectable once the state is Active.
    auto* union_ = GetActiveUnion(message.RivuruvId);
    if (!union_) {
        Engine::Debug::LogError("OnUnionUnionBloodIncomingMessage GetActiveUnion not found");
        return;
    }
    // Replaces the stored amount and does not add to it: with 4 waiting and a push of 6, a player
    // without VIP has 6.
    union_->bloodIncoming = MultipliedBlood(message.BloodIncoming);
    // Restarts the time allowed for collecting, which IsBloodReceiveAvailable counts from this
    // moment.
    union_->lastBloodReceivedTime = ServerNow();
    OnBloodIncoming.Invoke(*union_);
}

// ---- blood sharing's writes ----

void UnionManager::SetLastBloodSentTime(std::int64_t rivuruvId, Wire::DateTime time) {
    for (auto& union_ : _unions)
        if (union_.rivuruvId == rivuruvId) {
            union_.lastBloodSentTime = time;
            return;
        }
}

void UnionManager::OnBloodReceived(std::int64_t rivuruvId) {
    // Zero makes IsBloodReceiveAvailable false, so the same blood is not offered twice. No event
    // is raised here.
    if (auto* union_ = FindUnion(rivuruvId, UnionState::Active)) union_->bloodIncoming = 0;
}

// ---- boost items ----

std::shared_ptr<const UnionBoostItem> UnionManager::TryFindUnionBoostItem(const std::string& itemId) {
    // Returns a copy of its own, so the result does not depend on the manager's lifetime; null
    // means the item is not a boost.
    for (const auto& item : _boostItems)
        if (item.Id == itemId) return std::make_shared<UnionBoostItem>(item);
    return nullptr;
}

Tasks::Task<void> UnionManager::ApplyUnionBoostItemsFromInventoryAsync() {
    const auto token = _cancellationTokenSource.Token();
    auto player = _dependencies.playerInfo;
    // Goes by index and reads the size and the item anew on each pass, because the inventory may
    // change during the wait and would invalidate iterators.
    for (std::size_t i = 0; i < player->Inventory().Items().size(); ++i) {
        const auto item = player->Inventory().Items()[i];
        if (!item) continue;
        if (auto boost = TryFindUnionBoostItem(item->Id())) {
            co_await TryApplyUnionBoostItemAsync(boost);
            if (token.IsCancellationRequested()) co_return;
        }
    }
}

Tasks::Task<bool> UnionManager::TryApplyUnionBoostItemAsync(std::shared_ptr<const UnionBoostItem> boostItem) {
    if (!boostItem) co_return false;
    const auto token = _cancellationTokenSource.Token();
    const UnionBoostItem boost = *boostItem;
    auto item = _dependencies.playerInfo->Inventory().GetItemOrCreate(boost.Id);
    const auto count = item->Count();
    if (count == 0) co_return false;
    switch (boost.BoostType) {
        case UnionBoostType::IncreasedLimit: {
            // The whole stack is used in one call. It is emptied before the wait, so a second call
            // made meanwhile finds a count of 0 and does nothing.
            item->SetCount(0);
            const auto result =
                co_await TryApplyUnionBoostItemAsyncInternal(boost, static_cast<std::uint32_t>(count));
            co_return result == UseBoostResult::Success;
        }
        case UnionBoostType::UnlimitedTime: {
            bool applied = false;
            // Items are used one at a time, as many as there were at the start. With 3 items at
            // level 7 the first unlocks the level, the next two find it unlocked and are put back,
            // so 2 remain and the result is true.
            for (std::int32_t pass = 0; pass < count; ++pass) {
                item->SetCount(item->Count() - 1);
                const auto result = co_await TryApplyUnionBoostItemAsyncInternal(boost, 1);
                if (token.IsCancellationRequested()) co_return applied;
                if (result == UseBoostResult::Success) applied = true;
                if (result == UseBoostResult::Unavailable) item->SetCount(item->Count() + 1);
                if (result == UseBoostResult::Fail) co_return false;
            }
            co_return applied;
        }
    }
    throw std::out_of_range("TryApplyUnionBoostItemAsync unknown boost type");
}

Tasks::Task<UseBoostResult> UnionManager::TryApplyUnionBoostItemAsyncInternal(UnionBoostItem boost,
                                                                              std::uint32_t amount) {
    const auto token = _cancellationTokenSource.Token();
    auto environment = _dependencies.environment;
    bool failed = false;
    try {
        switch (boost.BoostType) {
            case UnionBoostType::IncreasedLimit:
                // Counts slots, not items: 2 items at 5 slots each add 10. The gain shows before
                // the server confirms it, and a failure is corrected by the snapshot below.
                _unionPurchases += _dependencies.settings.increaseUnionsCount * amount;
                OnUnionPurchaseComplete.Invoke();
                co_await environment->AddUnionsMaxCount(amount);
                break;
            case UnionBoostType::UnlimitedTime:
                // Leaves before anything has changed, which is why the caller can simply return
                // the item to the stack.
                if (PlayerHasNoDelayProduct()) co_return UseBoostResult::Unavailable;
                _rivuruvLevelsWithTimeUnLimit.push_back(_dependencies.playerInfo->Level());
                OnUnionPurchaseComplete.Invoke();
                co_await environment->AddUnionsTimeUnlimit();
                break;
            default:
                throw std::out_of_range("TryApplyUnionBoostItemAsyncInternal unknown boost type");
        }
    } catch (const std::out_of_range&) {
        throw;
    } catch (const std::exception& exception) {
        Engine::Debug::LogError(exception.what());
        // Noted in a flag because the corrective request below needs co_await, which a handler may
        // not contain.
        failed = true;
    }
    if (!failed) co_return UseBoostResult::Success;
    if (token.IsCancellationRequested()) co_return UseBoostResult::Fail;
    // The server's limits and levels replace the local ones.
    const auto progress = co_await environment->GetProgress();
    // True is needed here: it is what replaces the purchased slots and no-delay levels that were
    // raised in advance.
    if (!token.IsCancellationRequested()) RefreshUnionsFromPlayerProgress(progress, true);
    co_return UseBoostResult::Fail;
}

}  // namespace Gameplay::Unions
