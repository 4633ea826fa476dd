#pragma once

#include "Engine/Camera.h"
#include "Engine/LODGroup.h"
#include "Engine/Transform.h"

namespace Utils::Extensions {

class LODGroupExtensions {
public:
    // The level the camera sees: the first whose transition height is at most the group's height on screen
    // relative to the screen, else the last level (-1 for a group without levels). std::invalid_argument
    // for a missing group or camera.
    static int GetVisibleLOD(const Engine::LODGroup* lodGroup, const Engine::Camera* camera);

private:
    static float GetRelativeHeight(const Engine::LODGroup& lodGroup, const Engine::Camera& camera);
    static float DistanceToRelativeHeight(const Engine::Camera& camera, float distance, float size);
    static int GetMaxLOD(const Engine::LODGroup& lodGroup);
    static float GetWorldSpaceSize(const Engine::LODGroup& lodGroup);
    static float GetWorldSpaceScale(const Engine::Transform& t);
};

}  // namespace Utils::Extensions
