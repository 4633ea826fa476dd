#pragma once

#include <cstdint>

namespace Gameplay::Lobby::Map {

// The places pinned to the world map beside the story line.
enum class PinnedLocationType : std::int32_t { Arena = 0, Coven = 1, Basilica = 2, Lair = 3 };

}  // namespace Gameplay::Lobby::Map
