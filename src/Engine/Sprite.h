#pragma once

// A region of a texture drawn as a 2D image: its rectangle and pivot in pixels and how many pixels make one
// world unit. Headless: the geometry only.

#include <memory>
#include <string>
#include <utility>

#include "Engine/Math.h"

namespace Engine {

class Texture;

class Sprite {
public:
    Sprite(std::string name, Rect rect, Vector2 pivot, float pixelsPerUnit = 100.0f,
           std::shared_ptr<Texture> texture = nullptr)
        : _name(std::move(name)),
          _rect(rect),
          _pivot(pivot),
          _pixelsPerUnit(pixelsPerUnit),
          _texture(std::move(texture)) {}

    const std::string& Name() const { return _name; }
    // The region in pixels.
    Rect GetRect() const { return _rect; }
    // The pivot in pixels from the region's lower left corner.
    Vector2 Pivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    // Half the size of the sprite in world units.
    Vector2 BoundsExtents() const {
        return {_rect.width / _pixelsPerUnit / 2.0f, _rect.height / _pixelsPerUnit / 2.0f};
    }
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }

private:
    std::string _name;
    Rect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit;
    std::shared_ptr<Texture> _texture;
};

}  // namespace Engine
