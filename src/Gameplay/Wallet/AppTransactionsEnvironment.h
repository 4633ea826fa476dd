/*
 * Declares the app-side implementation of the reward environment, which has no data members, so
 * its results depend on what the app and the session offer at the moment of a call. Plain queries
 * and commands finish before returning, Task methods are awaited by the caller, and a few void
 * methods start work that goes on after they return.
 */
#pragma once

#include "Gameplay/Wallet/ITransactionsEnvironment.h"

namespace Gameplay::Wallet {

// The token rewards' environment of the running client. The service lives with the app while the shop,
// the inventory and the player exist per play session, so those are looked up when used.
class AppTransactionsEnvironment final : public ITransactionsEnvironment {
public:
    std::vector<ZylRewardTransactionConfig> RewardConfigs() const override;
    GameShared::Static::Core::WalletConfig WalletConfig() const override;
    ZylRewardStatics Statics() const override;
    std::shared_ptr<const GameShared::User::Data::PlayerProgressDto> Progress() const override;
    std::optional<std::vector<GameShared::Nft::Data::ZylReward>> ZylRewardsReceivedOnWallet() const override;
    Wire::DateTime ServerTime() const override;
    std::chrono::system_clock::time_point LocalNow() const override;
    bool IsWalletSynchronized() const override;
    // 0 when there is no player or no customization yet.
    std::int32_t SectId() const override;
    bool IsLoggedInWithWalletConnect() const override;
    // Returns before the link is made, so IsLoggedInWithWalletConnect can still be false right
    // afterwards.
    void LinkWalletConnectLogin() override;
    void ShowWalletPopup(const ZylRewardWalletPopupRequest& request) override;
    void ShowMexcPopup() override;
    void ShowMessage(const std::string& key) override;
    void HidePromoExchangePopup() override;
    void ShowToast(const std::string& itemName, double amount, double seconds) override;
    Tasks::Task<void> TakeZylReward(GameShared::Nft::Data::ZylReward kind, std::optional<std::int64_t> mexcId,
                                    std::optional<std::int64_t> gateId,
                                    std::optional<std::int32_t> repeatableIndex) override;
    Tasks::Task<double> GetZylRate() override;
    Tasks::Task<void> RefreshPlayerProgress() override;
    void FollowExchangeLink(GameShared::Nft::Data::ZylReward kind) override;
    // The handler stays registered until the returned function is called; dropping that function
    // does not unsubscribe.
    std::function<void()> SubscribeZylTransferFinished(std::function<void(double)> handler) override;
    void SetPromoExchangeProductState(GameShared::Nft::Data::ZylReward kind, bool done) override;
    void SyncPromoExchangeProductsState() override;
    void GiveBlood(std::uint32_t amount) override;
    // Throws std::logic_error when there is no player, while GiveBlood does nothing without its
    // reward controller.
    void RemoveBlood(std::uint32_t amount) override;
    void AddZylTokens(double amount) override;
};

}  // namespace Gameplay::Wallet
