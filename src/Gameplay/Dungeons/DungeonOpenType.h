#pragma once

namespace Gameplay::Dungeons {

// From where the dungeon screen was opened (sent with the dungeon-enter analytics event).
enum class DungeonOpenType : int { Auto = 0, GameMenuButton = 1, MapPointButton = 2, ProfileButton = 3 };

}  // namespace Gameplay::Dungeons
