/*
 * Connects the shop window to the running app: analytics, configured links, the browser and the UI
 * manager. Each popup gets a fresh view-model, and the promo popups also a fresh purchase
 * environment. ShowShopWindow builds the window's own view-model from the caller's dependencies
 * and request. Without a UI manager nothing is shown and no exception is raised for it.
 */
#include "Gameplay/ShopWindow/AppShopWindowEnvironment.h"

#include <exception>
#include <utility>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/ClientConfigOrDefault.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Debug.h"
#include "Engine/SystemBrowser.h"
#include "Gameplay/Shop/Promo/PromoProducts.h"
#include "Gameplay/Shop/UI/AppPurchasePopupsEnvironment.h"
#include "Gameplay/Shop/UI/PurchasePopups.h"
#include "Network/GameShared/Static/Core/ClientConfigsWorld.h"
#include "Services/Analytics/IAnalyticManager.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::ShopWindow {

void AppShopWindowEnvironment::FireEvent(Services::Analytics::AnalyticEventId eventId,
                                         const Services::Analytics::AnalyticParameters& parameters) {
    // Without an analytics manager the event is dropped, not queued.
    if (auto analytics = ::Core::App::AnalyticManager()) analytics->FireEvent(eventId, parameters);
}

std::string AppShopWindowEnvironment::Url(const std::string& name) {
    // The lambda picks the urls part of whichever configuration the helper hands it; the two
    // strings name the asker and the part.
    const auto urls = ::Core::Data::GlobalConfig::ReadClientConfigOrDefault(
        "InAppShopPopupViewModel", "urls", [](auto& config) { return config.ClientConfigUrls(); });
    try {
        return urls.GetAttribute(name);
    } catch (const std::exception&) {
        // A failed lookup of the name becomes an empty string, so callers must expect one instead
        // of an exception.
        return {};
    }
}

void AppShopWindowEnvironment::OpenUrl(const std::string& url) {
    Engine::SystemBrowser::OpenURL(url);
}

void AppShopWindowEnvironment::ShowPromoPopup(std::shared_ptr<IPromoProduct> promo,
                                              const std::string& actionText) {
    auto ui = ::Core::App::UIManager();
    // This check comes before the view-model is made, so none is built that could not be shown.
    if (!ui) return;
    ui->ViewShow<Shop::UI::InAppPromoPopupView, Shop::UI::InAppPromoPopupViewModel>(
        Shop::UI::InAppPromoPopupView::ScreenId,
        std::make_shared<Shop::UI::InAppPromoPopupViewModel>(
            std::make_shared<Shop::UI::AppPurchasePopupsEnvironment>(), std::move(promo), actionText));
}

void AppShopWindowEnvironment::ShowPromoExchangePopup(std::shared_ptr<IPromoProduct> promo) {
    // The cast shares ownership with promo and gives null for a promo of another kind. promo
    // itself stays valid, which the error message below relies on.
    auto exchange = std::dynamic_pointer_cast<Shop::Promo::PromoExchangeProduct>(promo);
    auto ui = ::Core::App::UIManager();
    // The kind is checked before the UI manager, so a wrong product is logged even when there is
    // no UI.
    if (!exchange) {
        Engine::Debug::LogError("InAppShopPopupViewModel " + promo->Config()->Id() + " is no promo exchange");
        return;
    }
    if (!ui) return;
    ui->ViewShow<Shop::UI::InAppPromoExchangePopupView, Shop::UI::InAppPromoExchangePopupViewModel>(
        Shop::UI::InAppPromoExchangePopupView::ScreenId,
        std::make_shared<Shop::UI::InAppPromoExchangePopupViewModel>(
            std::make_shared<Shop::UI::AppPurchasePopupsEnvironment>(), std::move(exchange)));
}

void ShowShopWindow(InAppShopPopupViewModel::Dependencies dependencies, ShopWindowRequest request) {
    auto ui = ::Core::App::UIManager();
    if (!ui) return;
    // Declared outside the try block so that the block covers the making of the view-model alone;
    // an exception from ViewShow is not caught here.
    std::shared_ptr<InAppShopPopupViewModel> model;
    try {
        model = std::make_shared<InAppShopPopupViewModel>(std::move(dependencies), std::move(request));
    } catch (const std::exception& error) {
        // The constructor reports a failure by throwing; here it turns into a log line and the
        // window stays closed.
        Engine::Debug::LogError(std::string("InAppShopPopupViewModel cannot open the shop: ") + error.what());
        return;
    }
    ui->ViewShow<InAppShopPopupView, InAppShopPopupViewModel>(InAppShopPopupViewModel::ViewId,
                                                              std::move(model));
}

}  // namespace Gameplay::ShopWindow
