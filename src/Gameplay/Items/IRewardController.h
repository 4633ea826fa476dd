#pragma once

#include <optional>
#include <vector>

#include "Core/IDisposable.h"
#include "Gameplay/Items/InventoryItemPair.h"

namespace Gameplay::Items {

// What the reward views ask of the reward granting (RewardController, player model): the clan-specific
// rewards. Registered in the gameplay services. Main thread.
class IRewardController : public Core::IDisposable {
public:
    // For a clan-specific reward, copies of the rewards of the player's clan (empty when the clan has
    // none); nullopt for any other item.
    virtual std::optional<std::vector<InventoryItemPair>> TryGetSpecificReward(
        const InventoryItemPair& item) const = 0;
};

}  // namespace Gameplay::Items
