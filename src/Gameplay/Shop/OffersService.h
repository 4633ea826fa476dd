#pragma once

#include "Core/IDisposable.h"

namespace Gameplay::Shop {

// The special offers and their conditions. A gameplay service registered by the
// gameplay initializer; the shop subsystem fills it.
class OffersService : public ::Core::IDisposable {
public:
    // Without offers there is no condition to check again.
    virtual void ForceCheckConditions() {}
    void Dispose() override {}
};

}  // namespace Gameplay::Shop
