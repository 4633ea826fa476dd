#pragma once
// The pet's care timers (server time).

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Data {

struct PetDto {
    DateTime CleanUntil{};
    DateTime FeedUntil{};
    DateTime JoyUntil{};
};
WIRE_RECORD(PetDto, (0, CleanUntil), (1, FeedUntil), (2, JoyUntil));

}  // namespace GameShared::User::Data
