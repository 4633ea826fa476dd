/*
 * Converts, compares, sums and scales item amounts. Config pairs carry unsigned counts and game
 * pairs signed ones, so each crossing between the two either refuses or caps what does not fit.
 * Sums are built in 64 bits and narrowed, if at all, only at the end. The description is not
 * stored in the pair but fetched from the installed storage on demand.
 */
#include "Gameplay/Items/InventoryItemPair.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "Engine/Format.h"
#include "Gameplay/Items/InventoryItemVisualStorage.h"

namespace Gameplay::Items {

namespace {

constexpr std::int32_t MaxCount = std::numeric_limits<std::int32_t>::max();

}  // namespace

InventoryItemPair::InventoryItemPair(const GameShared::Config::ItemPair& item) : _id(item.Id) {
    // Compared as unsigned, before the cast: 3000000000 would otherwise be stored as -1294967296.
    if (item.Count > static_cast<std::uint32_t>(MaxCount))
        throw std::out_of_range(
            Engine::Format("InventoryItemPair: count {0} of item {1} is out of range", item.Count, _id));
    _count = static_cast<std::int32_t>(item.Count);
}

std::shared_ptr<const InventoryItemVisualConfig> InventoryItemPair::VisualConfig() const {
    auto storage = IInventoryItemVisualStorage::Current();
    return storage ? storage->GetInventoryItem(_id) : nullptr;
}

std::string InventoryItemPair::ToString() const {
    return Engine::Format("{0} x {1}", _id, _count);
}

bool InventoryItemPair::SameItem(const InventoryItemPair* item1, const InventoryItemPair* item2) {
    // With at least one side missing, the pointers are equal only when both are null.
    if (item1 == nullptr || item2 == nullptr) return item1 == item2;
    return item1->_count == item2->_count && item1->_id == item2->_id;
}

bool InventoryItemPair::SameItems(const std::vector<InventoryItemPair>& items1,
                                  const std::vector<InventoryItemPair>& items2) {
    if (items1.size() != items2.size()) return false;
    for (std::size_t i = 0; i < items1.size(); ++i)
        if (!SameItem(&items1[i], &items2[i])) return false;
    return true;
}

std::int64_t InventoryItemPairArrayExtensions::TotalCount(const std::vector<InventoryItemPair>& items,
                                                          const std::string& id) {
    // 64 bits because two large 32-bit counts already exceed the 32-bit range. Negative counts
    // lower the total.
    std::int64_t total = 0;
    for (const auto& item : items)
        if (item.Id() == id) total += item.Count();
    return total;
}

std::int64_t InventoryItemPairArrayExtensions::LookupItem(const std::vector<InventoryItemPair>& items,
                                                          const std::vector<std::string>& ids,
                                                          std::string& id) {
    for (const auto& candidate : ids) {
        const auto total = TotalCount(items, candidate);
        // A total of zero or below counts as not held. With ids {a, b} and items a x 0, b x 3, a
        // is passed over and b is returned with 3.
        if (total > 0) {
            id = candidate;
            return total;
        }
    }
    id.clear();
    return 0;
}

std::vector<InventoryItemPair> InventoryItemPairArrayExtensions::Multiply(
    const std::vector<InventoryItemPair>& items, float multiplier) {
    std::vector<InventoryItemPair> result;
    result.reserve(items.size());
    for (const auto& item : items) {
        // 7 x 1.5 gives 10.5 and becomes 10; -7 x 1.5 becomes -10. A float holds whole numbers
        // exactly only up to 16777216, so larger counts may be rounded before the multiplication.
        const float product = std::trunc(static_cast<float>(item.Count()) * multiplier);
        std::int32_t count = 0;
        // The checks come before the cast because casting NaN or an out-of-range float to an
        // integer is undefined. NaN goes first, as it fails both comparisons and would reach the
        // cast. The upper test uses >= since 2147483648 is the first value too large, while
        // -2147483648 itself still fits.
        if (std::isnan(product))
            count = 0;
        else if (product >= 2147483648.0f)
            count = MaxCount;
        else if (product < -2147483648.0f)
            count = std::numeric_limits<std::int32_t>::min();
        else
            count = static_cast<std::int32_t>(product);
        result.emplace_back(item.Id(), count);
    }
    return result;
}

std::int32_t ItemPairArrayExtensions::TotalCount(const std::vector<GameShared::Config::ItemPair>& items,
                                                 const std::string& id) {
    std::uint64_t total = 0;
    for (const auto& item : items)
        if (item.Id == id) total += item.Count;
    // 2000000000 + 2000000000 sums to 4000000000 and comes back as 2147483647.
    return total > static_cast<std::uint64_t>(MaxCount) ? MaxCount : static_cast<std::int32_t>(total);
}

std::vector<InventoryItemPair> ItemPairArrayExtensions::ToInventoryItemPairs(
    const std::vector<GameShared::Config::ItemPair>& items) {
    std::vector<InventoryItemPair> result;
    result.reserve(items.size());
    // An entry refused by the pair's constructor ends the whole conversion; no partial list is
    // returned.
    for (const auto& item : items) result.emplace_back(item);
    return result;
}

}  // namespace Gameplay::Items
