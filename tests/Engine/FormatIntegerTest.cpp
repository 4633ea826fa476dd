/*
 * Formats whole numbers through Engine::Format and compares the text, with the weight on values
 * ending in zeros, whose digits must survive when no precision is given.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Format.h"

namespace {

TEST(FormatIntegerTest, IntegersWithoutAFormatKeepTheirTrailingZeros) {
    // With G2, 700 keeps at most two significant digits but has three before the point, so it
    // turns to the exponent form 7E+02; a plain G leaves it as 700.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {Engine::Format("{0}", 50), "50"},
        {Engine::Format("{0}%", 100), "100%"},
        {Engine::Format("{0}", 0), "0"},
        {Engine::Format("{0}", -1200), "-1200"},
        {Engine::Format("{0}", std::uint32_t{1000}), "1000"},
        {Engine::Format("{0}", std::int64_t{9000000000000000000}), "9000000000000000000"},
        {Engine::Format("{0:G}", 700), "700"},
        {Engine::Format("{0:G2}", 700), "7E+02"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

}  // namespace
