#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Network/GameShared/Nft/Data/ZylReward.h"
#include "Network/GameShared/Static/Core/ClientConfigsShop.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "Network/GameShared/Wire/WireTypes.h"
#include "Services/Wallets/WalletModuleConfig.h"
#include "Tasks/Task.h"

namespace Gameplay::Wallet {

using Services::Wallets::ZylRewardTransactionConfig;

// The static game data the reward amounts come from.
struct ZylRewardStatics {
    float ZylForFirstLevel = 0.0f;
    std::uint32_t BloodPriceForZylFirstLevel = 0;
    std::uint32_t BloodForMexc = 0;  // the first item of the MEXC reward
    std::uint32_t BloodForGate = 0;  // the first item of the Gate reward
    Wire::TimeSpan ZylRewardExpireTime{};
    float BloodForZylRepeatable = 0.0f;
};

// What the claim popup of the welcome and repeatable rewards is opened with.
struct ZylRewardWalletPopupRequest {
    GameShared::Nft::Data::ZylReward kind{};
    float zylAmount = 0.0f;
    std::uint32_t bloodPriceForClaim = 0;
    std::optional<std::int32_t> repeatableIndex;
};

// What the token reward transactions need of the game around them. Main thread.
class ITransactionsEnvironment {
public:
    virtual ~ITransactionsEnvironment() = default;

    virtual std::vector<ZylRewardTransactionConfig> RewardConfigs() const = 0;
    virtual GameShared::Static::Core::WalletConfig WalletConfig() const = 0;
    virtual ZylRewardStatics Statics() const = 0;

    // The cached progress record; none before the first load.
    virtual std::shared_ptr<const GameShared::User::Data::PlayerProgressDto> Progress() const = 0;
    virtual std::optional<std::vector<GameShared::Nft::Data::ZylReward>> ZylRewardsReceivedOnWallet()
        const = 0;
    virtual Wire::DateTime ServerTime() const = 0;
    virtual std::chrono::system_clock::time_point LocalNow() const = 0;

    virtual bool IsWalletSynchronized() const = 0;
    virtual std::int32_t SectId() const = 0;
    virtual bool IsLoggedInWithWalletConnect() const = 0;
    // Starts linking the wallet-connection login (not awaited).
    virtual void LinkWalletConnectLogin() = 0;

    virtual void ShowWalletPopup(const ZylRewardWalletPopupRequest& request) = 0;
    virtual void ShowMexcPopup() = 0;
    virtual void ShowMessage(const std::string& key) = 0;
    virtual void HidePromoExchangePopup() = 0;
    virtual void ShowToast(const std::string& itemName, double amount, double seconds) = 0;

    virtual Tasks::Task<void> TakeZylReward(GameShared::Nft::Data::ZylReward kind,
                                            std::optional<std::int64_t> mexcId,
                                            std::optional<std::int64_t> gateId,
                                            std::optional<std::int32_t> repeatableIndex) = 0;
    virtual Tasks::Task<double> GetZylRate() = 0;
    // Fetches the progress again and caches it.
    virtual Tasks::Task<void> RefreshPlayerProgress() = 0;
    // Tells the server the Gate link was followed and opens it.
    virtual void FollowExchangeLink(GameShared::Nft::Data::ZylReward kind) = 0;
    // Push 42: the token transfer to the wallet finished, with its amount. Returns the unsubscription.
    virtual std::function<void()> SubscribeZylTransferFinished(std::function<void(double)> handler) = 0;

    virtual void SetPromoExchangeProductState(GameShared::Nft::Data::ZylReward kind, bool done) = 0;
    virtual void SyncPromoExchangeProductsState() = 0;
    virtual void GiveBlood(std::uint32_t amount) = 0;
    // Throws when the inventory lacks the blood.
    virtual void RemoveBlood(std::uint32_t amount) = 0;
    virtual void AddZylTokens(double amount) = 0;
};

}  // namespace Gameplay::Wallet
