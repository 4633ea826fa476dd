#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Data/GlobalConfig/ModuleConfig.h"
#include "Gameplay/Ads/AdConfig.h"
#include "Gameplay/Shop/Configs/IProductConfig.h"
#include "Gameplay/Shop/Configs/IShopContext.h"
#include "Gameplay/Shop/Configs/InAppProductConfig.h"
#include "Gameplay/Shop/Configs/ShopConfigs.h"
#include "Network/GameShared/User/Data/VipCategory.h"

namespace Engine {
class JsonNode;
}

namespace Gameplay::Shop::Configs {

// The shop's module configuration (GlobalConfig::GetConfigOfType<InAppModuleConfig>()): the groups and
// categories of the shop window, the products of each kind, the promo and promo-exchange products, the
// reward card visuals, the ad placements and the product tags. Every config it holds reaches the run-time
// shop through the context bound here (BindContext), read afresh on each call. Lookups return the first
// match in array order and never throw. Main thread.
class InAppModuleConfig : public Core::Data::GlobalConfig::ModuleConfig {
public:
    template <class T>
    using List = std::vector<std::shared_ptr<const T>>;

    InAppModuleConfig();

    // The running shop this configuration reads (the purchasing manager binds itself; a weak link).
    void BindContext(std::weak_ptr<IShopContext> context) { _binding->context = std::move(context); }
    const std::shared_ptr<ShopBinding>& Binding() const { return _binding; }

    // ---- editor data (each setter binds the configs it is given) ----
    void SetGroupConfigs(List<ShopGroupConfig> configs);
    void SetCategoryConfigs(List<ShopCategoryConfig> configs);
    void SetProductConfigs(List<InAppProductConfig> configs);
    void SetLootboxConfigs(List<LootboxProductConfig> configs);
    void SetSubscriptionConfigs(List<SubscriptionConfig> configs);
    void SetStarterPackConfigs(List<StarterPackConfig> configs);
    void SetPromoConfigs(List<PromoConfig> configs);
    void SetPromoExchangeConfigs(List<PromoExchangeConfig> configs);
    void SetRewardVisualConfigs(List<RewardVisualConfig> configs) {
        _rewardVisualConfigs = std::move(configs);
    }
    void SetAdConfigs(std::vector<Ads::AdConfig> configs) { _adConfigs = std::move(configs); }
    void SetTagConfigs(std::vector<ProductTag> configs) { _tagConfigs = std::move(configs); }
    std::string _paidClanProductId;
    std::string _fuseTalismanProductId;
    bool _refreshNftCardOnPurchases = false;

    const List<ShopGroupConfig>& GroupConfigs() const { return _groupConfigs; }
    const List<ShopCategoryConfig>& CategoryConfigs() const { return _categoryConfigs; }
    const List<InAppProductConfig>& ProductConfigs() const { return _productConfigs; }
    const List<LootboxProductConfig>& LootboxConfigs() const { return _lootboxConfigs; }
    const List<SubscriptionConfig>& SubscriptionConfigs() const { return _subscriptionConfigs; }
    const List<StarterPackConfig>& StarterPackConfigs() const { return _starterPackConfigs; }
    const List<PromoConfig>& PromoConfigs() const { return _promoConfigs; }
    const List<PromoExchangeConfig>& PromoExchangeConfigs() const { return _promoExchangeConfigs; }
    const List<RewardVisualConfig>& RewardVisualConfigs() const { return _rewardVisualConfigs; }
    const std::vector<Ads::AdConfig>& AdConfigs() const { return _adConfigs; }
    const std::vector<ProductTag>& ProductTags() const { return _tagConfigs; }
    bool RefreshNftCardOnPurchases() const { return _refreshNftCardOnPurchases; }

    // The products of the client configuration's PaidClanProductId / FuseTalismanProductId (the asset's
    // own two ids serve only CopyInAppShopConfig); nullptr when none.
    std::shared_ptr<const IProductConfig> PaidClanProduct() const;
    std::shared_ptr<const IProductConfig> FuseTalismanProduct() const;

    // In-app products, then lootboxes, then subscriptions, then starter packs.
    std::shared_ptr<const IProductConfig> GetProductConfig(const std::string& id) const;
    // Promos, then promo exchanges.
    std::shared_ptr<const IPromoProductConfig> GetPromoProductConfig(const std::string& id) const;
    bool IsLootboxConfig(const std::string& id) const;
    // By the lootbox's inventory item.
    std::shared_ptr<const LootboxProductConfig> GetLootboxProductConfig(
        const std::string& inventoryItemId) const;
    std::shared_ptr<const SubscriptionConfig> GetSubscriptionConfig(
        GameShared::User::Data::VipCategory vipCategory) const;
    std::shared_ptr<const SubscriptionConfig> GetSubscriptionConfig(const std::string& id) const;
    std::shared_ptr<const StarterPackConfig> GetStarterPackConfig(const std::string& id) const;
    std::shared_ptr<const RewardVisualConfig> GetRewardVisual(const std::string& visualId) const;
    const Ads::AdConfig* GetAdConfig(Ads::AdType adType) const;
    // By the Android ad unit.
    const Ads::AdConfig* GetAdConfig(const std::string& adUnitId) const;
    const ProductTag* GetProductTag(const std::string& tagId) const;

    // Drops the store products and unlock conditions cached by every product.
    void ClearCaches() const;

    // The common checks, then the categories, products, lootboxes, subscriptions, starter packs, promos,
    // promo exchanges and reward visuals, one error line per failed check.
    void Validate(Utils::Extensions::ValidationReport& result) const override;

    // The client configuration "purchases" this asset stands for.
    GameShared::Static::Core::InAppShopConfig MakeInAppShopConfig() const;
    // Editor action: that configuration as JSON, put on the clipboard and written to the log.
    std::string CopyInAppShopConfig() const;

    // The reader of the global configuration loader ("inapp_module.json").
    static std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> Read(const Engine::JsonNode& node);

private:
    std::shared_ptr<ShopBinding> _binding;
    List<ShopGroupConfig> _groupConfigs;
    List<ShopCategoryConfig> _categoryConfigs;
    List<InAppProductConfig> _productConfigs;
    List<LootboxProductConfig> _lootboxConfigs;
    List<SubscriptionConfig> _subscriptionConfigs;
    List<StarterPackConfig> _starterPackConfigs;
    List<PromoConfig> _promoConfigs;
    List<PromoExchangeConfig> _promoExchangeConfigs;
    List<RewardVisualConfig> _rewardVisualConfigs;
    std::vector<Ads::AdConfig> _adConfigs;
    std::vector<ProductTag> _tagConfigs;
};

}  // namespace Gameplay::Shop::Configs
