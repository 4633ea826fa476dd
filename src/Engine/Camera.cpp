/*
 * Converts between world and screen by the camera's position alone; rotation, field of view and
 * orthographic size play no part.
 */
#include "Engine/Camera.h"

#include "Engine/Screen.h"
#include "Engine/Transform.h"

namespace Engine {

float Camera::PixelHeight() const {
    return Screen::Height();
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const auto eye = GetTransform()->Position();
    return {world.x - eye.x, world.y - eye.y, world.z - eye.z};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const auto eye = GetTransform()->Position();
    return {{eye.x + screen.x, eye.y + screen.y, eye.z}, {0.0f, 0.0f, 1.0f}};
}

}  // namespace Engine
