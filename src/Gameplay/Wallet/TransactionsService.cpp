/*
 * Keeps the list of token rewards and moves each through its claim states. Initialize must run
 * first: it loads the settings, builds the configured entries and subscribes to transfer pushes.
 * UpdateTransactionsStateFromPlayerProgress then derives states from the cached progress and adds
 * the repeatable rewards found there. ClickOnReward opens the fitting popup or link, TakeReward
 * sends the claim, and a finished transfer or a failed claim normally leads back through
 * RefreshTransactions. Entries are shared pointers, so callers see state changes on the objects
 * they already hold.
 */
#include "Gameplay/Wallet/TransactionsService.h"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Network/GameShared/ExceptionWithCode.h"

namespace Gameplay::Wallet {

namespace {

using GameShared::Nft::Data::ZylReward;
using Services::Wallets::ZylRewardTransaction;
using Services::Wallets::ZylRewardTransactionPtr;
using Services::Wallets::ZylTransactionState;

// The [[noreturn]] mark lets the value-returning switches below end in this call without a return
// statement after it.
[[noreturn]] void UnknownKind(ZylReward kind) {
    throw std::out_of_range(Engine::Format("Unknown ZylReward {0}", static_cast<int>(kind)));
}

bool SameIndex(const std::optional<std::int32_t>& a, const std::optional<std::int32_t>& b) {
    return a == b;  // both none, or both the same value
}

// The message key of a refused claim, by the server's code.
std::optional<std::string> MessageKeyOf(GameShared::RpcErrorCode code) {
    switch (code) {
        case GameShared::RpcErrorCode::RewardAlreadyTaken:
            return "account/zyl_reward_already_taken";
        case GameShared::RpcErrorCode::MexcNotFoundUid:
            return "account/zyl_reward_mexc_error_not_found";
        case GameShared::RpcErrorCode::MexcAlreadyUsedUid:
            return "account/zyl_reward_mexc_error_already_activated";
        default:
            // No key means no message; TakeReward still handles the failure.
            return std::nullopt;
    }
}

}  // namespace

TransactionsService::TransactionsService(std::shared_ptr<ITransactionsEnvironment> environment)
    : _environment(std::move(environment)) {
    if (!_environment) throw std::invalid_argument("TransactionsService needs its environment");
}

void TransactionsService::Initialize() {
    // Both snapshots are taken before the loop, because the amounts are computed from _statics.
    // They stay as they are until the next Initialize, so a later configuration change has no
    // effect before then.
    _walletConfig = _environment->WalletConfig();
    _statics = _environment->Statics();
    // Entries handed out earlier stay alive through their shared pointers but are no longer in the
    // list, so later updates do not reach them.
    _rewardTransactions.clear();
    for (const auto& config : _environment->RewardConfigs()) {
        // Repeatable rewards are created from server records, one per index. Letting one through
        // here would make GetZylReward throw and end the initialisation.
        if (config.RewardType == ZylReward::Repeatable) continue;
        auto entry = std::make_shared<ZylRewardTransaction>(config.RewardType, config.Name,
                                                            ZylTransactionState::ReadyToClaim);
        entry->Transaction.ZylAmount = GetZylReward(config.RewardType);
        entry->Transaction.BloodAmount = GetBloodReward(config.RewardType);
        // The amount matters to the repeatable price alone, and that kind was skipped above, so 0
        // is passed.
        entry->Transaction.BloodPriceForClaim = GetBloodPriceForClaim(config.RewardType, 0.0f);
        _rewardTransactions.push_back(std::move(entry));
    }
    // Needs the filled list, since it looks up the configured entries to set their states.
    UpdateTransactionsStateFromPlayerProgress();
    // Every entry into gameplay initialises again; one push must credit the balance once.
    if (!_unsubscribeTransferFinished) {
        _unsubscribeTransferFinished = _environment->SubscribeZylTransferFinished(
            [this](double amount) { OnZylTransferFinishedMessage(amount); });
    }
}

float TransactionsService::GetZylReward(ZylReward kind) const {
    switch (kind) {
        case ZylReward::FirstLevel:
            return _statics.ZylForFirstLevel;
        case ZylReward::RegisterMexc:
        case ZylReward::RegisterGate:
            // The exchange rewards pay in blood, so their token amount is 0 and GetBloodReward
            // supplies the value.
            return 0.0f;
        case ZylReward::Repeatable:
            throw std::out_of_range("GetZylReward: repeatable amounts come from the server");
    }
    UnknownKind(kind);
}

std::uint32_t TransactionsService::GetBloodReward(ZylReward kind) const {
    switch (kind) {
        case ZylReward::FirstLevel:
        case ZylReward::Repeatable:
            return 0;
        case ZylReward::RegisterMexc:
            return _statics.BloodForMexc;
        case ZylReward::RegisterGate:
            return _statics.BloodForGate;
    }
    UnknownKind(kind);
}

std::uint32_t TransactionsService::GetBloodPriceForClaim(ZylReward kind, float amount) const {
    switch (kind) {
        case ZylReward::FirstLevel:
            return _statics.BloodPriceForZylFirstLevel;
        case ZylReward::RegisterMexc:
        case ZylReward::RegisterGate:
            return 0;
        case ZylReward::Repeatable:
            // Rounds up, so a fraction costs a whole unit: a rate of 0.5 for an amount of 3 gives
            // 1.5 and a price of 2.
            return static_cast<std::uint32_t>(std::ceil(_statics.BloodForZylRepeatable * amount));
    }
    UnknownKind(kind);
}

ZylRewardTransactionPtr TransactionsService::CreateRepeatableReward(
    float amount, std::int32_t index, ZylTransactionState state,
    std::optional<Wire::DateTime> sentTime) const {
    auto entry = std::make_shared<ZylRewardTransaction>(ZylReward::Repeatable,
                                                        Services::Wallets::AccountZylRewardRepeatable, state);
    entry->Transaction.ZylAmount = amount;
    entry->Transaction.BloodPriceForClaim = GetBloodPriceForClaim(ZylReward::Repeatable, amount);
    entry->Transaction.RepeatableIndex = index;
    // The deadline is the sending time plus the configured span. Without a sending time there is
    // no ExpireDate, and IsRewardExpired then returns false for the entry.
    if (sentTime) entry->Transaction.ExpireDate = *sentTime + _statics.ZylRewardExpireTime;
    return entry;
}

void TransactionsService::TryCreateZylRewardByHistory(
    const GameShared::Nft::Data::ZylRewardHistoryDto& record) {
    if (record.ZylReward != ZylReward::Repeatable)
        throw std::logic_error("Only repeatable zyl reward supported");
    // Progress is applied again after each refresh, so an index that is already listed must not be
    // added twice.
    if (GetTransactionByRewardType(ZylReward::Repeatable, record.RepeatableIndex)) return;
    // A record in the history has been paid out, so the entry starts as Success and gets no
    // deadline.
    _rewardTransactions.push_back(CreateRepeatableReward(record.Amount, record.RepeatableIndex,
                                                         ZylTransactionState::Success, std::nullopt));
}

// One entry per kind is expected except for repeatable rewards, which are told apart by index: a
// search for index 2 passes over index 1. For the other kinds the index is ignored. The result is
// null when nothing matches.
ZylRewardTransactionPtr TransactionsService::GetTransactionByRewardType(
    ZylReward kind, std::optional<std::int32_t> repeatableIndex) const {
    for (const auto& entry : _rewardTransactions) {
        if (entry->ZylReward != kind) continue;
        if (kind == ZylReward::Repeatable && !SameIndex(entry->Transaction.RepeatableIndex, repeatableIndex))
            continue;
        return entry;
    }
    return nullptr;
}

// Rebuilds the states from several sources in a fixed order, where a later step overrides an
// earlier one. A first-level reward found both in the history and in ZylRewardInProgress therefore
// ends as InProgress. Changing the order changes which source wins.
void TransactionsService::UpdateTransactionsStateFromPlayerProgress() {
    // The sources name just the rewards that have a record, so everything goes back to
    // ReadyToClaim first; otherwise a state whose record has disappeared would remain.
    for (const auto& entry : _rewardTransactions)
        entry->Transaction.ZylTransactionState.SetValue(ZylTransactionState::ReadyToClaim);

    // Stands in when nothing is cached. It is static so that the reference below has an object to
    // refer to, while cached keeps a real record alive for the rest of the function.
    static const GameShared::User::Data::PlayerProgressDto NoProgress{};
    const auto cached = _environment->Progress();
    const auto& progress = cached ? *cached : NoProgress;

    if (const auto received = _environment->ZylRewardsReceivedOnWallet()) {
        for (const ZylReward kind : *received) {
            // This list carries kinds without an index, so it cannot say which repeatable reward
            // was received.
            if (kind == ZylReward::Repeatable) continue;
            if (auto entry = GetTransactionByRewardType(kind, std::nullopt)) {
                entry->Transaction.ZylTransactionState.SetValue(ZylTransactionState::Success);
                entry->Transaction.Timestamp.reset();
                entry->Transaction.TransactionId = std::string();
            }
        }
    }

    for (const auto& record : progress.ZylRewardHistory) {
        std::optional<std::int32_t> index;
        if (record.ZylReward == ZylReward::Repeatable) {
            // Creates the entry first, so that the lookup below finds it and fills in the time and
            // transaction id.
            TryCreateZylRewardByHistory(record);
            index = record.RepeatableIndex;
        }
        if (auto entry = GetTransactionByRewardType(record.ZylReward, index)) {
            entry->Transaction.ZylTransactionState.SetValue(ZylTransactionState::Success);
            entry->Transaction.Timestamp = record.SentApproximately;
            entry->Transaction.TransactionId = std::string(record.Transaction);
        }
    }

    const auto now = _environment->ServerTime();
    for (const auto& record : progress.ZylRewardsRepeatable) {
        if (!record) continue;
        std::optional<Wire::DateTime> expiry;
        if (record->SentTime) expiry = *record->SentTime + _statics.ZylRewardExpireTime;
        auto state = record->InProgress ? ZylTransactionState::InProgress : ZylTransactionState::ReadyToClaim;
        // Expiry outranks progress: with a deadline of 12:00 and a server time of 12:01, a record
        // marked InProgress becomes Expired. At exactly 12:00 it is not yet expired.
        if (expiry && *expiry < now) state = ZylTransactionState::Expired;
        if (auto entry = GetTransactionByRewardType(ZylReward::Repeatable, record->RepeatableIndex)) {
            // A known index gets a new state only; its amount, price and deadline remain those set
            // at creation.
            entry->Transaction.ZylTransactionState.SetValue(state);
        } else {
            _rewardTransactions.push_back(
                CreateRepeatableReward(record->Amount, record->RepeatableIndex, state, record->SentTime));
        }
    }

    for (const ZylReward kind : progress.ZylRewardInProgress) {
        if (auto entry = GetTransactionByRewardType(kind, std::nullopt))
            entry->Transaction.ZylTransactionState.SetValue(ZylTransactionState::InProgress);
    }

    if (auto gate = GetTransactionByRewardType(ZylReward::RegisterGate, std::nullopt)) {
        // The click flag alone decides here, whatever the steps above have set for this reward.
        gate->Transaction.ZylTransactionState.SetValue(progress.SocialNetwork.GateClicked
                                                           ? ZylTransactionState::Success
                                                           : ZylTransactionState::ReadyToClaim);
    }
    if (auto mexc = GetTransactionByRewardType(ZylReward::RegisterMexc, std::nullopt)) {
        // A Success found above survives a missing click flag, but InProgress goes back to
        // ReadyToClaim.
        if (progress.SocialNetwork.MexcClicked)
            mexc->Transaction.ZylTransactionState.SetValue(ZylTransactionState::Success);
        else if (mexc->Transaction.ZylTransactionState.Value() != ZylTransactionState::Success)
            mexc->Transaction.ZylTransactionState.SetValue(ZylTransactionState::ReadyToClaim);
    }

    // Comes last so that the shop is synchronised after the states have settled.
    _environment->SyncPromoExchangeProductsState();
}

bool TransactionsService::IsRewardExpired(const ZylRewardTransaction& transaction) const {
    // A reward already paid out does not expire, even when its deadline has passed.
    if (transaction.Transaction.ZylTransactionState.Value() == ZylTransactionState::Success) return false;
    const auto& expiry = transaction.Transaction.ExpireDate;
    return expiry && *expiry < _environment->ServerTime();
}

// Deadlines pass without any new progress arriving, so this compares them with the current server
// time. It sets Expired but does not reset it; that happens in
// UpdateTransactionsStateFromPlayerProgress.
void TransactionsService::RefreshRewardTransactionsState() {
    for (const auto& entry : _rewardTransactions)
        if (IsRewardExpired(*entry))
            entry->Transaction.ZylTransactionState.SetValue(ZylTransactionState::Expired);
}

// Filters by kind and not by state, so finished and expired rewards stay in the result as long as
// their kind is available. The refresh comes first so that the returned states are current.
std::vector<ZylRewardTransactionPtr> TransactionsService::AvailableRewards() {
    RefreshRewardTransactionsState();
    std::vector<ZylRewardTransactionPtr> available;
    for (const auto& entry : _rewardTransactions)
        if (IsRewardAvailable(entry->ZylReward)) available.push_back(entry);
    return available;
}

bool TransactionsService::IsRewardAvailable(ZylReward kind) const {
    if (!_environment->IsWalletSynchronized()) return false;
    switch (kind) {
        case ZylReward::FirstLevel:
            // This is the one reward that needs a sect instead of a WalletConnect login, so it can
            // be listed before that login is linked.
            return _environment->SectId() != 0 && _walletConfig.IsWelcomeBonusEnabled;
        case ZylReward::RegisterMexc:
            return _environment->IsLoggedInWithWalletConnect() && _walletConfig.IsMexcEnabled;
        case ZylReward::RegisterGate:
            return _environment->IsLoggedInWithWalletConnect() && _walletConfig.IsGateEnabled;
        case ZylReward::Repeatable:
            return _environment->IsLoggedInWithWalletConnect() && _walletConfig.IsRepeatableEnabled;
    }
    UnknownKind(kind);
}

void TransactionsService::ClickOnReward(const ZylRewardTransactionPtr& transaction) {
    if (!transaction) return;
    const auto state = transaction->Transaction.ZylTransactionState.Value();
    // Ignores clicks while a claim is running or after it is done, and leaves the promo popup
    // open. An Expired reward passes this test and is refused later in TakeReward.
    if (state == ZylTransactionState::InProgress || state == ZylTransactionState::Success) return;
    switch (transaction->ZylReward) {
        case ZylReward::FirstLevel:
        case ZylReward::Repeatable:
            if (!_environment->IsLoggedInWithWalletConnect()) {
                // This click just starts the linking; the claim popup needs another click once the
                // login exists.
                _environment->LinkWalletConnectLogin();
            } else if (transaction->ZylReward == ZylReward::FirstLevel) {
                const auto first = GetTransactionByRewardType(ZylReward::FirstLevel, std::nullopt);
                _environment->ShowWalletPopup({ZylReward::FirstLevel, first->Transaction.ZylAmount,
                                               first->Transaction.BloodPriceForClaim, std::nullopt});
            } else {
                _environment->ShowWalletPopup({ZylReward::Repeatable, transaction->Transaction.ZylAmount,
                                               transaction->Transaction.BloodPriceForClaim,
                                               transaction->Transaction.RepeatableIndex});
            }
            break;
        case ZylReward::RegisterMexc:
            _environment->ShowMexcPopup();
            break;
        case ZylReward::RegisterGate:
            ClickOnExchangeAsSocialNetwork(transaction);
            break;
        default:
            UnknownKind(transaction->ZylReward);
    }
    _environment->HidePromoExchangePopup();
}

// Completes on the client without waiting for the server. Setting Success makes ClickOnReward
// ignore the next click, so the blood is not granted again by clicking twice.
void TransactionsService::ClickOnExchangeAsSocialNetwork(const ZylRewardTransactionPtr& transaction) {
    _environment->FollowExchangeLink(transaction->ZylReward);
    _environment->SetPromoExchangeProductState(transaction->ZylReward, true);
    transaction->Transaction.ZylTransactionState.SetValue(ZylTransactionState::Success);
    _environment->GiveBlood(transaction->Transaction.BloodAmount);
}

// Returns true when the server accepted the claim, which for token rewards does not yet mean the
// transfer has arrived. A missing or expired reward gives false without a request. Failures of the
// claim itself are caught and also give false, but an exception from the closing refresh reaches
// the caller.
Tasks::Task<bool> TransactionsService::TakeReward(ZylReward kind, std::optional<std::int64_t> mexcId,
                                                  std::optional<std::int64_t> /*gateId*/,
                                                  std::optional<std::int32_t> repeatableIndex) {
    auto environment = _environment;
    // The shared pointer keeps the entry usable across the waits, even if Initialize clears the
    // list in the meantime.
    auto entry = GetTransactionByRewardType(kind, repeatableIndex);
    if (!entry) {
        Engine::Debug::LogError(
            Engine::Format("TransactionsService TakeReward: there is no reward {0}", static_cast<int>(kind)));
        co_return false;
    }
    // Checked before the price is taken, so an expired reward costs nothing.
    if (IsRewardExpired(*entry)) {
        entry->Transaction.ZylTransactionState.SetValue(ZylTransactionState::Expired);
        co_return false;
    }
    // Set before the first wait, so that ClickOnReward ignores further clicks while the request is
    // running.
    entry->Transaction.ZylTransactionState.SetValue(ZylTransactionState::InProgress);

    std::exception_ptr failure;
    try {
        switch (kind) {
            case ZylReward::FirstLevel:
                // The price is taken before the request; if that throws, the server is not asked.
                // After acceptance the state stays InProgress, and the refresh that follows the
                // transfer push reads the new one.
                environment->RemoveBlood(_statics.BloodPriceForZylFirstLevel);
                co_await environment->TakeZylReward(ZylReward::FirstLevel, std::nullopt, std::nullopt,
                                                    std::nullopt);
                break;
            case ZylReward::RegisterMexc:
                co_await environment->TakeZylReward(ZylReward::RegisterMexc, mexcId, std::nullopt,
                                                    std::nullopt);
                environment->SetPromoExchangeProductState(ZylReward::RegisterMexc, true);
                // Blood is granted once the server has accepted, with no transfer to wait for, so
                // Success follows at once.
                environment->GiveBlood(entry->Transaction.BloodAmount);
                entry->Transaction.ZylTransactionState.SetValue(ZylTransactionState::Success);
                break;
            case ZylReward::Repeatable:
                environment->RemoveBlood(entry->Transaction.BloodPriceForClaim);
                co_await environment->TakeZylReward(ZylReward::Repeatable, std::nullopt, std::nullopt,
                                                    repeatableIndex);
                break;
            default:
                // RegisterGate lands here too, since it is handled by ClickOnReward; the exception
                // is caught below and treated as a failed claim.
                UnknownKind(kind);
        }
    } catch (...) {
        // A catch block cannot contain co_await, so the exception is stored and the refresh below
        // runs outside the handler.
        failure = std::current_exception();
    }
    if (!failure) co_return true;

    std::optional<GameShared::RpcErrorCode> code;
    try {
        // Rethrown just to find out its type: an ExceptionWithCode yields its code, and anything
        // else leaves code empty and goes straight to the refresh.
        std::rethrow_exception(failure);
    } catch (const GameShared::ExceptionWithCode& e) {
        code = e.Code;
    } catch (...) {
    }
    if (code) {
        if (const auto key = MessageKeyOf(*code)) environment->ShowMessage(*key);
        if (*code == GameShared::RpcErrorCode::MexcNotFoundUid ||
            *code == GameShared::RpcErrorCode::MexcAlreadyUsedUid) {
            // A wrong or used exchange id can be corrected, so the input popup opens again and the
            // reward returns to ReadyToClaim. No price was taken for this kind, so no refresh is
            // needed. RewardAlreadyTaken shows its message and continues to the refresh instead.
            environment->ShowMexcPopup();
            entry->Transaction.ZylTransactionState.SetValue(ZylTransactionState::ReadyToClaim);
            environment->SetPromoExchangeProductState(ZylReward::RegisterMexc, false);
            co_return false;
        }
    }
    // The refreshed progress restores the server's inventory, so a removed claim price comes back.
    co_await RefreshTransactions();
    co_return false;
}

Tasks::Task<void> TransactionsService::RefreshTransactions() {
    auto environment = _environment;
    // The fetch must finish before the states are derived, because the update reads the cached
    // record. If it throws, the states stay as they were and the caller receives the exception.
    co_await environment->RefreshPlayerProgress();
    UpdateTransactionsStateFromPlayerProgress();
}

// Answers from the cache until MinTimeBetweenRefreshRate has passed since the last successful
// request, and asks the server after that.
Tasks::Task<double> TransactionsService::GetRate() {
    auto environment = _environment;
    const auto now = environment->LocalNow();
    if (_lastTimeRefreshedRate + MinTimeBetweenRefreshRate > now) co_return _lastKnownZylRate;
    std::string failure;
    double rate = 0.0;
    try {
        rate = co_await environment->GetZylRate();
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "unknown failure";
    }
    if (!failure.empty()) {
        Engine::Debug::LogError("TransactionsService GetRate catch exception " + failure);
        // A failure gives 0.0 and leaves the cached rate and its time alone, so it does not start
        // a new waiting period.
        co_return 0.0;
    }
    _lastKnownZylRate = rate;
    // The clock is read again after the answer, so the interval counts from its arrival and not
    // from the request.
    _lastTimeRefreshedRate = environment->LocalNow();
    co_return rate;
}

void TransactionsService::OnZylTransferFinishedMessage(double amount) {
    Engine::Debug::Log("TransactionsService OnZylTransferFinishedMessage");
    // The balance and the toast are updated at once from the pushed amount; the reward states
    // follow when the refresh completes.
    _environment->AddZylTokens(amount);
    _environment->ShowToast("ZYL", amount, 2.0);
    // A push handler has nobody to await it, so the refresh runs as a forgotten task and logs its
    // own standard exceptions.
    [](TransactionsService* self) -> Tasks::Task<void> {
        try {
            co_await self->RefreshTransactions();
        } catch (const std::exception& e) {
            Engine::Debug::LogError(std::string("TransactionsService refresh after a transfer failed: ") +
                                    e.what());
        }
    }(this)
                                         .Forget();
}

void TransactionsService::Dispose() {
    // The member is emptied before the call, so a second Dispose does nothing and a later
    // Initialize can subscribe again.
    if (auto unsubscribe = std::exchange(_unsubscribeTransferFinished, nullptr)) unsubscribe();
}

}  // namespace Gameplay::Wallet
