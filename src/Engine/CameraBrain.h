#pragma once

// The brain of the camera rig, on a real camera's object: after all movement of each frame it puts its
// camera where the live virtual camera (VirtualCamera::Live) says; ManualUpdate does the same at once, so
// that a camera placed in the middle of a frame is already right for that frame. Without a live virtual
// camera the camera stays where it is. Main thread.

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/VirtualCamera.h"

namespace Engine {

class CameraBrain : public Component {
public:
    void ManualUpdate();
    // The virtual camera the camera was put at last; nullptr before the first update with one.
    VirtualCamera* ActiveVirtualCamera() const { return _active.Get(); }

protected:
    void LateUpdate() override { ManualUpdate(); }

private:
    Ref<VirtualCamera> _active;
};

}  // namespace Engine
