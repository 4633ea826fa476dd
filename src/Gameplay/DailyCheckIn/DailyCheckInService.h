#pragma once

#include "Gameplay/DailyCheckIn/IDailyCheckInService.h"

namespace Gameplay::DailyCheckIn {

// Registered by the gameplay initializer; the daily check-in subsystem fills it.
class DailyCheckInService : public IDailyCheckInService {
public:
    void Initialize() override {}
    void Dispose() override {}
};

}  // namespace Gameplay::DailyCheckIn
