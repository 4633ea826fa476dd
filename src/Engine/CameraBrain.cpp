/*
 * Copies the live virtual camera's position and rotation to this object's transform.
 */
#include "Engine/CameraBrain.h"

#include "Engine/Transform.h"
#include "Engine/VirtualCamera.h"

namespace Engine {

void CameraBrain::ManualUpdate() {
    auto* live = VirtualCamera::Live();
    // Stored before the null check, so without a live camera _active is cleared too.
    _active = live;
    if (!live) return;
    auto* transform = GetTransform();
    transform->SetPosition(live->StatePosition());
    transform->SetRotation(live->StateRotation());
}

}  // namespace Engine
