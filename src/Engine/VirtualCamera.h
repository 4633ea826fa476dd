#pragma once

// A virtual camera of the camera rig: it describes where the real camera should be and how it aims. The
// aim stage, when present, is a point-of-view aim: the camera turns by two axis values, vertical (pitch)
// and horizontal (yaw), in degrees. The camera brain (Engine/CameraBrain.h) puts its camera where the live
// virtual camera says. Headless: the state only.

#include <memory>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math.h"

namespace Engine {

struct AxisState {
    float Value = 0.0f;
};

// Gives a camera's aim the values of its input axes (0 horizontal, 1 vertical) each frame.
class IInputAxisProvider {
public:
    virtual ~IInputAxisProvider() = default;
    virtual float GetAxisValue(int axis) const = 0;
};

// The automatic swing of an aim axis back to its centre: after the axis has been idle for the wait time
// it returns over the recentering time. Headless: the settings only.
struct AxisRecentering {
    bool enabled = false;
    float waitTime = 1.0f;
    float recenteringTime = 2.0f;
    // A recentering under way; CancelRecentering stops it.
    bool inProgress = false;
};

class PovAim {
public:
    AxisState VerticalAxis;
    AxisState HorizontalAxis;
    AxisRecentering HorizontalRecentering;
    AxisRecentering VerticalRecentering;
    // Where the axes read their input; looked up again by whoever owns the input.
    IInputAxisProvider* InputAxisProvider = nullptr;

    void CancelRecentering() {
        HorizontalRecentering.inProgress = false;
        VerticalRecentering.inProgress = false;
    }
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

    // Where the real camera goes for this virtual camera: its object's world position, turned by the
    // point-of-view axes when it has that aim, else by its object's world rotation.
    Vector3 StatePosition() const;
    Quaternion StateRotation() const;

    // The lens's vertical field of view in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

    // The live virtual camera: the one enabled last among those active and enabled; nullptr without one.
    static VirtualCamera* Live();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<PovAim> _pov;
    float _fieldOfView = 60.0f;
};

}  // namespace Engine
