#pragma once

// A UI image: a graphic that shows a sprite over its rectangle, tinted by its colour, optionally filled
// only in part and drawn with a material of its own. Headless: the state and the mesh of Graphic.

#include <algorithm>
#include <memory>
#include <utility>

#include "Engine/Material.h"
#include "Engine/Sprite.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

class Image : public Graphic {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) {
        _sprite = std::move(sprite);
        SetVerticesDirty();
    }
    // The material set on the image, nullptr for the default UI material.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) {
        _material = std::move(material);
        SetVerticesDirty();
    }
    // The shown part of a filled image, clamped to [0, 1].
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) {
        _fillAmount = std::clamp(amount, 0.0f, 1.0f);
        SetVerticesDirty();
    }
    // Sizes the rectangle to the sprite's pixels at 100 pixels per unit (nothing without a sprite).
    void SetNativeSize();

private:
    std::shared_ptr<Sprite> _sprite;
    std::shared_ptr<Material> _material;
    float _fillAmount = 1.0f;
};

}  // namespace Engine
