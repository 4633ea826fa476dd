#pragma once

#include <string>

#include "Network/GameShared/MessageHeader.h"
#include "Network/GameShared/User/Data/PlayerProfileStatus.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared {

// Push 82: a player's status line changed; the player is named by text, not by numeric id.
struct PlayerChangedProfileStatus {
    MessageHeader Header;
    Wire::Text PlayerId;
    ::GameShared::User::Data::PlayerProfileStatus Status;
};
WIRE_RECORD(PlayerChangedProfileStatus, (0, Header), (1, PlayerId), (2, Status));

}  // namespace GameShared
