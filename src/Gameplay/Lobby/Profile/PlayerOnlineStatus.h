#pragma once

#include <cstdint>

#include "Gameplay/Lobby/Profile/OnlineStatus.h"

namespace Gameplay::Lobby::Profile {

// A vampire's status in the rooms service's current room: None outside a room and for the local player's
// own id, Offline for a bot of the room, Online for a real player of it, None for one not in it. TRooms is
// the rooms service (CurrentRoom, static IsLocalPlayer); its room finds players by vampire id.
template <class TRooms>
OnlineStatus PlayerOnlineStatus(const TRooms& rooms, std::int64_t rivuruvId) {
    const auto& room = rooms.CurrentRoom();
    if (!room || TRooms::IsLocalPlayer(rivuruvId)) return OnlineStatus::None;
    const auto player = room->GetPlayerByRivuruvId(rivuruvId);
    if (!player) return OnlineStatus::None;
    return player->IsBot ? OnlineStatus::Offline : OnlineStatus::Online;
}

}  // namespace Gameplay::Lobby::Profile
