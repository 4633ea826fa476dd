#pragma once

#include <cstdint>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct LevelConfig {
    std::uint32_t StaticId{};  // player level
    std::uint32_t MaxUnions{};
    std::uint32_t BloodGiveAmount{};  // blood given to an ally at this level
};
WIRE_RECORD(LevelConfig, (0, StaticId), (1, MaxUnions), (2, BloodGiveAmount));

}  // namespace GameShared::Config
