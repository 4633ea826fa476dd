#pragma once

#include <cstdint>

namespace Gameplay::Lobby::Profile {

// Whether another vampire is in the local player's room: None outside a room (and for the local player's
// own id), Online for a real player of the room, Offline for a bot of the room. The online rooms service
// tells it (OnlineRoomsManager::GetPlayerOnlineStatus).
enum class OnlineStatus : std::int32_t { None = 0, Online = 1, Offline = 2 };

}  // namespace Gameplay::Lobby::Profile
