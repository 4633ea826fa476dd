/*
 * Connects the period-limited shop goods to the running app by passing each call to an app-wide or
 * session service looked up at that moment. The object keeps no state of its own, so it can be
 * created before those services exist. The clock, the static records, the server calls and the
 * reward grant throw when their service is missing, because a purchase cannot go on without them.
 * The screen calls log or do nothing instead, so a missing UI manager or purchasing manager does
 * not break off a purchase already made.
 */
#include "Gameplay/Inventory/AppShopGoodsEnvironment.h"

#include <memory>
#include <stdexcept>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Debug.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/Items/RewardController.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Network/GameShared/Static/Core/AdWatchedRewardStatic.h"
#include "Network/GameShared/Static/Core/ItemWithPriceProgressionStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Tasks/Task.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Inventory {

namespace {

// The session's purchasing manager; nullptr outside a gameplay session.
std::shared_ptr<Shop::PurchasingManager> Purchasing() {
    // Asked anew at every use, so a session that starts or ends between two calls is noticed;
    // callers test for nullptr.
    return GameplayFlow::TryGameplayService<Shop::PurchasingManager>();
}

Meta::NetworkManager::GameNetworkManager& Network() {
    return *Core::App::RequireGameNetwork();
}

const GameShared::Static::Statics& StaticData() {
    auto global = Core::App::GlobalConfig();
    // No global config and a config without static data both end as a null pointer here, so one
    // check covers the two cases.
    const auto* statics = global ? global->StaticConfigs().get() : nullptr;
    if (!statics) throw std::logic_error("AppShopGoodsEnvironment: no static game data");
    return *statics;
}

}  // namespace

Wire::DateTime AppShopGoodsEnvironment::CurrentServerTime() {
    // Both goods models turn this time into period numbers, so their locks follow the server's
    // clock and not the device's.
    return Network().ServerTime().CurrentServerTime();
}

std::shared_ptr<const GameShared::Static::Core::ItemWithPriceProgressionStatic>
AppShopGoodsEnvironment::ItemWithPriceProgressionStatic(const std::string& itemId) {
    // The item's model keeps the returned record, so after a successful lookup later price queries
    // for that model do not come back here.
    return StaticData().Get<GameShared::Static::Core::ItemWithPriceProgressionStatic>(itemId);
}

std::shared_ptr<const GameShared::Static::Core::AdWatchedRewardStatic>
AppShopGoodsEnvironment::AdWatchedRewardStatic(const std::string& itemId) {
    return StaticData().Get<GameShared::Static::Core::AdWatchedRewardStatic>(itemId);
}

Tasks::Task<void> AppShopGoodsEnvironment::BuyItemWithPriceProgression(std::string itemId) {
    // A plain function, not a coroutine: a missing network interface throws at the call itself,
    // before any task exists.
    return Network().BuyItemWithPriceProgression(std::move(itemId));
}

Tasks::Task<void> AppShopGoodsEnvironment::TakeAdWatchedReward(
    std::string itemId, std::optional<GameShared::User::Data::AdWatchedData> adWatchedData) {
    return Network().TakeAdWatchedReward(std::move(itemId), std::move(adWatchedData));
}

Tasks::Task<void> AppShopGoodsEnvironment::GiveReward(std::vector<Items::InventoryItemPair> items,
                                                      bool notify, bool applyHealing, bool applyEquipment) {
    return ::Gameplay::GameplayFlow::GetGameplayService<::Gameplay::Items::RewardController>()->GiveReward(
        std::move(items), notify, applyHealing, applyEquipment);
}

void AppShopGoodsEnvironment::ShowNoCurrencyDialog(std::function<void()> onYes) {
    using UI::UIElements::Popups::DialogPopupView;
    using UI::UIElements::Popups::DialogPopupViewModel;
    auto ui = Core::App::UIManager();
    if (!ui) {
        Engine::Debug::LogError("AppShopGoodsEnvironment no UIManager for the no-currency dialog");
        return;
    }
    auto model = std::make_shared<DialogPopupViewModel>(
        DialogPopupViewModel::NoCurrencyTexts, nullptr, nullptr,
        [onYes = std::move(onYes)] {
            // An empty std::function throws std::bad_function_call when invoked, so a caller
            // without an action may pass an empty one.
            if (onYes) onYes();
        },
        true, true, UI::UIElements::PopupHeaderIconType::Blood, false, false, false, false);
    ui->ViewShow<DialogPopupView, DialogPopupViewModel>("GenericDialog", std::move(model));
}

void AppShopGoodsEnvironment::ShowBloodShop(const std::string& buttonId, const std::string& windowId) {
    if (const auto purchasing = Purchasing()) {
        purchasing->OpenShop(Shop::ShopWindowRequest::Blood(buttonId, windowId));
        return;
    }
    Engine::Debug::LogError("AppShopGoodsEnvironment no purchasing manager for the shop (" + buttonId + ", " +
                            windowId + ")");
}

void AppShopGoodsEnvironment::HideProductPurchasePopup(const std::string& productId) {
    auto global = Core::App::GlobalConfig();
    auto shop = global ? global->GetConfigOfType<Shop::Configs::InAppModuleConfig>() : nullptr;
    // Each lookup runs only if the one before it gave something, so a missing config ends as a
    // null product and is caught by the single test below.
    auto product = shop ? shop->GetProductConfig(productId) : nullptr;
    auto ui = Core::App::UIManager();
    if (!product || product->PurchasePopup().empty() || !ui) return;
    // The view is addressed by its configured name and the general UIElement type, so popups of
    // different classes can be hidden here.
    ui->ViewHide<Core::UI::UIElement>(product->PurchasePopup());
}

void AppShopGoodsEnvironment::ShowPurchaseCompletedPopup(const std::string& productId) {
    const auto purchasing = Purchasing();
    // Without a purchasing manager the product is null too, so past the check below both pointers
    // are known to be set.
    auto product = purchasing ? purchasing->inAppModuleConfig()->GetProductConfig(productId) : nullptr;
    if (!product) {
        Engine::Debug::LogWarning("AppShopGoodsEnvironment no purchase-completed popup for " + productId);
        return;
    }
    purchasing->OpenPurchaseSuccessPopup(std::move(product));
}

}  // namespace Gameplay::Inventory
