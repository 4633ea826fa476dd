#pragma once

#include <cstdint>

namespace GameShared::Config {

// What the client does for a dungeon event outcome.
enum class DungeonEventClientAction : std::uint8_t {
    UseRecipe = 0,
    NextAutoWin = 1,
};

}  // namespace GameShared::Config
