#pragma once

// RunOnWorker: one piece of CPU-bound work on a thread of its own, awaited from the main thread.
//
// The work starts at once on a new thread; the returned task ends on the main thread (in the next
// update pass, or in the frame loop's wake between frames) with the work's value or its exception.
// The work must touch nothing shared: it gets its inputs by value and hands back its output. Nothing
// joins the thread: a task dropped or cancelled by Scheduler::Reset() leaves the work to finish and its
// value to be freed with the completion state.

#include <exception>
#include <thread>
#include <type_traits>
#include <utility>

#include "Tasks/Task.h"
#include "Tasks/TaskCompletionSource.h"

namespace Tasks {

template <class Work>
Task<std::invoke_result_t<Work&>> RunOnWorker(Work work) {
    using Value = std::invoke_result_t<Work&>;
    TaskCompletionSource<Value> completion;
    std::thread([completion, work = std::move(work)]() mutable {
        try {
            if constexpr (std::is_void_v<Value>) {
                work();
                completion.TrySetResult();
            } else {
                completion.TrySetResult(work());
            }
        } catch (...) {
            completion.TrySetException(std::current_exception());
        }
    }).detach();
    return completion.Task();
}

}  // namespace Tasks
