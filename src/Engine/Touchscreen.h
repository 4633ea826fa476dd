#pragma once

// The touch screen device of the input system: a fixed list of touch slots, idle ones included, and the
// touch simulation that makes touches from a mouse or pen. Headless: the platform (or a test) adds the
// device and writes its slots.

#include <cstdint>
#include <vector>

#include "Engine/Math.h"

namespace Engine::InputSystem {

enum class TouchPhase : std::int32_t { None = 0, Began = 1, Moved = 2, Ended = 3, Canceled = 4, Stationary = 5 };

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
    void SetTouch(std::size_t slot, Vector2 position, TouchPhase phase) { _touches.at(slot) = {position, phase}; }

private:
    std::vector<TouchControl> _touches;
};

struct TouchSimulation {
    static void Enable();
    static void Disable();
    static bool IsEnabled();
};

}  // namespace Engine::InputSystem
