#pragma once

#include "Engine/Component.h"

namespace Gameplay::CharacterControl {

// The player character's input state, written by the on-screen controls; the character control subsystem
// adds its values.
class StarterAssetsInputs : public Engine::Component {};

}  // namespace Gameplay::CharacterControl
