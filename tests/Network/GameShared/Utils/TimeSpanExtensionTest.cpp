/*
 * Pins how FromSeconds turns fractional seconds into a duration. One table pairs inputs with the
 * whole milliseconds they must give, and a second test lists the inputs that must throw instead of
 * being clamped.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "Network/GameShared/Utils/TimeSpanExtension.h"

namespace {

using GameShared::Utils::FromSeconds;

TEST(TimeSpanExtensionTest, SecondsRoundToTheNearestMillisecondHalvesAwayFromZero) {
    // The last pair marks the limit of a signed 64-bit count of 100 ns ticks: 922337203685477 ms
    // is 9223372036854770000 ticks, just under the maximum of 9223372036854775807.
    const struct {
        double seconds;
        std::int64_t millis;
    } cases[] = {{0.0, 0},
                 {-0.0, 0},
                 {2.5, 2500},
                 {0.3333, 333},
                 {0.0005, 1},
                 {0.0015, 2},
                 {0.00049, 0},
                 {1e-9, 0},
                 {-0.0005, -1},
                 {-2.5, -2500},
                 {-0.00049, 0},
                 {90.0, 90000},
                 {1.0 / 3.0, 333},
                 {922337203685.477, 922337203685477},
                 {-922337203685.477, -922337203685477}};
    for (const auto& c : cases)
        EXPECT_EQ(FromSeconds(c.seconds), std::chrono::milliseconds(c.millis)) << c.seconds;
    // A float as the records hold it goes through unchanged.
    EXPECT_EQ(FromSeconds(0.0005f), std::chrono::milliseconds(1));
}

// The two exception types are kept apart: NaN gives invalid_argument, while infinities and finite
// values out of range give overflow_error. One millisecond past the accepted limit,
// 922337203685.478, already throws.
TEST(TimeSpanExtensionTest, NotANumberAndValuesPastTheRangeOfADurationThrow) {
    EXPECT_THROW(FromSeconds(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
    EXPECT_THROW(FromSeconds(-std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
    const double tooLong[] = {std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(),
                              922337203685.478,
                              -922337203685.478,
                              1e300,
                              -1e300,
                              std::numeric_limits<double>::max()};
    for (const double seconds : tooLong) EXPECT_THROW(FromSeconds(seconds), std::overflow_error) << seconds;
}

}  // namespace
