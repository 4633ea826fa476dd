#pragma once

// Pointer input of the frame. Headless: a driver (a test, a tool) queues touches and mouse presses, and
// they become the input of the next frame, readable during that frame only.

#include <vector>

#include "Engine/Math.h"

namespace Engine {

enum class TouchPhase : int { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static const std::vector<Touch>& Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    // True in the frame in which the button went down.
    static bool GetMouseButtonDown(int button);
    static Vector2 MousePosition();

    // For the next frame.
    static void QueueTouch(Touch touch);
    static void QueueMouseButtonDown(int button, Vector2 position);

    // Called by the frame loop at the start of each frame; Reset when a Runtime starts and ends.
    static void BeginFrame();
    static void Reset();
};

}  // namespace Engine
