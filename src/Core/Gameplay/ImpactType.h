#pragma once

#include <cstdint>

namespace Core::Gameplay {

// Kinds of environment damage.
enum class ImpactType : std::int32_t {
    Common = 0,
    Sun = 1,
    Water = 2,
    Cold = 3,
};

}  // namespace Core::Gameplay
