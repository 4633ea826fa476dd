#pragma once

// Layer tests on a camera's culling mask. The bit of layer L is bit (L mod 32); a layer name the layer
// table does not hold is layer -1, so it tests bit 31. A missing camera uses no layer and has no mask.

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Camera.h"

namespace Utils::Extensions {

class CameraExtensions {
public:
    static bool IsLayerUsed(const Engine::Camera* camera, int layer);
    static bool IsLayerUsed(const Engine::Camera* camera, std::string_view layer);
    // True when the culling mask is exactly the mask of the listed layers (empty list: mask 0).
    static bool IsMask(const Engine::Camera* camera, const std::vector<int>& layers);
    static bool IsMask(const Engine::Camera* camera, const std::vector<std::string>& layers);
};

}  // namespace Utils::Extensions
