/*
 * Reduces each query to one physics ray cast and compares the outcome with the configured meaning
 * of a hit. The two-point form builds the ray, and all forms end in the overload taking a
 * distance.
 */
#include "Core/Gameplay/ObservationSystem/RaycastField.h"

#include <cmath>

namespace Core::Gameplay::ObservationSystem {

namespace {

Engine::Vector3 NormalizedOrZero(Engine::Vector3 v) {
    const float length = v.Magnitude();
    return length > 1e-5f ? v * (1.0f / length) : Engine::Vector3{};
}

}  // namespace

bool RaycastField::Raycast(Engine::Vector3 from, Engine::Vector3 to) {
    const bool toTarget = m_direction == Direction::ToTarget;
    const Engine::Vector3 origin = toTarget ? from : to;
    const Engine::Vector3 end = toTarget ? to : from;
    const Engine::Vector3 offset = end - origin;
    // A fixed m_distance replaces the real gap: with 10 set, points 3 apart are still tested over
    // 10.
    const float length = m_maxDistance ? m_distance : offset.Magnitude();
    return Raycast(Ray{origin, NormalizedOrZero(offset)}, length);
}

bool RaycastField::Raycast(const Ray& ray) {
    return Raycast(ray, m_maxDistance ? m_distance : std::numeric_limits<float>::infinity());
}

bool RaycastField::Raycast(const Ray& ray, float distance) {
    m_hit = {};
    const bool hit = Engine::Physics::Raycast(ray.origin, ray.direction, m_hit, distance, m_layers,
                                              Engine::QueryTriggerInteraction::Ignore);
    // With m_missingResult false, no hit gives false == false, hence true.
    return hit == m_missingResult;
}

}  // namespace Core::Gameplay::ObservationSystem
