#include "Engine/Input.h"

#include <algorithm>
#include <utility>

namespace Engine {

namespace {

struct Frame {
    std::vector<Touch> touches;
    std::vector<int> buttonsDown;
    Vector2 mouse;
};

struct State {
    Frame current;
    Frame queued;
};

State& Inputs() {
    static State state;
    return state;
}

}  // namespace

const std::vector<Touch>& Input::Touches() { return Inputs().current.touches; }

bool Input::GetMouseButtonDown(int button) {
    const auto& down = Inputs().current.buttonsDown;
    return std::find(down.begin(), down.end(), button) != down.end();
}

Vector2 Input::MousePosition() { return Inputs().current.mouse; }

void Input::QueueTouch(Touch touch) { Inputs().queued.touches.push_back(touch); }

void Input::QueueMouseButtonDown(int button, Vector2 position) {
    Inputs().queued.buttonsDown.push_back(button);
    Inputs().queued.mouse = position;
}

void Input::BeginFrame() {
    auto& state = Inputs();
    const auto mouse = state.queued.buttonsDown.empty() ? state.current.mouse : state.queued.mouse;
    state.current = std::move(state.queued);
    state.current.mouse = mouse;
    state.queued = Frame{};
}

void Input::Reset() { Inputs() = State{}; }

}  // namespace Engine
