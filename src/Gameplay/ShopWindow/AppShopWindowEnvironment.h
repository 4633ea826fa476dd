#pragma once

// The running app's side of the shop window: App's analytics, the client configuration "urls", the
// system browser, and the way the play session opens the window. Main thread.

#include <memory>
#include <string>

#include "Gameplay/ShopWindow/InAppShopPopup.h"

namespace Gameplay::ShopWindow {

class AppShopWindowEnvironment final : public IShopWindowEnvironment {
public:
    void FireEvent(Services::Analytics::AnalyticEventId eventId,
                   const Services::Analytics::AnalyticParameters& parameters) override;
    std::string Url(const std::string& name) override;
    void OpenUrl(const std::string& url) override;
    // The promo popups are screens of the purchase popups; without them one line names the product.
    void ShowPromoPopup(std::shared_ptr<IPromoProduct> promo, const std::string& actionText) override;
    void ShowPromoExchangePopup(std::shared_ptr<IPromoProduct> promo) override;
};

// Shows "InAppShopPopupView" with a new view-model of the request over the dependencies; a failure to make
// it (a missing dependency) is logged.
void ShowShopWindow(InAppShopPopupViewModel::Dependencies dependencies, ShopWindowRequest request);

}  // namespace Gameplay::ShopWindow
