#pragma once

// Pauses a character's animator while its level of detail shows it coarsely or not at all (built by the
// rendering helpers; others only switch it on and off).

#include "Rendering/PauseAnimatorOnLOD.h"

namespace Core::Effects {

using PauseAnimatorOnLOD = ::Rendering::PauseAnimatorOnLOD;

}  // namespace Core::Effects
