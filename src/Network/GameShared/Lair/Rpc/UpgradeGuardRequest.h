/*
 * Names the guard by an IdLevel, the same key type that the guard's progress record uses.
 */
#pragma once

#include "Network/GameShared/Config/IdLevel.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Lair::Rpc {

// Upgrades a guard.
struct UpgradeGuardRequest {
    ::GameShared::Config::IdLevel GuardId;
};
WIRE_RECORD(UpgradeGuardRequest, (0, GuardId));

}  // namespace GameShared::Lair::Rpc
