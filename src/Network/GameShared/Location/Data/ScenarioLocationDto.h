/*
 * Describes running scenario locations and the next planned one, which
 * GetScenarioLocationsResponse sends together with the server's time.
 */
#pragma once
// Scenario locations: open for a limited time.

#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Location::Data {

struct ScenarioLocationDto {
    Wire::Text LocationStaticId;
    DateTime CreatedAt{};
    // The ad reward is requested by this id, while the plain reward and the full info are
    // requested by LocationStaticId.
    Wire::Text ScenarioId;
    bool ScenarioRewardTaken{};
    bool FullInfoBought{};
    bool LocationClosed{};
};
WIRE_RECORD(ScenarioLocationDto, (0, LocationStaticId), (1, CreatedAt), (2, ScenarioId),
            (3, ScenarioRewardTaken), (4, FullInfoBought), (5, LocationClosed));

struct NextLocationScenarioDto {
    Wire::Text LocationStaticId;
    DateTime StartTime{};
};
WIRE_RECORD(NextLocationScenarioDto, (0, LocationStaticId), (1, StartTime));

}  // namespace GameShared::Location::Data
