/*
 * Keeps a held item's count and tells subscribers when it changes. The description is looked up
 * once, while the model is built, and kept from then on, so later changes of the installed storage
 * do not reach existing models.
 */
#include "Gameplay/Items/InventoryItemModel.h"

#include <exception>
#include <stdexcept>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Items/InventoryItemVisualStorage.h"

namespace Gameplay::Inventory {

namespace {

std::shared_ptr<const Items::InventoryItemVisualConfig> LookUpVisual(const std::string& id) {
    auto storage = Items::IInventoryItemVisualStorage::Current();
    return storage ? storage->GetInventoryItem(id) : nullptr;
}

}  // namespace

// _visualConfig reads _id and not the moved-from id, so _id has to stay declared before it.
InventoryItemModel::InventoryItemModel(std::string id, std::int32_t count)
    : _id(std::move(id)), _count(count), _visualConfig(LookUpVisual(_id)) {}

InventoryItemModel::InventoryItemModel(const Items::InventoryItemPair& item)
    : InventoryItemModel(item.Id(), item.Count()) {}

void InventoryItemModel::SetCount(std::int32_t count) {
    if (count == _count) return;
    const std::int32_t old = _count;
    // Stored before the events so that a subscriber reading Count() already sees the new value;
    // old keeps the previous one for the second event.
    _count = count;
    try {
        OnCountChanged.Invoke(count);
        OnCountChangedOldNew.Invoke(old, count);
    } catch (const std::exception& exception) {
        Engine::Debug::LogError("InventoryItemModel " + _id + " callbacks catch exception " +
                                exception.what() + "\n" + Engine::StackTrace());
    } catch (...) {
        Engine::Debug::LogError("InventoryItemModel " + _id +
                                " callbacks catch exception unknown exception\n" + Engine::StackTrace());
    }
}

std::string InventoryItemModel::ToString() const {
    return Engine::Format("{0} x {1}", _id, _count);
}

}  // namespace Gameplay::Inventory
