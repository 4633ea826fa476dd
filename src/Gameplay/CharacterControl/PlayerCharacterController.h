#pragma once

#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Gameplay/CharacterControl/StarterAssetsInputs.h"

namespace Gameplay::CharacterControl {

// The controller on the player actor's object: the character's input state and its location character
// object. The character control subsystem adds the movement, the look drawer and the event handler.
class PlayerCharacterController : public Engine::Component {
public:
    StarterAssetsInputs* starterAssetsInputs = nullptr;
    Engine::Ref<Engine::GameObject> locationCharacter;
    // Where the character's floating health numbers start; the character's own position without one.
    Engine::Ref<Engine::Transform> damageTextPoint;

    Engine::Vector3 DamageTextPosition() const {
        if (auto* point = damageTextPoint.Get()) return point->Position();
        return GetTransform()->Position();
    }

    // Switches the location character object on or off (missing: nothing).
    void SetlocationCharacterActive(bool active) {
        if (auto* character = locationCharacter.Get()) character->SetActive(active);
    }
};

}  // namespace Gameplay::CharacterControl
