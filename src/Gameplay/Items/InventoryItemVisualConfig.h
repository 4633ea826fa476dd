#pragma once

#include <memory>
#include <string>

#include "Gameplay/Items/ItemType.h"
#include "Gameplay/Items/SerializedItem.h"

namespace Engine {
class Sprite;
}

namespace Gameplay::Items {

// An item's editor-made description with its kind and its large picture (player model); found by item id
// in the item storages.
class InventoryItemVisualConfig : public SerializedItem {
public:
    ItemType _type = ItemType::None;
    // Sprite name of the large picture.
    std::string _iconBig;

    ItemType Type() const { return _type; }
    // The sprite named _iconBig from the app's assets manager, or Icon() when there is no such sprite (or
    // no assets manager).
    const Engine::Addressables::Sprite* IconBig() const;
    const Engine::Addressables::Sprite* GetIconBig() const { return IconBig(); }

    // Icon() and IconBig() as the screens' images take them (a sprite of the same name); nullptr without
    // one.
    std::shared_ptr<Engine::Sprite> IconSprite() const;
    std::shared_ptr<Engine::Sprite> IconBigSprite() const;

    // The item's checks, then the same check of _iconBig ("] _iconBig: ").
    void Validate(Utils::Extensions::ValidationReport& result) const override;
};

}  // namespace Gameplay::Items
