#pragma once

#include <cstdint>

// One of the client's enumerations that the configuration records carry: it lives under Network so that
// those records may include it, and keeps the client's namespace.
namespace Core::Gameplay {

// Player properties that an impact changes.
enum class PropertyNames : std::int32_t {
    Health = 0,
    MaxHealth = 1,
    Speed = 2,
};

}  // namespace Core::Gameplay
