/*
 * Carries one text id as a wire record; left unset, it is written as nil.
 */
#pragma once

#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// Opens a lootbox.
struct OpenRandomRewardRequest {
    Wire::Text RewardId;
};
WIRE_RECORD(OpenRandomRewardRequest, (0, RewardId));

}  // namespace GameShared::User::Rpc
