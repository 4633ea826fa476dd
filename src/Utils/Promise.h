#pragma once

// A small general-purpose promise: settles once, fulfilled with a value or rejected with an exception, and
// runs the reactions chained to it synchronously inside the call that settles or chains. Main thread only.
//
// Promise<> (Promise<void>) holds its value as std::any and a rejection as a std::exception_ptr inside that
// std::any; Promise<T> adds typed access. Promises are shared: create them with std::make_shared (or
// Resolved / Rejected / All) and chain with Then / Catch, which return a new chained Promise<>.
//
// Handlers are callables with a declared (non-generic) parameter list:
// - fulfilment: () -> void | M, (A) -> void | M; A receives the value converted with std::any_cast (a value
//   of another type rejects the chained promise with std::bad_any_cast); A may be std::any itself;
// - rejection: (std::exception_ptr) -> void | M;
// - nullptr or an empty std::function: absent (the value, or the rejection, passes on).
// A handler that throws is logged at the exception level and rejects the chained promise.

#include <any>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "Tasks/Cancellation.h"
#include "Tasks/Waits.h"

namespace Utils {

template <class T = void>
class Promise;

namespace PromiseDetail {

template <class F>
struct CallableTraits : CallableTraits<decltype(&std::remove_cvref_t<F>::operator())> {};

template <class R, class... A>
struct CallableTraits<R (*)(A...)> {
    using Result = R;
    using Args = std::tuple<A...>;
    static constexpr std::size_t Arity = sizeof...(A);
};
template <class R, class... A>
struct CallableTraits<R (*)(A...) noexcept> : CallableTraits<R (*)(A...)> {};
template <class R, class C, class... A>
struct CallableTraits<R (C::*)(A...)> : CallableTraits<R (*)(A...)> {};
template <class R, class C, class... A>
struct CallableTraits<R (C::*)(A...) const> : CallableTraits<R (*)(A...)> {};
template <class R, class C, class... A>
struct CallableTraits<R (C::*)(A...) noexcept> : CallableTraits<R (*)(A...)> {};
template <class R, class C, class... A>
struct CallableTraits<R (C::*)(A...) const noexcept> : CallableTraits<R (*)(A...)> {};
template <class R, class... A>
struct CallableTraits<std::function<R(A...)>> : CallableTraits<R (*)(A...)> {};

template <class T>
struct IsStdFunction : std::false_type {};
template <class S>
struct IsStdFunction<std::function<S>> : std::true_type {};

template <class T>
struct IsPromisePtr : std::false_type {};
template <class D>
struct IsPromisePtr<std::shared_ptr<D>> : std::bool_constant<std::derived_from<D, Promise<>>> {};

}  // namespace PromiseDetail

template <>
class Promise<void> : public std::enable_shared_from_this<Promise<void>> {
public:
    using Handler = std::function<std::any(const std::any&)>;

    static constexpr std::string_view PENDING = "PENDING";
    static constexpr std::string_view FULFILLED = "FULFILLED";
    static constexpr std::string_view REJECTED = "REJECTED";

    Promise() = default;
    virtual ~Promise() = default;
    Promise(const Promise&) = delete;
    Promise& operator=(const Promise&) = delete;

    // "PENDING", "FULFILLED" or "REJECTED".
    std::string_view State() const { return _state; }
    // The fulfilment value (empty for none), or the rejection's std::exception_ptr; empty while pending.
    const std::any& Value() const { return _value; }
    // True while pending: a frame-loop routine waiting on the promise keeps waiting.
    bool KeepWaiting() const { return _state == PENDING; }
    // A wait on the frame loop that ends in the first pass in which the promise is no longer pending (at
    // once when it already is not).
    Tasks::PolledAwaitable Wait(Tasks::CancellationToken token = {});

    template <class F>
    std::shared_ptr<Promise<>> Then(F&& f) {
        return Chain(AdaptFulfilled(std::forward<F>(f)), Handler{});
    }
    template <class F, class R>
    std::shared_ptr<Promise<>> Then(F&& f, R&& r) {
        return Chain(AdaptFulfilled(std::forward<F>(f)), AdaptRejected(std::forward<R>(r)));
    }
    template <class R>
    std::shared_ptr<Promise<>> Catch(R&& r) {
        return Chain(Handler{}, AdaptRejected(std::forward<R>(r)));
    }

