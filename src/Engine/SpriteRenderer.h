#pragma once

// A renderer of a 2D sprite in the scene, tinted by a colour. Headless: the state only.

#include "Engine/Math.h"
#include "Engine/Renderer.h"

namespace Engine {

class SpriteRenderer : public Renderer {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

private:
    Color _color = Color::White();
};

}  // namespace Engine
