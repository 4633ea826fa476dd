#pragma once

#include <cstdint>

namespace Gameplay::Items {

// The kind of an inventory item, as its visual description gives it.
enum class ItemType : std::int32_t {
    None = 0,
    Currency = 1,
    Blueprint = 2,
    Lootbox = 3,
    Skill = 7,
    Emote = 8,
};

}  // namespace Gameplay::Items
