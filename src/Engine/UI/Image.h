#pragma once

// A UI image: a graphic that shows a sprite over its rectangle, tinted by its colour. Headless: the colour
// and the mesh of Graphic; no sprite is drawn.

#include "Engine/UI/Graphic.h"

namespace Engine {

class Image : public Graphic {};

}  // namespace Engine
