#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Event.h"
#include "Gameplay/Inventory/ItemsWithProgressionModel.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Items/InventoryItemPair.h"

namespace Gameplay::Inventory {

// The player's items and currencies, one model per item id, in order of creation. An item once created
// stays (a count of 0 is normal). Every operation that names an id creates the item with count 0 when
// it is missing (creation raises nothing). Main thread.
class InventoryModel {
public:
    InventoryModel();
    InventoryModel(const InventoryModel&) = delete;
    InventoryModel& operator=(const InventoryModel&) = delete;

    // Raised after the count of any held item changed.
    Engine::Event<> OnInventoryUpdated;

    // Every held item in order of creation. The array is brought up to date when it is read after a
    // creation (a creation itself leaves it alone, so that taking in many items stays linear).
    const std::vector<std::shared_ptr<InventoryItemModel>>& Items() const;
    Inventory::ItemsWithProgressionModel& ItemsWithProgressionModel() { return _itemsWithProgressionModel; }
    Inventory::RewardsForAdModel& RewardsForAdModel() { return _rewardsForAdModel; }

    // Fails as InventoryItemModel's creation does for an id the item storages do not know.
    std::shared_ptr<InventoryItemModel> GetItemOrCreate(const std::string& itemId);

    // Count becomes held + count (a negative count lowers it unchecked); the sum saturates at the 32-bit
    // ends instead of wrapping.
    void AddItem(const std::string& id, std::int32_t count);
    void AddItem(const Items::InventoryItemPair& item) { AddItem(item.Id(), item.Count()); }
    void AddItems(const std::vector<Items::InventoryItemPair>& items);

    void SetItem(const std::string& id, std::int32_t count);
    void SetItem(const Items::InventoryItemPair& item) { SetItem(item.Id(), item.Count()); }

    // std::runtime_error "RemoveItem: no sufficient quantity <count> on the item <id>" when fewer are held
    // (the count is left); in RemoveItems the pairs before the failing one stay removed.
    void RemoveItem(const std::string& id, std::int32_t count);
    void RemoveItem(const Items::InventoryItemPair& item) { RemoveItem(item.Id(), item.Count()); }
    void RemoveItems(const std::vector<Items::InventoryItemPair>& items);

    // Held count at least count; each pair of ContainsItems is tested by itself (true for none).
    bool ContainsItem(const std::string& id, std::int32_t count);
    bool ContainsItem(const Items::InventoryItemPair& item) { return ContainsItem(item.Id(), item.Count()); }
    bool ContainsItems(const std::vector<Items::InventoryItemPair>& items);

private:
    std::unordered_map<std::string, std::shared_ptr<InventoryItemModel>> _items;
    std::vector<std::shared_ptr<InventoryItemModel>> _itemsList;
    // Items are only ever appended: a shorter array is behind the list.
    mutable std::vector<std::shared_ptr<InventoryItemModel>> _itemsArray;
    std::vector<Engine::Subscription> _subscriptions;
    Inventory::ItemsWithProgressionModel _itemsWithProgressionModel;
    Inventory::RewardsForAdModel _rewardsForAdModel;
};

}  // namespace Gameplay::Inventory
