#pragma once

#include <memory>
#include <string>

#include "Gameplay/Items/ItemType.h"

namespace Engine {
class Sprite;
}

namespace Gameplay::Player {

// How an inventory item looks: its name and description terms and its icon.
struct InventoryItemVisualConfig {
    std::string NameLocalizationKey;
    std::string DescriptionLocalizationKey;
    std::shared_ptr<Engine::Sprite> Icon;
    // The large picture; cards without one show Icon (GetIconBig).
    std::shared_ptr<Engine::Sprite> IconBig;
    Items::ItemType Type = Items::ItemType::None;

    const std::shared_ptr<Engine::Sprite>& GetIconBig() const { return IconBig ? IconBig : Icon; }
};

// The application's item storages, as far as item visuals go.
class IInventoryItemVisualStorage {
public:
    virtual ~IInventoryItemVisualStorage() = default;
    // nullptr for an item that no storage knows (the inventory refuses such an item).
    virtual std::shared_ptr<const InventoryItemVisualConfig> VisualConfig(
        const std::string& itemId) const = 0;

    static std::shared_ptr<IInventoryItemVisualStorage> Current();
    static void SetCurrent(std::shared_ptr<IInventoryItemVisualStorage> storage);
};

}  // namespace Gameplay::Player
