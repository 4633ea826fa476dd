/*
 * Copies the union settings from the config: limits, prices and time spans. The values are only
 * stored here; applying them is up to the code that reads them.
 */
#pragma once

#include <chrono>
#include <cstdint>

#include "Network/GameShared/Config/UnionConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class UnionStatic : public StaticObject<> {
public:
    explicit UnionStatic(const ::GameShared::Config::UnionConfig& c)
        : MaxRejected(c.MaxRejected),
          DurationBetweenUnions(std::chrono::minutes(c.MinutesBetweenUnions)),
          PriceForIncreaseUnionsCount(c.PriceForIncreaseUnionsCount),
          IncreaseUnionsCount(c.IncreaseUnionsCount),
          PriceForUnionsTimeUnlimit(c.PriceForUnionsTimeUnlimit),
          RefreshUnionBloodPeriod(c.RefreshUnionBloodPeriod),
          TimeToAcceptUnionBlood(c.TimeToAcceptUnionBlood) {}

    std::uint32_t MaxRejected;
    // The config gives this as a number of minutes, so the constructor converts it, 90 becoming an
    // hour and a half. The other two spans are passed on unconverted.
    Wire::TimeSpan DurationBetweenUnions;
    ::GameShared::Config::PriceConfig PriceForIncreaseUnionsCount;
    std::uint32_t IncreaseUnionsCount;
    ::GameShared::Config::PriceConfig PriceForUnionsTimeUnlimit;
    Wire::TimeSpan RefreshUnionBloodPeriod;
    Wire::TimeSpan TimeToAcceptUnionBlood;
};

}  // namespace GameShared::Static::Core
