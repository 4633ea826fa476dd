/*
 * Groups the price, the winner's reward, the timings and the loser's health restore of a PvP
 * battle in one record.
 */
#pragma once

#include <cstdint>

#include "Network/GameShared/Config/PriceConfig.h"
#include "Network/GameShared/Config/RewardConfig.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct PvpConfig {
    PriceConfig PriceForPvp;
    RewardConfig RewardForWinner;
    float TimeToStepSeconds{};
    float TickPeriodSeconds{};
    std::uint32_t RestoreHpToLooser{};
};
// Slot 2 is skipped, so TimeToStepSeconds stays at 3 although it is the third member.
WIRE_RECORD(PvpConfig, (0, PriceForPvp), (1, RewardForWinner), (3, TimeToStepSeconds), (4, TickPeriodSeconds),
            (5, RestoreHpToLooser));

}  // namespace GameShared::Config
