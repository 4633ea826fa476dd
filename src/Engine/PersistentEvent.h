#pragma once

// An event as scene data binds it in the editor: besides the listeners that code adds at run time, it
// carries persistent listeners, each naming a target object and one of that object's methods. The names
// are what editor validation inspects; the call bound with them is what Invoke runs. A persistent listener
// whose target is missing or destroyed, or whose method name is empty, is not called. Main-thread only.

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Engine/ActionEvent.h"
#include "Engine/Object.h"
#include "Engine/Ref.h"

namespace Engine {

// The persistent listeners of any PersistentEvent, whatever its arguments.
class PersistentEventBase {
public:
    virtual ~PersistentEventBase() = default;

    std::size_t GetPersistentEventCount() const { return _persistentCalls.size(); }
    // The target of listener `index`: nullptr when it has none or it was destroyed. std::out_of_range past
    // the end.
    Object* GetPersistentTarget(std::size_t index) const { return At(index).target.Get(); }
    // The method name of listener `index` (may be empty). std::out_of_range past the end.
    const std::string& GetPersistentMethodName(std::size_t index) const { return At(index).methodName; }

protected:
    struct PersistentCall {
        Ref<Object> target;
        std::string methodName;
    };

    // Whether listener `index` is called by Invoke.
    bool IsCallable(std::size_t index) const {
        const PersistentCall& call = _persistentCalls[index];
        return call.target && !call.methodName.empty();
    }

    std::vector<PersistentCall> _persistentCalls;

private:
    const PersistentCall& At(std::size_t index) const {
        if (index >= _persistentCalls.size()) {
            throw std::out_of_range("PersistentEvent: listener " + std::to_string(index) + " of " +
                                    std::to_string(_persistentCalls.size()));
        }
        return _persistentCalls[index];
    }
};

template <class... Args>
class PersistentEvent final : public PersistentEventBase {
public:
    using Listener = Action<Args...>;

    // Scene set-up: binds target's method `methodName`, which Invoke runs as `call`. target and the name may
    // be left empty (an unassigned entry); such an entry is kept but never called.
    void AddPersistentListener(Object* target, std::string methodName, std::function<void(Args...)> call) {
        _persistentCalls.push_back({Ref<Object>(target), std::move(methodName)});
        _persistentActions.push_back(std::move(call));
    }

    // Run-time listeners, as ActionEvent; RemoveAllListeners leaves the persistent ones.
    void AddListener(Listener listener) { _runtime.AddListener(std::move(listener)); }
    void RemoveListener(const Listener& listener) { _runtime.RemoveListener(listener); }
    void RemoveAllListeners() { _runtime.RemoveAllListeners(); }
    std::size_t ListenerCount() const { return _runtime.ListenerCount(); }

    // The callable persistent listeners in order, then the run-time listeners as ActionEvent::Invoke. A
    // listener's exception ends the call and reaches the caller.
    void Invoke(Args... args) const {
        const std::size_t count = _persistentCalls.size();
        for (std::size_t i = 0; i < count && i < _persistentCalls.size(); ++i) {
            if (!IsCallable(i) || !_persistentActions[i]) continue;
            const auto call = _persistentActions[i];
            call(args...);
        }
        _runtime.Invoke(args...);
    }

private:
    // Parallel to _persistentCalls.
    std::vector<std::function<void(Args...)>> _persistentActions;
    ActionEvent<Args...> _runtime;
};

}  // namespace Engine
