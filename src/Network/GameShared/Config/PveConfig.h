#pragma once

#include <cstdint>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct PveConfig {
    std::uint32_t RestoreHpForAidKit{};
    std::uint32_t BloodForCheckpoint{};  // blood price of a checkpoint
};
WIRE_RECORD(PveConfig, (0, RestoreHpForAidKit), (1, BloodForCheckpoint));

}  // namespace GameShared::Config
