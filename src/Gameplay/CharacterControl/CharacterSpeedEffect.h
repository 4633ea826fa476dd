#pragma once

// The particle trails on the avatar's legs while it runs fast: after every build of the avatar model the
// two particle systems emit from the meshes of the model's legs ("LegL", "LegR"); the third-person
// controller switches the effect on and off. Main thread.

#include <functional>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Ref.h"
#include "Gameplay/Customization/CharacterCreator.h"

namespace Gameplay::CharacterControl {

class CharacterSpeedEffect : public Engine::Component {
public:
    static constexpr const char* LeftLegObjectName = "LegL";
    static constexpr const char* RightLegObjectName = "LegR";

    Engine::Ref<Customization::CharacterCreator> _characterCreator;
    Engine::Ref<Engine::ParticleSystem> _leftLegParticleSystem;
    Engine::Ref<Engine::ParticleSystem> _rightLegParticleSystem;
    // Editor-bound reactions (start or stop the particles).
    std::vector<std::function<void()>> _onActivate;
    std::vector<std::function<void()>> _onDeactivate;

    void SetEffectActive(bool isActive);
    bool IsEffectActive() const { return _isActive; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCharacterCreated();

    bool _isActive = false;
    Engine::Subscription _created;
};

}  // namespace Gameplay::CharacterControl
