/*
 * Collects drawn lines and spheres in two process-wide lists that grow until Clear empties both.
 */
#include "Engine/Gizmos.h"

namespace Engine {

namespace {

std::vector<GizmoLine>& Lines() {
    static std::vector<GizmoLine> lines;
    return lines;
}

std::vector<GizmoSphere>& Spheres() {
    static std::vector<GizmoSphere> spheres;
    return spheres;
}

}  // namespace

void Gizmos::DrawLine(Vector3 from, Vector3 to) {
    Lines().push_back({from, to});
}

// Returns the live list, not a snapshot: later draws show up in it and may invalidate iterators
// into it.
const std::vector<GizmoLine>& Gizmos::DrawnLines() {
    return Lines();
}

void Gizmos::DrawSphere(Vector3 centre, float radius, Color color) {
    Spheres().push_back({centre, radius, color});
}

const std::vector<GizmoSphere>& Gizmos::DrawnSpheres() {
    return Spheres();
}

void Gizmos::Clear() {
    Lines().clear();
    Spheres().clear();
}

}  // namespace Engine
