#pragma once

#include <string>

#include "Network/GameShared/Config/IdLevel.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Lair::Data {

// A guard and its post. AutoSetNext belongs to the server.
struct LairGuardProgressDto {
    ::GameShared::Config::IdLevel Id;
    Wire::Text ZoneId;
    bool IsEnabled{};
    bool AutoSetNext{};
};
WIRE_RECORD(LairGuardProgressDto, (0, Id), (1, ZoneId), (2, IsEnabled), (3, AutoSetNext));

}  // namespace GameShared::Lair::Data
