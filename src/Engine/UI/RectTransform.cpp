/*
 * Computes UI rectangles from anchors, pivot and size delta, and maps screen points into them.
 * GetRect asks the parent for its rectangle on every call, climbing as far as the RectTransform
 * chain reaches, so no size is cached. Changes to anchors or size delta go through ChangingSize,
 * which compares sizes across the subtree before and after and notifies the UI components of those
 * that differ. The screen tests convert the point to local space and work against the same
 * rectangle.
 */
#include "Engine/UI/RectTransform.h"

#include <stdexcept>
#include <utility>

#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/UIBehaviour.h"

namespace Engine {

Engine::Rect RectTransform::ParentRect() const {
    if (const auto* parent = dynamic_cast<const RectTransform*>(Parent())) return parent->GetRect();
    return {};
}

Engine::Rect RectTransform::GetRect() const {
    const Engine::Rect parent = ParentRect();
    // For a parent 800 wide, anchors 0 to 1 and a size delta of -20 give a width of 780; with
    // pivot 0.5 the rectangle starts at x = -390.
    const Vector2 size{parent.width * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x,
                       parent.height * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
    return {Vector2{-_pivot.x * size.x, -_pivot.y * size.y}, size};
}

Vector2 RectTransform::AnchoredPosition() const {
    const Engine::Rect parent = ParentRect();
    const Vector3 local = LocalPosition();
    // For a parent with x = -400 and width 800, anchors 0.25 to 0.75 and pivot 0.5 put the
    // reference at -400 + 800 * 0.5 = 0.
    const float refX = parent.x + parent.width * (_anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x);
    const float refY = parent.y + parent.height * (_anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y);
    return {local.x - refX, local.y - refY};
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    const Vector2 current = AnchoredPosition();
    const Vector3 local = LocalPosition();
    // Moving by the difference avoids working out the reference point again, and z is kept.
    SetLocalPosition({local.x + (value.x - current.x), local.y + (value.y - current.y), local.z});
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    if (axis != 0 && axis != 1)
        throw std::out_of_range("RectTransform: axis must be 0 (horizontal) or 1 (vertical)");
    const Engine::Rect parent = ParentRect();
    Vector2 delta = _sizeDelta;
    // For a width of 300 in a parent 800 wide with anchors 0.25 to 0.75, the anchored area is 400,
    // so the delta becomes -100.
    if (axis == 0)
        delta.x = size - parent.width * (_anchorMax.x - _anchorMin.x);
    else
        delta.y = size - parent.height * (_anchorMax.y - _anchorMin.y);
    SetSizeDelta(delta);
}

void RectTransform::CollectSizes(std::vector<std::pair<RectTransform*, Vector2>>& out) {
    out.emplace_back(this, GetRect().Size());
    // Descendants are recorded too, because stretched anchors make their size follow this one. A
    // child with another kind of transform ends the branch: rectangles below it see an empty
    // parent rectangle.
    for (std::size_t i = 0; i < ChildCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(GetChild(i))) child->CollectSizes(out);
}

// The old sizes must be taken before the change runs, as GetRect afterwards gives only the new
// ones. A hook that resizes something starts a nested pass of its own.
template <class F>
void RectTransform::ChangingSize(F&& change) {
    std::vector<std::pair<RectTransform*, Vector2>> before;
    CollectSizes(before);
    change();
    // Refs: a hook may destroy objects of the subtree.
    std::vector<std::pair<Ref<RectTransform>, Vector2>> watched;
    watched.reserve(before.size());
    for (auto& [rect, size] : before) watched.emplace_back(Ref<RectTransform>(rect), size);
    for (auto& [ref, size] : watched) {
        RectTransform* rect = ref.Get();
        // The size is read at this element's turn, so it includes what earlier hooks changed.
        if (!rect || rect->GetRect().Size() == size) continue;
        std::vector<Ref<UIBehaviour>> listeners;
        for (UIBehaviour* ui : rect->GetGameObject()->GetComponents<UIBehaviour>())
            listeners.emplace_back(ui);
        // Each listener is checked just before its call, since an earlier one may have destroyed
        // or disabled it.
        for (auto& listener : listeners) {
            UIBehaviour* ui = listener.Get();
            if (ui && ui->IsActiveAndEnabled()) ui->OnRectTransformDimensionsChange();
        }
    }
}

void RectTransform::SetAnchorMin(Vector2 value) {
    ChangingSize([&] { _anchorMin = value; });
}

void RectTransform::SetAnchorMax(Vector2 value) {
    ChangingSize([&] { _anchorMax = value; });
}

void RectTransform::SetSizeDelta(Vector2 value) {
    ChangingSize([&] { _sizeDelta = value; });
}

}  // namespace Engine

#include "Engine/Camera.h"

namespace Engine {

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const auto r = GetRect();
    return {TransformPoint({r.x, r.y, 0.0f}), TransformPoint({r.x, r.y + r.height, 0.0f}),
            TransformPoint({r.x + r.width, r.y + r.height, 0.0f}),
            TransformPoint({r.x + r.width, r.y, 0.0f})};
}

namespace {

Vector3 ScreenToWorld(Vector2 screenPoint, const Camera* camera) {
    if (camera == nullptr) return {screenPoint.x, screenPoint.y, 0.0f};
    const auto eye = camera->GetTransform()->Position();
    // With the camera at (100, 50), screen point (10, 20) becomes world point (110, 70).
    return {eye.x + screenPoint.x, eye.y + screenPoint.y, 0.0f};
}

}  // namespace

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& local) {
    if (rect == nullptr) return false;
    const auto point = rect->InverseTransformPoint(ScreenToWorld(screenPoint, camera));
    local = {point.x, point.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    if (rect == nullptr) return false;
    const auto local = rect->InverseTransformPoint(ScreenToWorld(screenPoint, camera));
    const auto r = rect->GetRect();
    // Points on the border count as inside. The test runs in local space, so the element's own
    // rotation and scale are accounted for.
    return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
}

}  // namespace Engine
