#include "Gameplay/Shop/Configs/InAppModuleConfig.h"

#include "Engine/JsonData.h"
#include "Gameplay/Shop/Configs/InAppProductConfig.h"

namespace Gameplay::Shop::Configs {

namespace {

std::shared_ptr<const IProductConfig> FindProduct(
    const std::vector<std::shared_ptr<const IProductConfig>>& products, const std::string& id) {
    for (const auto& product : products)
        if (product && product->Id() == id) return product;
    return nullptr;
}

}  // namespace

std::shared_ptr<const IProductConfig> InAppModuleConfig::GetProductConfig(const std::string& id) const {
    for (const auto* products : {&inAppProducts, &lootboxes, &starterPacks})
        if (auto product = FindProduct(*products, id)) return product;
    return nullptr;
}

bool InAppModuleConfig::IsLootboxConfig(const std::string& id) const {
    return FindProduct(lootboxes, id) != nullptr;
}

std::shared_ptr<const InAppProductConfig> InAppModuleConfig::GetLootboxProductConfig(
    const std::string& inventoryItemId) const {
    for (const auto& product : lootboxes)
        if (auto lootbox = std::dynamic_pointer_cast<const InAppProductConfig>(product);
            lootbox && lootbox->inventoryItemId == inventoryItemId)
            return lootbox;
    return nullptr;
}

const SubscriptionConfig* InAppModuleConfig::GetSubscriptionConfig(
    GameShared::User::Data::VipCategory vipCategory) const {
    for (const auto& config : _subscriptionConfigs) {
        if (config.VipCategory() == vipCategory) return &config;
    }
    return nullptr;
}

const Ads::AdConfig* InAppModuleConfig::GetAdConfig(Ads::AdType adType) const {
    for (const auto& config : _adConfigs)
        if (config.adType == adType) return &config;
    return nullptr;
}

const Ads::AdConfig* InAppModuleConfig::GetAdConfig(const std::string& adUnitId) const {
    for (const auto& config : _adConfigs)
        if (config.androidAdUnit == adUnitId) return &config;
    return nullptr;
}

std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> InAppModuleConfig::Read(
    const Engine::JsonNode& node) {
    auto config = std::make_shared<InAppModuleConfig>();
    config->inAppProducts =
        node.List<std::shared_ptr<const IProductConfig>>("inAppProducts", [](const Engine::JsonNode& e) {
            auto product = std::make_shared<InAppProductConfig>();
            product->id = e["id"].As<std::string>();
            product->purchasePopup = e.Get<std::string>("purchasePopup", "");
            product->inventoryItemId = e.Get<std::string>("inventoryItemId", "");
            return std::shared_ptr<const IProductConfig>(product);
        });
    config->_adConfigs = node.List<Ads::AdConfig>("adConfigs", [](const Engine::JsonNode& e) {
        Ads::AdConfig ad;
        ad.adType = static_cast<Ads::AdType>(e["adType"].As<int>());
        ad.id = e["id"].As<std::string>();
        ad.androidAdUnit = e.Get<std::string>("androidAdUnit", "");
        ad.iOsAdUnit = e.Get<std::string>("iOsAdUnit", "");
        return ad;
    });
    config->refreshNftCardOnPurchases = node.Get<bool>("refreshNftCardOnPurchases", false);
    return config;
}

}  // namespace Gameplay::Shop::Configs
