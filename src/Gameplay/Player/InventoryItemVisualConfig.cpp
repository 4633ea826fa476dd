/*
 * Keeps one process-wide storage pointer in a function-local static that starts out null, so
 * Current returns nullptr until SetCurrent installs a storage, which replaces the one before it.
 */
#include "Gameplay/Player/InventoryItemVisualConfig.h"

#include <utility>

namespace Gameplay::Player {

namespace {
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

}  // namespace Gameplay::Player
