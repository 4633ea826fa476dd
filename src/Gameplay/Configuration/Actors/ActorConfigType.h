#pragma once

#include <cstdint>

namespace Gameplay::Configuration::Actors {

// The configuration kind of a location actor, taken from its actor type.
enum class ActorConfigType : std::uint8_t {
    None = 0,
    LocationItem = 1,
    Victim = 2,
    Enemy = 3,
    InteractiveObject = 4,
};

}  // namespace Gameplay::Configuration::Actors
