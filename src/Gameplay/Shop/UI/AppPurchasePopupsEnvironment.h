#pragma once

#include "Gameplay/Shop/UI/PurchasePopups.h"

namespace Gameplay::Shop::UI {

// The running client's side of the purchase popups: the play session's purchasing manager, player and
// subscriptions (asked at each use: the catalogue makes the popups once per app), App's analytics, message
// bus, global configuration ("urls") and wallet, the system browser and the loading overlay. Main thread.
class AppPurchasePopupsEnvironment final : public IPurchasePopupsEnvironment {
public:
    std::shared_ptr<PurchasingManager> Purchasing() override;
    std::shared_ptr<Player::PlayerInfo> PlayerInfo() override;
    std::optional<GameShared::User::Data::VipCategory> CurrentVipCategory() override;
    void FireEvent(Services::Analytics::AnalyticEventId eventId,
                   const Services::Analytics::AnalyticParameters& parameters) override;
    void PlaySound(::Core::Media::SoundId sound) override;
    void OpenShop(::Core::Purchases::InAppShopCategory category, const std::string& buttonId,
                  const std::string& windowId) override;
    std::string ConfiguredAddress(const std::string& name) override;
    void OpenAddress(const std::string& address) override;
    Tasks::Task<void> ApplyPromoProductWithLoading(std::shared_ptr<Promo::PromoProduct> promo) override;
    void ClickOnExchangeReward(GameShared::Nft::Data::ZylReward kind) override;

    // The running client's ways to the popups: under viewId (the product's PurchasePopup when empty, else
    // "InAppPurchasePopupView"); false without a screen manager or a product.
    static bool ShowInAppPurchasePopup(const std::string& viewId,
                                       std::shared_ptr<const Configs::IProductConfig> product,
                                       const std::string& buttonId, const std::string& windowId,
                                       std::function<void()> closeCallback,
                                       std::function<void()> afterHideCallback);
    static bool ShowProductCardVipPopup(std::shared_ptr<const Configs::IProductConfig> product);
    static bool ShowUseAmuletPopup(std::shared_ptr<const Configs::IProductConfig> product,
                                   std::function<void()> useCallback);
};

}  // namespace Gameplay::Shop::UI
