#include "Core/Gameplay/ObservationSystem/IViewPoint.h"

#include "Core/Gameplay/ActorSystem/IActor.h"

namespace Core::Gameplay::ObservationSystem {

Engine::Vector3 TransformViewPoint::Position() const {
    const Engine::Transform* transform = m_transform.Get();
    return (transform ? transform->Position() : Engine::Vector3{}) + _offset;
}

Engine::Vector3 TransformViewPoint::Direction() const {
    const Engine::Transform* transform = m_transform.Get();
    return transform ? transform->Forward() : Engine::Vector3::Forward();
}

namespace {

const IViewPoint* EyesOf(ActorSystem::IActor* actor) {
    return actor ? actor->ViewPoint() : nullptr;
}

}  // namespace

Engine::Vector3 ActorViewPoint::Position() const {
    const IViewPoint* eyes = EyesOf(_actor);
    return eyes ? eyes->Position() : Engine::Vector3{};
}

Engine::Vector3 ActorViewPoint::Direction() const {
    const IViewPoint* eyes = EyesOf(_actor);
    return eyes ? eyes->Direction() : Engine::Vector3::Forward();
}

}  // namespace Core::Gameplay::ObservationSystem
