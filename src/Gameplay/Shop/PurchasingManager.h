#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/IDisposable.h"
#include "Engine/Event.h"
#include "Engine/Purchasing.h"
#include "Gameplay/Shop/Configs/IShopContext.h"
#include "Gameplay/Shop/Configs/InAppProductData.h"
#include "Gameplay/Shop/Configs/LootboxData.h"
#include "Gameplay/Shop/IPurchasingEnvironment.h"
#include "Gameplay/Shop/Promo/PromoProducts.h"
#include "Tasks/Task.h"

namespace GameShared::Config {
struct ItemPair;
}
namespace Gameplay::Player {
class PlayerInfo;
}
namespace Gameplay::Shop::Configs {
class InAppModuleConfig;
class IProductConfig;
class ShopCategoryConfig;
}  // namespace Gameplay::Shop::Configs

namespace Gameplay::Shop {

// Result of InitiatePurchase: nothing started (the player was told), bought from the inventory (the grant
// runs), handed to the app store (the result comes later).
enum class InitiateResult { Failed = 0, Done = 1, Await = 2 };
// The game server's verdict on a completed store purchase.
enum class PurchaseVerdict { Success = 0, AlreadyDone = 1, Failure = 2 };

// The client side of buying, a gameplay service. It binds the shop's module configuration to itself (the
// configs read the store, the client configuration and the product data through it), starts purchases (a
// recipe product the player can pay from the inventory through the game server's recipe command, anything
// else through the app store), grants the goods through the reward controller once the game server has
// answered (the recipe command, or the purchase verdict handed to ConsumeProduct), shows the
// purchase-completed popup on the next frame, lists the cards of a category, keeps the promo products'
// states and the lootbox contents. It listens to the store's callbacks (the purchase listener). Main thread.
class PurchasingManager final : public Configs::IShopContext,
                                public ::Core::IDisposable,
                                public std::enable_shared_from_this<PurchasingManager> {
public:
    struct Dependencies {
        std::shared_ptr<Configs::InAppModuleConfig> moduleConfig;  // none: a shop without products
        std::shared_ptr<Engine::IStore> store;                     // none: the store has not initialised
        std::shared_ptr<Player::PlayerInfo> playerInfo;
        std::shared_ptr<IPurchasingEnvironment> environment;
    };

    using ProductPtr = std::shared_ptr<const Configs::IProductConfig>;

    // The playerInfo and environment are required (std::invalid_argument). Call Initialize once made.
    explicit PurchasingManager(Dependencies dependencies);
    ~PurchasingManager() override;

    // Binds the module configuration and subscribes to the store's callbacks.
    void Initialize();

    Engine::Event<ProductPtr> OnConsumeProduct;
    Engine::Event<Engine::StoreProductPtr> OnProductAlreadyBought;
    Engine::Event<Engine::StoreProductPtr> OnPurchaseCompleted;
    Engine::Event<Engine::StoreProductPtr, Engine::PurchaseFailureReason> OnPurchaseFailed;
    Engine::Event<ProductPtr> OnPurchaseSuccessPopupClosed;

    const std::shared_ptr<Configs::InAppModuleConfig>& inAppModuleConfig() const {
        return _inAppModuleConfig;
    }
    // The app store has finished initialising.
    bool isInitialized() const;

    InitiateResult InitiatePurchase(ProductPtr productConfig);
    // The game server's verdict on a completed store purchase. Success grants the product (or, for a store
    // product bought to pay a recipe, its items and then the recipe product); AlreadyDone raises
    // OnProductAlreadyBought; Failure does nothing.
    Tasks::Task<void> ConsumeProduct(Engine::StoreProductPtr product, PurchaseVerdict verdict);
    void PurchaseCompleted(Engine::StoreProductPtr product);
    void PurchaseFailed(Engine::StoreProductPtr product, Engine::PurchaseFailureReason reason);

    void ShowPurchasePopup(const std::string& productId, const std::string& buttonId,
                           const std::string& windowId, std::function<void()> closeCallback);
    void ShowPurchasePopup(ProductPtr product, const std::string& buttonId, const std::string& windowId,
                           std::function<void()> closeCallback);
    // The way into the shop window of every screen that offers the shop.
    void OpenShop(ShopWindowRequest request);
    // On a category, every category allowed, the store check on.
    void OpenShop(::Core::Purchases::InAppShopCategory category, const std::string& buttonId,
                  const std::string& windowId);
    void ShowUnavailableToast();
    void ShowUnavailablePopupIfNeeded();
    void OpenPurchaseSuccessPopup(ProductPtr productConfig);

    // The product cards of a category, starter packs of the available offers first when it shows them.
    std::vector<ProductPtr> GetProductSelectors(const Configs::ShopCategoryConfig& categoryConfig);
    // The promo-exchange then promo products the category lists and that are available.
    std::vector<std::shared_ptr<Promo::IPromoProduct>> GetPromoProductSelectors(
        const Configs::ShopCategoryConfig& categoryConfig);

    // ---- product data (IShopContext) ----
    const Configs::InAppProductData* GetInAppProductData(const std::string& id) override;
    const Configs::InAppProductData& GetRecipeProductData(const std::string& recipeId) override;
    const Configs::InAppProductData* GetProductWithRewards(
        const std::vector<Items::InventoryItemPair>& rewards);
    std::optional<std::string> GetRecipeProductId(const std::string& recipeId) override;
    GameShared::Static::Core::InAppShopConfig ClientConfig() const override;
    Engine::IStore* Store() const override { return _store.get(); }
    std::vector<Items::InventoryItemPair> SocialNetworkReward() const override;
    std::vector<Items::InventoryItemPair> ExchangeReward(
        GameShared::Nft::Data::ZylReward kind) const override;
    bool IsZylRewardAvailable(GameShared::Nft::Data::ZylReward kind) const override;
    float GetZylReward(GameShared::Nft::Data::ZylReward kind) const override;

    // ---- lootboxes ----
    const std::vector<Configs::LootboxGroup>& GetLootboxGroups(const std::string& id);
    std::vector<std::shared_ptr<const Configs::LootboxItem>> GetLootboxItems(
        const std::vector<GameShared::Config::ItemPair>& items);

    bool IsPlayerHas(const Items::InventoryItemPair& item) const;
    bool IsPlayerHasOrIsAmulet(const std::string& id, std::int32_t count) const;
    Tasks::Task<void> GiveReward(std::vector<Items::InventoryItemPair> items, bool notify);

    // ---- promo products ----
    const std::vector<std::shared_ptr<Promo::PromoProduct>>& promoProducts();
    const std::vector<std::shared_ptr<Promo::PromoExchangeProduct>>& promoExchangeProducts();
    std::shared_ptr<Promo::PromoProduct> GetPromoProduct(GameShared::User::Data::SocialNetworkType type);
    void SyncPromoProductsState();
    void UpdatePromoProductsState(GameShared::User::Data::SocialNetworkType type);
    void SyncPromoExchangeProductsState();
    void SetPromoExchangeProductState(GameShared::Nft::Data::ZylReward kind, bool state);
    // Claims a promo: the server's click, the reward when the server gave it, the completed state; on a
    // failure the progress is refreshed and the states read from it.
    Tasks::Task<void> ApplyPromoProductAsync(std::shared_ptr<Promo::PromoProduct> promoProduct);

    void ClearCaches();
    void Dispose() override;

private:
    Tasks::Task<void> ConsumeProductInternal(ProductPtr productConfig);
    Tasks::Task<void> ConsumeInventoryPaidRecipe(ProductPtr productConfig);
    void FillProductDataCache();
    void OnStorePurchaseCompleted(const Engine::StoreProductPtr& product);
    void OnStorePurchaseFailed(const Engine::StoreProductPtr& product, Engine::PurchaseFailureReason reason);
    void OnStorePurchaseFailedDetailed(const Engine::StoreProductPtr& product,
                                       const Engine::PurchaseFailureDescription& description);

    std::shared_ptr<Configs::InAppModuleConfig> _inAppModuleConfig;
    std::shared_ptr<Engine::IStore> _store;
    std::shared_ptr<Player::PlayerInfo> _playerInfo;
    std::shared_ptr<IPurchasingEnvironment> _environment;
    bool _disposed = false;

    std::optional<std::vector<std::shared_ptr<Promo::PromoProduct>>> _promoProducts;
    std::optional<std::vector<std::shared_ptr<Promo::PromoExchangeProduct>>> _promoExchangeProducts;
    bool _inAppProductsCacheInitialized = false;
    // Insertion order is kept for GetProductWithRewards.
    std::vector<std::string> _inAppProductsOrder;
    std::map<std::string, Configs::InAppProductData> _inAppProductsCache;
    std::map<std::string, std::vector<Configs::LootboxGroup>> _lootboxGroupCache;
    std::map<std::string, std::optional<std::string>> _receipeProductMapping;

    Engine::Subscription _storeCompleted;
    Engine::Subscription _storeFailed;
    Engine::Subscription _storeFailedDetailed;
};

}  // namespace Gameplay::Shop
