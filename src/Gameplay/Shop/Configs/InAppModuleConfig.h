#pragma once

#include <utility>
#include <vector>

#include "Core/Data/GlobalConfig/ModuleConfig.h"
#include "Gameplay/Shop/Configs/SubscriptionConfig.h"
#include "Network/GameShared/User/Data/VipCategory.h"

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

    // Editor data: refresh the NFT card after a purchase refund.
    bool refreshNftCardOnPurchases = false;

private:
    std::vector<SubscriptionConfig> _subscriptionConfigs;
};

}  // namespace Gameplay::Shop::Configs
