#pragma once

// Where the inventory, the item pairs and the item views look an item's description up: the app's item
// storages (ItemStoragesVisualStorage over ItemStorages, installed by the app at its start), or a double in
// tests. Main thread.

#include <memory>
#include <string>

#include "Gameplay/Items/InventoryItemVisualConfig.h"

namespace Core::Storages {
class ItemStorages;
}

namespace Gameplay::Items {

class IInventoryItemVisualStorage {
public:
    virtual ~IInventoryItemVisualStorage() = default;
    // The description of the item: std::invalid_argument naming the id for an item the storages lack (the
    // inventory refuses such an item); nullptr when a known item's asset cannot be had now.
    virtual std::shared_ptr<const InventoryItemVisualConfig> GetInventoryItem(
        const std::string& itemId) const = 0;

    // The installed storage; nullptr while none is (items then have no description and none is refused).
    static std::shared_ptr<IInventoryItemVisualStorage> Current();
    static void SetCurrent(std::shared_ptr<IInventoryItemVisualStorage> storage);
};

// The app's item storages: their inventory item storage (ItemStorages::GetInventoryItem).
class ItemStoragesVisualStorage final : public IInventoryItemVisualStorage {
public:
    // std::invalid_argument without storages.
    explicit ItemStoragesVisualStorage(std::shared_ptr<const Core::Storages::ItemStorages> storages);

    std::shared_ptr<const InventoryItemVisualConfig> GetInventoryItem(
        const std::string& itemId) const override;

private:
    std::shared_ptr<const Core::Storages::ItemStorages> _storages;
};

}  // namespace Gameplay::Items
