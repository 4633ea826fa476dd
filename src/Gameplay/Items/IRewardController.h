#pragma once

#include <vector>

#include "Core/IDisposable.h"
#include "Gameplay/Items/InventoryItemPair.h"

namespace Gameplay::Items {

// What the reward views ask of the reward granting (RewardController, player model): the clan-specific
// rewards. Registered in the gameplay services. Main thread.
class IRewardController : public Core::IDisposable {
public:
    // Whether the item id is a clan-specific reward; when it is, copies of the rewards of the player's clan
    // (empty when the clan has none), otherwise an empty list.
    virtual bool TryGetSpecificReward(const InventoryItemPair& item,
                                      std::vector<InventoryItemPair>& specificRewards) const = 0;
};

}  // namespace Gameplay::Items
