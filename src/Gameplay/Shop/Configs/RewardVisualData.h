#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/Items/RewardWithCountConfig.h"

namespace Gameplay::Shop::Configs {

// What a reward card shows: the reward with its visual, the items it stands for when they are only known at
// run time, whether the card can be bought, and the inventory item whose stock the card may show.
class RewardVisualData {
public:
    RewardVisualData(Configs::RewardWithCountConfig rewardWithCountConfig,
                     std::optional<std::vector<Items::InventoryItemPair>> dynamicReward, bool canBuy,
                     std::string inventoryItemId)
        : RewardWithCountConfig(std::move(rewardWithCountConfig)),
          DynamicReward(std::move(dynamicReward)),
          CanBuy(canBuy),
          InventoryItemId(std::move(inventoryItemId)) {}

    Configs::RewardWithCountConfig RewardWithCountConfig;
    // None: the reward's own items.
    std::optional<std::vector<Items::InventoryItemPair>> DynamicReward;
    bool CanBuy = false;
    // Empty: no inventory item.
    std::string InventoryItemId;
};

}  // namespace Gameplay::Shop::Configs
