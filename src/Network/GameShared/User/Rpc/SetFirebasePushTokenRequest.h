#pragma once

#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// The device's push-notification token.
struct SetFirebasePushTokenRequest {
    Wire::Text PushToken;
};
WIRE_RECORD(SetFirebasePushTokenRequest, (0, PushToken));

}  // namespace GameShared::User::Rpc
