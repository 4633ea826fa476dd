/*
 * Provides the states for the flow tests: each writes its entries and exits to one Journal, so a
 * test can compare their order across states. RecordingState does the work, and its public fields
 * set what fails, waits or gets called. StateA to StateD add only a name and a type of their own.
 */
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Flow/FlowState.h"
#include "Tasks/Task.h"
#include "Tasks/Waits.h"

namespace CoreTests::FlowStates {

// Where the states write what they do ("enter A", "exit B").
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// A state that records its entries and exits; it can fail them or take frames to exit.
class RecordingState : public Core::Flow::FlowState {
public:
    explicit RecordingState(std::string name) : _name(std::move(name)) {}

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override {
        co_await FlowState::OnEnter(token);
        // Written before the hook and the throw, so a failing entry is recorded too.
        Journal().push_back("enter " + _name);
        if (onEnter) onEnter();
        if (throwOnEnter) throw std::runtime_error("enter broke");
    }

    Tasks::Task<void> OnExit(Tasks::CancellationToken token) override {
        co_await FlowState::OnExit(token);
        // The wait takes no token, so cancelling does not shorten an exit, and the journal line
        // comes only after it.
        for (int i = 0; i < framesToExit; ++i) co_await Tasks::NextFrame();
        Journal().push_back("exit " + _name);
        if (throwOnExit) throw std::runtime_error("exit broke");
    }

    bool throwOnEnter = false;
    bool throwOnExit = false;
    int framesToExit = 0;
    std::function<void()> onEnter;

private:
    std::string _name;
};

class StateA final : public RecordingState {
public:
    StateA() : RecordingState("A") {}
};
class StateB final : public RecordingState {
public:
    StateB() : RecordingState("B") {}
};
class StateC final : public RecordingState {
public:
    StateC() : RecordingState("C") {}
};
class StateD final : public RecordingState {
public:
    StateD() : RecordingState("D") {}
};

}  // namespace CoreTests::FlowStates
