#pragma once

#include <cstdint>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// The power level to reach.
struct UpgradePowerLevelRequest {
    std::uint32_t TargetPowerLevel{};
};
WIRE_RECORD(UpgradePowerLevelRequest, (0, TargetPowerLevel));

}  // namespace GameShared::User::Rpc
