#pragma once

#include <cstdint>

namespace Core::Gameplay {

// Player properties that an impact changes.
enum class PropertyNames : std::int32_t {
    Health = 0,
    MaxHealth = 1,
    Speed = 2,
};

}  // namespace Core::Gameplay
