/*
 * Moves a transform a short distance per step along a direction that is kept and bent from step to
 * step. DoMovementStep raises the speed by SmoothDamp, turns it into this step's distance and asks
 * FindDirection for a way that the ray test does not refuse. FindDirection either updates
 * m_movementDirection and leaves the move to its caller, or shifts the transform vertically itself
 * and returns false. The flight ends by its timer, whether or not the transform could move.
 */
#include "Core/Gameplay/States/Movement/FlyingForwardMovementStateHandler.h"

#include <algorithm>
#include <cmath>

#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ConfigurationChecks.h"
#include "Core/Gameplay/InteractionSystem/InteractEventArgs.h"
#include "Core/Gameplay/ObservationSystem/IViewPoint.h"

namespace Core::Gameplay::States::Movement {

namespace {

// A vector no longer than 1e-5 becomes zero, which avoids dividing by a length near zero.
Engine::Vector3 Normalized(Engine::Vector3 v) {
    const float length = v.Magnitude();
    return length > 1e-5f ? v / length : Engine::Vector3::Zero();
}

float AngleDegrees(Engine::Vector3 a, Engine::Vector3 b) {
    const float lengths = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
    if (lengths < 1e-15f) return 0.0f;
    // Rounding can push the quotient slightly past 1 for parallel vectors, and acos would then
    // return NaN; hence the clamp. The factor is 180 / pi.
    return std::acos(std::clamp(Engine::Vector3::Dot(a, b) / lengths, -1.0f, 1.0f)) * 57.29578f;
}

}  // namespace

// velocity carries over between calls and must be kept by the caller. From 0 towards 10 with
// velocity 0, smoothTime 1 and deltaTime 0.1, omega is 2, x is 0.2 and e about 0.819; temp is -2,
// so velocity becomes about 3.28 and the result 10 - 12 * 0.819, about 0.17.
float FlyingForwardMovementStateHandler::SmoothDamp(float current, float target, float& velocity,
                                                    float smoothTime, float deltaTime) {
    // The lower bound keeps omega finite when the authored time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float result = target + (change + temp) * e;
    // Passing the target ends the approach there.
    if ((target - current > 0.0f) == (result > target)) {
        // The condition covers both directions: rising it holds for a result above the target,
        // falling for one at or below it. Clearing the velocity keeps the next call from carrying
        // on past the target.
        result = target;
        velocity = 0.0f;
    }
    return result;
}

// Clearing speed and timer makes a flight restarted after a pause accelerate from rest and last
// the full time again.
void FlyingForwardMovementStateHandler::DoMovementStart() {
    m_speed = 0.0f;
    m_speedChange = 0.0f;
    m_flyingTimer = 0.0f;
    Engine::Transform* moved = m_movementTransform.Get();
    m_movementDirection = moved ? moved->Forward() : Engine::Vector3::Forward();
}

bool FlyingForwardMovementStateHandler::DoMovementStep(float deltaTime) {
    m_speed = SmoothDamp(m_speed, m_flyingSpeed, m_speedChange, m_flyingAccTime, deltaTime);
    const float distance = m_speed * deltaTime;
    // False from FindDirection means that it has already made the vertical move, or that no way
    // was free, so nothing is added here.
    if (Engine::Transform* moved = m_movementTransform.Get(); moved && FindDirection(*moved, distance))
        moved->SetPosition(moved->Position() + m_movementDirection * distance);
    // Counts blocked steps as well. With a flying time of 1 and steps of 0.033, 30 steps give 0.99
    // and the 31st ends the flight.
    m_flyingTimer += deltaTime;
    return m_flyingTimer < m_flyingTime;
}

bool FlyingForwardMovementStateHandler::Refused(Engine::Vector3 origin, Engine::Vector3 direction,
                                                float distance) const {
    // The ray reaches just as far as this step moves, so an obstacle counts once the step would
    // run into it.
    return m_raycast && m_raycast->Raycast(ObservationSystem::Ray{origin, Normalized(direction)}, distance);
}

std::shared_ptr<ObservationSystem::IRaycastField> FlyingForwardMovementStateHandler::DefaultRaycast() {
    auto raycast = std::make_shared<ObservationSystem::RaycastField>();
    raycast->m_missingResult = true;
    return raycast;
}

// The first direction that is not refused wins: turned up, unchanged, turned down, the look
// direction, then straight up and straight down.
bool FlyingForwardMovementStateHandler::FindDirection(Engine::Transform& moved, float distance) {
    ObservationSystem::IViewPoint* viewPoint = nullptr;
    if (_interactable)
        if (ActorSystem::IActor* actor = _interactable->Actor()) viewPoint = actor->ViewPoint();
    // The test starts at the actor's view point when it has one, although the transform being
    // moved may be elsewhere.
    const Engine::Vector3 origin = viewPoint ? viewPoint->Position() : moved.Position();
    const Engine::Vector3 look = viewPoint ? viewPoint->Direction() : moved.Forward();
    const Engine::Vector3 right = moved.Right();

    const Engine::Vector3 up = Engine::Quaternion::AngleAxis(m_upwardSpeed, -right) * m_movementDirection;
    // The limit is measured against the look direction, so the climb levels off. Starting along a
    // level look with 10 degrees per step and a limit of 45, the turns to 10, 20, 30 and 40 pass,
    // 50 does not, and the flight goes on at 40.
    if (AngleDegrees(up, look) <= m_maxUpwardAngle && !Refused(origin, up, distance)) {
        m_movementDirection = up;
        return true;
    }
    if (!Refused(origin, m_movementDirection, distance)) return true;
    const Engine::Vector3 down = Engine::Quaternion::AngleAxis(m_upwardSpeed, right) * m_movementDirection;
    if (!Refused(origin, down, distance)) {
        m_movementDirection = down;
        return true;
    }
    if (!Refused(origin, look, distance)) {
        m_movementDirection = look;
        return true;
    }
    if (!Refused(origin, Engine::Vector3::Up(), distance)) {
        // m_movementDirection stays as it was, so the next step tries the same headings again from
        // the new height.
        moved.SetPosition(moved.Position() + Engine::Vector3::Up() * distance);
        return false;
    }
    if (!Refused(origin, Engine::Vector3::Down(), distance))
        moved.SetPosition(moved.Position() + Engine::Vector3::Down() * distance);
    return false;
}

void FlyingForwardMovementStateHandler::ValidateFields(Engine::GameObject* validatedBy, bool isBaseTemplate) {
    if (isBaseTemplate) return;
    const std::string& record = RecordName();
    const std::pair<float, const char*> numbers[] = {{m_flyingTime, "m_flyingTime"},
                                                     {m_flyingSpeed, "m_flyingSpeed"},
                                                     {m_flyingAccTime, "m_flyingAccTime"},
                                                     {m_upwardSpeed, "m_upwardSpeed"},
                                                     {m_maxUpwardAngle, "m_maxUpwardAngle"}};
    for (const auto& [value, field] : numbers)
        ConfigurationChecks::ReportZero(value, record, field, validatedBy);
    ConfigurationChecks::ReportNull(m_raycast != nullptr, record, "m_raycast", validatedBy);
    ConfigurationChecks::ReportNull(m_movementTransform.Get() != nullptr, record, "m_movementTransform",
                                    validatedBy);
}

}  // namespace Core::Gameplay::States::Movement
