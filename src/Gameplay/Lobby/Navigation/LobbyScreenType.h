#pragma once

#include <cstdint>
#include <string>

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

// The member's name ("Map"); a value that names no tab as its number.
inline std::string ToString(LobbyScreenType type) {
    switch (type) {
        case LobbyScreenType::None:
            return "None";
        case LobbyScreenType::Map:
            return "Map";
        case LobbyScreenType::Mail:
            return "Mail";
        case LobbyScreenType::Profile:
            return "Profile";
        case LobbyScreenType::Dungeon:
            return "Dungeon";
        case LobbyScreenType::Quests:
            return "Quests";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace Gameplay::Lobby::Navigation
