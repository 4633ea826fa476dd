#pragma once

#include "Network/GameShared/Config/IdLevel.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Lair::Rpc {

// Takes a guard off duty.
struct DisableGuardRequest {
    ::GameShared::Config::IdLevel GuardId;
};
WIRE_RECORD(DisableGuardRequest, (0, GuardId));

}  // namespace GameShared::Lair::Rpc
