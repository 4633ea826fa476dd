#pragma once

#include <optional>

#include "Tasks/Task.h"

namespace Gameplay::Ads {

// What the player sees of an ad request.
class IAdsScreens {
public:
    virtual ~IAdsScreens() = default;
    // Keeps the transparent loading overlay ("loading") up until the wait ends; its result or failure
    // passes through.
    virtual Tasks::Task<bool> WaitUnderLoading(Tasks::Task<bool> wait) = 0;
    // The information popup of a request that got no ad.
    virtual void ShowAdLoadError() = 0;
};

}  // namespace Gameplay::Ads
