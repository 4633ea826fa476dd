#pragma once

#include "Core/IDisposable.h"
#include "Core/Interfaces/IRefreshable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"

namespace Core::Gameplay::ObservationSystem {

class IObservable;
class IObserver;

// The fields of view of the location's actors: each frame a share of the registered observers tests every
// registered observable. A gameplay service made by the services factory; implemented by
// ObservationManager. Registering twice or unregistering what is not registered does nothing. Main thread.
class IObservationManager : public ::Core::Patterns::Factory::IFactoryProduct,
                            public ::Core::Interfaces::IRefreshable,
                            public ::Core::IDisposable {
public:
    virtual void Register(IObserver& observer) = 0;
    virtual void Unregister(IObserver& observer) = 0;
    virtual void Register(IObservable& observable) = 0;
    virtual void Unregister(IObservable& observable) = 0;
    // Disposes every registered observer and observable and forgets them.
    virtual void Clear() = 0;
};

}  // namespace Core::Gameplay::ObservationSystem
