#pragma once

#include <cstdint>

// One of the client's enumerations that the configuration records carry: it lives under Network so that
// those records may include it, and keeps the client's namespace.
namespace Core::Gameplay {

// Kinds of environment damage.
enum class ImpactType : std::int32_t {
    Common = 0,
    Sun = 1,
    Water = 2,
    Cold = 3,
};

}  // namespace Core::Gameplay
