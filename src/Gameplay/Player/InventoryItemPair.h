#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Player/InventoryItemVisualConfig.h"

namespace Gameplay::Player {

// An amount of one inventory item.
struct InventoryItemPair {
    std::string Id;
    std::int32_t Count = 0;

    // The item's visuals from the installed item storages; nullptr without them or for an unknown item.
    std::shared_ptr<const InventoryItemVisualConfig> VisualConfig() const {
        auto storage = IInventoryItemVisualStorage::Current();
        return storage ? storage->VisualConfig(Id) : nullptr;
    }
};

struct InventoryItemPairArrayExtensions {
    // The sum of the counts of the pairs of that id; 0 when there is none.
    static std::int64_t TotalCount(const std::vector<InventoryItemPair>& items, const std::string& id) {
        std::int64_t total = 0;
        for (const auto& item : items)
            if (item.Id == id) total += item.Count;
        return total;
    }
};

}  // namespace Gameplay::Player
