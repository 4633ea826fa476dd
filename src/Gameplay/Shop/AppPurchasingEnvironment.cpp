/*
 * Forwards each request of the purchasing code to whichever part of the client can answer it,
 * looked up through App at the moment of the call, so hardly any state is kept here. What App does
 * not offer comes from the functions in _neighbours, fixed at construction; only giveReward must
 * be there, and an absent optional one yields an empty answer, does nothing or leads to a log
 * line. The store is made by static functions, apart from any instance, from one process-wide
 * maker. Popups take the first route that fits their kind and end in a log line when none does.
 */
#include "Gameplay/Shop/AppPurchasingEnvironment.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/ClientConfigOrDefault.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/MainThreadActionExecutor.h"
#include "Core/UI/IScreenOperations.h"
#include "Engine/Debug.h"
#include "Engine/Purchasing.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Shop/Configs/IProductConfig.h"
#include "Gameplay/Shop/Configs/InAppProductConfig.h"
#include "Gameplay/Shop/ISubscriptionsManager.h"
#include "Gameplay/Shop/UI/AppPurchasePopupsEnvironment.h"
#include "Gameplay/Shop/UI/OfferPopups.h"
#include "Gameplay/Shop/UI/SubscriptionScreens.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Network/GameShared/Static/Core/ClientConfigsShop.h"
#include "Network/GameShared/Static/Core/ShopItemStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Services/Analytics/IAnalyticManager.h"
#include "Services/Wallets/IWalletManager.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Shop {

namespace {

// Text for the log line of ShowPurchasePopup only; no screen is opened by these names. InApp
// leaves the switch and shares the last return with values outside the enum, so a string comes
// back for whatever is passed.
const char* PopupName(PurchasePopupKind kind) {
    switch (kind) {
        case PurchasePopupKind::Subscription:
            return "SubscriptionPurchaseShopPopupView";
        case PurchasePopupKind::Lootbox:
            return "lootbox";
        case PurchasePopupKind::StarterPack:
            return "starter pack";
        case PurchasePopupKind::InApp:
            break;
    }
    return "in-app";
}

}  // namespace

AppPurchasingEnvironment::AppPurchasingEnvironment(Neighbours neighbours)
    : _neighbours(std::move(neighbours)) {
    // The test reads the member because the parameter has already been moved from. It lets
    // GiveReward call the function without a check of its own; the other neighbours are tested
    // where they are used.
    if (!_neighbours.giveReward)
        throw std::invalid_argument("AppPurchasingEnvironment needs the reward grant");
}

namespace {

// A function-local static is built on first use, so a maker can be installed even during the
// start-up of other static objects. The reference lets SetStoreMaker and MakeStore work on the
// same object; there is no lock around it.
std::function<std::shared_ptr<Engine::IStore>()>& StoreMaker() {
    static std::function<std::shared_ptr<Engine::IStore>()> maker;
    return maker;
}

}  // namespace

void AppPurchasingEnvironment::SetStoreMaker(std::function<std::shared_ptr<Engine::IStore>()> maker) {
    StoreMaker() = std::move(maker);
}

std::shared_ptr<Engine::IStore> AppPurchasingEnvironment::MakeStore() {
    // The condition tests whether a function is installed, not what it returns: a null store from
    // an installed maker is handed on and does not lead to the headless one.
    if (const auto& maker = StoreMaker()) return maker();
    return MakeHeadlessStore();
}

std::shared_ptr<Engine::IStore> AppPurchasingEnvironment::MakeHeadlessStore() {
    std::vector<Engine::StoreProduct> catalogue;
    auto global = ::Core::App::GlobalConfig();
    // Without a global configuration or static data the loop is skipped and the store gets an
    // empty catalogue.
    if (const auto* statics = global ? global->StaticConfigs().get() : nullptr) {
        for (const auto& item : statics->GetAll<GameShared::Static::Core::ShopItemStatic>()) {
            char price[32];
            // The label has two decimals and a fixed dollar sign: a UsdPrice of 4.99 gives "$4.99"
            // and 5 gives "$5.00". The number itself goes into the catalogue unrounded beside it.
            // snprintf cuts a longer text to the buffer instead of writing past it.
            std::snprintf(price, sizeof price, "$%.2f", static_cast<double>(item->UsdPrice));
            catalogue.push_back({item->StaticId, true, {item->UsdPrice, price, "USD"}});
        }
    }
    return std::make_shared<Engine::HeadlessStore>(std::move(catalogue));
}

Tasks::Task<void> AppPurchasingEnvironment::UseRecipe(std::string recipeId) {
    return ::Core::App::RequireGameNetwork()->UseRecipe(std::move(recipeId));
}

