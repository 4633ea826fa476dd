#include "Engine/Gizmos.h"

namespace Engine {

namespace {

std::vector<GizmoLine>& Lines() {
    static std::vector<GizmoLine> lines;
    return lines;
}

}  // namespace

void Gizmos::DrawLine(Vector3 from, Vector3 to) {
    Lines().push_back({from, to});
}

const std::vector<GizmoLine>& Gizmos::DrawnLines() {
    return Lines();
}

void Gizmos::Clear() {
    Lines().clear();
}

}  // namespace Engine
