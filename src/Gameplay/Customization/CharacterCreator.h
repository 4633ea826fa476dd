#pragma once

// The component that spawns and sets up character models (previews, the player's model). Implemented by
// the character customization subsystem; what others use of it so far is the announcement of a new model.

#include "Engine/Component.h"
#include "Engine/Event.h"

namespace Gameplay::Customization {

class CharacterCreator : public Engine::Component {
public:
    // Raised after a new character model has been spawned and set up.
    Engine::Event<> OnCreate;
};

}  // namespace Gameplay::Customization
