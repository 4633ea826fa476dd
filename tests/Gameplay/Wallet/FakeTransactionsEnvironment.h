/*
 * Answers the reward transactions from public fields that a test may change at any time, starting
 * from a state where the wallet is synchronized and logged in. Most actions are written to events
 * as strings, in order, while rate requests, promo syncs and token amounts are counted or summed
 * instead. The failure switches make the asynchronous calls throw after they were recorded, so a
 * test can see both the attempt and its failure. Raising transferFinished plays the end of a
 * transfer.
 */
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Event.h"
#include "Gameplay/Wallet/ITransactionsEnvironment.h"
#include "Tasks/TaskCompletionSource.h"

namespace GameplayTests::Wallet {

// The game around the token rewards, recording what it was asked and answering as the test sets.
class FakeTransactionsEnvironment final : public Gameplay::Wallet::ITransactionsEnvironment {
public:
    using ZylReward = GameShared::Nft::Data::ZylReward;

    // One config for each of four reward kinds, with distinct amounts so that a mix-up between
    // kinds shows in the recorded events.
    FakeTransactionsEnvironment() {
        configs = {{"reward/first", "", "", "", ZylReward::FirstLevel},
                   {"reward/mexc", "", "", "", ZylReward::RegisterMexc},
                   {"reward/gate", "", "", "", ZylReward::RegisterGate},
                   {"reward/repeatable", "", "", "", ZylReward::Repeatable}};
        wallet = {true, true, true, true, true, true};
        statics.ZylForFirstLevel = 10.0f;
        statics.BloodPriceForZylFirstLevel = 50;
        statics.BloodForMexc = 30;
        statics.BloodForGate = 40;
        statics.ZylRewardExpireTime = std::chrono::duration_cast<Wire::TimeSpan>(std::chrono::hours(24));
        // Not a whole number, while GiveBlood and RemoveBlood take whole amounts: three times this
        // is 7.5, so code multiplying by it meets a fraction.
        statics.BloodForZylRepeatable = 2.5f;
        progress = std::make_shared<GameShared::User::Data::PlayerProgressDto>();
        // A thousand days past the zero of DateTime, which leaves room to place times before it.
        serverTime =
            Wire::DateTime{} + std::chrono::duration_cast<Wire::TimeSpan>(std::chrono::hours(24 * 1000));
    }

