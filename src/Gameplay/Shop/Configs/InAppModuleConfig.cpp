#include "Gameplay/Shop/Configs/InAppModuleConfig.h"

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

const SubscriptionConfig* InAppModuleConfig::GetSubscriptionConfig(
    GameShared::User::Data::VipCategory vipCategory) const {
    for (const auto& config : _subscriptionConfigs) {
        if (config.VipCategory() == vipCategory) return &config;
    }
    return nullptr;
}

}  // namespace Gameplay::Shop::Configs
