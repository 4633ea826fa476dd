#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Gameplay/Items/InventoryItemPair.h"

namespace Gameplay::Shop::Configs {

// A reward card: the reward visual it shows, a count, a sale percentage, whether it is marked popular and
// the item pairs it stands for.
class RewardWithCountConfig {
public:
    RewardWithCountConfig() = default;
    RewardWithCountConfig(std::string visualId, std::uint32_t count, std::int32_t sale, bool isPopular,
                          std::vector<Items::InventoryItemPair> items)
        : _visualId(std::move(visualId)),
          _count(count),
          _sale(sale),
          _isPopular(isPopular),
          _items(std::move(items)) {}

    // The id of a reward visual.
    const std::string& VisualId() const { return _visualId; }
    std::uint32_t Count() const { return _count; }
    // Percent.
    std::int32_t Sale() const { return _sale; }
    bool IsPopular() const { return _isPopular; }
    const std::vector<Items::InventoryItemPair>& Items() const { return _items; }

private:
    std::string _visualId;
    std::uint32_t _count = 0;
    std::int32_t _sale = 0;
    bool _isPopular = false;
    std::vector<Items::InventoryItemPair> _items;
};

}  // namespace Gameplay::Shop::Configs
