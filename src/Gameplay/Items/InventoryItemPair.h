#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Gameplay/Items/InventoryItemVisualConfig.h"
#include "Network/GameShared/Config/ItemPair.h"

namespace Gameplay::Items {

// An amount of one inventory item: the unit in which prices, rewards and inventory changes travel.
class InventoryItemPair {
public:
    InventoryItemPair() = default;
    InventoryItemPair(std::string id, std::int32_t count) : _id(std::move(id)), _count(count) {}
    // The shared data counts are unsigned: a count above 2147483647 is refused with std::out_of_range
    // (naming the item and the count) instead of turning negative.
    explicit InventoryItemPair(const GameShared::Config::ItemPair& item);

    const std::string& Id() const { return _id; }
    std::int32_t Count() const { return _count; }
    void SetCount(std::int32_t count) { _count = count; }

    // Looked up in the installed item storages at every read (which refuse an id they lack with
    // std::invalid_argument); nullptr without them.
    std::shared_ptr<const InventoryItemVisualConfig> VisualConfig() const;

    // "{id} x {count}"
    std::string ToString() const;

    // Both missing, or equal ids and counts.
    static bool SameItem(const InventoryItemPair* item1, const InventoryItemPair* item2);
    // Same length and SameItem at every index, in order.
    static bool SameItems(const std::vector<InventoryItemPair>& items1,
                          const std::vector<InventoryItemPair>& items2);

    friend bool operator==(const InventoryItemPair&, const InventoryItemPair&) = default;

private:
    std::string _id;
    std::int32_t _count = 0;
};

struct InventoryItemPairArrayExtensions {
    // The sum of the counts of the pairs of that id (0 when none), without wrapping.
    static std::int64_t TotalCount(const std::vector<InventoryItemPair>& items, const std::string& id);
    // The first of ids (in its order) whose total in items is above 0, and that total; "" and 0 when none.
    static std::int64_t LookupItem(const std::vector<InventoryItemPair>& items,
                                   const std::vector<std::string>& ids, std::string& id);
    // Each count times multiplier in single precision, truncated toward zero; a product beyond the 32-bit
    // range saturates at its end, not a number gives 0.
    static std::vector<InventoryItemPair> Multiply(const std::vector<InventoryItemPair>& items,
                                                   float multiplier);
};

struct ItemPairArrayExtensions {
    // The sum of the counts of that id, saturated at 2147483647 rather than wrapped.
    static std::int32_t TotalCount(const std::vector<GameShared::Config::ItemPair>& items,
                                   const std::string& id);
    // One pair per entry, in order; std::out_of_range for a count above 2147483647.
    static std::vector<InventoryItemPair> ToInventoryItemPairs(
        const std::vector<GameShared::Config::ItemPair>& items);
};

struct StringArrayExtensions {
    // One pair per distinct id in order of first appearance, counted by its occurrences (the server names
    // some items once per unit).
    template <class Ids>
    static std::vector<InventoryItemPair> ToInventoryItemPairs(const Ids& ids) {
        std::vector<InventoryItemPair> pairs;
        std::unordered_map<std::string, std::size_t> index;
        for (const auto& element : ids) {
            const std::string id(element);
            auto [it, inserted] = index.emplace(id, pairs.size());
            if (inserted)
                pairs.emplace_back(id, 1);
            else
                pairs[it->second].SetCount(pairs[it->second].Count() + 1);
        }
        return pairs;
    }
};

}  // namespace Gameplay::Items
