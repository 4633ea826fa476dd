#include "Gameplay/Shop/Configs/InAppModuleConfig.h"

namespace Gameplay::Shop::Configs {

const SubscriptionConfig* InAppModuleConfig::GetSubscriptionConfig(
    GameShared::User::Data::VipCategory vipCategory) const {
    for (const auto& config : _subscriptionConfigs) {
        if (config.VipCategory() == vipCategory) return &config;
    }
    return nullptr;
}

}  // namespace Gameplay::Shop::Configs
