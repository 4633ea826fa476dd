#include "Core/Gameplay/ObservationSystem/IViewPoint.h"

#include "Engine/Transform.h"

namespace Core::Gameplay::ObservationSystem {

Engine::Vector3 TransformViewPoint::Position() const {
    return _transform ? _transform->Position() : Engine::Vector3{};
}

Engine::Vector3 TransformViewPoint::Direction() const {
    return _transform ? _transform->Forward() : Engine::Vector3::Forward();
}

}  // namespace Core::Gameplay::ObservationSystem
