#pragma once

#include <memory>

#include "Core/Gameplay/ObservationSystem/RaycastField.h"
#include "Core/Gameplay/States/Movement/BaseAsyncMovementStateHandler.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"

namespace Core::Gameplay::States::Movement {

// Flies forward for a while, speeding up smoothly, turning up, along, down or towards where the actor looks
// to get round what the ray test refuses, or rising or sinking straight when every direction is refused.
class FlyingForwardMovementStateHandler final : public BaseAsyncMovementStateHandler {
public:
    // Authored.
    float m_flyingTime = 0.0f;
    float m_flyingSpeed = 0.0f;
    float m_flyingAccTime = 0.0f;
    float m_upwardSpeed = 0.0f;  // degrees per step
    float m_maxUpwardAngle = 45.0f;
    // Its answer true refuses the direction. The default answers true for a hit on any collider (trigger
    // volumes aside), so that an open sky lets the flight through. Without one every direction is free.
    std::shared_ptr<ObservationSystem::IRaycastField> m_raycast = DefaultRaycast();
    Engine::Ref<Engine::Transform> m_movementTransform;

    // The critically damped smoothing towards target (the smooth-damp of Game Programming Gems 4), without a
    // maximum speed; velocity is its rate of change.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

    static std::shared_ptr<ObservationSystem::IRaycastField> DefaultRaycast();

    float Speed() const { return m_speed; }
    Engine::Vector3 MovementDirection() const { return m_movementDirection; }

protected:
    void DoMovementStart() override;
    bool DoMovementStep(float deltaTime) override;
    void DoMovementStop() override {}
    void ValidateFields(Engine::GameObject* validatedBy, bool isBaseTemplate) override;

private:
    bool FindDirection(Engine::Transform& moved, float distance);
    bool Refused(Engine::Vector3 origin, Engine::Vector3 direction, float distance) const;

    float m_speed = 0.0f;
    float m_speedChange = 0.0f;
    float m_flyingTimer = 0.0f;
    Engine::Vector3 m_movementDirection{};
};

}  // namespace Core::Gameplay::States::Movement
