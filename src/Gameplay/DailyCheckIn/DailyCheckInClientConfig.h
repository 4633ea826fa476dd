#pragma once

#include <vector>

namespace Gameplay::DailyCheckIn {

// A condition type and parameter values of no fixed type; built out by the daily check-in.
struct OffersConditionClientConfig {
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        (void)self;
        (void)visit;
    }
    friend bool operator==(const OffersConditionClientConfig&, const OffersConditionClientConfig&) = default;
};

// The client configuration "daily_checkin".
struct DailyCheckInClientConfig {
    std::vector<OffersConditionClientConfig> Conditions;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("Conditions", self.Conditions);
    }
    friend bool operator==(const DailyCheckInClientConfig&, const DailyCheckInClientConfig&) = default;
};

}  // namespace Gameplay::DailyCheckIn
