#pragma once

#include <chrono>

#include "Network/GameShared/Wire/WireTypes.h"

namespace Gameplay::Saving::Data {

// How a saved date-time is to be read: a UTC instant, a reading of the device's local clock, or a bare
// calendar reading (the never-set minimum).
enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// A date-time of the local save: the calendar reading in 100 ns ticks (on the wire's 1970 scale) and its
// kind. The reading of a Local value is the local wall clock, of a Utc value the UTC clock.
struct DateTimeValue {
    Wire::DateTime Value = Wire::DateTimeMinValue;
    DateTimeKind Kind = DateTimeKind::Unspecified;

    // 0001-01-01T00:00:00 of unspecified kind: the default of every saved date.
    static constexpr DateTimeValue MinValue() { return {}; }
    static DateTimeValue Utc(Wire::DateTime instant) { return {instant, DateTimeKind::Utc}; }
    // A local clock reading (Engine::LocalDateTime::time), truncated to whole ticks.
    static DateTimeValue Local(std::chrono::system_clock::time_point reading) {
        return {std::chrono::floor<Wire::TimeSpan>(reading), DateTimeKind::Local};
    }

    friend bool operator==(const DateTimeValue&, const DateTimeValue&) = default;
};

}  // namespace Gameplay::Saving::Data
