#pragma once

// A virtual camera of the camera rig: it describes where the real camera should be and how it aims. The
// aim stage, when present, is a point-of-view aim: the camera turns by two axis values, vertical (pitch)
// and horizontal (yaw), in degrees. Headless: the state only.

#include <memory>

#include "Engine/Component.h"

namespace Engine {

struct AxisState {
    float Value = 0.0f;
};

class PovAim {
public:
    AxisState VerticalAxis;
    AxisState HorizontalAxis;
};

class VirtualCamera : public Component {
public:
    // The point-of-view aim stage, nullptr when the camera aims otherwise.
    PovAim* GetPovAim() const { return _pov.get(); }
    // Gives the camera a point-of-view aim (keeps an existing one).
    PovAim& AddPovAim() {
        if (!_pov) _pov = std::make_unique<PovAim>();
        return *_pov;
    }
    void RemoveAim() { _pov.reset(); }

private:
    std::unique_ptr<PovAim> _pov;
};

}  // namespace Engine
