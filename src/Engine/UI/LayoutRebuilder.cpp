/*
 * Lays out a RectTransform subtree in four walks, two for each axis. Calculate works up from the
 * leaves, so a parent can use inputs its children have already computed; Control works down, so a
 * child is arranged inside a parent that has already been sized. The horizontal walks finish
 * before the vertical ones start, which lets a height depend on a settled width.
 */
#include "Engine/UI/LayoutRebuilder.h"

#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

namespace {

// Returns Refs, because a layout call may destroy components collected here before their turn.
template <class I>
std::vector<Ref<Component>> ActiveOf(RectTransform& rect) {
    std::vector<Ref<Component>> found;
    if (!rect.GetGameObject()->ActiveInHierarchy()) return found;
    for (Component* c : rect.GetGameObject()->GetComponents<Component>())
        if (dynamic_cast<I*>(c) && c->IsActiveAndEnabled()) found.emplace_back(c);
    return found;
}

std::vector<Ref<RectTransform>> RectChildren(RectTransform& rect) {
    std::vector<Ref<RectTransform>> children;
    for (std::size_t i = 0; i < rect.ChildCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(rect.GetChild(i))) children.emplace_back(child);
    return children;
}

template <class F>
void Calculate(RectTransform& rect, const F& action) {
    // An inactive object ends the walk for its whole branch.
    if (!rect.GetGameObject()->ActiveInHierarchy()) return;
    for (auto& child : RectChildren(rect))
        if (auto* c = child.Get()) Calculate(*c, action);
    for (auto& ref : ActiveOf<ILayoutElement>(rect))
        if (auto* c = ref.Get()) action(*dynamic_cast<ILayoutElement*>(c));
}

template <class F>
void Control(RectTransform& rect, const F& action) {
    if (!rect.GetGameObject()->ActiveInHierarchy()) return;
    for (auto& ref : ActiveOf<ILayoutController>(rect))
        if (auto* c = ref.Get()) action(*dynamic_cast<ILayoutController*>(c));
    for (auto& child : RectChildren(rect))
        if (auto* c = child.Get()) Control(*c, action);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (!layoutRoot) return;
    Ref<RectTransform> root(layoutRoot);
    Calculate(*layoutRoot, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    // A layout call may have destroyed the root; the Ref shows that, the raw pointer does not.
    if (!root) return;
    Control(*layoutRoot, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    if (!root) return;
    Calculate(*layoutRoot, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    if (!root) return;
    Control(*layoutRoot, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

}  // namespace Engine
