#pragma once

// Line-of-sight tests against the physics scene, used by fields of view and by flying movement.

#include <cstdint>
#include <limits>

#include "Engine/Math.h"
#include "Engine/Physics.h"

namespace Core::Gameplay::ObservationSystem {

// An origin and a unit direction.
struct Ray {
    Engine::Vector3 origin{};
    Engine::Vector3 direction{};
};

class IRaycastField {
public:
    virtual ~IRaycastField() = default;
    virtual bool Raycast(Engine::Vector3 from, Engine::Vector3 to) = 0;
    virtual bool Raycast(const Ray& ray) = 0;
    virtual bool Raycast(const Ray& ray, float distance) = 0;
};

// One ray cast over the colliders on m_layers, trigger volumes ignored. The result is whether the ray hit
// anything equals m_missingResult: by default true means the line is clear.
class RaycastField final : public IRaycastField {
public:
    enum class Direction : std::int32_t { ToTarget = 0, FromTarget = 1 };

    bool Raycast(Engine::Vector3 from, Engine::Vector3 to) override;
    bool Raycast(const Ray& ray) override;
    bool Raycast(const Ray& ray, float distance) override;

    // Authored.
    std::uint32_t m_layers = Engine::Physics::AllLayers;
    bool m_missingResult = false;
    Direction m_direction = Direction::ToTarget;
    bool m_maxDistance = false;
    float m_distance = 0.0f;
    // The last hit, kept for drawing.
    Engine::RaycastHit m_hit{};
};

// A fixed answer, for places without a physics scene.
class MockRaycastField final : public IRaycastField {
public:
    explicit MockRaycastField(bool result = false) : _result(result) {}
    bool Raycast(Engine::Vector3, Engine::Vector3) override { return _result; }
    bool Raycast(const Ray&) override { return _result; }
    bool Raycast(const Ray&, float) override { return _result; }

    bool _result;
};

}  // namespace Core::Gameplay::ObservationSystem
