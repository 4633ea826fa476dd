/*
 * Scales a 3D object to match its UI rectangle, on Awake and whenever UpdateTransformSize is
 * called.
 */
#include "Core/UI/3D/UIElement3D.h"

#include "Engine/GameObject.h"
#include "Engine/UI/RectTransform.h"

namespace Core::UI {

UIElement3D::UIElement3D() {
    // Null when the transform is not a RectTransform; while it stays null, UpdateTransformSize
    // does nothing.
    rectTransform = dynamic_cast<Engine::RectTransform*>(GetTransform());
}

void UIElement3D::Awake() {
    UIElement::Awake();
    UpdateTransformSize();
}

void UIElement3D::UpdateTransformSize() {
    if (!scaleWithSize) return;
    auto* rect = rectTransform.Get();
    auto* element = elementTransform.Get();
    if (rect == nullptr || element == nullptr) return;
    const auto r = rect->GetRect();
    const float w = r.width;
    const float h = r.height;
    // With the default sizes, a 200 by 50 rectangle gives the scale (200, 50, 200).
    element->SetLocalScale({w * defaultElementSize.x / defaultRectSize.x,
                            h * defaultElementSize.y / defaultRectSize.y,
                            w * defaultElementSize.z / defaultRectSize.x});
}

}  // namespace Core::UI
