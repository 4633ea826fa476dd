#pragma once

#include <chrono>
#include <optional>

namespace Engine {

// Local wall-clock time: `time` is UTC shifted by `utcOffset`, i.e. the local calendar reading expressed on
// the system_clock scale (format it with gmtime-style functions to get the local date and time).
struct LocalDateTime {
    std::chrono::system_clock::time_point time;
    std::chrono::seconds utcOffset{0};
};

// The device's clocks. Tests can freeze and move them: SetUtcNow freezes the clock at a point, AdvanceBy
// moves UTC, local and monotonic time together, UseSystemClock goes back to the real clock (the monotonic
// time never goes backwards across these changes). Thread-safe.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint UtcNow();
    static LocalDateTime LocalNow();
    // Steady time since start-up.
    static std::chrono::nanoseconds MonotonicNow();

    static void SetUtcNow(TimePoint now);
    static void AdvanceBy(std::chrono::nanoseconds delta);
    // Fixes the local offset (tests); nullopt goes back to the system's time zone.
    static void SetUtcOffset(std::optional<std::chrono::seconds> offset);
    static void UseSystemClock();
    static bool IsFrozen();
};

}  // namespace Engine
