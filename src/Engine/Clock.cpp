/*
 * Derives UTC, local and monotonic time from one shared state that is either running or frozen.
 * Running, each reading is the real clock plus a shift; frozen, it is a stored value that only
 * SetUtcNow and AdvanceBy move. One mutex covers the state, so a reader never sees a half-made
 * switch between the two modes.
 */
#include "Engine/Clock.h"

#include <ctime>
#include <mutex>

namespace Engine {

namespace {

using std::chrono::nanoseconds;
using std::chrono::steady_clock;
using std::chrono::system_clock;

struct ClockState {
    std::mutex mutex;
    // Set when State() is first called, so monotonic time counts from the first use of this clock.
    const steady_clock::time_point start = steady_clock::now();
    bool frozen = false;
    system_clock::time_point frozenUtc{};
    nanoseconds frozenMonotonic{0};
    // While running: shifts added to the real clocks by AdvanceBy and by returning from a frozen clock.
    system_clock::duration utcShift{0};
    nanoseconds monotonicShift{0};
    std::optional<std::chrono::seconds> utcOffset;

    // Takes no lock itself: the caller must hold mutex, as for Utc.
    nanoseconds Monotonic() const {
        return frozen ? frozenMonotonic
                      : std::chrono::duration_cast<nanoseconds>(steady_clock::now() - start) + monotonicShift;
    }
    system_clock::time_point Utc() const { return frozen ? frozenUtc : system_clock::now() + utcShift; }
};

ClockState& State() {
    static ClockState state;
    return state;
}

std::chrono::seconds SystemOffset(system_clock::time_point utc) {
    const std::time_t t = system_clock::to_time_t(utc);
    std::tm local{};
    // localtime_r fills the caller's own buffer, so threads do not share a result. A time it
    // cannot convert counts as offset zero.
    if (localtime_r(&t, &local) == nullptr) return std::chrono::seconds{0};
    return std::chrono::seconds{local.tm_gmtoff};
}

}  // namespace

Clock::TimePoint Clock::UtcNow() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.Utc();
}

LocalDateTime Clock::LocalNow() {
    auto& s = State();
    system_clock::time_point utc;
    std::optional<std::chrono::seconds> fixed;
    {
        // Time and fixed offset are read under one lock so that they belong together; the time
        // zone lookup then runs without holding it.
        std::lock_guard lock(s.mutex);
        utc = s.Utc();
        fixed = s.utcOffset;
    }
    // The system offset is looked up for the clock's own time, so a frozen summer date gets summer
    // time even in winter. At 12:00 UTC with an offset of 3600 s, time reads 13:00.
    const auto offset = fixed ? *fixed : SystemOffset(utc);
    return {utc + offset, offset};
}

nanoseconds Clock::MonotonicNow() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.Monotonic();
}

void Clock::SetUtcNow(TimePoint now) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Only the first call captures monotonic time. Calling again while frozen moves UTC alone, in
    // either direction.
    if (!s.frozen) {
        s.frozenMonotonic = s.Monotonic();
        s.frozen = true;
    }
    s.frozenUtc = now;
}

void Clock::AdvanceBy(nanoseconds delta) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    const auto utcDelta = std::chrono::duration_cast<system_clock::duration>(delta);
    // Monotonic time only moves forwards.
    const auto monotonicDelta = delta > nanoseconds{0} ? delta : nanoseconds{0};
    // A delta of -5 s takes UTC back 5 s and leaves monotonic time as it was; +5 s moves both.
    if (s.frozen) {
        s.frozenUtc += utcDelta;
        s.frozenMonotonic += monotonicDelta;
    } else {
        s.utcShift += utcDelta;
        s.monotonicShift += monotonicDelta;
    }
}

void Clock::SetUtcOffset(std::optional<std::chrono::seconds> offset) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.utcOffset = offset;
}

void Clock::UseSystemClock() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.frozen) {
        // Carry on from the frozen monotonic value rather than jump back to the real elapsed time.
        const auto real = std::chrono::duration_cast<nanoseconds>(steady_clock::now() - s.start);
        const auto current = s.frozenMonotonic;
        s.frozen = false;
        // Frozen at 70 s with 15 s really elapsed gives a shift of 55 s, so time goes on from 70
        // s. If real time is already ahead, the shift is zero and time jumps forward to it.
        s.monotonicShift = current > real ? current - real : nanoseconds{0};
    }
    // UTC returns to the real time at once. When the clock was not frozen, monotonicShift is kept,
    // because dropping it would turn monotonic time back.
    s.utcShift = system_clock::duration{0};
    s.utcOffset.reset();
}

bool Clock::IsFrozen() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.frozen;
}

}  // namespace Engine
