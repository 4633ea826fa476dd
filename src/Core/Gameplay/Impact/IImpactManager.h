#pragma once

#include "Core/IDisposable.h"
#include "Core/Interfaces/IRefreshable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"

namespace Core::Gameplay::Impact {

// The hazards of a location and the damage they deal over time. A gameplay service made by the services
// factory; implemented by the gameplay runtime (`ImpactManager`). Refreshed once a frame by the gameplay
// manager. Main thread.
class IImpactManager : public ::Core::Patterns::Factory::IFactoryProduct,
                       public ::Core::Interfaces::IRefreshable,
                       public ::Core::IDisposable {
public:
    void Refresh(float /*deltaTime*/) override {}
};

}  // namespace Core::Gameplay::Impact
