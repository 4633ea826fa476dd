#pragma once

#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"

namespace Core::Gameplay::ActorSystem {
class IActor;
}
namespace Engine {
class GameObject;
}

namespace Core::Gameplay::ObservationSystem {

// Where an actor's eyes are and where they look, in world space. Read by the observation system.
class IViewPoint {
public:
    virtual ~IViewPoint() = default;
    virtual Engine::Vector3 Position() const = 0;
    virtual Engine::Vector3 Direction() const = 0;
    // The editor check against the scene object it is configured on: a missing reference is logged.
    virtual void Validate(Engine::GameObject* /*validatedBy*/) const {}
};

// The eyes at a scene node: its world position plus _offset along the world axes (the offset does not turn
// with the node), looking along the node's forward axis. Without a node: the origin, looking forward.
class TransformViewPoint final : public IViewPoint {
public:
    explicit TransformViewPoint(Engine::Transform* transform = nullptr, Engine::Vector3 offset = {})
        : m_transform(transform), _offset(offset) {}
    Engine::Vector3 Position() const override;
    Engine::Vector3 Direction() const override;
    void Validate(Engine::GameObject* validatedBy) const override;

    // Authored.
    Engine::Ref<Engine::Transform> m_transform;
    Engine::Vector3 _offset{};
};

// The eyes of an actor (its own view point). Without an actor, or one without eyes: the origin, looking
// forward.
class ActorViewPoint final : public IViewPoint {
public:
    explicit ActorViewPoint(ActorSystem::IActor* actor = nullptr) : _actor(actor) {}
    Engine::Vector3 Position() const override;
    Engine::Vector3 Direction() const override;
    void Validate(Engine::GameObject* validatedBy) const override;

    // Authored; the actor outlives the components of its object that look through it.
    ActorSystem::IActor* _actor = nullptr;
};

}  // namespace Core::Gameplay::ObservationSystem
