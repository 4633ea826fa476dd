#pragma once

namespace Core::Gameplay::Properties {
class PlayerPropertiesController;
}

namespace Core::Gameplay::Impact {

class IImpactManager;

// A hazard placed on a scene object (a component). The gameplay manager hooks every impactor under a
// location's or an actor's object, inactive ones included, into the impact system.
class IImpactor {
public:
    virtual ~IImpactor() = default;
    virtual void Initialize(IImpactManager& impactManager,
                            Properties::PlayerPropertiesController& playerPropertiesController) = 0;
};

}  // namespace Core::Gameplay::Impact
