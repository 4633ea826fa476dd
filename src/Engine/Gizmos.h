#pragma once

// Editor scene-view drawing. The headless engine keeps the lines and spheres drawn since the last Clear so
// that tools and tests can read them. Main thread.

#include <vector>

#include "Engine/Math.h"

namespace Engine {

struct GizmoLine {
    Vector3 from;
    Vector3 to;
};

struct GizmoSphere {
    Vector3 centre;
    float radius = 0.0f;
    Color color;
};

class Gizmos {
public:
    static void DrawLine(Vector3 from, Vector3 to);
    static const std::vector<GizmoLine>& DrawnLines();
    static void DrawSphere(Vector3 centre, float radius, Color color);
    static const std::vector<GizmoSphere>& DrawnSpheres();
    static void Clear();
};

}  // namespace Engine
