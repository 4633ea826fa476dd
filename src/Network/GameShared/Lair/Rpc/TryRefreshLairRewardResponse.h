#pragma once

#include <optional>

#include "Network/GameShared/Lair/Data/LairProgressDto.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Lair::Rpc {

// Whether a new lair reward was produced; Lair is empty when unchanged.
struct TryRefreshLairRewardResponse {
    bool Success{};
    std::optional<::GameShared::Lair::Data::LairProgressDto> Lair;
};
WIRE_RECORD(TryRefreshLairRewardResponse, (0, Success), (1, Lair));

}  // namespace GameShared::Lair::Rpc
