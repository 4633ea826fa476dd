#include "Core/Gameplay/ObservationSystem/IViewPoint.h"

namespace Core::Gameplay::ObservationSystem {

Engine::Vector3 TransformViewPoint::Position() const {
    const Engine::Transform* transform = m_transform.Get();
    return (transform ? transform->Position() : Engine::Vector3{}) + _offset;
}

Engine::Vector3 TransformViewPoint::Direction() const {
    const Engine::Transform* transform = m_transform.Get();
    return transform ? transform->Forward() : Engine::Vector3::Forward();
}

}  // namespace Core::Gameplay::ObservationSystem
