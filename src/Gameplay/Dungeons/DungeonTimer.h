#pragma once

#include <string>

#include "Engine/Event.h"
#include "Utils/TimerTool.h"

namespace Gameplay::Dungeons {

// The countdown of the running dungeon: how long until it moves to its next state. Owned by the dungeon
// service (the dungeons and lairs subsystem ticks it). Main thread.
class DungeonTimer {
public:
    using TimeSpan = Utils::TimeSpan;

    // The time left, after each tick.
    Engine::Event<TimeSpan> OnUpdated;

    TimeSpan RemainingTime() const { return _remainingTime; }
    // Stores the time left and raises OnUpdated with it.
    void SetRemainingTime(TimeSpan remaining) {
        _remainingTime = remaining;
        OnUpdated.Invoke(remaining);
    }

    // Empty for zero (or less), else hours, minutes and seconds as two-digit fields: "05:03:09"; hours go
    // on past 99 ("123:00:00").
    static std::string GetTimeFormatted(TimeSpan time);

private:
    TimeSpan _remainingTime{};
};

}  // namespace Gameplay::Dungeons
