/*
 * Forwards a developer product preview's requests to the session's live shop, amulet and union
 * services. The constructor refuses to build the object without the five required services, so the
 * forwarding methods use them with no null checks. Identifiers go through unchanged and unchecked,
 * and what an unknown one does is up to the service. The global configuration is the one optional
 * part, and its absence shows up as null static data.
 */
#include "Gameplay/Develop/AppDevShowProductsEnvironment.h"

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <stdexcept>
#include <utility>

#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Gameplay/Amulets/PlayerAmuletsController.h"
#include "Gameplay/Shop/ISubscriptionsManager.h"
#include "Gameplay/Shop/OffersService.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "Gameplay/Unions/IUnionManager.h"
#include "Network/GameShared/Static/Statics.h"

namespace Gameplay::Develop {

AppDevShowProductsEnvironment::AppDevShowProductsEnvironment(Dependencies dependencies)
    : _dependencies(std::move(dependencies)) {
    // The order of the rows decides which name is reported: with both the union manager and the
    // offers service missing, the message names the union manager. The global configuration is
    // left out on purpose of being optional. A new required dependency needs a row here, or its
    // forwarding method would dereference null.
    const std::pair<bool, const char*> required[] = {
        {_dependencies.amulets != nullptr, "the amulets controller"},
        {_dependencies.unions != nullptr, "the union manager"},
        {_dependencies.purchasing != nullptr, "the purchasing manager"},
        {_dependencies.offers != nullptr, "the offers service"},
        {_dependencies.subscriptions != nullptr, "the subscriptions manager"},
    };
    // The tests read the stored member, since the parameter was emptied by the move. The first
    // literal is wrapped in std::string because two C strings can't be joined with +.
    for (const auto& [present, name] : required)
        if (!present) throw std::invalid_argument(std::string("AppDevShowProductsEnvironment needs ") + name);
}

void AppDevShowProductsEnvironment::ShowAmuletPurchase(const std::string& currencyId,
                                                       const std::string& buttonId,
                                                       const std::string& windowId) {
    _dependencies.amulets->ShowAmuletPurchase(currencyId, buttonId, windowId);
}

void AppDevShowProductsEnvironment::OpenUnionsDelayProduct(const std::string& buttonId,
                                                           const std::string& windowId) {
    _dependencies.unions->OpenUnionsDelayProduct(buttonId, windowId);
}

void AppDevShowProductsEnvironment::OpenUnionsLimitProduct(const std::string& buttonId,
                                                           const std::string& windowId) {
    _dependencies.unions->OpenUnionsLimitProduct(buttonId, windowId);
}

// The callback is moved on to the service, so nothing is kept here and this class never calls it
// itself; the same goes for the afterHideCallback of the views below.
void AppDevShowProductsEnvironment::ShowPurchasePopup(const std::string& productId,
                                                      const std::string& buttonId,
                                                      const std::string& windowId,
                                                      std::function<void()> closeCallback) {
    _dependencies.purchasing->ShowPurchasePopup(productId, buttonId, windowId, std::move(closeCallback));
}

void AppDevShowProductsEnvironment::ShowProductView(const std::string& productId, const std::string& offerId,
                                                    std::function<void()> afterHideCallback) {
    _dependencies.offers->ShowProductView(productId, offerId, std::move(afterHideCallback));
}

void AppDevShowProductsEnvironment::ShowGiftView(
    std::shared_ptr<const GameShared::Static::Core::ClientGiftStatic> gift,
    std::function<void()> afterHideCallback) {
    _dependencies.offers->ShowGiftView(std::move(gift), std::move(afterHideCallback));
}

void AppDevShowProductsEnvironment::ShowStarterPackView(const std::string& recipeId,
                                                        std::function<void()> afterHideCallback) {
    _dependencies.offers->ShowStarterPackView(recipeId, std::move(afterHideCallback));
}

// Hands back the service's task without being a coroutine itself, so it adds no frame that would
// hold copies of the two strings. An exception thrown while the service starts the call comes
// straight out of this function.
Tasks::Task<void> AppDevShowProductsEnvironment::ShowVipOfferAsync(
    GameShared::User::Data::VipCategory category, const std::string& buttonId, const std::string& windowId) {
    return _dependencies.subscriptions->ShowVipOfferAsync(category, buttonId, windowId);
}

// Null means there is no global configuration or that it returned no static data; callers must
// check before use and can't tell which it was.
std::shared_ptr<const GameShared::Static::Statics> AppDevShowProductsEnvironment::StaticConfigs() const {
    return _dependencies.globalConfig ? _dependencies.globalConfig->StaticConfigs() : nullptr;
}

}  // namespace Gameplay::Develop

#endif
