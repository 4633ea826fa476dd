#pragma once

// The item pair lives with the items; these names keep the player model's older spelling working.
#include "Gameplay/Items/InventoryItemPair.h"

namespace Gameplay::Player {

using Items::InventoryItemPair;
using Items::InventoryItemPairArrayExtensions;

}  // namespace Gameplay::Player
