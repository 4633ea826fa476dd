/*
 * Recursively forces a layout pass on a UI subtree, depth first.
 */
#include "Utils/LayoutUtils.h"

#include "Engine/Transform.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectTransform.h"

namespace Utils {

void LayoutUtils::RebuildLayout(Engine::Transform* transform) {
    // A dynamic_cast of nullptr gives nullptr, so the one test below covers a missing node too.
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform);
    if (rect == nullptr) return;
    for (std::size_t i = 0; i < rect->ChildCount(); ++i) RebuildLayout(rect->GetChild(i));
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

}  // namespace Utils
