#pragma once

#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Gameplay/CharacterControl/StarterAssetsInputs.h"
#include "Gameplay/CharacterControl/ThirdPersonController.h"

namespace Gameplay::CharacterControl {

// The root component of the player's character in a location: its input state, its movement and its
// location character object (what is shown, hidden and placed). The character model is not built
// headless, so showing the character binds no look.
class PlayerCharacterController : public Engine::Component {
public:
    StarterAssetsInputs* starterAssetsInputs = nullptr;
    ThirdPersonController* thirdPersonController = nullptr;
    Engine::Ref<Engine::GameObject> locationCharacter;
    // Where the character's floating health numbers start; the character's own position without one.
    Engine::Ref<Engine::Transform> damageTextPoint;

    Engine::Vector3 DamageTextPosition() const {
        if (auto* point = damageTextPoint.Get()) return point->Position();
        return GetTransform()->Position();
    }

    // The world position of the location character (the own object's without one).
    Engine::Vector3 LocationCharacterPosition() const {
        if (auto* character = locationCharacter.Get()) return character->GetTransform()->Position();
        return GetTransform()->Position();
    }

    // Switches the location character object on or off (missing: nothing).
    void SetlocationCharacterActive(bool active) {
        if (auto* character = locationCharacter.Get()) character->SetActive(active);
    }

    // Places the location character at a world position with a rotation of Euler angles in degrees
    // (missing: nothing).
    void SetCharacterTransform(Engine::Vector3 position, Engine::Vector3 rotation) {
        auto* character = locationCharacter.Get();
        if (!character) return;
        character->GetTransform()->SetPosition(position);
        character->GetTransform()->SetEulerAngles(rotation);
    }
};

}  // namespace Gameplay::CharacterControl
