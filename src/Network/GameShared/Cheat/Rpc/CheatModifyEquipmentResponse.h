#pragma once

#include <cstdint>
#include <optional>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Cheat::Rpc {

// Instance id of the added piece; empty when nothing was added.
struct CheatModifyEquipmentResponse {
    std::optional<std::uint32_t> AddedEquipmentId;
};
WIRE_RECORD(CheatModifyEquipmentResponse, (0, AddedEquipmentId));

}  // namespace GameShared::Cheat::Rpc
