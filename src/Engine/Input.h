#pragma once

// Pointer and key input of the frame. Headless: a driver (a test, a tool) queues touches, mouse buttons
// and moves, key presses and axis values, and they become the input of the next frame, readable during that
// frame only. A button stays held from the frame of its press to the frame of its release. The pointer
// lock is a state only: there is no window pointer to hold.

#include <string>
#include <vector>

#include "Engine/Math.h"

namespace Engine {

enum class TouchPhase : int { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
    // How far the touch moved since the previous frame.
    Vector2 deltaPosition;
};

// Keys by their character code.
enum class KeyCode : int { None = 0, Escape = 27, Space = 32, Q = 113 };

enum class CursorLockMode : int { None = 0, Locked = 1, Confined = 2 };

// The desktop pointer's lock to the window.
class Cursor {
public:
    static CursorLockMode LockState();
    static void SetLockState(CursorLockMode mode);
};

class Input {
public:
    static constexpr int MouseButtonCount = 3;

    static const std::vector<Touch>& Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    // True in the frame in which the button went down.
    static bool GetMouseButtonDown(int button);
    // True in the frame in which the button was released.
    static bool GetMouseButtonUp(int button);
    // True from the frame of the press up to the frame before the release.
    static bool GetMouseButton(int button);
    static Vector2 MousePosition();
    // Whether there is a mouse pointer: a move, press or release was queued since the last Reset. Until
    // then MousePosition is no pointer's place (a touch device, a client nobody drives).
    static bool MousePresent();
    // The named axis's value of this frame ("Mouse X", "Mouse Y" ...): 0 when none was queued for it.
    static float GetAxis(const std::string& axisName);
    // True in the frame in which the key went down.
    static bool GetKeyDown(KeyCode key);

    // For the next frame. Each also moves the mouse to the position given; the last one wins.
    static void QueueTouch(Touch touch);
    static void QueueMouseButtonDown(int button, Vector2 position);
    static void QueueMouseButtonUp(int button, Vector2 position);
    static void QueueMouseMove(Vector2 position);
    // The last value queued for an axis wins.
    static void QueueAxis(const std::string& axisName, float value);
    static void QueueKeyDown(KeyCode key);

    // Called by the frame loop at the start of each frame; Reset when a Runtime starts and ends.
    static void BeginFrame();
    static void Reset();
};

}  // namespace Engine
