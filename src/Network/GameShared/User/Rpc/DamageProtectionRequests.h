#pragma once
// Protection of the player against a damage kind in a location. The answer of each is the empty record.

#include <string>

#include "Network/GameShared/User/Data/DamageProtection.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

struct SetDamageProtectionRequest {
    Wire::Text LocationId;
    Data::DamageType DamageType{};
};
WIRE_RECORD(SetDamageProtectionRequest, (0, LocationId), (1, DamageType));

struct RemoveProtectionFromLocationRequest {
    Wire::Text LocationId;
};
WIRE_RECORD(RemoveProtectionFromLocationRequest, (0, LocationId));

}  // namespace GameShared::User::Rpc
