#pragma once

#include <exception>
#include <string>
#include <utility>

#include "Engine/Debug.h"
#include "Engine/Event.h"
#include "Engine/Format.h"
#include "Utils/Extensions/IReadOnlyListExtension.h"
#include "Utils/Extensions/TextForm.h"

namespace Utils::ObservableVars {

// A model's reactive field: one value that announces every real change. Setting an equal value (by
// Utils::Extensions::DefaultEquals: NaN equals NaN, 0.0 equals -0.0, texts by content, a shared record by
// its own operator==) raises nothing. Subscribing never calls the handler. Set it from the main thread;
// subscribing is safe from any thread.
template <class T>
class Observable {
public:
    Observable(std::string id, T value, bool logChanges = false)
        : _id(std::move(id)), _value(std::move(value)), _logChanges(logChanges) {}
    virtual ~Observable() = default;
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;

    // Raised with the new value after a change.
    Engine::Event<const T&> OnValueChanged;
    // Raised after OnValueChanged with the value before the change and the value held when it is raised.
    Engine::Event<const T&, const T&> OnValueChangedOldNew;

    const T& Value() const { return _value; }

    // A handler that throws is logged and stops the raise (later handlers, and OnValueChangedOldNew when
    // the failure came from OnValueChanged, are skipped); the new value stays.
    void SetValue(T value) {
        T corrected = CorrectValueOnSet(std::move(value));
        if (Extensions::DefaultEquals<T>(_value, corrected)) return;
        T old = std::exchange(_value, corrected);
        try {
            OnValueChanged.Invoke(corrected);
            const T current = _value;
            OnValueChangedOldNew.Invoke(old, current);
        } catch (const std::exception& exception) {
            LogHandlerFailure(exception.what());
        } catch (...) {
            LogHandlerFailure("unknown exception");
        }
        if (_logChanges) {
            Engine::Debug::LogError(Engine::Format("Observable {0} changed {1} => {2}", _id,
                                                   Extensions::ToText(old), Extensions::ToText(corrected)));
        }
    }

protected:
    virtual T CorrectValueOnSet(T value) { return value; }

private:
    void LogHandlerFailure(const char* message) const {
        Engine::Debug::LogError("Observable " + _id + " callbacks catch exception " + message + "\n" +
                                Engine::StackTrace());
    }

    std::string _id;
    T _value;
    bool _logChanges;
};

}  // namespace Utils::ObservableVars
