#pragma once

// Pitch and yaw of a virtual camera's point-of-view aim (its vertical and horizontal axis values).

#include "Engine/Transform.h"
#include "Engine/VirtualCamera.h"

namespace Utils::Extensions {

class VirtualCameraExtensions {
public:
    // std::invalid_argument for a missing camera or one without a point-of-view aim.
    static void GetRotation(const Engine::VirtualCamera* camera, float& pitch, float& yaw);
    // A missing camera is logged as an error and nothing changes; std::invalid_argument for a camera
    // without a point-of-view aim.
    static void SetRotation(Engine::VirtualCamera* camera, float pitch, float yaw);
    // The target's world Euler angles x (pitch) and y (yaw); a missing target logs "Target is null".
    static void SetRotation(Engine::VirtualCamera* camera, const Engine::Transform* target);
};

}  // namespace Utils::Extensions
