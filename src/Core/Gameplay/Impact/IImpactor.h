#pragma once

#include "Core/IDisposable.h"
#include "Core/Interfaces/IRefreshable.h"

namespace Core::Gameplay::Properties {
class PlayerPropertiesController;
}

namespace Core::Gameplay::Impact {

class IImpactManager;
class IImpactable;

// A hazard placed on a scene object (a component). The gameplay manager hooks every impactor under a
// location's or an actor's object, inactive ones included, into the impact system; the impact manager
// then refreshes it every frame until it is disposed.
class IImpactor : public ::Core::Interfaces::IRefreshable, public ::Core::IDisposable {
public:
    ~IImpactor() override = default;
    virtual void Initialize(IImpactManager& impactManager,
                            Properties::PlayerPropertiesController& playerPropertiesController) = 0;
    // A body entered or left the hazard's volume (once per collider of the body).
    virtual void Add(IImpactable* impactable) = 0;
    virtual void Remove(IImpactable* impactable) = 0;
};

}  // namespace Core::Gameplay::Impact
