/*
 * Sizes an image to its sprite; the anchors are first collapsed to one point, so the size delta
 * becomes the full size.
 */
#include "Engine/UI/Image.h"

#include "Engine/UI/RectTransform.h"

namespace Engine {

void Image::SetNativeSize() {
    auto* rect = GetRectTransform();
    if (!_sprite || rect == nullptr) return;
    const float scale = 100.0f / _sprite->PixelsPerUnit();
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta({_sprite->GetRect().width * scale, _sprite->GetRect().height * scale});
}

}  // namespace Engine
