#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Shop/ShopWindowRequest.h"
#include "Network/GameShared/Nft/Data/ZylReward.h"
#include "Services/Wallets/WalletModuleConfig.h"
#include "Services/Wallets/ZylRewardTransaction.h"
#include "Tasks/Task.h"

namespace Engine {
class Sprite;
}

namespace Gameplay::Wallet::UI {

class ZylRewardMexcIdInputPopupViewModel;

// What the token reward screens need of the client around them. Main thread.
class IZylRewardScreensEnvironment {
public:
    virtual ~IZylRewardScreensEnvironment() = default;

    // The address the player linked; "" when none.
    virtual std::string WalletAddress() const = 0;
    virtual bool HasBlood(std::uint32_t amount) const = 0;
    virtual float TokensForFreeGold() const = 0;
    virtual float TokensForFreePlatinum() const = 0;
    virtual std::vector<Services::Wallets::ZylRewardTransactionConfig> RewardConfigs() const = 0;
    // None for an unknown id.
    virtual std::shared_ptr<Engine::Sprite> GetSprite(const std::string& id) const = 0;

    // The token reward service's tap routing and claim.
    virtual void ClickOnReward(const Services::Wallets::ZylRewardTransactionPtr& transaction) = 0;
    virtual Tasks::Task<bool> TakeReward(GameShared::Nft::Data::ZylReward kind,
                                         std::optional<std::int64_t> mexcId,
                                         std::optional<std::int64_t> gateId,
                                         std::optional<std::int32_t> repeatableIndex) = 0;
    // The claim with the loading overlay up while it runs.
    virtual Tasks::Task<bool> WhileLoading(Tasks::Task<bool> claim) = 0;

    // "GenericDialog" with the not-enough-currency texts; yes runs onYes.
    virtual void ShowNoCurrencyDialog(std::function<void()> onYes) = 0;
    virtual void ShowStore(Shop::ShopWindowRequest request) = 0;
    // "GenericPopup" with the key.
    virtual void ShowMessage(const std::string& key) = 0;
    virtual void ShowMexcIdInput(std::shared_ptr<ZylRewardMexcIdInputPopupViewModel> model) = 0;
    virtual void ShowMexcTutorial() = 0;
    // Opens the exchange's registration address from the "urls" configuration.
    virtual void OpenExchangeRegistration() = 0;
};

}  // namespace Gameplay::Wallet::UI
