#pragma once
// A fighter's public data and PvP deck.

#include <vector>

#include "Network/GameShared/Config/SkillId.h"
#include "Network/GameShared/Room/Data/RoomPlayerFullInfo.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Pvp::Data {

struct PvpPlayerFullInfo {
    Room::Data::RoomPlayerFullInfo RoomPlayerInfo;
    // In deck order.
    Wire::List<Config::SkillId> DeckPvp;
};
WIRE_RECORD(PvpPlayerFullInfo, (0, RoomPlayerInfo), (1, DeckPvp));

}  // namespace GameShared::Pvp::Data
