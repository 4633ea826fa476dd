/*
 * Takes a purchase from the buy request to the granted goods, and serves the shop's cards, product
 * data, lootbox contents and promo states. InitiatePurchase pays a recipe from the inventory or
 * turns to the store, whose answer is relayed as an event; ConsumeProduct then acts on a verdict,
 * grants the goods and has the success popup posted. Two values in the player model link a store
 * payment to the recipe waiting for it. Product data, lootbox groups and promo objects are built
 * on first use and kept until ClearCaches. Initialize needs the manager to be owned by a
 * shared_ptr already.
 */
#include "Gameplay/Shop/PurchasingManager.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Gameplay/Shop/Providers/PurchaseCompletedPopupProviders.h"
#include "Network/GameShared/Static/Core/AdWatchedRewardStatic.h"
#include "Network/GameShared/Static/Core/ClientConfigsShop.h"
#include "Network/GameShared/Static/Core/CommonStatic.h"
#include "Network/GameShared/Static/Core/RandomRewardStatic.h"
#include "Network/GameShared/Static/Core/RecipeStatic.h"
#include "Network/GameShared/Static/Core/ShopItemStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"

namespace Gameplay::Shop {

namespace {

using Analytics = Services::Analytics::AnalyticEventId;
using Parameter = Services::Analytics::AnaliticParameterId;
using GameShared::Nft::Data::ZylReward;
using GameShared::User::Data::SocialNetworkType;
using Items::InventoryItemPair;

constexpr const char* NotAvailableTerm = "purchases/purchase_not_available";
constexpr const char* ShopNotAvailableTerm = "purchases/shop_not_available";

// A value outside the enumeration leaves the switch and reads "Unknown", so ConsumeProduct can
// still log it before it throws.
const char* VerdictName(PurchaseVerdict verdict) {
    switch (verdict) {
        case PurchaseVerdict::Success:
            return "Success";
        case PurchaseVerdict::AlreadyDone:
            return "AlreadyDone";
        case PurchaseVerdict::Failure:
            return "Failure";
    }
    return "Unknown";
}

// A captured exception can be read only by rethrowing it. The pointer must not be null, as
// rethrowing a null one is undefined; the caller tests it first.
std::string ExceptionText(std::exception_ptr error) {
    try {
        std::rethrow_exception(std::move(error));
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

// The store may be null: isInitialized then stays false and InitiatePurchase ends in the toast. A
// missing module config is replaced by a default-built one, so the other methods use it without a
// null check. The context is not bound here, because weak_from_this is still empty during
// construction.
PurchasingManager::PurchasingManager(Dependencies dependencies)
    : _inAppModuleConfig(std::move(dependencies.moduleConfig)),
      _store(std::move(dependencies.store)),
      _playerInfo(std::move(dependencies.playerInfo)),
      _environment(std::move(dependencies.environment)) {
    if (!_playerInfo) throw std::invalid_argument("PurchasingManager needs the player model");
    if (!_environment) throw std::invalid_argument("PurchasingManager needs its environment");
    if (!_inAppModuleConfig) _inAppModuleConfig = std::make_shared<Configs::InAppModuleConfig>();
}

PurchasingManager::~PurchasingManager() = default;

// Must run after a shared_ptr owns the manager; before that the weak pointers taken here are empty
// and the store's events would be dropped. The module config gets its context even when there is
// no store.
void PurchasingManager::Initialize() {
    _inAppModuleConfig->BindContext(weak_from_this());
    if (!_store) return;
    // The handlers hold the manager weakly, so the store does not keep it alive, and an event that
    // arrives after its end is ignored.
    const std::weak_ptr<PurchasingManager> weak = weak_from_this();
    _storeCompleted = _store->OnPurchaseCompleted.Subscribe([weak](Engine::StoreProductPtr product) {
        if (auto self = weak.lock()) self->OnStorePurchaseCompleted(product);
    });
    _storeFailed = _store->OnPurchaseFailed.Subscribe(
        [weak](Engine::StoreProductPtr product, Engine::PurchaseFailureReason reason) {
            if (auto self = weak.lock()) self->OnStorePurchaseFailed(product, reason);
        });
    _storeFailedDetailed = _store->OnPurchaseFailedDetailed.Subscribe(
        [weak](Engine::StoreProductPtr product, Engine::PurchaseFailureDescription description) {
            if (auto self = weak.lock()) self->OnStorePurchaseFailedDetailed(product, description);
        });
}

// Asks the store on each call and remembers nothing, so a store that becomes ready later is
// noticed.
bool PurchasingManager::isInitialized() const {
    return _store && _store->IsInitialized();
}

// ---- the purchase listener ----

void PurchasingManager::OnStorePurchaseCompleted(const Engine::StoreProductPtr& product) {
    // A null product is accepted and logged with an empty id. Nothing is granted at this point:
    // the purchase is reported as pending, and the goods follow when ConsumeProduct is called with
    // a verdict.
    const std::string id = product ? product->definitionId : std::string();
    Engine::Debug::Log("PurchaseListener OnPurchaseComplete " + id);
    _environment->FireEvent(Analytics::PurchasePending, {{Parameter::PurchaseId, id}});
    PurchaseCompleted(product);
}

void PurchasingManager::OnStorePurchaseFailed(const Engine::StoreProductPtr& product,
                                              Engine::PurchaseFailureReason reason) {
    Engine::Debug::Log(Engine::Format("PurchaseListener OnPurchaseFailed {0} {1}",
                                      product ? product->definitionId : std::string(),
                                      std::string(Engine::PurchaseFailureReasonName(reason))));
    PurchaseFailed(product, reason);
}

// Reports to the log and to analytics only. Clearing the recipe link and raising OnPurchaseFailed
// are left to OnStorePurchaseFailed, so a store that raises both events does not announce one
// failure twice.
void PurchasingManager::OnStorePurchaseFailedDetailed(const Engine::StoreProductPtr& product,
                                                      const Engine::PurchaseFailureDescription& description) {
    // Without a product the description still names the id that failed.
    const std::string id = product ? product->definitionId : description.productId;
    const std::string reason(Engine::PurchaseFailureReasonName(description.reason));
    Engine::Debug::Log(Engine::Format("PurchaseListener OnPurchaseFailedDetailed {0} {1} {2}", id, reason,
                                      description.message));
    _environment->FireEvent(Analytics::PurchaseFailedDetailed,
                            {{Parameter::PurchaseId, id},
                             {Parameter::PurchaseFailReason, reason},
                             {Parameter::PurchaseFailMessage, description.message}});
}

void PurchasingManager::PurchaseCompleted(Engine::StoreProductPtr product) {
    OnPurchaseCompleted.Invoke(std::move(product));
}

void PurchasingManager::PurchaseFailed(Engine::StoreProductPtr product,
                                       Engine::PurchaseFailureReason reason) {
    // The link to a waiting recipe is cleared only when the failed product is the one it waits
    // for; the failure of another product leaves it in place. This comes before the event, so
    // handlers already see the cleared values.
    if (product && _playerInfo->InitiatedOriginalPurchase.Value() == product->definitionId) {
        _playerInfo->InitiatedOriginalPurchase.SetValue("");
        _playerInfo->InitiatedRecipePurchase.SetValue("");
    }
    OnPurchaseFailed.Invoke(std::move(product), reason);
}

// ---- buying ----

InitiateResult PurchasingManager::InitiatePurchase(ProductPtr productConfig) {
    // Tested from left to right, so a null product is never asked for its availability. A ready
    // store is required even for a recipe that the inventory could pay.
    if (!productConfig || !isInitialized() || !productConfig->IsAvailable()) {
        ShowUnavailableToast();
        return InitiateResult::Failed;
    }
    const std::string storeProductId = productConfig->Product()->definitionId;
    if (productConfig->ProductType() == Configs::ProductConfigType::Recipe) {
        // Each price entry is tested on its own, and an empty price counts as owned. With a price
        // of 3 A and 2 B, a player holding 3 A and 1 B fails on B and is sent to the store for the
        // whole product, not for the one missing B.
        bool owned = true;
        for (const auto& pair : GetRecipeProductData(productConfig->RecipeId()).Price)
            owned = owned && IsPlayerHas(pair);
        if (owned) {
            // Done is returned while the coroutine may still be waiting for the server; its
            // outcome shows later, in the success popup or in the log.
            ConsumeInventoryPaidRecipe(productConfig).Forget();
            return InitiateResult::Done;
        }
        // Both values are set before the store is asked, because its answer may come at once.
        // ConsumeProduct needs them to find the recipe behind a plain store product.
        _playerInfo->InitiatedOriginalPurchase.SetValue(storeProductId);
        _playerInfo->InitiatedRecipePurchase.SetValue(productConfig->Id());
    }
    _store->InitiatePurchase(storeProductId);
    return InitiateResult::Await;
}

Tasks::Task<void> PurchasingManager::ConsumeInventoryPaidRecipe(ProductPtr productConfig) {
    // Started without waiting: a failure ends here, in the log.
    try {
        co_await ConsumeProductInternal(std::move(productConfig));
    } catch (const std::exception& exception) {
        Engine::Debug::LogError(std::string("PurchasingManager ConsumeProductInternal catch exception ") +
                                exception.what());
    }
}

// Finishes a purchase according to the verdict. On Success the id is first looked up as a
// configured product. If there is none, it is taken as plain product data: its items are given,
// and it may turn out to be the payment for a waiting recipe.
Tasks::Task<void> PurchasingManager::ConsumeProduct(Engine::StoreProductPtr product,
                                                    PurchaseVerdict verdict) {
    const std::string id = product ? product->definitionId : std::string();
    Engine::Debug::Log("PurchasingManager ConsumeProduct " + id + " " + VerdictName(verdict));
    switch (verdict) {
        case PurchaseVerdict::Success: {
            _environment->FireEvent(Analytics::PurchaseComplete, {{Parameter::PurchaseId, id}});
            auto productConfig = _inAppModuleConfig->GetProductConfig(id);
            if (!productConfig) {
                const auto* data = GetInAppProductData(id);
                if (!data) {
                    Engine::Debug::LogError("PurchasingManager not found productData for " + id);
                    co_return;
                }
                // For a recipe these items are just its price and are taken away again. A player
                // with 3 A and 1 B who buys 3 A and 2 B holds 6 A and 3 B here;
                // ConsumeProductInternal removes 3 A and 2 B, which leaves the 3 A and 1 B from
                // before, and then gives the recipe's goods.
                co_await GiveReward(data->Items, false);
                if (id == _playerInfo->InitiatedOriginalPurchase.Value()) {
                    // The recipe id has to be read before the two values are cleared. Clearing
                    // them keeps a later purchase of the same product from using the recipe a
                    // second time.
                    productConfig =
                        _inAppModuleConfig->GetProductConfig(_playerInfo->InitiatedRecipePurchase.Value());
                    _playerInfo->InitiatedOriginalPurchase.SetValue("");
                    _playerInfo->InitiatedRecipePurchase.SetValue("");
                }
            }
            if (!productConfig) {
                Engine::Debug::LogError("PurchasingManager not found productConfig for " + id);
                co_return;
            }
            co_await ConsumeProductInternal(std::move(productConfig));
            co_return;
        }
        case PurchaseVerdict::AlreadyDone:
            // Grants nothing; listeners only learn that the product was bought before. The card
            // update is awaited first, so it is finished when they are told.
            if (_inAppModuleConfig->RefreshNftCardOnPurchases()) co_await _environment->TryUpdateNftCard();
            OnProductAlreadyBought.Invoke(product);
            co_return;
        case PurchaseVerdict::Failure:
            co_return;
    }
    // Each named verdict has returned above, so only a number cast to the enumeration can get
    // here.
    throw std::out_of_range(Engine::Format("PurchasingManager ConsumeProduct {0}: unknown verdict {1}", id,
                                           static_cast<int>(verdict)));
}

// The order matters: pay and use the recipe, record a starter pack, give the goods, update the
// card, post the popup. An exception in one step leaves out those after it, so the success popup
// cannot appear for goods that were not given.
Tasks::Task<void> PurchasingManager::ConsumeProductInternal(ProductPtr productConfig) {
    Engine::Debug::Log("PurchasingManager ConsumeProductInternal: " + productConfig->Id());
    if (productConfig->ProductType() == Configs::ProductConfigType::Recipe) {
        const auto price = GetRecipeProductData(productConfig->RecipeId()).Price;
        // The price leaves the local inventory before the server answers, so the same items cannot
        // pay for a second recipe during the wait.
        _playerInfo->Inventory().RemoveItems(price);
        // The language forbids co_await inside a catch handler, so the exception is kept here and
        // the refresh is awaited after the handler has ended.
        std::exception_ptr refused;
        try {
            co_await _environment->UseRecipe(productConfig->RecipeId());
        } catch (...) {
            refused = std::current_exception();
        }
        if (refused) {
            // The server kept the price: the progress puts it back, and nothing is granted.
            Engine::Debug::Log("PurchasingManager UseRecipe " + productConfig->RecipeId() +
                               " refused: " + ExceptionText(refused));
            // A failing refresh is only logged, so the caller still receives the refusal itself
            // and not the error of the refresh.
            try {
                co_await _environment->RefreshPlayerProgress();
            } catch (const std::exception& exception) {
                Engine::Debug::LogError(std::string("PurchasingManager refresh after a refused recipe: ") +
                                        exception.what());
            }
            std::rethrow_exception(refused);
        }
    }
    // The cast succeeds only for a starter pack and yields a second pointer, so moving it away
    // leaves productConfig usable below. If UseOffer throws, the goods are not given.
    if (auto pack = std::dynamic_pointer_cast<const Configs::StarterPackConfig>(productConfig))
        co_await _environment->UseOffer(std::move(pack));
    co_await GiveReward(productConfig->GetItems(), true);
    if (_inAppModuleConfig->RefreshNftCardOnPurchases()) co_await _environment->TryUpdateNftCard();
    // The popup is posted, so this coroutine does not wait for the player to close it. By the time
    // the task runs the manager may be gone or disposed, and both cases are checked.
    const std::weak_ptr<PurchasingManager> weak = weak_from_this();
    _environment->Post("OpenPurchaseSuccessPopup", [weak, productConfig] {
        const auto self = weak.lock();
        if (!self || self->_disposed) return;
        self->OpenPurchaseSuccessPopup(productConfig);
        self->OnConsumeProduct.Invoke(productConfig);
    });
    Engine::Debug::Log("PurchasingManager ConsumeProductInternal " + productConfig->Id() + " complete");
}

// A config without a provider gets the default one. That may be a local object, because the
// default provider's popup does not refer back to it.
void PurchasingManager::OpenPurchaseSuccessPopup(ProductPtr productConfig) {
    auto provider = productConfig->PurchaseCompletedPopupProvider();
    if (!provider) provider = std::make_shared<Providers::DefaultPurchaseCompletedPopupProvider>();
    const std::weak_ptr<PurchasingManager> weak = weak_from_this();
    // The callback keeps the product alive until the popup closes, but not the manager; if that
    // has ended, no event is raised.
    provider->Show(*productConfig, [weak, productConfig] {
        if (auto self = weak.lock()) self->OnPurchaseSuccessPopupClosed.Invoke(productConfig);
    });
}

// ---- popups ----

void PurchasingManager::ShowPurchasePopup(const std::string& productId, const std::string& buttonId,
                                          const std::string& windowId, std::function<void()> closeCallback) {
    ShowPurchasePopup(_inAppModuleConfig->GetProductConfig(productId), buttonId, windowId,
                      std::move(closeCallback));
}

// Picks the popup by the product's kind, and whatever matches no test is shown as InApp. For a
// null product, such as one from an unknown id, or an ads product nothing opens and closeCallback
// is not run.
void PurchasingManager::ShowPurchasePopup(ProductPtr product, const std::string& buttonId,
                                          const std::string& windowId, std::function<void()> closeCallback) {
    if (!product) return;
    PurchasePopupKind kind = PurchasePopupKind::InApp;
    if (std::dynamic_pointer_cast<const Configs::SubscriptionConfig>(product)) {
        kind = PurchasePopupKind::Subscription;
    } else if (std::dynamic_pointer_cast<const Configs::LootboxProductConfig>(product)) {
        kind = PurchasePopupKind::Lootbox;
    } else if (_inAppModuleConfig->GetStarterPackConfig(product->Id()) == product) {
        // The comparison is by object: the config stored as a starter pack under this id must be
        // this very product.
        kind = PurchasePopupKind::StarterPack;
    } else if (product->ProductType() == Configs::ProductConfigType::AdsProduct) {
        return;
    }
    _environment->ShowPurchasePopup(kind, std::move(product), buttonId, windowId, std::move(closeCallback));
}

void PurchasingManager::OpenShop(::Core::Purchases::InAppShopCategory category, const std::string& buttonId,
                                 const std::string& windowId) {
    OpenShop(ShopWindowRequest::At(category, buttonId, windowId));
}

void PurchasingManager::OpenShop(ShopWindowRequest request) {
    _environment->ShowShopWindow(std::move(request));
}

void PurchasingManager::ShowUnavailableToast() {
    _environment->ShowToast(NotAvailableTerm, 3.0f);
}

// Can be called without testing the store first, as it does nothing once the store is ready.
void PurchasingManager::ShowUnavailablePopupIfNeeded() {
    if (!isInitialized()) _environment->ShowMessagePopup(ShopNotAvailableTerm);
}

// ---- cards ----

std::vector<PurchasingManager::ProductPtr> PurchasingManager::GetProductSelectors(
    const Configs::ShopCategoryConfig& categoryConfig) {
    std::vector<ProductPtr> cards;
    for (const auto& id : categoryConfig.Products()) {
        // The cast drops unknown ids as well as configs of another type, so a category may list
        // either without harm to the remaining cards.
        auto product = std::dynamic_pointer_cast<const Configs::InAppProductConfig>(
            _inAppModuleConfig->GetProductConfig(id));
        if (!product || !product->IsVisible()) continue;
        // One piece is enough to count as owned, and an active amulet counts even when the
        // inventory does not contain it.
        if (categoryConfig.OnlyPlayerHasItems() && !IsPlayerHasOrIsAmulet(product->InventoryItemId(), 1))
            continue;
        cards.push_back(std::move(product));
    }
    if (categoryConfig.ShowAvailableOffers()) {
        // Collected apart and inserted in one go, so the packs stand before the products and keep
        // the environment's order. Inserting them one by one at the front would turn A, B into B,
        // A. A pack without a config is left out.
        std::vector<ProductPtr> offers;
        for (const auto& purchaseId : _environment->StarterPacksToShow())
            if (auto pack = _inAppModuleConfig->GetStarterPackConfig(purchaseId))
                offers.push_back(std::move(pack));
        cards.insert(cards.begin(), offers.begin(), offers.end());
    }
    return cards;
}

std::vector<std::shared_ptr<Promo::IPromoProduct>> PurchasingManager::GetPromoProductSelectors(
    const Configs::ShopCategoryConfig& categoryConfig) {
    // Kept in one variable, so the search below takes begin and end from the same container.
    const auto ids = categoryConfig.Products();
    const auto listed = [&](const std::string& id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    // Exchange cards come before the social network ones. Within each group the order is that of
    // the module config, not that of the category's list.
    std::vector<std::shared_ptr<Promo::IPromoProduct>> cards;
    for (const auto& product : promoExchangeProducts())
        if (listed(product->Config()->Id()) && product->Config()->IsAvailable()) cards.push_back(product);
    for (const auto& product : promoProducts())
        if (listed(product->Config()->Id()) && product->Config()->IsAvailable()) cards.push_back(product);
    return cards;
}

// ---- product data ----

void PurchasingManager::FillProductDataCache() {
    if (_inAppProductsCacheInitialized) return;
    const auto* statics = _environment->StaticData();
    if (!statics) return;
    // Set only once the static data is there, so a call that comes too early leaves the cache open
    // for a later attempt.
    _inAppProductsCacheInitialized = true;
    // The id is copied before the data is moved away. A duplicate id is refused, so the entry
    // added first wins: a shop item comes before an ad reward with the same id, and a recipe
    // cached earlier before both.
    const auto add = [this](Configs::InAppProductData data) {
        auto id = data.StaticId;
        if (_inAppProductsCache.emplace(id, std::move(data)).second)
            _inAppProductsOrder.push_back(std::move(id));
    };
    for (const auto& item : statics->GetAll<GameShared::Static::Core::ShopItemStatic>())
        add(Configs::InAppProductData(*item));
    for (const auto& reward : statics->GetAll<GameShared::Static::Core::AdWatchedRewardStatic>())
        add(Configs::InAppProductData(*reward));
}

// An unknown id is logged and gives null. The pointer leads into the cache, so it must not be used
// after ClearCaches.
const Configs::InAppProductData* PurchasingManager::GetInAppProductData(const std::string& id) {
    FillProductDataCache();
    const auto found = _inAppProductsCache.find(id);
    if (found != _inAppProductsCache.end()) return &found->second;
    Engine::Debug::LogError("PurchasingManager not found ProductData: " + id);
    return nullptr;
}

// Converts a recipe on first request and keeps it in the same cache as the shop's products.
// Without static data it throws, unless the recipe is already cached, because a reference cannot
// express a missing result.
const Configs::InAppProductData& PurchasingManager::GetRecipeProductData(const std::string& recipeId) {
    if (const auto found = _inAppProductsCache.find(recipeId); found != _inAppProductsCache.end())
        return found->second;
    const auto* statics = _environment->StaticData();
    if (!statics) throw std::logic_error("PurchasingManager: no static game data for the recipe " + recipeId);
    Configs::InAppProductData data(*statics->Get<GameShared::Static::Core::RecipeStatic>(recipeId));
    _inAppProductsOrder.push_back(recipeId);
    return _inAppProductsCache.emplace(recipeId, std::move(data)).first->second;
}

// Walks the list of ids in the order they were added, so when two products hold the same items the
// earlier one is found each time.
const Configs::InAppProductData* PurchasingManager::GetProductWithRewards(
    const std::vector<InventoryItemPair>& rewards) {
    FillProductDataCache();
    for (const auto& id : _inAppProductsOrder) {
        // The list and the cache are filled and cleared together, so each listed id has an entry;
        // at would throw for one that has none.
        const auto& data = _inAppProductsCache.at(id);
        if (InventoryItemPair::SameItems(data.Items, rewards)) return &data;
    }
    return nullptr;
}

std::optional<std::string> PurchasingManager::GetRecipeProductId(const std::string& recipeId) {
    // An empty optional is a stored answer too, so a recipe without a matching product is searched
    // for, and warned about, only once.
    if (const auto found = _receipeProductMapping.find(recipeId); found != _receipeProductMapping.end())
        return found->second;
    // Copied, because the search below may add entries to the cache this price comes from.
    const auto price = GetRecipeProductData(recipeId).Price;
    std::optional<std::string> productId;
    if (const auto* product = GetProductWithRewards(price)) {
        productId = product->StaticId;
    } else {
        Engine::Debug::LogWarning("PurchasingManager no store product sells the price of the recipe " +
                                  recipeId + ": the recipe product is unavailable");
    }
    _receipeProductMapping[recipeId] = productId;
    return productId;
}

GameShared::Static::Core::InAppShopConfig PurchasingManager::ClientConfig() const {
    return _environment->ClientConfig();
}

std::vector<InventoryItemPair> PurchasingManager::SocialNetworkReward() const {
    const auto* statics = _environment->StaticData();
    if (!statics) return {};
    return Items::ItemPairArrayExtensions::ToInventoryItemPairs(
        statics->Get<GameShared::Static::Core::CommonStatic>()->RewardForSocialNetwork.Items);
}

// Only the two registration kinds have an item reward here. Other kinds, and a call before the
// static data exists, give an empty list.
std::vector<InventoryItemPair> PurchasingManager::ExchangeReward(ZylReward kind) const {
    const auto* statics = _environment->StaticData();
    if (!statics) return {};
    const auto common = statics->Get<GameShared::Static::Core::CommonStatic>();
    if (kind == ZylReward::RegisterGate)
        return Items::ItemPairArrayExtensions::ToInventoryItemPairs(common->RewardForGate.Items);
    if (kind == ZylReward::RegisterMexc)
        return Items::ItemPairArrayExtensions::ToInventoryItemPairs(common->RewardForMexc.Items);
    return {};
}

bool PurchasingManager::IsZylRewardAvailable(ZylReward kind) const {
    return _environment->IsZylRewardAvailable(kind);
}

float PurchasingManager::GetZylReward(ZylReward kind) const {
    return _environment->GetZylReward(kind);
}

// ---- lootboxes ----

const std::vector<Configs::LootboxGroup>& PurchasingManager::GetLootboxGroups(const std::string& id) {
    if (const auto found = _lootboxGroupCache.find(id); found != _lootboxGroupCache.end())
        return found->second;
    // Throwing keeps an empty result out of the cache, where it would be served until ClearCaches
    // even after the data had arrived.
    const auto* statics = _environment->StaticData();
    if (!statics) throw std::logic_error("PurchasingManager: no static game data for the lootbox " + id);
    const auto reward = statics->Get<GameShared::Static::Core::RandomRewardStatic>(id);
    // Weight and total are handed over undivided: an entry of weight 5 in a table totalling 20
    // passes 5 and 20, not 0.25.
    std::vector<Configs::LootboxGroup> groups;
    for (const auto& entry : reward->Entries)
        groups.emplace_back(static_cast<float>(entry.Weight), static_cast<float>(reward->TotalWeight),
                            GetLootboxItems(entry.Reward.Items));
    return _lootboxGroupCache.emplace(id, std::move(groups)).first->second;
}

std::vector<std::shared_ptr<const Configs::LootboxItem>> PurchasingManager::GetLootboxItems(
    const std::vector<GameShared::Config::ItemPair>& items) {
    std::vector<std::shared_ptr<const Configs::LootboxItem>> lootboxItems;
    for (const auto& item : items) {
        // Skills are asked for before equipment, so an item known as both becomes a skill. One
        // that is neither becomes a plain item, so the result has as many entries as the input, in
        // the same order.
        const InventoryItemPair pair(item);
        if (auto skill = _environment->TryGetSkillFromItem(pair)) {
            lootboxItems.push_back(
                std::make_shared<Configs::LootboxItemSkill>(item.Id, item.Count, std::move(skill)));
        } else if (auto equipment = _environment->TryGetEquipmentFromItem(pair)) {
            lootboxItems.push_back(
                std::make_shared<Configs::LootboxItemEquipment>(item.Id, item.Count, std::move(equipment)));
        } else {
            lootboxItems.push_back(std::make_shared<Configs::LootboxItem>(item.Id, item.Count));
        }
    }
    return lootboxItems;
}

bool PurchasingManager::IsPlayerHas(const InventoryItemPair& item) const {
    return _playerInfo->Inventory().ContainsItem(item);
}

// For an active amulet the count is not looked at; it matters only in the inventory test.
bool PurchasingManager::IsPlayerHasOrIsAmulet(const std::string& id, std::int32_t count) const {
    return _environment->IsActiveAmulet(id) || _playerInfo->Inventory().ContainsItem(id, count);
}

Tasks::Task<void> PurchasingManager::GiveReward(std::vector<InventoryItemPair> items, bool notify) {
    return _environment->GiveReward(std::move(items), notify);
}

// ---- promo products ----

const std::vector<std::shared_ptr<Promo::PromoProduct>>& PurchasingManager::promoProducts() {
    if (!_promoProducts) {
        // The list must exist before the sync below: SyncPromoProductsState comes back to this
        // method through GetPromoProduct, and with the optional still unset the two would call
        // each other without end.
        _promoProducts.emplace();
        for (const auto& config : _inAppModuleConfig->PromoConfigs())
            if (config) _promoProducts->push_back(std::make_shared<Promo::PromoProduct>(config));
        SyncPromoProductsState();
    }
    return *_promoProducts;
}

const std::vector<std::shared_ptr<Promo::PromoExchangeProduct>>& PurchasingManager::promoExchangeProducts() {
    if (!_promoExchangeProducts) {
        // Set before the sync for the same reason: SyncPromoExchangeProductsState walks the
        // products through this method.
        _promoExchangeProducts.emplace();
        for (const auto& config : _inAppModuleConfig->PromoExchangeConfigs())
            if (config)
                _promoExchangeProducts->push_back(std::make_shared<Promo::PromoExchangeProduct>(config));
        SyncPromoExchangeProductsState();
    }
    return *_promoExchangeProducts;
}

// Takes the first match, so a network is expected to have at most one promo config. Null means it
// has none.
std::shared_ptr<Promo::PromoProduct> PurchasingManager::GetPromoProduct(SocialNetworkType type) {
    for (const auto& product : promoProducts())
        if (product->TypedConfig()->SocialNetworkType() == type) return product;
    return nullptr;
}

// Copies the progress's click flags in both directions, so a flag that is false there also takes
// back a mark set locally. Without progress the marks stay as they are, and a network without a
// promo is passed over.
void PurchasingManager::SyncPromoProductsState() {
    const auto progress = _environment->PlayerProgress();
    if (!progress) return;
    const auto& social = progress->SocialNetwork;
    for (const auto& [type, clicked] : {std::pair{SocialNetworkType::Discord, social.DiscordClicked},
                                        std::pair{SocialNetworkType::Telegram, social.TelegramClicked},
                                        std::pair{SocialNetworkType::X, social.XClicked},
                                        std::pair{SocialNetworkType::Youtube, social.YoutubeClicked}})
        if (auto product = GetPromoProduct(type)) product->IsCompleted().SetValue(clicked);
}

// Marks the promo of a click that was just rewarded. One that is already marked is logged and left
// alone, so its value is not set again.
void PurchasingManager::UpdatePromoProductsState(SocialNetworkType type) {
    const auto product = GetPromoProduct(type);
    if (!product) return;
    if (product->IsCompleted().Value()) {
        Engine::Debug::LogError("Promo product is already clicked");
        return;
    }
    product->IsCompleted().SetValue(true);
}

void PurchasingManager::SyncPromoExchangeProductsState() {
    const auto progress = _environment->PlayerProgress();
    if (!progress) return;
    const auto inHistory = [&](ZylReward kind) {
        for (const auto& entry : progress->ZylRewardHistory)
            if (entry.ZylReward == kind) return true;
        return false;
    };
    for (const auto& product : promoExchangeProducts()) {
        // The source of the mark depends on the kind. RegisterGate uses its click flag alone,
        // RegisterMexc is complete if the history, the wallet or its click flag says so, and other
        // kinds use the history alone. RegisterMexc with an empty history and wallet but a set
        // flag is therefore complete.
        const auto kind = product->TypedConfig()->ZylRewardType();
        bool completed = false;
        if (kind == ZylReward::RegisterGate) {
            completed = progress->SocialNetwork.GateClicked;
        } else if (kind == ZylReward::RegisterMexc) {
            const auto onWallet = _environment->ZylRewardsReceivedOnWallet();
            completed = inHistory(kind) ||
                        std::find(onWallet.begin(), onWallet.end(), kind) != onWallet.end() ||
                        progress->SocialNetwork.MexcClicked;
        } else {
            completed = inHistory(kind);
        }
        product->IsCompleted().SetValue(completed);
    }
}

// Changes the first product of this kind and ignores a kind that has none. The value lasts until
// the next sync, which overwrites it from the progress.
void PurchasingManager::SetPromoExchangeProductState(ZylReward kind, bool state) {
    for (const auto& product : promoExchangeProducts())
        if (product->TypedConfig()->ZylRewardType() == kind) {
            product->IsCompleted().SetValue(state);
            return;
        }
}

Tasks::Task<void> PurchasingManager::ApplyPromoProductAsync(
    std::shared_ptr<Promo::PromoProduct> promoProduct) {
    const auto type = promoProduct->TypedConfig()->SocialNetworkType();
    // Carries the failure out of the try block, since co_await cannot be used in the handler. One
    // refresh at the end then serves both a click without reward and a click that threw.
    bool failed = false;
    try {
        const bool rewardGiven = co_await _environment->ClickOnSocialNetwork(type);
        if (rewardGiven) {
            // Started without waiting, so the card is marked as complete at once.
            GiveReward(promoProduct->Config()->Rewards(), false).Forget();
            UpdatePromoProductsState(type);
        } else {
            // The server gave nothing (it counted the click before): the card shows what the server holds.
            Engine::Debug::Log("PurchasingManager ApplyPromoProductAsync: no reward given for the promo " +
                               promoProduct->Config()->Id());
            // Holds only until the sync at the end, which replaces it with the flag from the
            // refreshed progress.
            promoProduct->IsCompleted().SetValue(true);
            failed = true;
        }
    } catch (const std::exception& exception) {
        Engine::Debug::LogError(std::string("PurchasingManager ApplyPromoProductAsync catch exception ") +
                                exception.what());
        failed = true;
    }
    if (!failed) co_return;
    // The refresh has to finish before the sync, which would otherwise copy the old flags again.
    // It stands outside the try block, so an exception from it reaches the caller.
    co_await _environment->RefreshPlayerProgress();
    SyncPromoProductsState();
}

// The next request builds the dropped data again from the static data and configs. Pointers from
// GetInAppProductData and references from GetLootboxGroups or promoProducts must not be used after
// this. A promo object still held elsewhere lives on, but later syncs no longer reach it.
void PurchasingManager::ClearCaches() {
    _inAppProductsCacheInitialized = false;
    _inAppProductsCache.clear();
    _inAppProductsOrder.clear();
    _lootboxGroupCache.clear();
    // Reset to unset instead of being emptied: an empty list would count as built and would not be
    // filled again.
    _promoProducts.reset();
    _promoExchangeProducts.reset();
    _inAppModuleConfig->ClearCaches();
}

void PurchasingManager::Dispose() {
    if (_disposed) return;
    // Set before anything else, so a second call returns at once and a success popup that is still
    // posted does not open.
    _disposed = true;
    _storeCompleted.Unsubscribe();
    _storeFailed.Unsubscribe();
    _storeFailedDetailed.Unsubscribe();
    // Takes back the context given in Initialize, so the module config no longer reaches this
    // manager.
    _inAppModuleConfig->BindContext({});
}

}  // namespace Gameplay::Shop
