/*
 * Answers where the eyes are and where they look, read afresh from the scene at each call. One
 * kind reads a scene node, the other passes the question on to its actor's view point. Both fall
 * back to fixed values when the reference is empty.
 */
#include "Core/Gameplay/ObservationSystem/IViewPoint.h"

#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ConfigurationChecks.h"

namespace Core::Gameplay::ObservationSystem {

Engine::Vector3 TransformViewPoint::Position() const {
    const Engine::Transform* transform = m_transform.Get();
    // The offset is added in either case, so without a node the result is the offset itself.
    return (transform ? transform->Position() : Engine::Vector3{}) + _offset;
}

Engine::Vector3 TransformViewPoint::Direction() const {
    const Engine::Transform* transform = m_transform.Get();
    return transform ? transform->Forward() : Engine::Vector3::Forward();
}

namespace {

// Null both for no actor and for an actor without eyes. The actor must not return the asking view
// point itself, or the calls would recur without end.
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

void TransformViewPoint::Validate(Engine::GameObject* validatedBy) const {
    ConfigurationChecks::ReportNull(m_transform.Get() != nullptr, "TransformViewPoint", "m_transform",
                                    validatedBy);
}

void ActorViewPoint::Validate(Engine::GameObject* validatedBy) const {
    ConfigurationChecks::ReportNull(_actor != nullptr, "ActorViewPoint", "_actor", validatedBy);
}

}  // namespace Core::Gameplay::ObservationSystem
