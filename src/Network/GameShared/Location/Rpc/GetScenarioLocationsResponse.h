#pragma once
// The open scenario locations. A reference record: held as std::shared_ptr, may be absent.

#include <optional>
#include <vector>

#include "Network/GameShared/Location/Data/ScenarioLocationDto.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Location::Rpc {

struct GetScenarioLocationsResponse {
    Wire::List<Data::ScenarioLocationDto> Locations;
    DateTime ServerTimeNow{};
    // Empty when none is planned.
    std::optional<Data::NextLocationScenarioDto> NextLocationScenario;
};
WIRE_RECORD(GetScenarioLocationsResponse, (0, Locations), (1, ServerTimeNow), (2, NextLocationScenario));

}  // namespace GameShared::Location::Rpc
