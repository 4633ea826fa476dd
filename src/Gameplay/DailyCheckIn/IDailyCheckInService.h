#pragma once

#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"

namespace Gameplay::DailyCheckIn {

// The daily check-in rewards. A gameplay service made by the services factory;
// implemented by the daily check-in subsystem (`DailyCheckInService`).
class IDailyCheckInService : public ::Core::Patterns::Factory::IFactoryProduct, public ::Core::IDisposable {
public:
    virtual void Initialize() = 0;
};

}  // namespace Gameplay::DailyCheckIn
