/*
 * Wraps one RewardConfig under key 0, so the answer's layout follows whatever that shared record
 * declares.
 */
#pragma once

#include "Network/GameShared/Config/RewardConfig.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// What the lootbox gave.
struct OpenRandomRewardResponse {
    ::GameShared::Config::RewardConfig Reward;
};
WIRE_RECORD(OpenRandomRewardResponse, (0, Reward));

}  // namespace GameShared::User::Rpc
