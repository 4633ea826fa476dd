#pragma once
// Proof of a watched video ad.

#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Data {

struct AdWatchedData {
    Wire::Text UserId;  // the player's id at the ad mediation service
    Wire::Text AdId;    // the ad unit that was watched
};
WIRE_RECORD(AdWatchedData, (0, UserId), (1, AdId));

}  // namespace GameShared::User::Data
