/*
 * Tests whether a point can be seen from a view point: within distance, within the horizontal
 * angle and with a free ray. The tests run in that order, so the ray is cast only for points that
 * passed the other two.
 */
#include "Core/Gameplay/ObservationSystem/FieldOfView.h"

#include <algorithm>
#include <cmath>

#include "Core/Gameplay/ConfigurationChecks.h"

namespace Core::Gameplay::ObservationSystem {

FieldOfView::FieldOfView()
    : m_viewPoint(std::make_shared<ActorViewPoint>()), m_raycast(std::make_shared<RaycastField>()) {}

FieldOfView::FieldOfView(std::shared_ptr<IViewPoint> viewPoint, float distance, float angle,
                         std::shared_ptr<IRaycastField> raycast)
    : m_viewPoint(std::move(viewPoint)), m_raycast(std::move(raycast)) {
    SetDistance(distance);
    SetAngle(angle);
}

void FieldOfView::SetDistance(float distance) {
    m_distance = distance;
    // Kept in step with m_distance so that IsVisible can compare squared lengths without a root.
    m_sqDistance = distance * distance;
}

void FieldOfView::SetAngle(float angle) {
    m_angle = angle;
    // The angle is the full width of the view: 90 allows 45 degrees to either side.
    m_halfAngle = angle * 0.5f;
}

bool FieldOfView::IsVisible(Engine::Vector3 point) {
    const Engine::Vector3 from = m_viewPoint->Position();
    if ((point - from).SqrMagnitude() > m_sqDistance) return false;

    // Horizontal only: a height difference never narrows the view.
    Engine::Vector3 offset = point - from;
    Engine::Vector3 direction = m_viewPoint->Direction();
    offset.y = 0.0f;
    direction.y = 0.0f;
    // Single precision, so that a point exactly on the edge (such as 45 degrees) measures exactly.
    const float root = std::sqrt(offset.SqrMagnitude() * direction.SqrMagnitude());
    // A point straight above or below, or a vertical view direction, has no horizontal angle; it
    // stays 0 and counts as straight ahead.
    float angle = 0.0f;
    if (root >= 1e-15f) {
        // Rounding can push the quotient just past 1, where acos gives NaN and the angle
        // comparison below would never reject.
        const float cosine = std::clamp(Engine::Vector3::Dot(offset, direction) / root, -1.0f, 1.0f);
        angle = std::acos(cosine) * 57.29578f;
    }
    if (angle > m_halfAngle) return false;
    return m_raycast->Raycast(from, point);
}

void FieldOfView::Validate(Engine::GameObject* validatedBy) const {
    if (ConfigurationChecks::ReportNull(m_viewPoint != nullptr, "FieldOfView", "ViewPoint", validatedBy))
        m_viewPoint->Validate(validatedBy);
}

}  // namespace Core::Gameplay::ObservationSystem
