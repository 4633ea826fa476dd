/*
 * Connects the purchase popups to the running client by forwarding each request to the play
 * session's services or to App's. Nothing is stored between calls: a service is looked up at the
 * moment of use, so a popup that outlives a play session meets the next session's objects. Most
 * requests do nothing when their service is absent, while the configured address and the promo
 * purchase throw instead. The static functions at the end go the other way: they build a view
 * model around a new environment and hand it to the screen manager.
 */
#include "Gameplay/Shop/UI/AppPurchasePopupsEnvironment.h"

#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Engine/Debug.h"
#include "Engine/SystemBrowser.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/ISubscriptionsManager.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "Network/GameShared/Static/Core/ClientConfigsWorld.h"
#include "Services/Analytics/IAnalyticManager.h"
#include "Services/Wallets/IWalletManager.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/TaskExtensions.h"

namespace Gameplay::Shop::UI {

std::shared_ptr<PurchasingManager> AppPurchasePopupsEnvironment::Purchasing() {
    return GameplayFlow::TryGameplayService<PurchasingManager>();
}

std::shared_ptr<Player::PlayerInfo> AppPurchasePopupsEnvironment::PlayerInfo() {
    return GameplayFlow::TryGameplayService<Player::PlayerInfo>();
}

// No value has two meanings here: no subscriptions manager is running, or the manager reports no
// category. Callers cannot tell them apart.
std::optional<GameShared::User::Data::VipCategory> AppPurchasePopupsEnvironment::CurrentVipCategory() {
    const auto subscriptions = GameplayFlow::TryGameplayService<ISubscriptionsManager>();
    return subscriptions ? subscriptions->CurrentVipCategory() : std::nullopt;
}

void AppPurchasePopupsEnvironment::FireEvent(Services::Analytics::AnalyticEventId eventId,
                                             const Services::Analytics::AnalyticParameters& parameters) {
    if (auto analytics = ::Core::App::AnalyticManager()) analytics->FireEvent(eventId, parameters);
}

void AppPurchasePopupsEnvironment::PlaySound(::Core::Media::SoundId sound) {
    if (auto bus = ::Core::App::MessageBus())
        bus->SendMessage(::Core::Media::PlaySoundMessage(sound, nullptr));
}

// Goes through Purchasing(), so outside a play session the request is dropped without a message.
void AppPurchasePopupsEnvironment::OpenShop(::Core::Purchases::InAppShopCategory category,
                                            const std::string& buttonId, const std::string& windowId) {
    if (const auto purchasing = Purchasing()) purchasing->OpenShop(category, buttonId, windowId);
}

std::string AppPurchasePopupsEnvironment::ConfiguredAddress(const std::string& name) {
    const auto global = ::Core::App::GlobalConfig();
    // Throws instead of returning an empty address, and puts the requested name in the message, so
    // a caller must be ready for std::out_of_range.
    if (!global) throw std::out_of_range("no global configuration for the address " + name);
    return global->ClientConfigUrls().GetAttribute(name);
}

void AppPurchasePopupsEnvironment::OpenAddress(const std::string& address) {
    Engine::SystemBrowser::OpenURL(address);
}

// The promo is taken by value and the manager is kept in a local, so both live in the coroutine
// until the awaited work has ended, even if the popup that asked is gone by then.
Tasks::Task<void> AppPurchasePopupsEnvironment::ApplyPromoProductWithLoading(
    std::shared_ptr<Promo::PromoProduct> promo) {
    const auto purchasing = Purchasing();
    // Without a manager the loading overlay is not started, since this check comes before it.
    if (!purchasing) throw std::logic_error("InAppPromoPopup: no purchasing manager");
    co_await ::Utils::Extensions::ShowLoadingWhileExecuting(
        purchasing->ApplyPromoProductAsync(std::move(promo)), "loading");
}

void AppPurchasePopupsEnvironment::ClickOnExchangeReward(GameShared::Nft::Data::ZylReward kind) {
    const auto wallet = ::Core::App::WalletManager();
    // The wallet or its transactions service may be missing; either case ends in the same quiet
    // return.
    auto* transactions = wallet ? wallet->TransactionsService() : nullptr;
    if (!transactions) return;
    // A reward kind without a matching transaction is ignored.
    if (auto entry = transactions->GetTransactionByRewardType(kind, std::nullopt))
        transactions->ClickOnReward(entry);
}

bool AppPurchasePopupsEnvironment::ShowInAppPurchasePopup(
    const std::string& viewId, std::shared_ptr<const Configs::IProductConfig> product,
    const std::string& buttonId, const std::string& windowId, std::function<void()> closeCallback,
    std::function<void()> afterHideCallback) {
    const auto ui = ::Core::App::UIManager();
    if (!ui || !product) return false;
    // The product is read here, before it is moved into the view model below; swapping the two
    // steps would dereference an empty pointer. With viewId "A" the screen is "A" whatever the
    // product names; with an empty viewId the product's own popup is used.
    std::string screen = viewId.empty() ? product->PurchasePopup() : viewId;
    // Reached with an empty name when neither the caller nor the product chose a screen.
    if (screen.empty()) screen = InAppPurchasePopupView::ScreenId;
    // The environment made here holds no data of its own, so a separate one per popup behaves the
    // same as a shared one.
    ui->ViewShow<InAppPurchasePopupView, InAppPurchasePopupViewModel>(
        screen, std::make_shared<InAppPurchasePopupViewModel>(
                    std::make_shared<AppPurchasePopupsEnvironment>(), std::move(product), buttonId, windowId,
                    std::move(closeCallback), std::move(afterHideCallback)));
    // True means the screen manager was asked to show the popup. It says nothing about the
    // purchase, whose end the callbacks and events report.
    return true;
}

// Unlike the purchase popup, the screen is fixed, so the product's PurchasePopup is not consulted.
bool AppPurchasePopupsEnvironment::ShowProductCardVipPopup(
    std::shared_ptr<const Configs::IProductConfig> product) {
    const auto ui = ::Core::App::UIManager();
    if (!ui || !product) return false;
    ui->ViewShow<ProductCardVipPopupView, ProductCardVipPopupViewModel>(
        ProductCardVipPopupView::ScreenId,
        std::make_shared<ProductCardVipPopupViewModel>(std::make_shared<AppPurchasePopupsEnvironment>(),
                                                       std::move(product)));
    return true;
}

// useCallback is handed to the view model and is not called here; when this returns false it is
// dropped without being run.
bool AppPurchasePopupsEnvironment::ShowUseAmuletPopup(std::shared_ptr<const Configs::IProductConfig> product,
                                                      std::function<void()> useCallback) {
    const auto ui = ::Core::App::UIManager();
    if (!ui || !product) return false;
    ui->ViewShow<UseAmuletPopupView, UseAmuletPopupViewModel>(
        UseAmuletPopupView::ScreenId,
        std::make_shared<UseAmuletPopupViewModel>(std::make_shared<AppPurchasePopupsEnvironment>(),
                                                  std::move(product), std::move(useCallback), nullptr));
    return true;
}

}  // namespace Gameplay::Shop::UI
