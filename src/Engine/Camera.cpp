#include "Engine/Camera.h"

#include "Engine/Transform.h"

namespace Engine {

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const auto eye = GetTransform()->Position();
    return {world.x - eye.x, world.y - eye.y, world.z - eye.z};
}

}  // namespace Engine
