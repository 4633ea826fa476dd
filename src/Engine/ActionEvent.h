#pragma once

// Listener lists of the kind that scene data binds in the editor (a button's click, an event-trigger entry,
// a component's enter/exit callbacks). Unlike Engine::Event, a listener is removed by handing the same
// Action back: an Action is a callable with an identity, and copies of it share that identity.
// Main-thread only.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

template <class... Args>
class Action {
public:
    Action() = default;
    // Every construction from a callable makes a new identity; an empty std::function gives an empty Action.
    template <class F, class = std::enable_if_t<!std::is_same_v<std::remove_cvref_t<F>, Action> &&
                                                std::is_invocable_v<F&, Args...>>>
    Action(F&& f) {
        std::function<void(Args...)> fn(std::forward<F>(f));
        if (fn) _fn = std::make_shared<const std::function<void(Args...)>>(std::move(fn));
    }

    explicit operator bool() const { return _fn != nullptr; }

    // std::bad_function_call on an empty Action.
    void operator()(Args... args) const {
        if (!_fn) throw std::bad_function_call();
        (*_fn)(args...);
    }

    // The same listener: copies of one Action.
    friend bool operator==(const Action& a, const Action& b) { return a._fn == b._fn; }

private:
    std::shared_ptr<const std::function<void(Args...)>> _fn;
};

template <class... Args>
class ActionEvent {
public:
    using Listener = Action<Args...>;

    // An empty listener is ignored. The same listener may be added more than once.
    void AddListener(Listener listener) {
        if (listener) _listeners.push_back(std::move(listener));
    }
    // Removes every occurrence of the listener.
    void RemoveListener(const Listener& listener) { std::erase(_listeners, listener); }
    void RemoveAllListeners() { _listeners.clear(); }
    std::size_t ListenerCount() const { return _listeners.size(); }

    // Calls the listeners present when the call starts, in the order they were added; one removed by an
    // earlier listener during the call is skipped. A listener's exception ends the call and reaches the
    // caller.
    void Invoke(Args... args) const {
        const auto snapshot = _listeners;
        for (const auto& listener : snapshot) {
            if (std::find(_listeners.begin(), _listeners.end(), listener) == _listeners.end()) continue;
            listener(args...);
        }
    }

private:
    std::vector<Listener> _listeners;
};

}  // namespace Engine
