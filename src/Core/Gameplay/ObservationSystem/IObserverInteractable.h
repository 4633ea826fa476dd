#pragma once

// What the observation system needs of the interaction system: the interactor of a seen target and the
// observer's own interaction point, on which view changes run the interactions In, Stay and Out. The
// interaction system's Interactor and Interactable fill these.

#include "Engine/Component.h"

namespace Core::Gameplay::ObservationSystem {

// The component of a seen actor that interacts for it (the player's interactor).
class ObservedInteractor : public Engine::Component {};

class IObserverInteractable {
public:
    virtual ~IObserverInteractable() = default;
    // interactor may be nullptr: the target has none, or it was destroyed.
    virtual void ExecuteIn(ObservedInteractor* interactor) = 0;
    virtual void ExecuteStay(ObservedInteractor* interactor) = 0;
    virtual void ExecuteOut(ObservedInteractor* interactor) = 0;
};

}  // namespace Core::Gameplay::ObservationSystem
