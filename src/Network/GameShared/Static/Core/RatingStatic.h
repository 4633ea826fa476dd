#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Network/GameShared/Config/RatingConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

// A leaderboard season that repeats: cycles of Duration from Start, each followed by a pause.
class RatingStatic : public StaticObject<std::string> {
public:
    explicit RatingStatic(const ::GameShared::Config::RatingConfig& c);

    Wire::DateTime Start;
    Wire::TimeSpan Duration;
    Wire::TimeSpan DelayAfterFinish;
    std::map<::GameShared::Config::RatingPointSource, std::int32_t>
        Source;  // a repeated source keeps its last amount
    bool Enabled;
    std::string RewardDescription;
    std::vector<::GameShared::Config::RewardConfig> Prizes;  // [k] is the prize of place k + 1

    // Within a cycle: after its start, up to and including its end. Pass the server's time. A rating
    // whose cycle and pause add up to no time at all is never active.
    bool IsRatingActive(Wire::DateTime time) const;
};

}  // namespace GameShared::Static::Core
