#pragma once

// A renderer of a 2D sprite in the scene, tinted by a colour. Headless: the state only.

#include <memory>
#include <utility>

#include "Engine/Math.h"
#include "Engine/Renderer.h"
#include "Engine/Sprite.h"

namespace Engine {

class SpriteRenderer : public Renderer {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }

private:
    Color _color = Color::White();
    std::shared_ptr<Sprite> _sprite;
};

}  // namespace Engine
