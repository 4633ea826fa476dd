#pragma once

namespace Gameplay::BloodVisuals {

// The blood-flow reward, lifesteal, heal and vampire-sense animations of the "PlayerInfoPanel" HUD
// element. Implemented by the player model subsystem (BloodFlowAnimationsService); the screen manager
// makes the one instance.
class IBloodFlowAnimationsService {
public:
    virtual ~IBloodFlowAnimationsService() = default;
};

// The application's blood-flow animation service; its animations are added with the player model.
class BloodFlowAnimationsService : public IBloodFlowAnimationsService {};

}  // namespace Gameplay::BloodVisuals
