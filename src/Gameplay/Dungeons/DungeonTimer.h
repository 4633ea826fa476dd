#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Event.h"
#include "Tasks/Cancellation.h"
#include "Utils/TimerTool.h"

namespace Gameplay::Dungeons {

// The countdown of the running dungeon: how long until it moves to its next state. Owned by the dungeon
// service, which restarts it from the server clock after each resolve. It counts frame time in whole
// seconds. Main thread.
class DungeonTimer {
public:
    using TimeSpan = Utils::TimeSpan;
    static constexpr const char* TimerFormat = "{0:D2}:{1:D2}:{2:D2}";

    DungeonTimer() = default;
    DungeonTimer(const DungeonTimer&) = delete;
    DungeonTimer& operator=(const DungeonTimer&) = delete;
    ~DungeonTimer();

    // The time left, after each tick.
    Engine::Event<TimeSpan> OnUpdated;

    TimeSpan RemainingTime() const { return _remainingTime; }
    // One step of the countdown: stores the time left and raises OnUpdated with it.
    void SetRemainingTime(TimeSpan remaining) {
        _remainingTime = remaining;
        OnUpdated.Invoke(remaining);
    }

    // Logs "DungeonTimer Start - Time {0}", stops a running countdown and starts a new one: every second
    // one second less, then OnUpdated(0) and onElapsed. A time at or below zero elapses at once.
    void Start(TimeSpan time, std::function<void()> onElapsed);
    // Logs "DungeonTimer Stop"; a stopped countdown raises nothing more.
    void Stop();
    bool IsRunning() const { return _tokenSource != nullptr; }

    // Empty for zero (or less), else the hours within the day, minutes and seconds as two-digit fields:
    // "05:03:09"; whole days are not shown.
    static std::string GetTimeFormatted(TimeSpan time);

private:
    std::unique_ptr<Tasks::CancellationTokenSource> _tokenSource;
    TimeSpan _remainingTime{};
};

}  // namespace Gameplay::Dungeons
