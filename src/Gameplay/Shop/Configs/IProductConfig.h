#pragma once

#include <string>

namespace Gameplay::Shop::Configs {

class RewardWithCountConfig;

// A product of the shop (an in-app product, a lootbox, a starter pack), as the reward views and the goods
// limited per period read it. Implemented by the shop subsystem's product configurations.
class IProductConfig {
public:
    virtual ~IProductConfig() = default;
    virtual const std::string& Id() const = 0;
    // The id of the product's purchase popup.
    virtual const std::string& PurchasePopup() const = 0;
    // The card of what the product grants; its visual id names a reward visual.
    virtual const RewardWithCountConfig& Reward() const = 0;
};

}  // namespace Gameplay::Shop::Configs
