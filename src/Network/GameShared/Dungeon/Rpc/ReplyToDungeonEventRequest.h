#pragma once

#include <cstdint>
#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Dungeon::Rpc {

// The reply chosen for a dungeon event.
struct ReplyToDungeonEventRequest {
    Wire::Text DungeonEventId;
    std::uint32_t ReplyId{};
};
WIRE_RECORD(ReplyToDungeonEventRequest, (0, DungeonEventId), (1, ReplyId));

}  // namespace GameShared::Dungeon::Rpc
