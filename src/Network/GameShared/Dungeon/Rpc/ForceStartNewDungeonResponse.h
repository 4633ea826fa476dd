/*
 * Wraps a dungeon run as a plain member, not an optional one, so there is no separate "none"
 * state.
 */
#pragma once

#include "Network/GameShared/Dungeon/Data/DungeonDto.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Dungeon::Rpc {

// The dungeon just started.
struct ForceStartNewDungeonResponse {
    ::GameShared::Dungeon::Data::DungeonDto Dungeon;
};
WIRE_RECORD(ForceStartNewDungeonResponse, (0, Dungeon));

}  // namespace GameShared::Dungeon::Rpc
