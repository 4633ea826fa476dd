#pragma once

#include <functional>
#include <utility>

#include "Core/Transition/MonoTransition.h"

namespace UITests {

// A transition that finishes only when the test says so; a new request drops the pending callback.
class ManualTransition final : public Core::Transition::MonoTransition {
public:
    void Show(bool /*smooth*/, const std::function<void()>& callback) override {
        SetIsVisible(true);
        _pending = callback;
    }
    void Hide(bool /*smooth*/, const std::function<void()>& callback) override {
        SetIsVisible(false);
        _pending = callback;
    }
    bool Pending() const { return static_cast<bool>(_pending); }
    void Finish() {
        auto callback = std::exchange(_pending, nullptr);
        if (callback) callback();
    }

private:
    std::function<void()> _pending;
};

}  // namespace UITests
