#pragma once

#include <cstdint>

#include "Network/ClientEnums/ImpactType.h"
#include "Network/ClientEnums/PropertyNames.h"

namespace Engine {
class GameObject;
}
namespace Core::Gameplay::ObservationSystem {
class IViewPoint;
}

namespace Core::Gameplay::Impact {

class IImpactor;

// What a hazard acts on: the player's actor. Main thread.
class IImpactable {
public:
    virtual ~IImpactable() = default;
    // The eyes a hazard's field of view must see.
    virtual ObservationSystem::IViewPoint* ViewPoint() = 0;
    // The scene object the effects attach to.
    virtual Engine::GameObject* ImpactableObject() const = 0;
    // True when the property changed (see PlayerPropertiesController::TakeImpact).
    virtual bool TakeImpact(PropertyNames property, std::int32_t value, ImpactType impactType,
                            bool sendHealthUpdateCommand) = 0;
    virtual void OnAdd(IImpactor* impactor) = 0;
    virtual void OnRemove(IImpactor* impactor) = 0;
};

}  // namespace Core::Gameplay::Impact
