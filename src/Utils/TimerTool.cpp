/*
 * Runs a countdown as a detached coroutine. The shorter Start overloads forward to the full one,
 * which stops the previous run, links a new token source to the caller's token and launches
 * RunTimer. The tool and its runs share one State through a shared_ptr, so a run still waiting on
 * a tick can outlive the tool and see that it is gone.
 */
#include "Utils/TimerTool.h"

#include <utility>

#include "Tasks/Task.h"
#include "Tasks/Waits.h"

namespace Utils {

namespace {

constexpr TimeSpan DefaultTick = std::chrono::seconds(1);

struct Run {
    TimeSpan time;
    std::function<void()> onElapsed;
    std::function<void(TimeSpan)> onTick;
    TimeSpan tickLength;
    bool invokeOnCancellation;
};

// State is deduced because TimerTool::State is private and cannot be named here. The parameters
// are taken by value, so they live in the coroutine after Start has returned.
template <class State>
Tasks::Task<void> RunTimer(std::shared_ptr<State> state, Run run, Tasks::CancellationToken token) {
    if (run.time <= TimeSpan::zero()) {
        if (run.onElapsed) run.onElapsed();
        co_return;
    }
    state->remainingTime = run.time;
    // The length is rounded up to whole ticks: 2.5 s with 1 s ticks reports 2.5, 1.5 and 0.5, then
    // elapses after 3 s. tickLength must be positive, or the remaining time never falls.
    while (state->remainingTime > TimeSpan::zero()) {
        // Deliberately not cancellable: a started tick runs out.
        co_await Tasks::Delay(run.tickLength, Tasks::DelayType::DeltaTime);
        // Comes before the callbacks, which may refer to an owner that no longer exists.
        if (state->destroyed) co_return;
        if (run.onTick) run.onTick(state->remainingTime);
        // Tested after onTick, so a Stop called inside that callback ends the run here.
        if (token.IsCancellationRequested()) {
            if (run.invokeOnCancellation && run.onElapsed) run.onElapsed();
            co_return;
        }
        state->remainingTime -= run.tickLength;
    }
    if (run.onElapsed) run.onElapsed();
}

}  // namespace

TimerTool::TimerTool() : _state(std::make_shared<State>()) {}

TimerTool::~TimerTool() {
    _state->destroyed = true;
    try {
        Stop();
    } catch (...) {
        // Cancelling only reaches our own runs, which register nothing that throws.
    }
}

void TimerTool::Start(TimeSpan time, std::function<void()> onElapsed, Tasks::CancellationToken token) {
    Start(time, std::move(onElapsed), {}, std::move(token), DefaultTick, false);
}

void TimerTool::Start(TimeSpan time, std::function<void()> onElapsed, std::function<void(TimeSpan)> onTick,
                      Tasks::CancellationToken token) {
    Start(time, std::move(onElapsed), std::move(onTick), std::move(token), DefaultTick, false);
}

void TimerTool::Start(TimeSpan time, std::function<void()> onElapsed, std::function<void(TimeSpan)> onTick,
                      Tasks::CancellationToken token, TimeSpan tickLength, bool invokeOnCancellation) {
    Stop();
    _tokenSource.emplace(Tasks::CancellationTokenSource::CreateLinkedTokenSource(std::move(token)));
    RunTimer(_state, Run{time, std::move(onElapsed), std::move(onTick), tickLength, invokeOnCancellation},
             _tokenSource->Token())
        .Forget();
}

void TimerTool::Stop() {
    if (!_tokenSource) return;
    // The member is emptied before Cancel, so a nested Stop finds nothing left to cancel.
    auto source = std::move(*_tokenSource);
    _tokenSource.reset();
    source.Cancel();
}

void TimerTool::Dispose() {
    Stop();
}

}  // namespace Utils
