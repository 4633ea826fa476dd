#pragma once

#include <cstdint>
#include <optional>

#include "Network/GameShared/Config/IdLevel.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Cheat::Rpc {

// Adds and/or removes a piece of equipment; an empty side asks for nothing.
struct CheatModifyEquipmentRequest {
    std::optional<::GameShared::Config::IdLevel> EquipmentToAdd;
    std::optional<std::uint32_t> EquipmentToRemove;
};
WIRE_RECORD(CheatModifyEquipmentRequest, (0, EquipmentToAdd), (1, EquipmentToRemove));

}  // namespace GameShared::Cheat::Rpc
