/*
 * Holds the PvP price, winner reward, timings and health amount. The constructor, defined in
 * SkillStatics.cpp, turns the configured seconds into time spans, so users never handle raw
 * seconds.
 */
#pragma once

#include <cstdint>

#include "Network/GameShared/Config/PvpConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class PvpStatic : public StaticObject<> {
public:
    explicit PvpStatic(const ::GameShared::Config::PvpConfig& config);

    ::GameShared::Config::PriceConfig PriceForPvp;
    ::GameShared::Config::RewardConfig RewardForWinner;
    Wire::TimeSpan TimeToStep;
    Wire::TimeSpan TickPeriod;
    std::uint32_t RestoreHpToLooser;
};

}  // namespace GameShared::Static::Core
