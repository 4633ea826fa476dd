#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Event.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/Items/InventoryItemVisualConfig.h"
#include "Gameplay/Items/ItemType.h"

namespace Gameplay::Inventory {

// One held item id and its count. Main thread.
class InventoryItemModel {
public:
    // Looks the item's description up once in the installed item storages: an id they lack throws
    // std::invalid_argument ("Asset with id: '<id>' not found."); without storages the item has no
    // description. A count given here is stored without events.
    InventoryItemModel(std::string id, std::int32_t count);
    explicit InventoryItemModel(const Items::InventoryItemPair& item);

    // Raised after the count changed, with the new count; then OnCountChangedOldNew with the old and new.
    Engine::Event<std::int32_t> OnCountChanged;
    Engine::Event<std::int32_t, std::int32_t> OnCountChangedOldNew;

    const std::string& Id() const { return _id; }
    std::int32_t Count() const { return _count; }
    const std::shared_ptr<const Items::InventoryItemVisualConfig>& VisualConfig() const {
        return _visualConfig;
    }
    Items::ItemType Type() const { return _visualConfig ? _visualConfig->Type() : Items::ItemType::None; }

    // An equal count does nothing. A subscriber that throws is logged ("InventoryItemModel <id> callbacks
    // catch exception ...") and skips the events not yet raised; the count stays changed.
    void SetCount(std::int32_t count);

    // "{id} x {count}"
    std::string ToString() const;

private:
    std::string _id;
    std::int32_t _count;
    std::shared_ptr<const Items::InventoryItemVisualConfig> _visualConfig;
};

}  // namespace Gameplay::Inventory
