#pragma once

#include <memory>

#include "Core/Gameplay/ObservationSystem/IViewPoint.h"
#include "Core/Gameplay/ObservationSystem/RaycastField.h"
#include "Engine/Math.h"

namespace Core::Gameplay::ObservationSystem {

class IFieldOfView {
public:
    virtual ~IFieldOfView() = default;
    virtual IViewPoint* ViewPoint() const = 0;
    virtual bool IsVisible(Engine::Vector3 point) = 0;
    // The editor check against the scene object it is configured on.
    virtual void Validate(Engine::GameObject* /*validatedBy*/) const {}
};

// A horizontal sector of m_angle degrees around the view direction, m_distance metres deep, with a clear
// line from the eyes to the point. Both bounds are inclusive.
class FieldOfView final : public IFieldOfView {
public:
    FieldOfView();
    FieldOfView(std::shared_ptr<IViewPoint> viewPoint, float distance, float angle,
                std::shared_ptr<IRaycastField> raycast);

    IViewPoint* ViewPoint() const override { return m_viewPoint.get(); }
    bool IsVisible(Engine::Vector3 point) override;
    // A missing view point is logged; a set one checks itself.
    void Validate(Engine::GameObject* validatedBy) const override;

    float Distance() const { return m_distance; }
    float Angle() const { return m_angle; }
    // Keep the derived squared distance and half angle in step.
    void SetDistance(float distance);
    void SetAngle(float angle);

    std::shared_ptr<IViewPoint> m_viewPoint;
    std::shared_ptr<IRaycastField> m_raycast;

private:
    float m_distance = 0.0f;
    float m_sqDistance = 0.0f;
    float m_angle = 360.0f;
    float m_halfAngle = 180.0f;
};

}  // namespace Core::Gameplay::ObservationSystem