    std::vector<Gameplay::Wallet::ZylRewardTransactionConfig> RewardConfigs() const override {
        return configs;
    }
    GameShared::Static::Core::WalletConfig WalletConfig() const override { return wallet; }
    Gameplay::Wallet::ZylRewardStatics Statics() const override { return statics; }
    // Hands out the shared object itself, so edits through the progress field reach those who
    // already hold it; a refresh swaps the pointer, and they keep the old one.
    std::shared_ptr<const GameShared::User::Data::PlayerProgressDto> Progress() const override {
        return progress;
    }
    std::optional<std::vector<ZylReward>> ZylRewardsReceivedOnWallet() const override {
        return receivedOnWallet;
    }
    Wire::DateTime ServerTime() const override { return serverTime; }
    std::chrono::system_clock::time_point LocalNow() const override { return localNow; }
    bool IsWalletSynchronized() const override { return synchronized; }
    std::int32_t SectId() const override { return sectId; }
    bool IsLoggedInWithWalletConnect() const override { return walletLogin; }
    void LinkWalletConnectLogin() override { events.push_back("link wallet login"); }
    // The whole request is kept in walletPopups, while events only marks when it came among the
    // other calls.
    void ShowWalletPopup(const Gameplay::Wallet::ZylRewardWalletPopupRequest& request) override {
        walletPopups.push_back(request);
        events.push_back("wallet popup");
    }
    void ShowMexcPopup() override { events.push_back("mexc popup"); }
    void ShowMessage(const std::string& key) override { events.push_back("message " + key); }
    void HidePromoExchangePopup() override { events.push_back("hide promo"); }
    void ShowToast(const std::string& item, double amount, double seconds) override {
        // std::to_string writes doubles with six decimals, so an amount of 2.5 is expected as
        // "2.500000".
        events.push_back("toast " + item + " " + std::to_string(amount) + " " + std::to_string(seconds));
    }
    // A missing id or index is written as "-", which keeps it apart from a zero. The unnamed
    // argument is not recorded.
    Tasks::Task<void> TakeZylReward(ZylReward kind, std::optional<std::int64_t> mexcId,
                                    std::optional<std::int64_t>, std::optional<std::int32_t> index) override {
        events.push_back("take " + std::to_string(static_cast<int>(kind)) + " mexc " +
                         (mexcId ? std::to_string(*mexcId) : "-") + " index " +
                         (index ? std::to_string(*index) : "-"));
        // Kept as an exception_ptr so the test chooses the exception's type. It stays set, so
        // later takes fail too until it is cleared.
        if (takeFailure) std::rethrow_exception(takeFailure);
        co_return;
    }
    Tasks::Task<double> GetZylRate() override {
        // Counted before the failure check, so failed requests are included.
        ++rateCalls;
        if (failRate) throw std::runtime_error("rate down");
        co_return rate;
    }
    Tasks::Task<void> RefreshPlayerProgress() override {
        events.push_back("refresh");
        // Thrown before the swap, so a failed refresh leaves progress as it was. Without a
        // refreshedProgress a successful one leaves it too.
        if (failRefresh) throw std::runtime_error("refresh failed");
        if (refreshedProgress) progress = refreshedProgress;
        co_return;
    }
    void FollowExchangeLink(ZylReward kind) override {
        events.push_back("follow link " + std::to_string(static_cast<int>(kind)));
    }
    std::function<void()> SubscribeZylTransferFinished(std::function<void(double)> handler) override {
        // std::function needs a copyable closure, so the subscription sits behind a shared
        // pointer, and copies of the returned function all end the same one.
        auto subscription =
            std::make_shared<Engine::Subscription>(transferFinished.Subscribe(std::move(handler)));
        return [subscription] { subscription->Unsubscribe(); };
    }
    void SetPromoExchangeProductState(ZylReward kind, bool done) override {
        events.push_back("promo " + std::to_string(static_cast<int>(kind)) + (done ? " done" : " open"));
    }
    void SyncPromoExchangeProductsState() override { ++promoSyncs; }
    // Only recorded; the blood balance does not rise.
    void GiveBlood(std::uint32_t amount) override {
        events.push_back("give blood " + std::to_string(amount));
    }
    void RemoveBlood(std::uint32_t amount) override {
        // Checked before anything changes, as the balance is unsigned: taking 1001 from 1000 would
        // wrap to 4294967295. A refused removal leaves no event.
        if (amount > blood) throw std::runtime_error("not enough blood");
        blood -= amount;
        events.push_back("remove blood " + std::to_string(amount));
    }
    void AddZylTokens(double amount) override { zylTokens += amount; }

    std::vector<Gameplay::Wallet::ZylRewardTransactionConfig> configs;
    GameShared::Static::Core::WalletConfig wallet;
    Gameplay::Wallet::ZylRewardStatics statics;
    std::shared_ptr<GameShared::User::Data::PlayerProgressDto> progress;
    std::shared_ptr<GameShared::User::Data::PlayerProgressDto> refreshedProgress;
    // Unset differs from an empty list: the first gives no answer at all, the second says that
    // nothing was received.
    std::optional<std::vector<ZylReward>> receivedOnWallet;
    Wire::DateTime serverTime;
    // A clock apart from serverTime; moving one leaves the other where it was.
    std::chrono::system_clock::time_point localNow =
        std::chrono::system_clock::time_point{} + std::chrono::hours(1);
    bool synchronized = true;
    std::int32_t sectId = 2;
    bool walletLogin = true;
    std::exception_ptr takeFailure;
    bool failRate = false;
    bool failRefresh = false;
    double rate = 0.25;
    int rateCalls = 0;
    int promoSyncs = 0;
    std::uint32_t blood = 1000;
    double zylTokens = 0.0;
    Engine::Event<double> transferFinished;
    std::vector<Gameplay::Wallet::ZylRewardWalletPopupRequest> walletPopups;
    std::vector<std::string> events;
};

}  // namespace GameplayTests::Wallet
