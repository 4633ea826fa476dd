/*
 * Declares the service that keeps the player's reward transactions as shared pointers, so a screen
 * holding an entry and the service see the same object. What it needs from outside comes through
 * one environment object handed to the constructor. Refreshing, claiming and reading the rate
 * return tasks, while the lookups by reward kind are const and answer at once. The wallet
 * configuration, reward statics, last rate and transfer subscription are held beside the list.
 */
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Gameplay/Wallet/ITransactionsEnvironment.h"
#include "Services/Wallets/ITransactionsService.h"

namespace Gameplay::Wallet {

// The token rewards the player can claim to the linked wallet, their states derived from the cached
// progress, the claim and the token's rate. Created with the wallet manager, initialised at every entry
// into gameplay. Main thread.
class TransactionsService final : public Services::Wallets::ITransactionsService {
public:
    // A typed duration, so it compares directly with a difference between two system_clock times,
    // with no unit conversion by hand.
    static constexpr std::chrono::seconds MinTimeBetweenRefreshRate{30};

    explicit TransactionsService(std::shared_ptr<ITransactionsEnvironment> environment);

    std::vector<Services::Wallets::ZylRewardTransactionPtr> AvailableRewards() override;
    // Forwards to the virtual method, so both names give the same result; the vector is returned
    // by value, but its pointers still lead to shared entries.
    std::vector<Services::Wallets::ZylRewardTransactionPtr> GetAvailableRewards() {
        return AvailableRewards();
    }
    // Subscribes push 42 once, however often it runs.
    void Initialize() override;
    Tasks::Task<void> RefreshTransactions() override;
    bool IsRewardAvailable(GameShared::Nft::Data::ZylReward kind) const override;
    // An absent id or index is nullopt, which stays distinct from a real value of 0.
    Tasks::Task<bool> TakeReward(GameShared::Nft::Data::ZylReward kind, std::optional<std::int64_t> mexcId,
                                 std::optional<std::int64_t> gateId,
                                 std::optional<std::int32_t> repeatableIndex) override;
    Tasks::Task<double> GetRate() override;
    void ClickOnReward(const Services::Wallets::ZylRewardTransactionPtr& transaction) override;
    float GetZylReward(GameShared::Nft::Data::ZylReward kind) const override;
    Services::Wallets::ZylRewardTransactionPtr GetTransactionByRewardType(
        GameShared::Nft::Data::ZylReward kind, std::optional<std::int32_t> repeatableIndex) const override;

    void UpdateTransactionsStateFromPlayerProgress();
    bool IsRewardExpired(const Services::Wallets::ZylRewardTransaction& transaction) const;
    void RefreshRewardTransactionsState();
    // Hands out the member list itself, not a copy. The reference is valid only while the service
    // lives, and a change to the list can invalidate iterators taken from it.
    const std::vector<Services::Wallets::ZylRewardTransactionPtr>& Transactions() const {
        return _rewardTransactions;
    }

    void Dispose() override;

private:
    std::uint32_t GetBloodReward(GameShared::Nft::Data::ZylReward kind) const;
    std::uint32_t GetBloodPriceForClaim(GameShared::Nft::Data::ZylReward kind, float amount) const;
    void TryCreateZylRewardByHistory(const GameShared::Nft::Data::ZylRewardHistoryDto& record);
    Services::Wallets::ZylRewardTransactionPtr CreateRepeatableReward(
        float amount, std::int32_t index, Services::Wallets::ZylTransactionState state,
        std::optional<Wire::DateTime> sentTime) const;
    void ClickOnExchangeAsSocialNetwork(const Services::Wallets::ZylRewardTransactionPtr& transaction);
    void OnZylTransferFinishedMessage(double amount);

    std::shared_ptr<ITransactionsEnvironment> _environment;
    std::vector<Services::Wallets::ZylRewardTransactionPtr> _rewardTransactions;
    GameShared::Static::Core::WalletConfig _walletConfig;
    ZylRewardStatics _statics;
    // Starts at the earliest time the clock can represent, so it compares earlier than any real
    // refresh time.
    std::chrono::system_clock::time_point _lastTimeRefreshedRate =
        std::chrono::system_clock::time_point::min();
    double _lastKnownZylRate = 0.0;
    // Empty until a subscription is stored. Calling an empty std::function throws, so it has to be
    // tested before use.
    std::function<void()> _unsubscribeTransferFinished;
};

}  // namespace Gameplay::Wallet
