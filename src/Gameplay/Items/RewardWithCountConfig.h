#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Gameplay/Fields/Values.h"
#include "Gameplay/Items/InventoryItemPair.h"

namespace Gameplay::Shop::Configs {

class RewardVisualConfig;

// A reward card: the reward visual it shows, a count, a sale percentage, whether it is marked popular and
// the items it stands for.
class RewardWithCountConfig {
public:
    RewardWithCountConfig() = default;
    RewardWithCountConfig(std::string visualId, std::uint32_t count, std::int32_t sale, bool isPopular,
                          std::vector<Items::InventoryItemPair> items)
        : _visual(std::move(visualId)),
          _count(count),
          _sale(sale),
          _isPopular(isPopular),
          _rewards(std::make_shared<::Core::Gameplay::Fields::ItemsValue>(std::move(items))) {}
    // A card whose items are read from the value at each use (a product's goods).
    static RewardWithCountConfig OfValue(
        std::string visualId, std::uint32_t count, std::int32_t sale, bool isPopular,
        std::shared_ptr<const ::Core::Gameplay::Fields::IItemsValue> rewards) {
        RewardWithCountConfig config(std::move(visualId), count, sale, isPopular, {});
        config._rewards = std::move(rewards);
        return config;
    }

    // The id of a reward visual.
    const std::string& VisualId() const { return _visual; }
    const std::string& Visual() const { return _visual; }
    std::uint32_t Count() const { return _count; }
    // Percent.
    std::int32_t Sale() const { return _sale; }
    bool IsPopular() const { return _isPopular; }
    // nullptr: no items.
    const std::shared_ptr<const ::Core::Gameplay::Fields::IItemsValue>& Rewards() const { return _rewards; }
    std::vector<Items::InventoryItemPair> Items() const {
        return _rewards ? _rewards->Items() : std::vector<Items::InventoryItemPair>{};
    }

private:
    std::string _visual;
    std::uint32_t _count = 1;
    std::int32_t _sale = 0;
    bool _isPopular = false;
    std::shared_ptr<const ::Core::Gameplay::Fields::IItemsValue> _rewards;
};

}  // namespace Gameplay::Shop::Configs
