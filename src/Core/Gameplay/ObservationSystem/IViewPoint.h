#pragma once

#include "Engine/Math.h"

namespace Engine {
class Transform;
}

namespace Core::Gameplay::ObservationSystem {

// Where an actor's eyes are and where they look. Read by the observation system.
class IViewPoint {
public:
    virtual ~IViewPoint() = default;
    virtual Engine::Vector3 Position() const = 0;
    virtual Engine::Vector3 Direction() const = 0;
};

// The eyes at a scene node: its world position and forward direction.
class TransformViewPoint final : public IViewPoint {
public:
    explicit TransformViewPoint(Engine::Transform* transform = nullptr) : _transform(transform) {}
    Engine::Vector3 Position() const override;
    Engine::Vector3 Direction() const override;
    void SetTransform(Engine::Transform* transform) { _transform = transform; }

private:
    Engine::Transform* _transform;
};

}  // namespace Core::Gameplay::ObservationSystem
