#pragma once

// Pauses a character's animator while its level of detail shows it coarsely or not at all. Implemented by
// the rendering subsystem; others only switch it on and off.

#include "Engine/Component.h"

namespace Core::Effects {

class PauseAnimatorOnLOD : public Engine::Component {};

}  // namespace Core::Effects
