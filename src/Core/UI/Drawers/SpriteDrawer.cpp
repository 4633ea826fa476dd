/*
 * Pushes one sprite or one material to a set of UI images and sprite renderers, skipping
 * references that no longer resolve. Both drawers can also switch the receivers' game objects on
 * or off, depending on whether there is something to show.
 */
#include "Core/UI/Drawers/SpriteDrawer.h"

#include "Engine/GameObject.h"
#include "Engine/UI/RectTransform.h"

namespace Core::UI::Drawers {

void SpriteReceivers::SetReceiversActive(bool present) const {
    for (const auto& image : images)
        if (auto* live = image.Get()) live->GetGameObject()->SetActive(present);
    for (const auto& renderer : spriteRenderers)
        if (auto* live = renderer.Get()) live->GetGameObject()->SetActive(present);
}

void SpriteDrawer::Draw(const std::shared_ptr<Engine::Sprite>& sprite) {
    for (const auto& entry : images) {
        auto* image = entry.Get();
        if (image == nullptr) continue;
        image->SetSprite(sprite);
        // Comes after SetSprite so that the size is taken from the new sprite.
        if (nativeSize) image->SetNativeSize();
        if (spritePivot && sprite) {
            // The extents are half the size in units, so 2 * extent * ppu is the size in pixels. A
            // pivot at x = 16 with extent 0.32 and ppu 100 gives 16 / 64 = 0.25 of the width.
            const auto pivot = sprite->Pivot();
            const auto extents = sprite->BoundsExtents();
            const float ppu = sprite->PixelsPerUnit();
            if (auto* rect = image->GetRectTransform())
                rect->SetPivot({pivot.x / (2.0f * extents.x * ppu), pivot.y / (2.0f * extents.y * ppu)});
        }
    }
    for (const auto& entry : spriteRenderers)
        if (auto* renderer = entry.Get()) renderer->SetSprite(sprite);
    if (DeactivateOnEmptySprite) SetReceiversActive(sprite != nullptr);
}

// Without the flag, clearing leaves the last sprite in place.
void SpriteDrawer::OnClear() {
    if (DeactivateOnEmptySprite) SetReceiversActive(false);
}

void UIMaterialDrawer::Draw(const std::shared_ptr<Engine::Material>& material) {
    for (const auto& entry : images) {
        auto* image = entry.Get();
        if (image == nullptr) continue;
        image->SetMaterial(material);
        if (nativeSize) image->SetNativeSize();
        // The old sprite is dropped only after the native size has been set, so it is still there
        // for the sizing.
        if (resetSprite) image->SetSprite(nullptr);
    }
    for (const auto& entry : spriteRenderers) {
        auto* renderer = entry.Get();
        if (renderer == nullptr) continue;
        renderer->SetSharedMaterial(material);
        if (resetSprite) renderer->SetSprite(nullptr);
    }
    if (DeactivateOnEmptySprite) SetReceiversActive(material != nullptr);
}

void UIMaterialDrawer::OnClear() {
    if (DeactivateOnEmptySprite) SetReceiversActive(false);
}

}  // namespace Core::UI::Drawers
