#pragma once

#include "Engine/Component.h"

namespace Utils::Components {

// A marker component: the interaction actions that show cinematics and camera animations look for it below
// their object.
class SkipOnClickBehaviour : public Engine::Component {};

}  // namespace Utils::Components
