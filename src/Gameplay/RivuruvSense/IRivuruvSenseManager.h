#pragma once

#include "Core/IDisposable.h"
#include "Core/Interfaces/IRefreshable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"

namespace Gameplay::RivuruvSense {

// The vampire sense: highlights of nearby actors for blood. A gameplay service made by the services factory;
// implemented by the gameplay runtime (`RivuruvSenseManager`). The gameplay manager initializes it on each
// location set-up and refreshes it once a frame. Main thread.
class IRivuruvSenseManager : public ::Core::Patterns::Factory::IFactoryProduct,
                             public ::Core::Interfaces::IRefreshable,
                             public ::Core::IDisposable {
public:
    virtual void Initialize() {}
    void Refresh(float /*deltaTime*/) override {}
};

}  // namespace Gameplay::RivuruvSense
