#pragma once

#include <string>
#include <typeinfo>

#include "Core/IDisposable.h"
#include "Core/Placeholder.h"

namespace Gameplay::Shop {

// The special offers and their conditions. A gameplay service registered by the
// gameplay initializer; the shop subsystem fills it.
class OffersService : public ::Core::IDisposable, public ::Core::Placeholder {
public:
    OffersService() : Placeholder(typeid(OffersService), "the shop is not built: no offer") {}
    // Without offers there is no condition to check again.
    virtual void ForceCheckConditions() {}
    // True while a pop-up offer is shown; the battle view waits before and after a turn meanwhile.
    virtual bool IsShowingOffer() const { return false; }
    // Shows the starter pack of that purchase id when it was neither bought, nor on sale, nor shown
    // before; true when it was shown. Without offers nothing is shown.
    virtual bool TryShowCustomTriggerStarterPack(const std::string& /*purchaseId*/) { return false; }
    void Dispose() override {}
};

}  // namespace Gameplay::Shop
