#pragma once
// A rating: a tournament that repeats in cycles.

#include <cstdint>

#include "Network/GameShared/Config/RatingPointSource.h"
#include "Network/GameShared/Config/RewardConfig.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct RatingSourceAmount {
    RatingPointSource Source{};
    std::int32_t Amount{};
};
WIRE_RECORD(RatingSourceAmount, (0, Source), (1, Amount));

struct RatingConfig {
    Wire::Text StaticId;
    DateTime Start{};     // of the first cycle
    TimeSpan Duration{};  // of one cycle
    TimeSpan DelayAfterFinish{};
    Wire::List<RatingSourceAmount> Source;
    bool Enabled{};
    Wire::Text RewardDescription;     // localization key
    Wire::List<RewardConfig> Prizes;  // by place, first place first
};
WIRE_RECORD(RatingConfig, (0, StaticId), (1, Start), (2, Duration), (3, DelayAfterFinish), (4, Source),
            (5, Enabled), (6, RewardDescription), (7, Prizes));

}  // namespace GameShared::Config
