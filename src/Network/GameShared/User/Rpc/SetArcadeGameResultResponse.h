#pragma once

#include "Network/GameShared/Config/RewardConfig.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// The reward for the score.
struct SetArcadeGameResultResponse {
    ::GameShared::Config::RewardConfig Reward;
};
WIRE_RECORD(SetArcadeGameResultResponse, (0, Reward));

}  // namespace GameShared::User::Rpc
