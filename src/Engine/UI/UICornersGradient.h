#pragma once

// The four-corner colour gradient of a UI image: one colour per corner of its rectangle. Headless: the
// corner colours are kept as state; the mesh is not tinted.

#include "Engine/Math.h"
#include "Engine/UI/UIBehaviour.h"

namespace Engine {

class UICornersGradient : public UIBehaviour {
public:
    Color m_topLeftColor = Color::White();
    Color m_topRightColor = Color::White();
    Color m_bottomRightColor = Color::White();
    Color m_bottomLeftColor = Color::White();
};

}  // namespace Engine
