/*
 * Reads and writes a camera's pitch and yaw through its point-of-view aim, pitch on the vertical
 * axis and yaw on the horizontal one. The overload that takes a target reduces to the one that
 * takes angles, and reading and writing share one helper that throws when the camera has no aim.
 */
#include "Utils/VirtualCameraExtensions.h"

#include <stdexcept>

#include "Engine/Debug.h"

namespace Utils::Extensions {

namespace {

Engine::PovAim& PovOf(const Engine::VirtualCamera& camera) {
    Engine::PovAim* pov = camera.GetPovAim();
    if (pov == nullptr)
        throw std::invalid_argument("VirtualCameraExtensions: the virtual camera has no point-of-view aim");
    return *pov;
}

}  // namespace

void VirtualCameraExtensions::GetRotation(const Engine::VirtualCamera* camera, float& pitch, float& yaw) {
    if (camera == nullptr)
        throw std::invalid_argument("VirtualCameraExtensions GetRotation: virtual camera is null");
    // The aim is looked up before either output is written, so if this throws, the caller's pitch
    // and yaw are unchanged.
    const Engine::PovAim& pov = PovOf(*camera);
    pitch = pov.VerticalAxis.Value;
    yaw = pov.HorizontalAxis.Value;
}

void VirtualCameraExtensions::SetRotation(Engine::VirtualCamera* camera, float pitch, float yaw) {
    if (camera == nullptr) {
        Engine::Debug::LogError("VirtualCameraExtensions SetRotation: virtual camera is null");
        return;
    }
    Engine::PovAim& pov = PovOf(*camera);
    pov.VerticalAxis.Value = pitch;
    pov.HorizontalAxis.Value = yaw;
}

void VirtualCameraExtensions::SetRotation(Engine::VirtualCamera* camera, const Engine::Transform* target) {
    if (camera == nullptr) {
        Engine::Debug::LogError("VirtualCameraExtensions SetRotation: virtual camera is null");
        return;
    }
    if (target == nullptr) {
        Engine::Debug::LogError("Target is null");
        return;
    }
    const Engine::Vector3 euler = target->EulerAngles();
    // The z angle is dropped: Euler angles (10, 90, 5) give pitch 10 and yaw 90.
    SetRotation(camera, euler.x, euler.y);
}

}  // namespace Utils::Extensions