    // Fulfils with no value / with the value. A value that is a promise is adopted: this promise takes its
    // outcome when it settles. Fulfilling a promise with itself rejects it. A settled promise ignores
    // every later Fulfill and Reject.
    void Fulfill();
    void Fulfill(std::any value);
    template <class D>
    requires std::derived_from<D, Promise<>>
    void Fulfill(std::shared_ptr<D> promise) {
        Fulfill(std::any(std::static_pointer_cast<Promise<>>(std::move(promise))));
    }
    // Without an exception: rejects with std::runtime_error("default exception").
    void Reject(std::exception_ptr exception = nullptr);

    static std::shared_ptr<Promise<>> Resolved(std::any value = {});
    static std::shared_ptr<Promise<>> Rejected(std::exception_ptr exception = nullptr);
    // Fulfilled with no value once every promise is fulfilled (at once for none), rejected with the first
    // rejection. A null entry throws std::invalid_argument.
    static std::shared_ptr<Promise<>> All(const std::vector<std::shared_ptr<Promise<>>>& args);
    static std::shared_ptr<Promise<>> All(const std::vector<std::shared_ptr<Promise<>>>* args);

private:
    std::shared_ptr<Promise<>> Chain(Handler onFulfilled, Handler onRejected);
    void React(const std::any& value, std::string_view parentState);
    void Settle(std::string_view state, std::any value);

    template <class V>
    static std::any ToAny(V&& value) {
        using U = std::remove_cvref_t<V>;
        if constexpr (std::is_same_v<U, std::any>) {
            return std::forward<V>(value);
        } else if constexpr (PromiseDetail::IsPromisePtr<U>::value) {
            return std::any(std::static_pointer_cast<Promise<>>(std::forward<V>(value)));
        } else {
            return std::any(std::forward<V>(value));
        }
    }

    template <class F>
    static bool IsAbsent(const F& f) {
        using D = std::remove_cvref_t<F>;
        if constexpr (std::is_null_pointer_v<D>) {
            return true;
        } else if constexpr (std::is_pointer_v<D> || PromiseDetail::IsStdFunction<D>::value) {
            return !f;
        } else {
            return false;
        }
    }

    // Calls the handler with no argument, or with the value as its declared parameter type.
    template <class F>
    static std::any Invoke(F& f, const std::any& value) {
        using Traits = PromiseDetail::CallableTraits<F>;
        static_assert(Traits::Arity <= 1, "a promise handler takes at most one argument");
        using R = typename Traits::Result;
        auto call = [&]() -> decltype(auto) {
            if constexpr (Traits::Arity == 0) {
                return f();
            } else {
                using A = std::remove_cvref_t<std::tuple_element_t<0, typename Traits::Args>>;
                if constexpr (std::is_same_v<A, std::any>) {
                    return f(value);
                } else {
                    return f(std::any_cast<const A&>(value));
                }
            }
        };
        if constexpr (std::is_void_v<R>) {
            call();
            return std::any();
        } else {
            return ToAny(call());
        }
    }

    template <class F>
    static Handler AdaptFulfilled(F&& f) {
        if (IsAbsent(f)) return {};
        if constexpr (std::is_null_pointer_v<std::remove_cvref_t<F>>) {
            return {};
        } else {
            return [fn = std::decay_t<F>(std::forward<F>(f))](const std::any& value) mutable {
                return Invoke(fn, value);
            };
        }
    }

    template <class R>
    static Handler AdaptRejected(R&& r) {
        if (IsAbsent(r)) return {};
        if constexpr (std::is_null_pointer_v<std::remove_cvref_t<R>>) {
            return {};
        } else {
            return [fn = std::decay_t<R>(std::forward<R>(r))](const std::any& value) mutable {
                return Invoke(fn, value);
            };
        }
    }

    Handler _onFulfilled;
    Handler _onRejected;
    std::any _value;
    std::string_view _state = PENDING;
    std::deque<std::shared_ptr<Promise<>>> _reacts;
};

// A promise with typed access to its settled value.
template <class T>
class Promise : public Promise<void> {
public:
    // The value as a T: std::bad_any_cast when it is not a T, or when there is none and T is not an object
    // handle (a missing handle reads as nullptr).
    T Value() const {
        const std::any& value = Promise<void>::Value();
        if constexpr (std::is_pointer_v<T> || requires { typename T::element_type; }) {
            if (!value.has_value()) return T{};
        }
        return std::any_cast<T>(value);
    }

    // The rejection's exception; nullptr when the value is not an exception.
    std::exception_ptr Exception() const {
        const auto* exception = std::any_cast<std::exception_ptr>(&Promise<void>::Value());
        return exception ? *exception : nullptr;
    }
};

}  // namespace Utils
