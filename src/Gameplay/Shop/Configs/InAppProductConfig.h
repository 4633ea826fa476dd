#pragma once

#include <string>

#include "Gameplay/Shop/Configs/IProductConfig.h"
#include "Gameplay/Shop/Configs/RewardWithCountConfig.h"

namespace Gameplay::Shop::Configs {

// An in-app product of the shop (editor data): its id, its purchase popup, the card of what it grants and
// the inventory item that stands for it.
class InAppProductConfig : public IProductConfig {
public:
    std::string id;
    std::string purchasePopup;
    RewardWithCountConfig reward;
    // The inventory item that stands for the product.
    std::string inventoryItemId;

    const std::string& Id() const override { return id; }
    const std::string& PurchasePopup() const override { return purchasePopup; }
    const RewardWithCountConfig& Reward() const override { return reward; }
};

}  // namespace Gameplay::Shop::Configs
