/*
 * A reward that differs by clan: one record holds the whole list, and the clan value picks the
 * entry.
 */
#pragma once

#include "Network/GameShared/Config/RewardConfig.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct ClanSpecificRewardConfig {
    Wire::Text StaticId;
    Wire::List<RewardConfig> RewardByClan;  // indexed by clan value
};
WIRE_RECORD(ClanSpecificRewardConfig, (0, StaticId), (1, RewardByClan));

}  // namespace GameShared::Config
