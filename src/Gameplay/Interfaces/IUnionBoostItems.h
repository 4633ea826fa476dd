#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Tasks/Task.h"

namespace Gameplay::Unions {

enum class UnionBoostType : std::uint8_t { UnlimitedTime = 0, IncreasedLimit = 1 };

// An inventory item that lifts one of the alliance limits once the server has taken it.
struct UnionBoostItem {
    std::string Id;
    UnionBoostType BoostType = UnionBoostType::UnlimitedTime;
};

// The alliance boost items, as the reward grant applies them. Extended by the alliances' manager
// interface (implemented by UnionManager). Main thread.
class IUnionBoostItems {
public:
    virtual ~IUnionBoostItems() = default;

    // The boost item of that id, or nullptr when the id is none of the alliance boost items.
    virtual std::shared_ptr<const UnionBoostItem> TryFindUnionBoostItem(const std::string& itemId) = 0;
    // Applies the boost through the server; true when at least one item was taken.
    virtual Tasks::Task<bool> TryApplyUnionBoostItemAsync(std::shared_ptr<const UnionBoostItem> item) = 0;
};

}  // namespace Gameplay::Unions
