#pragma once

// Runs an authored list of actions one after another on the same data.
//
// Execute takes the list once; missing and skipped entries are passed over without looking at the token.
// An action that fails (cancellation included) is logged as "Execute {0} throw error\n{1}\n{2}" (full
// class name, message, stack trace where it was caught) and the next one runs; the failure never reaches
// the caller. After an action completes normally with the token cancelled, the run logs
// "ActionsSequenceBase IsCancellationRequested" and ends with onComplete(false). At the end of the list
// onComplete gets true, unless an action failed in this run and the token is cancelled by then: the run
// did not get through its list, so it reports false. Main thread; runs may overlap and share the actions.

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Gameplay/Actions/IAction.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/TypeName.h"

namespace Core::Gameplay::Actions {

template <class TData, class TAction>
class ActionsSequenceBase : public IValidatedBy<Engine::GameObject*> {
public:
    using ActionList = std::vector<std::shared_ptr<TAction>>;

    // Missing (nullptr) entries are validated as nothing; a missing list is reported.
    void Validate(Engine::GameObject* validatedBy) override {
        const ActionList* actions = Actions();
        if (actions == nullptr) {
            Engine::Debug::LogError(Engine::Format("{0} {1} is null {2}", Engine::FullTypeName(typeid(*this)),
                                                   "Actions", validatedBy ? validatedBy->Name() : "null"));
            return;
        }
        for (const auto& action : ActionList(*actions))
            if (action && !action->Skip()) action->Validate(validatedBy);
    }

    // The authored list; nullptr when missing.
    virtual const ActionList* Actions() const = 0;

    Tasks::Task<void> Execute(TData data, std::function<void(bool)> onComplete,
                              Tasks::CancellationToken token) {
        const ActionList* source = Actions();
        const ActionList actions = source ? *source : ActionList{};
        bool failed = false;
        for (const auto& action : actions) {
            if (!action || action->Skip()) continue;
            std::exception_ptr failure;
            try {
                co_await action->Execute(data, token);
            } catch (...) {
                failure = std::current_exception();
            }
            if (failure) {
                failed = true;
                LogFailure(*action, failure);
                continue;
            }
            if (token.IsCancellationRequested()) {
                Engine::Debug::LogError("ActionsSequenceBase IsCancellationRequested");
                if (onComplete) onComplete(false);
                co_return;
            }
        }
        if (onComplete) onComplete(!(failed && token.IsCancellationRequested()));
    }

private:
    static void LogFailure(const TAction& action, const std::exception_ptr& failure) {
        std::string message = "unknown exception";
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            message = e.what();
        } catch (...) {
        }
        Engine::Debug::LogError(Engine::Format("Execute {0} throw error\n{1}\n{2}",
                                               Engine::FullTypeName(typeid(action)), message,
                                               Engine::StackTrace()));
    }
};

}  // namespace Core::Gameplay::Actions
