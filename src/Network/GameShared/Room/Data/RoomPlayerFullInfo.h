/*
 * Gathers what other players may see of a character into one record. It is shared by the room join
 * push, the answer to a room players query and the fighter data of a PvP fight, so a change to its
 * fields or keys reaches all three.
 */
#pragma once
// A room player's public data.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Network/GameShared/Config/IdLevel.h"
#include "Network/GameShared/User/Data/PlayerProfileStatus.h"
#include "Network/GameShared/User/Data/RivuruvClan.h"
#include "Network/GameShared/User/Data/RivuruvCustomization.h"
#include "Network/GameShared/User/Data/RivuruvGender.h"
#include "Network/GameShared/User/Data/RivuruvSect.h"
#include "Network/GameShared/User/Data/VipCategory.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Room::Data {

// Key 0 is unused; the first field is at key 1.
struct RoomPlayerFullInfo {
    std::uint32_t PowerLevel{};
    User::Data::RivuruvClan Clan{};
    User::Data::RivuruvGender Gender{};
    std::int32_t Level{};
    Wire::Text Name;
    std::uint32_t Health{};
    User::Data::RivuruvCustomization Customization;
    User::Data::RivuruvSect Sect{};
    std::uint32_t MaxHealth{};
    Wire::Text AvatarId;
    // Empty without VIP.
    std::optional<User::Data::VipCategory> VipCategory;
    std::uint32_t Mana{};
    std::optional<User::Data::PlayerProfileStatus> PlayerProfileStatus;
    // The player's own id, not the number inside the room. That number is absent here, so a reader
    // of GetRoomPlayersInfoResponse pairs entries with the requested numbers by position.
    std::int64_t RivuruvId{};
    // Static id and level of each piece worn.
    Wire::List<Config::IdLevel> Equipment;
};
// The keys follow the declaration order without gaps from 1 to 15.
WIRE_RECORD(RoomPlayerFullInfo, (1, PowerLevel), (2, Clan), (3, Gender), (4, Level), (5, Name), (6, Health),
            (7, Customization), (8, Sect), (9, MaxHealth), (10, AvatarId), (11, VipCategory), (12, Mana),
            (13, PlayerProfileStatus), (14, RivuruvId), (15, Equipment));

}  // namespace GameShared::Room::Data
