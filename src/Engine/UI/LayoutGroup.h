#pragma once

// Base of the canvas layout groups: where children sit inside the group's rectangle.

#include <cstdint>

#include "Engine/UI/UIBehaviour.h"

namespace Engine {

enum class TextAnchor : std::int32_t {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

class LayoutGroup : public UIBehaviour {
public:
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; }

private:
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
};

}  // namespace Engine
