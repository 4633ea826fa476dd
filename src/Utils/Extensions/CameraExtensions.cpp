/*
 * Answers layer questions by comparing layer bits with a camera's culling mask; the name overloads
 * look up layer numbers and hand over to the number overloads.
 */
#include "Utils/Extensions/CameraExtensions.h"

#include <cstdint>

#include "Engine/LayerMask.h"

namespace Utils::Extensions {

namespace {

std::uint32_t BitOf(int layer) {
    // The cast and the & 31 keep the shift within 0 to 31, since a negative or larger one is
    // undefined: layer 33 gives bit 1.
    return 1u << (static_cast<unsigned>(layer) & 31u);
}

}  // namespace

bool CameraExtensions::IsLayerUsed(const Engine::Camera* camera, int layer) {
    return camera != nullptr && (camera->CullingMask() & BitOf(layer)) != 0;
}

bool CameraExtensions::IsLayerUsed(const Engine::Camera* camera, std::string_view layer) {
    return IsLayerUsed(camera, Engine::LayerMask::NameToLayer(layer));
}

bool CameraExtensions::IsMask(const Engine::Camera* camera, const std::vector<int>& layers) {
    if (camera == nullptr) return false;
    std::uint32_t mask = 0;
    // OR makes the order of the list and repeated layers irrelevant.
    for (int layer : layers) mask |= BitOf(layer);
    return mask == camera->CullingMask();
}

bool CameraExtensions::IsMask(const Engine::Camera* camera, const std::vector<std::string>& layers) {
    std::vector<int> numbers;
    numbers.reserve(layers.size());
    for (const auto& name : layers) numbers.push_back(Engine::LayerMask::NameToLayer(name));
    return IsMask(camera, numbers);
}

}  // namespace Utils::Extensions
