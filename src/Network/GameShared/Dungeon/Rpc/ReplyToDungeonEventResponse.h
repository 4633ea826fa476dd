#pragma once

#include <cstdint>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Dungeon::Rpc {

// Which outcome entry the reply produced.
struct ReplyToDungeonEventResponse {
    std::int32_t EntryIndex{};
};
WIRE_RECORD(ReplyToDungeonEventResponse, (0, EntryIndex));

}  // namespace GameShared::Dungeon::Rpc
