#pragma once

// Keeps an object on the first surface that a ray from its parent meets, after every frame's updates.
// Reaching a surface (entry) or losing it (exit) raises onEnter or onExit and then holds the object's
// height for leaveDelay seconds of game time, during which no ray is cast.

#include <cstdint>

#include "Engine/ActionEvent.h"
#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Engine/Physics.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"

namespace Utils::Components {

class RaycastToLayerConstraint : public Engine::Component {
public:
    struct Settings {
        std::uint32_t layer = Engine::Physics::AllLayers;  // layers the ray hits
        Engine::Vector3 raycastDirection = Engine::Vector3::Down();
        float raycastStartPosition = 0.0f;   // along the direction from the parent's position
        float raycastOffsetPosition = 0.0f;  // along the direction from the hit point
        float maxDistance = 10.0f;
        float leaveDelay = 0.0f;
    };

    void SetSettings(const Settings& settings) {
        layer = settings.layer;
        raycastDirection = settings.raycastDirection;
        raycastStartPosition = settings.raycastStartPosition;
        raycastOffsetPosition = settings.raycastOffsetPosition;
        maxDistance = settings.maxDistance;
        leaveDelay = settings.leaveDelay;
    }

    Engine::ActionEvent<>& OnEnter() { return onEnter; }
    Engine::ActionEvent<>& OnExit() { return onExit; }

    bool IsHolding() const { return _leaveTimerActivated; }

protected:
    // Takes the transform and the local position to return to without a surface.
    void Awake() override;
    void LateUpdate() override;

private:
    std::uint32_t layer = Engine::Physics::AllLayers;
    Engine::Vector3 raycastDirection = Engine::Vector3::Down();
    float raycastStartPosition = 0.0f;
    float raycastOffsetPosition = 0.0f;
    float maxDistance = 10.0f;
    float leaveDelay = 0.0f;
    Engine::ActionEvent<> onEnter;
    Engine::ActionEvent<> onExit;

    Engine::Transform* _transform = nullptr;
    bool _lastInLayer = false;
    bool _leaveTimerActivated = false;
    float _leaveTimer = 0.0f;
    float _lastLeavePositionY = 0.0f;
    Engine::Vector3 _defaultPosition{};
};

}  // namespace Utils::Components
