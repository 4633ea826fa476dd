#pragma once

// Fits its rectangle into the screen's safe area (the part without notches and rounded corners). Headless:
// the screen has no unsafe border, so the rectangle keeps its placement.

#include "Engine/UI/UIBehaviour.h"

namespace Engine {

class SafeArea : public UIBehaviour {};

}  // namespace Engine
