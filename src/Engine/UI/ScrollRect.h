#pragma once

// A scroll view: a content rectangle that moves inside a viewport. Headless: the state only; the content
// moves when its anchored position is set.

#include "Engine/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIBehaviour.h"

namespace Engine {

class ScrollRect : public UIBehaviour {
public:
    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    RectTransform* Viewport() const { return _viewport.Get(); }
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }

    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    // 0 is the bottom of the content, 1 its top.
    float VerticalNormalizedPosition() const { return _verticalNormalizedPosition; }
    void SetVerticalNormalizedPosition(float value) { _verticalNormalizedPosition = value; }
    // 0 is the left end of the content, 1 its right end.
    float HorizontalNormalizedPosition() const { return _horizontalNormalizedPosition; }
    void SetHorizontalNormalizedPosition(float value) { _horizontalNormalizedPosition = value; }

private:
    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    float _verticalNormalizedPosition = 1.0f;
    float _horizontalNormalizedPosition = 0.0f;
};

}  // namespace Engine