Tasks::Task<bool> AppPurchasingEnvironment::ClickOnSocialNetwork(
    GameShared::User::Data::SocialNetworkType type) {
    return ::Core::App::RequireGameNetwork()->ClickOnSocialNetwork(type);
}

// PlayerProgress reads from the same AccountPrefsManager, so a caller that needs fresh progress
// awaits this task before reading it.
Tasks::Task<void> AppPurchasingEnvironment::RefreshPlayerProgress() {
    return Meta::AccountManager::AccountPrefsManager::RefreshPlayerProgressDtoAsync();
}

std::shared_ptr<const GameShared::User::Data::PlayerProgressDto> AppPurchasingEnvironment::PlayerProgress()
    const {
    return Meta::AccountManager::AccountPrefsManager::PlayerProgressDto();
}

std::vector<GameShared::Nft::Data::ZylReward> AppPurchasingEnvironment::ZylRewardsReceivedOnWallet() const {
    return Meta::AccountManager::AccountPrefsManager::ZylRewardsReceivedOnWallet();
}

// The pointer is borrowed: the caller must not delete it, and must expect null while there is no
// global configuration.
const GameShared::Static::Statics* AppPurchasingEnvironment::StaticData() const {
    auto global = ::Core::App::GlobalConfig();
    return global ? global->StaticConfigs().get() : nullptr;
}

GameShared::Static::Core::InAppShopConfig AppPurchasingEnvironment::ClientConfig() const {
    return ::Core::Data::GlobalConfig::ReadClientConfigOrDefault(
        "PurchasingManager", "purchases", [](auto& config) { return config.ClientConfigInAppShop(); });
}

bool AppPurchasingEnvironment::IsZylRewardAvailable(GameShared::Nft::Data::ZylReward kind) const {
    // The local shared pointer holds the wallet manager for as long as the raw service pointer
    // taken from it is in use. Without a wallet or its service the reward counts as unavailable,
    // and GetZylReward answers 0 in the same situation.
    auto wallet = ::Core::App::WalletManager();
    auto* transactions = wallet ? wallet->TransactionsService() : nullptr;
    return transactions && transactions->IsRewardAvailable(kind);
}

float AppPurchasingEnvironment::GetZylReward(GameShared::Nft::Data::ZylReward kind) const {
    auto wallet = ::Core::App::WalletManager();
    auto* transactions = wallet ? wallet->TransactionsService() : nullptr;
    return transactions ? transactions->GetZylReward(kind) : 0.0f;
}

Tasks::Task<void> AppPurchasingEnvironment::GiveReward(Pairs items, bool notify) {
    return _neighbours.giveReward(std::move(items), notify);
}

bool AppPurchasingEnvironment::IsActiveAmulet(const std::string& itemId) {
    // Without the neighbour no item counts as an active amulet. The two lookups below answer null
    // in the same way, so their callers cannot tell a missing neighbour from an item without a
    // skill or equipment.
    return _neighbours.isActiveAmulet && _neighbours.isActiveAmulet(itemId);
}

std::shared_ptr<const Battle::Skills::ISkillData> AppPurchasingEnvironment::TryGetSkillFromItem(
    const Items::InventoryItemPair& item) {
    return _neighbours.skillFromItem ? _neighbours.skillFromItem(item) : nullptr;
}

std::shared_ptr<const Equipment::EquipmentData> AppPurchasingEnvironment::TryGetEquipmentFromItem(
    const Items::InventoryItemPair& item) {
    return _neighbours.equipmentFromItem ? _neighbours.equipmentFromItem(item) : nullptr;
}

Tasks::Task<void> AppPurchasingEnvironment::TryUpdateNftCard() {
    // Being a coroutine, this gives the caller a task to await even without the neighbour; it then
    // completes with nothing done. UseOffer works alike.
    if (_neighbours.tryUpdateNftCard) co_await _neighbours.tryUpdateNftCard();
}

std::vector<std::string> AppPurchasingEnvironment::StarterPacksToShow() {
    return _neighbours.starterPacksToShow ? _neighbours.starterPacksToShow() : std::vector<std::string>{};
}

Tasks::Task<void> AppPurchasingEnvironment::UseOffer(
    std::shared_ptr<const Configs::StarterPackConfig> starterPack) {
    if (_neighbours.useOffer) co_await _neighbours.useOffer(std::move(starterPack));
}

void AppPurchasingEnvironment::ShowToast(const std::string& term, float seconds) {
    // Without screens the toast is dropped and nothing is logged.
    if (auto screens = ::Core::App::ScreenOperations()) screens->ShowTermToast(term, seconds);
}

