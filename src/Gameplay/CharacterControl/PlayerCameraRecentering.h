#pragma once

// Switches the follow camera's automatic recentering: while the avatar walks, the camera swings back
// behind it, the faster the walk the sooner. Part of the third-person controller's settings.

#include "Engine/Component.h"
#include "Engine/VirtualCamera.h"

namespace Gameplay::CharacterControl {

class PlayerCameraRecentering {
public:
    float _horizontalWaitTime = 0.0f;
    float _horizontalRecenteringTime = 4.0f;
    float _verticalWaitTime = 0.0f;
    float _verticalRecenteringTime = 4.0f;

    // Takes the camera's aim (none: the calls below do nothing).
    void Initialize(Engine::VirtualCamera* virtualCamera) {
        _aim = virtualCamera ? virtualCamera->GetPovAim() : nullptr;
    }
    // Each axis on or off; an axis that is on waits its wait time and recenters over (maxSpeed / speed)
    // times its recentering time.
    void EnableRecentering(float speed, float maxSpeed, bool horizontal, bool vertical) {
        if (!_aim) return;
        const float factor = speed != 0.0f ? maxSpeed / speed : 0.0f;
        Set(_aim->HorizontalRecentering, horizontal, _horizontalWaitTime,
            _horizontalRecenteringTime * factor);
        Set(_aim->VerticalRecentering, vertical, _verticalWaitTime, _verticalRecenteringTime * factor);
    }
    void DisableRecentering() {
        if (!_aim) return;
        _aim->HorizontalRecentering.enabled = false;
        _aim->VerticalRecentering.enabled = false;
        _aim->CancelRecentering();
    }

private:
    static void Set(Engine::AxisRecentering& axis, bool on, float waitTime, float recenteringTime) {
        axis.enabled = on;
        if (!on) return;
        axis.waitTime = waitTime;
        axis.recenteringTime = recenteringTime;
    }

    Engine::PovAim* _aim = nullptr;
};

}  // namespace Gameplay::CharacterControl
