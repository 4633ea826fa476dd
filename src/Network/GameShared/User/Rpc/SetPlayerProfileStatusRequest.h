#pragma once

#include "Network/GameShared/User/Data/PlayerProfileStatus.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// Sets the player's status line.
struct SetPlayerProfileStatusRequest {
    ::GameShared::User::Data::PlayerProfileStatus Status;
};
WIRE_RECORD(SetPlayerProfileStatusRequest, (0, Status));

}  // namespace GameShared::User::Rpc
