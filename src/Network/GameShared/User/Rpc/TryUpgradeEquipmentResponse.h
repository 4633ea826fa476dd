#pragma once

#include <cstdint>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// The piece's level after the attempt.
struct TryUpgradeEquipmentResponse {
    std::int32_t NewEquipmentLevel{};
};
WIRE_RECORD(TryUpgradeEquipmentResponse, (0, NewEquipmentLevel));

}  // namespace GameShared::User::Rpc
