#pragma once

#include <cstdint>
#include <string>

#include "Gameplay/Ads/RewardWithAd.h"
#include "Utils/ObservableVars/Observable.h"

namespace Gameplay::DailyCheckIn {

// One entry of the check-in reward list.
class DailyCheckInReward {
public:
    DailyCheckInReward(Ads::RewardWithAd reward, std::string visual, std::uint32_t count, bool activated)
        : RewardWithAd(std::move(reward)), Visual(std::move(visual)), Count(count) {
        Activated.SetValue(activated);
    }

    Ads::RewardWithAd RewardWithAd;
    // Collected in the saved series (its index is not above the last taken one).
    ::Utils::ObservableVars::Observable<bool> Activated{"Activated", false};
    std::string Visual;
    std::uint32_t Count = 0;
};

}  // namespace Gameplay::DailyCheckIn
