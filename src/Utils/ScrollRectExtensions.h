#pragma once

#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"

namespace Utils::Extensions {

class ScrollRectExtensions {
public:
    // Moves the scroll view's content so that the target sits where the content's pivot was, on the chosen
    // axes (in the scroll view's local space), with the layout rebuilt before and after.
    // std::invalid_argument for a missing scroll view, content or target.
    static void SnapTo(Engine::ScrollRect* scroll, Engine::RectTransform* target, bool useX = true,
                       bool useY = false);
};

}  // namespace Utils::Extensions
