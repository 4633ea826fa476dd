#pragma once

// Test tooling shared by the headless players.

#include "Engine/Math.h"

namespace Gameplay::Location::Dev {

// The stick deflection that walks the player character towards `direction` as the third-person controller
// reads the stick: x along the gameplay camera's right, y along its forward.
Engine::Vector2 StickTowards(Engine::Vector3 direction);

}  // namespace Gameplay::Location::Dev
