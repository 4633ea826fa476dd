#pragma once

#include <cstdint>

namespace Gameplay::Lobby::Navigation {

// The tabs of the lobby's tab bar.
enum class LobbyScreenType : std::int32_t {
    None = 0,
    Map = 1,
    Mail = 2,
    Profile = 3,
    Dungeon = 6,
    Quests = 8
};

}  // namespace Gameplay::Lobby::Navigation