void AppPurchasingEnvironment::ShowMessagePopup(const std::string& term) {
    using ::UI::UIElements::Popups::MessagePopupView;
    using ::UI::UIElements::Popups::MessagePopupViewModel;
    if (auto ui = ::Core::App::UIManager())
        ui->ViewShow<MessagePopupView, MessagePopupViewModel>(
            "GenericPopup", std::make_shared<MessagePopupViewModel>(term, nullptr, "", false, false));
}

// Tries the routes by kind and returns after the first that takes the popup. Subscription and
// starter pack need the UI manager, while the lootbox needs only its neighbour; a kind whose route
// is missing falls through to the log line at the end, which reads the product, so product must
// not be null.
void AppPurchasingEnvironment::ShowPurchasePopup(PurchasePopupKind kind,
                                                 std::shared_ptr<const Configs::IProductConfig> product,
                                                 const std::string& buttonId, const std::string& windowId,
                                                 std::function<void()> closeCallback) {
    auto ui = ::Core::App::UIManager();
    if (ui && kind == PurchasePopupKind::Subscription) {
        // Same view as the VIP offer of AppSubscriptionsEnvironment, but opened under
        // ShopScreenId. A product that is not a SubscriptionConfig reaches the view model as a
        // null config, because the cast yields null.
        ui->ViewShow<UI::SubscriptionPurchasePopupView, UI::SubscriptionPurchasePopupViewModel>(
            UI::SubscriptionPurchasePopupView::ShopScreenId,
            std::make_shared<UI::SubscriptionPurchasePopupViewModel>(
                GameplayFlow::TryGameplayService<ISubscriptionsManager>(),
                std::dynamic_pointer_cast<const Configs::SubscriptionConfig>(product), buttonId, windowId,
                std::move(closeCallback)));
        return;
    }
    if (ui && kind == PurchasePopupKind::StarterPack) {
        // The cast makes a second shared pointer, so product can still be asked for its popup name
        // after pack has been moved away.
        auto pack = std::dynamic_pointer_cast<const Configs::StarterPackConfig>(product);
        const auto screen = product->PurchasePopup();
        ui->ViewShow<UI::StarterPackPopupView, UI::StarterPackPopupViewModel>(
            screen.empty() ? std::string(UI::StarterPackPopupView::ScreenId) : screen,
            std::make_shared<UI::StarterPackPopupViewModel>(std::move(pack), std::move(closeCallback),
                                                            nullptr));
        return;
    }
    if (kind == PurchasePopupKind::Lootbox && _neighbours.showLootboxPopup) {
        // The moves are allowed only because the return follows directly; the log line below would
        // otherwise read an emptied product.
        _neighbours.showLootboxPopup(std::move(product), buttonId, windowId, std::move(closeCallback));
        return;
    }
    // Here product and the callback are passed without a move, since a false result goes on to the
    // log line, which still needs the product.
    if (kind == PurchasePopupKind::InApp && UI::AppPurchasePopupsEnvironment::ShowInAppPurchasePopup(
                                                "", product, buttonId, windowId, closeCallback, nullptr))
        return;
    // For a lootbox "box1" with popup "P", button "b" and window "w" this reads "PurchasingManager
    // the lootbox purchase popup P of box1 is not part of the client yet (b, w)".
    Engine::Debug::Log(std::string("PurchasingManager the ") + PopupName(kind) + " purchase popup " +
                       product->PurchasePopup() + " of " + product->Id() +
                       " is not part of the client yet (" + buttonId + ", " + windowId + ")");
}

void AppPurchasingEnvironment::ShowShopWindow(ShopWindowRequest request) {
    // The request is moved into the neighbour, so the return must come before the error text,
    // which reads its fields.
    if (_neighbours.showShopWindow) {
        _neighbours.showShopWindow(std::move(request));
        return;
    }
    // The category is logged as its number, since std::to_string takes no scoped enum: a category
    // of value 2 appears as "2".
    Engine::Debug::LogError("PurchasingManager no shop window for the category " +
                            std::to_string(static_cast<std::int32_t>(request.defaultCategory)) + " (" +
                            request.buttonId + ", " + request.windowId + ")");
}

void AppPurchasingEnvironment::FireEvent(Services::Analytics::AnalyticEventId eventId,
                                         const Services::Analytics::AnalyticParameters& parameters) {
    // Without an analytics manager the event is dropped, so firing one never depends on analytics
    // being up.
    if (auto analytics = ::Core::App::AnalyticManager()) analytics->FireEvent(eventId, parameters);
}

void AppPurchasingEnvironment::Post(std::string id, std::function<void()> action) {
    ::Core::App::RequireMainThreadActionExecutor()->Add(std::move(id), std::move(action));
}

}  // namespace Gameplay::Shop
