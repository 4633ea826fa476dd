#pragma once

// What the location manager uses of the services around it, by concern: the server's location calls
// (ILocationNetwork), the other gameplay services and the flow, the static game data and configuration,
// the screens, the scenes and assets, and the gameplay runtime with the player. Implemented over the
// gameplay services by AppLocationEnvironment, and by doubles in tests. Main thread.

#include "Gameplay/Location/ILocationConfigurationEnvironment.h"
#include "Gameplay/Location/ILocationPlayerEnvironment.h"
#include "Gameplay/Location/ILocationScenesEnvironment.h"
#include "Gameplay/Location/ILocationScreensEnvironment.h"
#include "Gameplay/Location/ILocationServicesEnvironment.h"
#include "Gameplay/Location/LocationEnvironmentTypes.h"

namespace Gameplay::Location {

class ILocationEnvironment : public ILocationServicesEnvironment,
                             public ILocationConfigurationEnvironment,
                             public ILocationScreensEnvironment,
                             public ILocationScenesEnvironment,
                             public ILocationPlayerEnvironment {
public:
    ~ILocationEnvironment() override = default;

    virtual ILocationNetwork& Network() = 0;
};

}  // namespace Gameplay::Location
