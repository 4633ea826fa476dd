#pragma once

#include <cstdint>

namespace GameShared::Config {

// Which collection of the static game data a placed actor's static id refers to.
enum class ActorType : std::uint8_t {
    Victim = 0,
    Enemy = 1,
    LocationItem = 2,
    InteractiveObject = 3,
    ActionPoint = 4,
};

}  // namespace GameShared::Config
