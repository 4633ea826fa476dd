/*
 * Scrolls to a target by setting the content's anchored position to the offset from target to
 * content, both measured in the view's local space.
 */
#include "Utils/ScrollRectExtensions.h"

#include <stdexcept>

#include "Engine/Transform.h"
#include "Utils/LayoutUtils.h"

namespace Utils::Extensions {

void ScrollRectExtensions::SnapTo(Engine::ScrollRect* scroll, Engine::RectTransform* target, bool useX,
                                  bool useY) {
    if (scroll == nullptr || target == nullptr)
        throw std::invalid_argument("ScrollRectExtensions SnapTo needs a scroll view and a target");
    Engine::RectTransform* content = scroll->Content();
    if (content == nullptr)
        throw std::invalid_argument("ScrollRectExtensions SnapTo: the scroll view has no content");

    Engine::Transform* view = scroll->GetTransform();
    // Positions are read only after this rebuild, since a pending layout change could still move
    // the target.
    LayoutUtils::RebuildLayout(view);
    const Engine::Vector3 contentLocal = view->InverseTransformPoint(content->Position());
    const Engine::Vector3 targetLocal = view->InverseTransformPoint(target->Position());
    const Engine::Vector2 anchored = content->AnchoredPosition();
    // Content at y 100 and target at y -300 give an anchored y of 400; an axis not chosen keeps
    // its value.
    content->SetAnchoredPosition({useX ? contentLocal.x - targetLocal.x : anchored.x,
                                  useY ? contentLocal.y - targetLocal.y : anchored.y});
    LayoutUtils::RebuildLayout(view);
}

}  // namespace Utils::Extensions
