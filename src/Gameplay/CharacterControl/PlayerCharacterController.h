#pragma once

#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Gameplay/CharacterControl/StarterAssetsInputs.h"

namespace Gameplay::CharacterControl {

// The controller on the player actor's object: the character's input state and its location character
// object. The character control subsystem adds the movement, the look drawer and the event handler.
class PlayerCharacterController : public Engine::Component {
public:
    StarterAssetsInputs* starterAssetsInputs = nullptr;
    Engine::Ref<Engine::GameObject> locationCharacter;

    // Switches the location character object on or off (missing: nothing).
    void SetlocationCharacterActive(bool active) {
        if (auto* character = locationCharacter.Get()) character->SetActive(active);
    }
};

}  // namespace Gameplay::CharacterControl
