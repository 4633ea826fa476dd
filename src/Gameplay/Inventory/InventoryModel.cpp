/*
 * Keeps one shared model per item id and changes counts only through those models, so a change
 * made here or directly on a model reaches OnInventoryUpdated by the same subscription. All
 * operations by id go through GetItemOrCreate, which fills the map for lookup and the list for
 * order together.
 */
#include "Gameplay/Inventory/InventoryModel.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "Engine/Format.h"

namespace Gameplay::Inventory {

namespace {

std::int32_t SaturatedSum(std::int32_t a, std::int32_t b) {
    // Added in 64 bits, where two 32-bit values cannot overflow: 2147483647 + 1 gives 2147483648,
    // which is clamped back to 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

InventoryModel::InventoryModel() : _itemsWithProgressionModel(*this) {}

std::shared_ptr<InventoryItemModel> InventoryModel::GetItemOrCreate(const std::string& itemId) {
    if (auto it = _items.find(itemId); it != _items.end()) return it->second;
    // Made before any container is touched: if the constructor throws, the map, the list and the
    // subscriptions stay as they were.
    auto item = std::make_shared<InventoryItemModel>(itemId, 0);
    _subscriptions.push_back(
        item->OnCountChanged.Subscribe([this](std::int32_t) { OnInventoryUpdated.Invoke(); }));
    _items.emplace(itemId, item);
    _itemsList.push_back(item);
    return item;
}

const std::vector<std::shared_ptr<InventoryItemModel>>& InventoryModel::Items() const {
    // Appends just the missing tail: with 5 items listed and 3 in the array, the last 2 are
    // copied. A loop over the result may create items, but calling Items() again after that can
    // reallocate the array and invalidate its iterators.
    if (_itemsArray.size() != _itemsList.size())
        _itemsArray.insert(_itemsArray.end(),
                           _itemsList.begin() + static_cast<std::ptrdiff_t>(_itemsArray.size()),
                           _itemsList.end());
    return _itemsArray;
}

void InventoryModel::AddItem(const std::string& id, std::int32_t count) {
    auto item = GetItemOrCreate(id);
    item->SetCount(SaturatedSum(item->Count(), count));
}

void InventoryModel::AddItems(const std::vector<Items::InventoryItemPair>& items) {
    for (const auto& item : items) AddItem(item);
}

void InventoryModel::SetItem(const std::string& id, std::int32_t count) {
    GetItemOrCreate(id)->SetCount(count);
}

void InventoryModel::RemoveItem(const std::string& id, std::int32_t count) {
    auto item = GetItemOrCreate(id);
    if (count > item->Count())
        throw std::runtime_error(
            Engine::Format("RemoveItem: no sufficient quantity {0} on the item {1}", count, id));
    // A negative count passes the check above and raises the held count: held 5, count -3 gives 8.
    // The lowest 32-bit value has no positive counterpart, so it is first lifted by one to
    // -2147483647.
    item->SetCount(
        SaturatedSum(item->Count(), -std::max(count, std::numeric_limits<std::int32_t>::min() + 1)));
}

void InventoryModel::RemoveItems(const std::vector<Items::InventoryItemPair>& items) {
    for (const auto& item : items) RemoveItem(item);
}

bool InventoryModel::ContainsItem(const std::string& id, std::int32_t count) {
    return GetItemOrCreate(id)->Count() >= count;
}

bool InventoryModel::ContainsItems(const std::vector<Items::InventoryItemPair>& items) {
    for (const auto& item : items)
        if (!ContainsItem(item)) return false;
    return true;
}

}  // namespace Gameplay::Inventory
