#pragma once

// The UI layout pass. Components that size themselves implement ILayoutElement; components that size and
// place their object or its children (layout groups, fitters) implement ILayoutController.

namespace Engine {

class RectTransform;

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

class LayoutRebuilder {
public:
    // Runs the layout of the subtree of `layoutRoot` now, over its active and enabled components and the
    // RectTransform children: horizontal inputs (children before parents), horizontal control (parents
    // before children), then the same vertically. nullptr: nothing.
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
};

}  // namespace Engine
