#pragma once

#include <vector>

#include "Services/Analytics/AbTestData.h"

namespace Services::Analytics {

// The player's A/B test groups, received after login. Owned by the analytics manager.
class IAbTestsManager {
public:
    virtual ~IAbTestsManager() = default;
    // The kept tests, in the order given to Initialize.
    virtual const std::vector<AbTestData>& AbTestsData() const = 0;
    // Keeps the tests whose id names an enabled A/B test of the static game data, logs them and hands them
    // to the analytics manager and the global configuration of the app.
    virtual void Initialize(const std::vector<AbTestData>& abTestsData) = 0;
};

}  // namespace Services::Analytics
