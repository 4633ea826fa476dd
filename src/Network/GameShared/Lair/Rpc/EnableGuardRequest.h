#pragma once

#include "Network/GameShared/Config/IdLevel.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Lair::Rpc {

// Puts a guard on duty.
struct EnableGuardRequest {
    ::GameShared::Config::IdLevel GuardId;
};
WIRE_RECORD(EnableGuardRequest, (0, GuardId));

}  // namespace GameShared::Lair::Rpc
