/*
 * Keeps two sets of frame input in one shared state: the Queue methods write to the queued set,
 * and BeginFrame moves it over the current one, which the getters read. A queued press therefore
 * shows up only after the next BeginFrame and is gone after the one that follows. Held buttons,
 * the mouse position and the lock state live outside both sets and last until they are changed or
 * Reset.
 */
#include "Engine/Input.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "Engine/Touchscreen.h"

namespace Engine {

namespace {

struct Frame {
    std::vector<Touch> touches;
    std::vector<int> buttonsDown;
    std::vector<int> buttonsUp;
    std::vector<std::pair<std::string, float>> axes;
    std::vector<KeyCode> keysDown;
};

struct State {
    Frame current;
    Frame queued;
    // Empty when nothing moved the pointer, so that BeginFrame keeps the last position.
    std::optional<Vector2> queuedMouse;
    Vector2 mouse;
    bool mousePresent = false;
    std::array<bool, Input::MouseButtonCount> held{};
    CursorLockMode lockState = CursorLockMode::None;
};

State& Inputs() {
    static State state;
    return state;
}

bool Contains(const std::vector<int>& buttons, int button) {
    return std::find(buttons.begin(), buttons.end(), button) != buttons.end();
}

// Guards the queueing side, because BeginFrame indexes held with the queued numbers without
// checking them again.
void CheckButton(int button) {
    if (button < 0 || button >= Input::MouseButtonCount)
        throw std::invalid_argument("Engine::Input: mouse button " + std::to_string(button) +
                                    " out of range");
}

}  // namespace

const std::vector<Touch>& Input::Touches() {
    return Inputs().current.touches;
}

bool Input::GetMouseButtonDown(int button) {
    return Contains(Inputs().current.buttonsDown, button);
}

bool Input::GetMouseButtonUp(int button) {
    return Contains(Inputs().current.buttonsUp, button);
}

bool Input::GetMouseButton(int button) {
    // The range test comes before the index, so an unknown button reads as not held.
    return button >= 0 && button < MouseButtonCount && Inputs().held[static_cast<std::size_t>(button)];
}

Vector2 Input::MousePosition() {
    return Inputs().mouse;
}

bool Input::MousePresent() {
    return Inputs().mousePresent;
}

float Input::GetAxis(const std::string& axisName) {
    for (const auto& [name, value] : Inputs().current.axes)
        if (name == axisName) return value;
    return 0.0f;
}

bool Input::GetKeyDown(KeyCode key) {
    const auto& keys = Inputs().current.keysDown;
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void Input::QueueAxis(const std::string& axisName, float value) {
    auto& axes = Inputs().queued.axes;
    // Overwriting in place keeps one entry per name, which lets GetAxis return the first match.
    for (auto& [name, queued] : axes)
        if (name == axisName) {
            queued = value;
            return;
        }
    axes.emplace_back(axisName, value);
}

void Input::QueueKeyDown(KeyCode key) {
    Inputs().queued.keysDown.push_back(key);
}

CursorLockMode Cursor::LockState() {
    return Inputs().lockState;
}

void Cursor::SetLockState(CursorLockMode mode) {
    Inputs().lockState = mode;
}

void Input::QueueTouch(Touch touch) {
    Inputs().queued.touches.push_back(touch);
}

void Input::QueueMouseButtonDown(int button, Vector2 position) {
    CheckButton(button);
    Inputs().queued.buttonsDown.push_back(button);
    Inputs().queuedMouse = position;
}

void Input::QueueMouseButtonUp(int button, Vector2 position) {
    CheckButton(button);
    Inputs().queued.buttonsUp.push_back(button);
    Inputs().queuedMouse = position;
}

void Input::QueueMouseMove(Vector2 position) {
    Inputs().queuedMouse = position;
}

void Input::BeginFrame() {
    auto& state = Inputs();
    state.current = std::move(state.queued);
    // A moved-from vector has no guaranteed content, so the queue is replaced by an empty frame.
    state.queued = Frame{};
    if (state.queuedMouse) {
        state.mouse = *state.queuedMouse;
        state.mousePresent = true;
    }
    state.queuedMouse.reset();
    for (int button : state.current.buttonsDown) state.held[static_cast<std::size_t>(button)] = true;
    // A press and a release in one frame leave the button up.
    for (int button : state.current.buttonsUp) state.held[static_cast<std::size_t>(button)] = false;
    // Runs after the swap, so the getters already answer for the new frame here.
    InputSystem::TouchSimulation::Update();
}

void Input::Reset() {
    // Also drops input still queued and sets the cursor lock back to None.
    Inputs() = State{};
}

}  // namespace Engine
