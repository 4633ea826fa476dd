#pragma once

namespace Gameplay::Dungeons {

// Where the dungeon stands on the server clock: locked or unknown, open, or over and waiting for the next.
enum class DungeonState : int { NotAvailable = 0, Activated = 1, Deactivated = 2 };

// The lobby tabs the dungeon switches between.
enum class DungeonNavigationScreen : int { None = 0, Map = 1, Profile = 3, Dungeon = 6 };

}  // namespace Gameplay::Dungeons
