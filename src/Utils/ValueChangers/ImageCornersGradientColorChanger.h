#pragma once

#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/UI/UICornersGradient.h"
#include "Utils/ValueChangers/ColorChanger.h"

namespace Utils::ValueChangers {

// Colours the chosen corners of a UI image's four-corner gradient. It keeps no default: ToDefault does
// nothing. With a corner chosen, the gradient must be set (Engine::MissingReferenceException otherwise).
class ImageCornersGradientColorChanger : public ColorChanger {
public:
    void SetGradient(Engine::UICornersGradient* gradient) { _gradient = gradient; }
    void SetCorners(bool topLeftCorner, bool topRightCorner, bool bottomRightCorner, bool bottomLeftCorner) {
        topLeft = topLeftCorner;
        topRight = topRightCorner;
        bottomRight = bottomRightCorner;
        bottomLeft = bottomLeftCorner;
    }

    // Editor set-up: without a gradient, the one on this object.
    void OnValidate() {
        if (!_gradient) _gradient = GetComponent<Engine::UICornersGradient>();
    }

    void SetColor(Engine::Color color) override {
        if (topLeft) _gradient->m_topLeftColor = color;
        if (topRight) _gradient->m_topRightColor = color;
        if (bottomRight) _gradient->m_bottomRightColor = color;
        if (bottomLeft) _gradient->m_bottomLeftColor = color;
    }
    void ToDefault() override {}

private:
    Engine::Ref<Engine::UICornersGradient> _gradient;
    bool topLeft = false;
    bool topRight = false;
    bool bottomRight = false;
    bool bottomLeft = false;
};

}  // namespace Utils::ValueChangers
