/*
 * Holds the one storage through which item descriptions are found, and adapts the app's item
 * storages to that interface. SetCurrent replaces the shared pointer; callers of Current get their
 * own copy, so a storage they are using survives a replacement.
 */
#include "Gameplay/Items/InventoryItemVisualStorage.h"

#include <stdexcept>
#include <utility>

#include "Core/Storages/ItemStorages.h"

namespace Gameplay::Items {

namespace {
// A function-local static is built on first use, so it does not depend on the initialization order
// of other globals.
std::shared_ptr<IInventoryItemVisualStorage>& Installed() {
    static std::shared_ptr<IInventoryItemVisualStorage> storage;
    return storage;
}
}  // namespace

std::shared_ptr<IInventoryItemVisualStorage> IInventoryItemVisualStorage::Current() {
    return Installed();
}
void IInventoryItemVisualStorage::SetCurrent(std::shared_ptr<IInventoryItemVisualStorage> storage) {
    Installed() = std::move(storage);
}

ItemStoragesVisualStorage::ItemStoragesVisualStorage(
    std::shared_ptr<const Core::Storages::ItemStorages> storages)
    : _storages(std::move(storages)) {
    // Checked once here because GetInventoryItem dereferences _storages unchecked.
    if (!_storages || !_storages->inventoryItem)
        throw std::invalid_argument("ItemStoragesVisualStorage: there are no item storages");
}

std::shared_ptr<const InventoryItemVisualConfig> ItemStoragesVisualStorage::GetInventoryItem(
    const std::string& itemId) const {
    return _storages->GetInventoryItem(itemId);
}

}  // namespace Gameplay::Items
