/*
 * Routes task failures that nobody observed to one replaceable handler, or to stderr while none is
 * set. Setting and reporting share a mutex-guarded function object; reporting drops null and
 * cancellation errors before it reads the handler.
 */
#include "Tasks/Task.h"

#include <cstdio>
#include <mutex>

#include "Tasks/Cancellation.h"

namespace Tasks {

namespace {

// Built on first use, so a call during another file's static initialisation already finds a
// constructed mutex.
std::mutex& HandlerMutex() {
    static std::mutex mutex;
    return mutex;
}

std::function<void(std::exception_ptr)>& Handler() {
    static std::function<void(std::exception_ptr)> handler;
    return handler;
}

void PrintToStderr(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Unobserved task exception: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "Unobserved task exception of unknown type\n");
    }
}

}  // namespace

void SetUnobservedExceptionHandler(std::function<void(std::exception_ptr)> handler) {
    std::lock_guard<std::mutex> lock(HandlerMutex());
    Handler() = std::move(handler);
}

bool IsCancellation(const std::exception_ptr& error) noexcept {
    // std::rethrow_exception needs a non-null pointer, so the empty case has to leave first.
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

namespace Detail {

void ReportUnobserved(std::exception_ptr error) noexcept {
    if (!error || IsCancellation(error)) return;
    std::function<void(std::exception_ptr)> handler;
    {
        // Copied under the lock but called after its release: a handler that calls
        // SetUnobservedExceptionHandler would otherwise lock this non-recursive mutex twice.
        std::lock_guard<std::mutex> lock(HandlerMutex());
        handler = Handler();
    }
    try {
        if (handler)
            handler(error);
        else
            PrintToStderr(error);
    } catch (...) {
        // A failing handler must not take the frame loop down with it.
        PrintToStderr(std::current_exception());
    }
}

}  // namespace Detail

}  // namespace Tasks
