#pragma once

#include <memory>
#include <vector>

#include "Core/UI/Drawers/UIDrawer.h"
#include "Engine/Material.h"
#include "Engine/Ref.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/UI/Image.h"

namespace Core::UI::Drawers {

// Receivers shared by the sprite and the material drawers: images on the canvas, renderers in the scene.
struct SpriteReceivers {
    bool DeactivateOnEmptySprite = false;
    std::vector<Engine::Ref<Engine::Image>> images;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> spriteRenderers;
    bool nativeSize = false;

    // Activates the receivers' objects when present is set, else deactivates them.
    void SetReceiversActive(bool present) const;
};

// Shows a sprite in every receiver.
class SpriteDrawer : public UIDrawer<Engine::Sprite>, public SpriteReceivers {
public:
    // Moves each image's pivot to the sprite's own pivot.
    bool spritePivot = false;

protected:
    void Draw(const std::shared_ptr<Engine::Sprite>& sprite) override;
    void OnClear() override;
};

// Shows a material in every receiver.
class UIMaterialDrawer : public UIDrawer<Engine::Material>, public SpriteReceivers {
public:
    // Removes the receiver's sprite when the material is set.
    bool resetSprite = true;

protected:
    void Draw(const std::shared_ptr<Engine::Material>& material) override;
    void OnClear() override;
};

}  // namespace Core::UI::Drawers
