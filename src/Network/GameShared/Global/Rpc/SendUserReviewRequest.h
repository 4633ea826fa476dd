#pragma once

#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Global::Rpc {

// The player's written review of the game.
struct SendUserReviewRequest {
    Wire::Text Message;
};
WIRE_RECORD(SendUserReviewRequest, (0, Message));

}  // namespace GameShared::Global::Rpc
