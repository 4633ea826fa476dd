/*
 * Carries the limits, prices and time spans that govern unions as one wire record, under keys 0 to
 * 6.
 */
#pragma once
// Alliance settings.

#include <cstdint>

#include "Network/GameShared/Config/PriceConfig.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct UnionConfig {
    std::uint32_t MaxRejected{};
    // A plain count of minutes, while the two periods below are TimeSpan; convert it before
    // comparing or adding them.
    std::uint32_t MinutesBetweenUnions{};
    PriceConfig PriceForIncreaseUnionsCount;
    std::uint32_t IncreaseUnionsCount{};  // places that purchase adds
    PriceConfig PriceForUnionsTimeUnlimit;
    TimeSpan RefreshUnionBloodPeriod{};
    TimeSpan TimeToAcceptUnionBlood{};
};
WIRE_RECORD(UnionConfig, (0, MaxRejected), (1, MinutesBetweenUnions), (2, PriceForIncreaseUnionsCount),
            (3, IncreaseUnionsCount), (4, PriceForUnionsTimeUnlimit), (5, RefreshUnionBloodPeriod),
            (6, TimeToAcceptUnionBlood));

}  // namespace GameShared::Config
