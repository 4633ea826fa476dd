#pragma once

// The transform of a UI element: a rectangle placed relative to the parent's rectangle by anchors (points
// of the parent's rectangle, as fractions), a pivot (the point of its own rectangle that the position
// refers to) and a size difference to the anchored area. A GameObject is made with it as
// GameObject::Create<RectTransform>(name, parent). Headless: the state and the geometry only.
//
// GetRect(): the own rectangle in local space, relative to the pivot:
//   size = parent size * (anchorMax - anchorMin) + sizeDelta, position = -pivot * size.
// AnchoredPosition(): the pivot's position relative to the anchor reference point, the point of the
//   parent's rectangle at anchorMin + (anchorMax - anchorMin) * pivot. The parent's rectangle is that of
//   a parent RectTransform, else an empty one at the parent's origin.

#include <array>
#include <utility>
#include <vector>

#include "Engine/Math.h"
#include "Engine/Transform.h"

namespace Engine {

class RectTransform : public Transform {
public:
    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 value);
    Vector2 Pivot() const { return _pivot; }
    // Keeps the rectangle's size; the local position stays, so the rectangle moves around it.
    void SetPivot(Vector2 value) { _pivot = value; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 value);

    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);

    Engine::Rect GetRect() const;

    // Width and height along the anchors' axes: sets the size delta so that GetRect() has that size.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The parent's rectangle, or an empty one when the parent is not a RectTransform (or there is none).
    Engine::Rect ParentRect() const;
    // The rectangle's corners in world space: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetWorldCorners() const;

private:
    // Runs `change`, then tells the UI components of every rectangle in this subtree whose size changed.
    template <class F>
    void ChangingSize(F&& change);
    void CollectSizes(std::vector<std::pair<RectTransform*, Vector2>>& out);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
};

class Camera;

struct RectTransformUtility {
    // Whether the screen point lies inside the rectangle, seen through camera (nullptr: a canvas drawn over
    // the screen, whose world plane is the screen). Headless cameras look straight at the canvas without
    // scaling: a screen point is the world point at the camera's position plus that point.
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
    // The screen point in the rectangle's local plane, seen the same way; false (local untouched) without
    // a rectangle.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& local);
};

}  // namespace Engine
