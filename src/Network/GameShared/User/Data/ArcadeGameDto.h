#pragma once
// Rewarded arcade plays, kept for the reward limit.

#include <vector>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Data {

struct ArcadeGameDto {
    Wire::List<DateTime> LastPlayed;
};
WIRE_RECORD(ArcadeGameDto, (0, LastPlayed));

}  // namespace GameShared::User::Data
