#pragma once

// Scene-view drawing helpers of the editor (the field-of-view cones of selected actors).

#include <memory>

#include "Engine/Math.h"
#include "Engine/Mesh.h"

namespace Core::Tools {

class GizmosTools {
public:
    // A wire sector of a circle around axis (default up), centred on direction: the two radii (unless the
    // angle is exactly 360) and an arc of 10-degree steps.
    static void DrawWireSemicircle(Engine::Vector3 origin, Engine::Vector3 direction, float radius,
                                   float angle);
    static void DrawWireSemicircle(Engine::Vector3 origin, Engine::Vector3 direction, float radius,
                                   float angle, Engine::Vector3 axis);
    // The same sector on the forward direction as a triangle fan around the origin.
    static std::shared_ptr<Engine::Mesh> SemicircleMesh(float radius, int angle, Engine::Vector3 axis);
};

}  // namespace Core::Tools
