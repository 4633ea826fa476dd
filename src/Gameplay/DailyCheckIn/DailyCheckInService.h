#pragma once

#include <typeinfo>

#include "Core/Placeholder.h"
#include "Gameplay/DailyCheckIn/IDailyCheckInService.h"

namespace Gameplay::DailyCheckIn {

// Registered by the gameplay initializer; the daily check-in subsystem fills it.
class DailyCheckInService : public IDailyCheckInService, public ::Core::Placeholder {
public:
    DailyCheckInService() : Placeholder(typeid(DailyCheckInService), "the daily check-in is not built") {}
    void Initialize() override {}
    void Dispose() override {}
};

}  // namespace Gameplay::DailyCheckIn
