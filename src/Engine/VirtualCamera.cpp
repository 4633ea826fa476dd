/*
 * Keeps a process-wide list of enabled cameras whose last entry is the live one. Enabling puts a
 * camera at the back and disabling drops it, so when the live camera goes, the one enabled before
 * it takes over.
 */
#include "Engine/VirtualCamera.h"

#include <algorithm>

#include "Engine/Transform.h"

namespace Engine {

namespace {

// Active and enabled virtual cameras in the order they were enabled (the last one is live).
std::vector<VirtualCamera*>& EnabledCameras() {
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}

}  // namespace

Vector3 VirtualCamera::StatePosition() const {
    return GetTransform()->Position();
}

Quaternion VirtualCamera::StateRotation() const {
    // The aim replaces the object's rotation entirely: pitch first, then yaw, with no roll.
    if (_pov) return Quaternion::Euler(_pov->VerticalAxis.Value, _pov->HorizontalAxis.Value, 0.0f);
    return GetTransform()->Rotation();
}

VirtualCamera* VirtualCamera::Live() {
    const auto& cameras = EnabledCameras();
    return cameras.empty() ? nullptr : cameras.back();
}

void VirtualCamera::OnEnable() {
    auto& cameras = EnabledCameras();
    // Removing first keeps each camera in the list at most once.
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
    cameras.push_back(this);
}

void VirtualCamera::OnDisable() {
    auto& cameras = EnabledCameras();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

}  // namespace Engine
