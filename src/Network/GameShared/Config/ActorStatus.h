#pragma once
// Start states of a placed actor. Shared by the location configuration and the player's location
// progress, which carries the current state of each actor.

#include <cstdint>

namespace GameShared::Config {

enum class EnableStatus : std::uint8_t {
    Enabled = 0,
    Disabled = 1,
};

enum class SpawnedStatus : std::uint8_t {
    Spawned = 0,
    NotSpawned = 1,
};

}  // namespace GameShared::Config
