#pragma once

#include "Gameplay/Wallet/UI/IZylRewardScreensEnvironment.h"

namespace Gameplay::Wallet::UI {

// The token reward screens' environment of the running client: the reward service of the app's wallet
// manager, the play session's inventory and shop, the screen manager.
class AppZylRewardScreensEnvironment final : public IZylRewardScreensEnvironment {
public:
    std::string WalletAddress() const override;
    bool HasBlood(std::uint32_t amount) const override;
    float TokensForFreeGold() const override;
    float TokensForFreePlatinum() const override;
    std::vector<Services::Wallets::ZylRewardTransactionConfig> RewardConfigs() const override;
    std::shared_ptr<Engine::Sprite> GetSprite(const std::string& id) const override;
    void ClickOnReward(const Services::Wallets::ZylRewardTransactionPtr& transaction) override;
    Tasks::Task<bool> TakeReward(GameShared::Nft::Data::ZylReward kind, std::optional<std::int64_t> mexcId,
                                 std::optional<std::int64_t> gateId,
                                 std::optional<std::int32_t> repeatableIndex) override;
    Tasks::Task<bool> WhileLoading(Tasks::Task<bool> claim) override;
    void ShowNoCurrencyDialog(std::function<void()> onYes) override;
    void ShowStore(Shop::ShopWindowRequest request) override;
    void ShowMessage(const std::string& key) override;
    void ShowMexcIdInput(std::shared_ptr<ZylRewardMexcIdInputPopupViewModel> model) override;
    void ShowMexcTutorial() override;
    void OpenExchangeRegistration() override;
};

}  // namespace Gameplay::Wallet::UI
