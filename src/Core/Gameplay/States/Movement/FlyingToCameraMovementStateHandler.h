#pragma once

#include <functional>

#include "Core/Gameplay/States/Movement/BaseAsyncMovementStateHandler.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"

namespace Engine {
class RandomSource;
}

namespace Core::Gameplay::States::Movement {

// Flies at the player's camera along a quadratic curve through a random middle point, following the camera
// while it moves, and turns a transform along the flight.
class FlyingToCameraMovementStateHandler final : public BaseAsyncMovementStateHandler {
public:
    // Authored.
    float m_flyingTime = 0.0f;
    float m_maxBezierDistance = 2.0f;
    // The progress along the flight for the elapsed fraction of m_flyingTime; linear when unset.
    std::function<float(float)> m_movementCurve;
    Engine::Vector3 m_movementStartDirection = Engine::Vector3::Forward();
    float m_minAngle = -180.0f;
    float m_maxAngle = 180.0f;
    Engine::Ref<Engine::Transform> m_rotationTarget;
    Engine::Ref<Engine::Transform> m_movementTransform;

    // The camera flown at; the gameplay services' player camera when unset.
    Engine::Ref<Engine::Transform> cameraTransform;
    // The engine's shared source when unset.
    Engine::RandomSource* random = nullptr;

    Engine::Vector3 CurveMiddlePoint() const { return _curveMiddlePoint; }

protected:
    void DoMovementStart() override;
    bool DoMovementStep(float deltaTime) override;
    void DoMovementStop() override { _flyingTimer = 0.0f; }
    void ValidateFields(Engine::GameObject* validatedBy, bool isBaseTemplate) override;

private:
    Engine::Vector3 _movementStartPosition{};
    Engine::Vector3 _curveMiddlePoint{};
    Engine::Ref<Engine::Transform> _playerCameraTransform;
    float _flyingTimer = 0.0f;
};

}  // namespace Core::Gameplay::States::Movement
