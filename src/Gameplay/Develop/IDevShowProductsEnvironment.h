#pragma once

// What the product preview of the tester menu opens: the shop's purchase screens of the play session.
// Implemented by AppDevShowProductsEnvironment over the session's shop, offers, VIP, amulet and alliance
// services. Compiled only with the developer commands. Main thread.

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <functional>
#include <memory>
#include <string>

#include "Network/GameShared/User/Data/VipCategory.h"
#include "Tasks/Task.h"

namespace GameShared::Static {
class Statics;
}
namespace GameShared::Static::Core {
class ClientGiftStatic;
}

namespace Gameplay::Develop {

class IDevShowProductsEnvironment {
public:
    virtual ~IDevShowProductsEnvironment() = default;

    // The purchase offer of the protection amulet bought with that currency; nothing when none is.
    virtual void ShowAmuletPurchase(const std::string& currencyId, const std::string& buttonId,
                                    const std::string& windowId) = 0;
    // The alliances' no-delay and increased-limit products.
    virtual void OpenUnionsDelayProduct(const std::string& buttonId, const std::string& windowId) = 0;
    virtual void OpenUnionsLimitProduct(const std::string& buttonId, const std::string& windowId) = 0;
    // The purchase popup that fits the product.
    virtual void ShowPurchasePopup(const std::string& productId, const std::string& buttonId,
                                   const std::string& windowId, std::function<void()> closeCallback) = 0;
    // The offer popups of the offers service.
    virtual void ShowProductView(const std::string& productId, const std::string& offerId,
                                 std::function<void()> afterHideCallback) = 0;
    virtual void ShowGiftView(std::shared_ptr<const GameShared::Static::Core::ClientGiftStatic> gift,
                              std::function<void()> afterHideCallback) = 0;
    // Also records the pack as shown on the server.
    virtual void ShowStarterPackView(const std::string& recipeId,
                                     std::function<void()> afterHideCallback) = 0;
    // The VIP offer of the category; completes when it closes.
    virtual Tasks::Task<void> ShowVipOfferAsync(GameShared::User::Data::VipCategory category,
                                                const std::string& buttonId, const std::string& windowId) = 0;
    // The current static game data; nullptr when none is loaded.
    virtual std::shared_ptr<const GameShared::Static::Statics> StaticConfigs() const = 0;
};

}  // namespace Gameplay::Develop

#endif
