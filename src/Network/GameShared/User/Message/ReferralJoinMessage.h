#pragma once

#include "Network/GameShared/MessageHeader.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared {

// Push 52: a player referred by this one has joined; only the header travels.
struct ReferralJoinMessage {
    MessageHeader Header;
};
WIRE_RECORD(ReferralJoinMessage, (0, Header));

}  // namespace GameShared
