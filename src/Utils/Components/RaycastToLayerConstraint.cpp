/*
 * Each late update runs either the hold or the ray: a running hold counts down and returns early,
 * otherwise the ray places the object and its result is compared with the previous one. A change
 * starts the hold before its event is raised, so a handler sees IsHolding() as true.
 */
#include "Utils/Components/RaycastToLayerConstraint.h"

#include "Engine/Time.h"

namespace Utils::Components {

void RaycastToLayerConstraint::Awake() {
    _transform = GetTransform();
    _defaultPosition = _transform->LocalPosition();
}

void RaycastToLayerConstraint::LateUpdate() {
    if (_leaveTimerActivated) {
        _leaveTimer -= Engine::Time::DeltaTime();
        Engine::Vector3 held = _transform->Position();
        // Only the height is pinned; x and z stay as they are this frame.
        held.y = _lastLeavePositionY;
        _transform->SetPosition(held);
        // The frame that ends the hold still pins the height, so even a leaveDelay of 0 holds for
        // one frame.
        if (_leaveTimer <= 0.0f) _leaveTimerActivated = false;
        return;
    }

    const float length = raycastDirection.Magnitude();
    const Engine::Vector3 direction = length > 0.00001f ? raycastDirection / length : Engine::Vector3::Zero();
    // A root object's parent space is the world.
    const Engine::Transform* parent = _transform->Parent();
    const Engine::Vector3 origin =
        (parent ? parent->Position() : Engine::Vector3::Zero()) + direction * raycastStartPosition;
    Engine::RaycastHit hit;
    const bool inLayer = Engine::Physics::Raycast(origin, direction, hit, maxDistance, layer);
    if (inLayer)
        _transform->SetPosition(hit.point + direction * raycastOffsetPosition);
    else
        _transform->SetLocalPosition(_defaultPosition);

    const bool entered = inLayer && !_lastInLayer;
    const bool exited = !inLayer && _lastInLayer;
    // This starts out false, so a first hit counts as an entry and a first miss raises nothing.
    _lastInLayer = inLayer;
    if (!entered && !exited) return;
    _leaveTimerActivated = true;
    _leaveTimer = leaveDelay;
    // Read after the move above, so an exit holds the default position's height.
    _lastLeavePositionY = _transform->Position().y;
    if (entered)
        onEnter.Invoke();
    else
        onExit.Invoke();
}

}  // namespace Utils::Components
