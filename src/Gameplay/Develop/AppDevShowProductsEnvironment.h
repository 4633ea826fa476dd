#pragma once

// The product preview's side of the running play session: the amulets, alliance, purchasing, offers and
// VIP services and the global configuration's static game data. Made by the developer-popup rows of the
// gameplay flow. Compiled only with the developer commands. Main thread.

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <memory>

#include "Gameplay/Develop/IDevShowProductsEnvironment.h"

namespace Core::Data::GlobalConfig {
class GlobalConfig;
}
namespace Gameplay::Amulets {
class PlayerAmuletsController;
}
namespace Gameplay::Unions {
class IUnionManager;
}
namespace Gameplay::Shop {
class ISubscriptionsManager;
class OffersService;
class PurchasingManager;
}  // namespace Gameplay::Shop

namespace Gameplay::Develop {

class AppDevShowProductsEnvironment final : public IDevShowProductsEnvironment {
public:
    struct Dependencies {
        std::shared_ptr<Amulets::PlayerAmuletsController> amulets;   // required
        std::shared_ptr<Unions::IUnionManager> unions;               // required
        std::shared_ptr<Shop::PurchasingManager> purchasing;         // required
        std::shared_ptr<Shop::OffersService> offers;                 // required
        std::shared_ptr<Shop::ISubscriptionsManager> subscriptions;  // required
        std::shared_ptr<::Core::Data::GlobalConfig::GlobalConfig>
            globalConfig;  // may be null: no static data
    };

    // std::invalid_argument naming the first required service missing.
    explicit AppDevShowProductsEnvironment(Dependencies dependencies);

    void ShowAmuletPurchase(const std::string& currencyId, const std::string& buttonId,
                            const std::string& windowId) override;
    void OpenUnionsDelayProduct(const std::string& buttonId, const std::string& windowId) override;
    void OpenUnionsLimitProduct(const std::string& buttonId, const std::string& windowId) override;
    void ShowPurchasePopup(const std::string& productId, const std::string& buttonId,
                           const std::string& windowId, std::function<void()> closeCallback) override;
    void ShowProductView(const std::string& productId, const std::string& offerId,
                         std::function<void()> afterHideCallback) override;
    void ShowGiftView(std::shared_ptr<const GameShared::Static::Core::ClientGiftStatic> gift,
                      std::function<void()> afterHideCallback) override;
    void ShowStarterPackView(const std::string& recipeId, std::function<void()> afterHideCallback) override;
    Tasks::Task<void> ShowVipOfferAsync(GameShared::User::Data::VipCategory category,
                                        const std::string& buttonId, const std::string& windowId) override;
    std::shared_ptr<const GameShared::Static::Statics> StaticConfigs() const override;

private:
    Dependencies _dependencies;
};

}  // namespace Gameplay::Develop

#endif
