#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Data/GlobalConfig/ModuleConfig.h"
#include "Gameplay/Ads/AdConfig.h"
#include "Gameplay/Shop/Configs/IProductConfig.h"
#include "Gameplay/Shop/Configs/InAppProductConfig.h"
#include "Gameplay/Shop/Configs/SubscriptionConfig.h"
#include "Network/GameShared/User/Data/VipCategory.h"

namespace Engine {
class JsonNode;
}

namespace Gameplay::Shop::Configs {

// The shop's module configuration (GlobalConfig::GetConfigOfType<InAppModuleConfig>()).
class InAppModuleConfig : public Core::Data::GlobalConfig::ModuleConfig {
public:
    const std::vector<SubscriptionConfig>& SubscriptionConfigs() const { return _subscriptionConfigs; }
    // Editor data.
    void SetSubscriptionConfigs(std::vector<SubscriptionConfig> configs) {
        _subscriptionConfigs = std::move(configs);
    }

    // The first subscription of that VIP category, or nullptr. Valid until the configs change.
    const SubscriptionConfig* GetSubscriptionConfig(GameShared::User::Data::VipCategory vipCategory) const;

    // Editor data: the products of each kind, in their configured order.
    std::vector<std::shared_ptr<const IProductConfig>> inAppProducts;
    std::vector<std::shared_ptr<const IProductConfig>> lootboxes;
    std::vector<std::shared_ptr<const IProductConfig>> starterPacks;

    // The first product with that id among the in-app products, the lootboxes and the starter packs, in
    // this order; nullptr when none has it.
    std::shared_ptr<const IProductConfig> GetProductConfig(const std::string& id) const;
    // The id is one of the lootbox products.
    bool IsLootboxConfig(const std::string& id) const;
    // The first lootbox product whose inventory item is that one; nullptr when none is.
    std::shared_ptr<const InAppProductConfig> GetLootboxProductConfig(
        const std::string& inventoryItemId) const;

    // Editor data: the rewarded ad placements.
    const std::vector<Ads::AdConfig>& AdConfigs() const { return _adConfigs; }
    void SetAdConfigs(std::vector<Ads::AdConfig> configs) { _adConfigs = std::move(configs); }
    // The first placement of that type, or of that ad unit; nullptr when none matches.
    const Ads::AdConfig* GetAdConfig(Ads::AdType adType) const;
    const Ads::AdConfig* GetAdConfig(const std::string& adUnitId) const;

    // Editor data: refresh the NFT card after a purchase refund.
    bool refreshNftCardOnPurchases = false;

    // The module configuration reader of the global configuration loader ("inapp_module.json"): the
    // in-app products with their inventory items, the ad placements and the refund flag.
    static std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> Read(const Engine::JsonNode& node);

private:
    std::vector<SubscriptionConfig> _subscriptionConfigs;
    std::vector<Ads::AdConfig> _adConfigs;
};

}  // namespace Gameplay::Shop::Configs
