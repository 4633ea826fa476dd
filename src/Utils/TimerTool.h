#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ratio>

#include "Tasks/Cancellation.h"

namespace Utils {

// A time span in ticks of 100 ns.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// A restartable countdown on the frame loop (main thread only). Each tick waits tickLength of scaled game
// time (it stands still while the game is paused), then reports the time that was left when it began; the
// elapsed callback follows the last tick. A started tick always runs out: Stop, Dispose and a cancelled
// token take effect when it does (the run reports that tick, then ends, calling onElapsed only with
// invokeOnCancellation). A failing callback ends its run and is reported as an unobserved task failure.
// Destroying the tool ends its runs without calling anything more, since their owner is going away.
class TimerTool {
public:
    TimerTool();
    ~TimerTool();
    TimerTool(const TimerTool&) = delete;
    TimerTool& operator=(const TimerTool&) = delete;

    void Start(TimeSpan time, std::function<void()> onElapsed, Tasks::CancellationToken token);
    void Start(TimeSpan time, std::function<void()> onElapsed, std::function<void(TimeSpan)> onTick,
               Tasks::CancellationToken token);
    // Stops the current run and starts a new one. A time of zero or less calls onElapsed before returning.
    void Start(TimeSpan time, std::function<void()> onElapsed, std::function<void(TimeSpan)> onTick,
               Tasks::CancellationToken token, TimeSpan tickLength, bool invokeOnCancellation);
    // Cancels the current run, if any. May be called any number of times.
    void Stop();
    void Dispose();

private:
    // Shared with the runs: a run reads the tool's remaining time, not a copy of its own.
    struct State {
        TimeSpan remainingTime{};
        bool destroyed = false;
    };

    std::shared_ptr<State> _state;
    std::optional<Tasks::CancellationTokenSource> _tokenSource;
};

}  // namespace Utils
