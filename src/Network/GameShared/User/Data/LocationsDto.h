/*
 * Lists locations by id, each with its own flag, so being in the list and being completed are
 * separate facts.
 */
#pragma once
// Locations the player has reached.

#include <string>
#include <vector>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Data {

struct LocationDto {
    Wire::Text StaticId;
    bool Completed{};
};
WIRE_RECORD(LocationDto, (0, StaticId), (1, Completed));

struct LocationsDto {
    Wire::List<LocationDto> Locations;
};
WIRE_RECORD(LocationsDto, (0, Locations));

}  // namespace GameShared::User::Data
