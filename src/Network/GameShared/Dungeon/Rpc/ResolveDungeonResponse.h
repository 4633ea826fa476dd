#pragma once

#include <optional>

#include "Network/GameShared/Dungeon/Data/DungeonDto.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Dungeon::Rpc {

// The settled dungeon and the server time of the answer. A nil dungeon is read as none, so that the
// caller can say so itself.
struct ResolveDungeonResponse {
    std::optional<::GameShared::Dungeon::Data::DungeonDto> Dungeon;
    DateTime ServerTime{};
};
WIRE_RECORD(ResolveDungeonResponse, (0, Dungeon), (1, ServerTime));

}  // namespace GameShared::Dungeon::Rpc
