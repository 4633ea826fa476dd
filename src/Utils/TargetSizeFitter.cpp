/*
 * Computes the target's size axis by axis from this element's rectangle and writes it only on a
 * real change.
 */
#include "Utils/TargetSizeFitter.h"

#include <algorithm>

namespace Utils {

void TargetSizeFitter::Awake() {
    _rectTransform = dynamic_cast<Engine::RectTransform*>(GetTransform());
}

void TargetSizeFitter::UpdateSize() {
    Engine::RectTransform* fitted = target.Get();
    const Engine::RectTransform* own = _rectTransform.Get();
    if (fitted == nullptr || own == nullptr) return;
    const Engine::Rect ownRect = own->GetRect();
    const Engine::Rect targetRect = fitted->GetRect();
    const float width = horizontalFit ? std::max(ownRect.width, minWidth) : targetRect.width;
    const float height = verticalFit ? std::max(ownRect.height, minHeight) : targetRect.height;
    const Engine::Vector2 size{width, height};
    // The limit is on the squared length, so differences below about 0.00001 units are ignored and
    // repeated calls leave the target untouched.
    if ((fitted->SizeDelta() - size).SqrMagnitude() >= 1e-10f) fitted->SetSizeDelta(size);
}

}  // namespace Utils
