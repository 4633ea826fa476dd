#pragma once

// Draws a line along the spline of the SplineContainer on its object, coloured by a gradient along the
// line's length and tinted by a colour. Headless: the drawn colour at a point of the line is read back with
// ColorAt.

#include "Engine/Gradient.h"
#include "Engine/Spline.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

class UISplineRenderer : public Graphic {
public:
    // The container on the same object, added when missing.
    SplineContainer* Container();

    const Engine::Gradient& Gradient() const { return _gradient; }
    void SetGradient(const Engine::Gradient& gradient) { _gradient = gradient; }

    // The drawn colour at a normalized progress along the line: the gradient's colour times the tint.
    Color ColorAt(float progress) const { return _gradient.Evaluate(progress) * GetColor(); }

private:
    Engine::Gradient _gradient;
};

}  // namespace Engine
