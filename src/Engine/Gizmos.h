#pragma once

// Editor scene-view drawing. The headless engine keeps the lines drawn since the last Clear so that tools
// and tests can read them. Main thread.

#include <vector>

#include "Engine/Math.h"

namespace Engine {

struct GizmoLine {
    Vector3 from;
    Vector3 to;
};

class Gizmos {
public:
    static void DrawLine(Vector3 from, Vector3 to);
    static const std::vector<GizmoLine>& DrawnLines();
    static void Clear();
};

}  // namespace Engine
