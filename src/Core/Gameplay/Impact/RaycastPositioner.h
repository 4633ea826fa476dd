#pragma once

#include <cstdint>
#include <optional>

#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Engine/Physics.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"

namespace Core::Gameplay::Impact {

// Drops a child object onto the surface that a ray from this object meets (below it by default): on the
// hit point lifted along the normal, turned to the surface, optionally scaled by the distance.
class RaycastPositioner : public Engine::Component {
public:
    // ---- authored ----
    Engine::Ref<Engine::Transform> _targetTransform;
    Engine::Vector3 _rayDirection{0.0f, -1.0f, 0.0f};  // in this object's space
    float _maxRayDistance = 100.0f;
    std::uint32_t _interactionLayers = Engine::Physics::AllLayers;
    bool _hitTriggers = false;
    bool _scaleByDistance = false;
    float _baseRayDistance = 3.731f;
    bool _alignObjectToSurface = true;
    float _surfaceNormalOffset = 0.01f;
    bool _setPositionOnEnable = true;
    bool _setPositionOnUpdate = false;
    bool _drawDebugRay = true;

    // The local scale that distance scaling starts from: the target's own at the first placement unless
    // set before.
    std::optional<Engine::Vector3> BaseScale() const { return _baseScale; }
    void SetBaseScale(Engine::Vector3 scale) { _baseScale = scale; }

    // Casts the ray and places the target; false (nothing changed) on a miss or without a target.
    bool PlaceTarget();

    // The editor check of the configuration, each fault logged as an error: a zero ray direction, a
    // missing target, a target that is this object or not under it, and a base distance that is not above
    // 0 while scaling by distance. True when there is none.
    bool Validate() const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::optional<Engine::Vector3> _baseScale;
};

}  // namespace Core::Gameplay::Impact
