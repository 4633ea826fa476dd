/*
 * Converts fractional seconds to a tick-based duration by way of whole milliseconds: 0.0625 gives
 * 62.5, which rounds to 63 ms.
 */
#include "Network/GameShared/Utils/TimeSpanExtension.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace GameShared::Utils {

Wire::TimeSpan FromSeconds(double seconds) {
    if (std::isnan(seconds)) throw std::invalid_argument("Duration in seconds is not a number");
    const double millis = std::round(seconds * 1000.0);
    constexpr std::int64_t ticksPerMillisecond = Wire::TimeSpan(std::chrono::milliseconds(1)).count();
    constexpr double maxMillis =
        static_cast<double>(std::numeric_limits<std::int64_t>::max() / ticksPerMillisecond);
    // Must precede the cast below, because converting an out-of-range double to an integer is
    // undefined; infinity fails this test too.
    if (!(millis <= maxMillis && millis >= -maxMillis))
        throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
    return std::chrono::milliseconds(static_cast<std::int64_t>(millis));
}

}  // namespace GameShared::Utils
