#pragma once

#include <cstdint>

#include "Network/GameShared/Config/RewardConfig.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct ClientGiftConfig {
    std::uint32_t StaticId{};  // gift number
    RewardConfig Reward;
    Wire::Text Visual;
    std::uint32_t Count{};  // count shown with the gift
};
WIRE_RECORD(ClientGiftConfig, (0, StaticId), (1, Reward), (2, Visual), (3, Count));

}  // namespace GameShared::Config
