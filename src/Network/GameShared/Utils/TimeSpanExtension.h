#pragma once

#include "Network/GameShared/Wire/WireTypes.h"

namespace GameShared::Utils {

// Seconds (as the configuration records give them) to a duration in whole milliseconds, rounded to the
// nearest, halves away from zero; a negative number of seconds gives a negative duration. Throws
// std::invalid_argument for NaN and std::overflow_error for a value past the range of a duration
// (infinity included).
Wire::TimeSpan FromSeconds(double seconds);

}  // namespace GameShared::Utils
