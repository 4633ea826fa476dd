#pragma once

#include <cstdint>

namespace GameShared::Config {

// Place of an entry in the dungeon graph.
enum class DungeonEntryRole : std::uint8_t {
    Start = 0,
    Intermediate = 1,
    Finish = 2,
};

}  // namespace GameShared::Config
