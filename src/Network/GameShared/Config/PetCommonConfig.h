#pragma once

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct PetCommonConfig {
    TimeSpan FullDebuffDelay{};  // after it a neglected pet has its full penalty
    TimeSpan StartCareOffset{};  // care time a new pet starts with
};
WIRE_RECORD(PetCommonConfig, (0, FullDebuffDelay), (1, StartCareOffset));

}  // namespace GameShared::Config
