#pragma once

#include "Engine/Addressables/Addressables.h"

namespace Gameplay::Items {

// An item's visuals (player model); found by item id in the item storages.
class InventoryItemVisualConfig : public Engine::Addressables::Asset {};

}  // namespace Gameplay::Items
