/*
 * Runs the promise's state changes and passes outcomes down its chains. Chain creates a promise
 * holding two handlers and either queues it or, if the parent has settled, runs it at once. React
 * calls the handler that fits the parent's outcome and settles the chained promise with the
 * result, whose own Settle then runs the next links. All of this nests on the caller's stack and
 * uses no lock.
 */
#include "Utils/Promise.h"

#include "Engine/Debug.h"

namespace Utils {

Tasks::PolledAwaitable Promise<void>::Wait(Tasks::CancellationToken token) {
    // The captured pointer keeps the promise alive as long as the predicate exists.
    // shared_from_this needs an owning shared_ptr and throws std::bad_weak_ptr without one.
    return Tasks::WaitWhile([self = shared_from_this()] { return self->KeepWaiting(); }, std::move(token));
}

std::shared_ptr<Promise<>> Promise<void>::Chain(Handler onFulfilled, Handler onRejected) {
    auto chained = std::make_shared<Promise<>>();
    // Absent handlers become pass-through ones, so React can call either without a test. A
    // rejection passed on this way is rethrown, and React logs it again at each such link.
    chained->_onFulfilled =
        onFulfilled ? std::move(onFulfilled) : Handler([](const std::any& value) { return value; });
    chained->_onRejected =
        onRejected ? std::move(onRejected) : Handler([](const std::any& value) -> std::any {
            const auto* exception = std::any_cast<std::exception_ptr>(&value);
            if (exception != nullptr && *exception) std::rethrow_exception(*exception);
            throw std::runtime_error("default exception");
        });
    if (_state == PENDING) {
        _reacts.push_back(chained);
    } else {
        chained->React(_value, _state);
    }
    return chained;
}

void Promise<void>::React(const std::any& value, std::string_view parentState) {
    std::any result;
    try {
        result = parentState == FULFILLED ? _onFulfilled(value) : _onRejected(value);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        Engine::Debug::LogException(failure);
        Reject(failure);
        return;
    }
    // Outside the try block, so only the handler's own exception leads to the rejection above. A
    // promise returned by the handler is adopted here.
    Fulfill(std::move(result));
}

void Promise<void>::Fulfill() {
    Fulfill(std::any());
}

void Promise<void>::Fulfill(std::any value) {
    // std::any_cast matches the exact type only, so a pointer to a derived promise must be cast to
    // the base before it is wrapped, as ToAny does.
    if (const auto* promise = std::any_cast<std::shared_ptr<Promise<>>>(&value)) {
        if (promise->get() == this) {
            Reject(std::make_exception_ptr(std::runtime_error("")));
            return;
        }
        if (*promise) {
            // Keeps this promise alive until the adopted one settles. Until then it stays pending,
            // and another Fulfill or Reject can still settle it first.
            auto self = shared_from_this();
            (*promise)->Then([self](const std::any& adopted) { self->Fulfill(adopted); },
                             [self](std::exception_ptr exception) { self->Reject(exception); });
            return;
        }
    }
    Settle(FULFILLED, std::move(value));
}

void Promise<void>::Reject(std::exception_ptr exception) {
    if (!exception) exception = std::make_exception_ptr(std::runtime_error("default exception"));
    Settle(REJECTED, std::any(exception));
}

void Promise<void>::Settle(std::string_view state, std::any value) {
    if (_state != PENDING) return;
    // State and value are set before any reaction runs, so a handler that chains onto this promise
    // finds it settled and is served at once instead of joining the queue.
    _state = state;
    _value = std::move(value);
    while (!_reacts.empty()) {
        auto next = std::move(_reacts.front());
        _reacts.pop_front();
        next->React(_value, _state);
    }
}

std::shared_ptr<Promise<>> Promise<void>::Resolved(std::any value) {
    auto promise = std::make_shared<Promise<>>();
    promise->Fulfill(std::move(value));
    return promise;
}

std::shared_ptr<Promise<>> Promise<void>::Rejected(std::exception_ptr exception) {
    auto promise = std::make_shared<Promise<>>();
    promise->Reject(std::move(exception));
    return promise;
}

std::shared_ptr<Promise<>> Promise<void>::All(const std::vector<std::shared_ptr<Promise<>>>* args) {
    if (args == nullptr) return Resolved();
    return All(*args);
}

std::shared_ptr<Promise<>> Promise<void>::All(const std::vector<std::shared_ptr<Promise<>>>& args) {
    if (args.empty()) return Resolved();
    // Checked for the whole list before anything is chained, so a throw leaves no reactions
    // behind.
    for (const auto& promise : args) {
        if (!promise) throw std::invalid_argument("Promise All: missing promise");
    }
    auto result = std::make_shared<Promise<>>();
    // Shared by all the handlers: with three promises it goes 3, 2, 1, 0 and the third fulfilment
    // settles the result. A rejected promise never decrements it, so 0 is then not reached. A
    // promise listed twice is chained twice and counts twice.
    auto remaining = std::make_shared<std::size_t>(args.size());
    for (const auto& promise : args) {
        promise->Then(
            [result, remaining] {
                if (--*remaining == 0) result->Fulfill();
            },
            [result](std::exception_ptr exception) { result->Reject(exception); });
    }
    return result;
}

}  // namespace Utils
