#pragma once

namespace Engine {
class Transform;
}  // namespace Engine

namespace Utils {

class LayoutUtils {
public:
    // Rebuilds the layout of a UI subtree now, children before their parent. A node that is not a UI
    // element (no RectTransform) is skipped with everything below it; nullptr does nothing.
    static void RebuildLayout(Engine::Transform* transform);
};

}  // namespace Utils
