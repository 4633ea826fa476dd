#pragma once

#include <string>

#include "Network/GameShared/MessageHeader.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared {

// Push 4: the account was signed in on another device. Held by reference.
struct UserLoginWithDeviceMessage {
    MessageHeader Header;
    Wire::Text DeviceId;
};
WIRE_RECORD(UserLoginWithDeviceMessage, (0, Header), (1, DeviceId));

}  // namespace GameShared
