#pragma once
// A running fight, as fetched to reconnect to it.

#include <cstdint>
#include <vector>

#include "Network/GameShared/Pvp/Data/PvpPlayer.h"
#include "Network/GameShared/Pvp/Data/PvpPlayerFullInfo.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Pvp::Data {

struct PvpFullDataEntry {
    Data::PvpPlayer PvpPlayer;
    PvpPlayerFullInfo FullInfo;
};
WIRE_RECORD(PvpFullDataEntry, (0, PvpPlayer), (1, FullInfo));

struct PvpFullData {
    Wire::List<PvpFullDataEntry> Players;
    // Left in the current round.
    TimeSpan LeftTime{};
    std::uint32_t NextRound{};
};
WIRE_RECORD(PvpFullData, (0, Players), (1, LeftTime), (12, NextRound));

}  // namespace GameShared::Pvp::Data
