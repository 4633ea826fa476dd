/*
 * Owns the single current touch device and, while simulation is on, rewrites its first slot from
 * the left mouse button each time TouchSimulation::Update runs. A flag on the device tells whether
 * simulation made it, and both Update and Disable leave an unflagged one alone. Add destroys the
 * previous device, so pointers to it become invalid.
 */
#include "Engine/Touchscreen.h"

#include <memory>

#include "Engine/Input.h"

namespace Engine::InputSystem {

namespace {
std::unique_ptr<Touchscreen>& Device() {
    static std::unique_ptr<Touchscreen> device;
    return device;
}
bool& Simulating() {
    static bool enabled = false;
    return enabled;
}
}  // namespace

Touchscreen* Touchscreen::Current() {
    return Device().get();
}

Touchscreen& Touchscreen::Add(std::size_t slots) {
    Device() = std::make_unique<Touchscreen>(slots);
    return *Device();
}

void Touchscreen::Remove() {
    Device().reset();
}

void TouchSimulation::Enable() {
    Simulating() = true;
}

void TouchSimulation::Disable() {
    Simulating() = false;
    if (Device() && Device()->_simulated) Device().reset();
}

bool TouchSimulation::IsEnabled() {
    return Simulating();
}

void TouchSimulation::Update() {
    if (!Simulating()) return;
    const bool pressed = Input::GetMouseButtonDown(0);
    const bool released = Input::GetMouseButtonUp(0);
    Touchscreen* screen = Device().get();
    if (screen == nullptr) {
        if (!pressed) return;
        screen = &Touchscreen::Add(SimulatedSlots);
        screen->_simulated = true;
    }
    if (!screen->_simulated) return;

    const Vector2 mouse = Input::MousePosition();
    TouchControl& touch = screen->_touches.front();
    // Release is tested first, so a press and release within one frame reads as Ended.
    if (released) {
        touch = {mouse, TouchPhase::Ended};
    } else if (pressed) {
        touch = {mouse, TouchPhase::Began};
    } else if (Input::GetMouseButton(0)) {
        // touch.position still holds the mouse position of the previous update here, because the
        // right side is evaluated before the assignment.
        touch = {mouse, mouse == touch.position ? TouchPhase::Stationary : TouchPhase::Moved};
    } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        touch.phase = TouchPhase::None;
    }
}

}  // namespace Engine::InputSystem
