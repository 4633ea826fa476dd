#pragma once

// The touch screen device of the input system: a fixed list of touch slots, idle ones included, and the
// touch simulation that makes touches from the mouse. Headless: the platform (or a test) adds the
// device and writes its slots.
//
// Touch simulation: while enabled, the first press of the left mouse button with no touch screen present
// adds a simulated device of SimulatedSlots slots; from then on, at the start of each frame, slot 0 follows
// the mouse: Began in the frame of the press, Moved or Stationary (whether the mouse moved) while held,
// Ended in the frame of the release, and None from the next frame. A device that the platform added is
// never written. Disabling takes the simulated device away.

#include <cstdint>
#include <vector>

#include "Engine/Math.h"

namespace Engine::InputSystem {

enum class TouchPhase : std::int32_t {
    None = 0,
    Began = 1,
    Moved = 2,
    Ended = 3,
    Canceled = 4,
    Stationary = 5
};

struct TouchControl {
    Vector2 position{};
    TouchPhase phase = TouchPhase::None;
};

class Touchscreen {
public:
    explicit Touchscreen(std::size_t slots) : _touches(slots) {}
    // nullptr without a touch screen.
    static Touchscreen* Current();
    // Adds the device (replacing one there was) with that many slots; Remove takes it away.
    static Touchscreen& Add(std::size_t slots);
    static void Remove();

    const std::vector<TouchControl>& Touches() const { return _touches; }
    void SetTouch(std::size_t slot, Vector2 position, TouchPhase phase) {
        _touches.at(slot) = {position, phase};
    }
    // Made by the touch simulation.
    bool IsSimulated() const { return _simulated; }

private:
    friend struct TouchSimulation;
    std::vector<TouchControl> _touches;
    bool _simulated = false;
};

struct TouchSimulation {
    static constexpr std::size_t SimulatedSlots = 10;

    static void Enable();
    static void Disable();
    static bool IsEnabled();
    // Called by the frame loop's input step, after the frame's mouse input is known.
    static void Update();
};

}  // namespace Engine::InputSystem
