/*
 * Checks Engine::Format and FormatValue against tables of expected text. Placeholders are filled
 * by position, with optional alignment and a format that is either a standard letter with a
 * precision or a custom digit pattern. Arguments may be numbers, text, flags, enums or types with
 * their own ToString. The last test covers the input that must be refused with
 * std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "Engine/Format.h"

namespace {

using Engine::Format;

namespace Items {
// Stands for a type that is written through its ToString member.
struct ItemPair {
    std::string id;
    int count;
    // Doubled braces give literal ones, so the outer pair surrounds the text and the innermost {0}
    // is a placeholder. For gold and 5 the result is {Id: gold, Count: 5}.
    std::string ToString() const { return Format("{{{0}: {1}, {2}: {3}}}", "Id", id, "Count", count); }
};
enum class Rarity { Common, Epic };
// A free function beside the enum supplies its names. Format has to find it through the argument's
// namespace.
std::string ToString(Rarity r) {
    return r == Rarity::Epic ? "Epic" : "Common";
}
// Has no ToString, so its values are written as their number: Head gives 3.
enum class Slot { Head = 3 };
}  // namespace Items

struct Case {
    std::string expected;
    std::string actual;
};

// Goes through all cases even after a mismatch and reports the index of each one that fails. The
// texts are made while the table is being built, so an exception from Format ends the test before
// anything is compared.
void ExpectAll(const std::vector<Case>& cases) {
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
}

TEST(FormatTest, PlacesArgumentsByPositionWithEscapesAndAlignment) {
    const std::string name = "main";
    const std::string_view view = "view";
    // A null C string is written as empty text, which leaves the space at the end of "main view ".
    const char* none = nullptr;
    // A positive width pads on the left and a negative one on the right, so 42 in width 5 is "
    // 42" and then "42   ". A signed char counts as a small number, while a plain char is written
    // as a letter.
    ExpectAll({
        {"[ServiceLocator Register] there is more than 1 service t: IAnalyticManager instance: 2",
         Format("[ServiceLocator Register] there is more than 1 service t: {0} instance: {1}",
                "IAnalyticManager", 2)},
        {"bab", Format("{1}{0}{1}", "a", "b")},
        {"{0} 5", Format("{{0}} {0}", 5)},
        {"{5}", Format("{{{0}}}", 5)},
        {"   42|42   |", Format("{0,5}|{0,-5}|", 42)},
        {"main view ", Format("{0} {1} {2}", name, view, none)},
        {"True False", Format("{0} {1}", true, false)},
        {"x7", Format("{0}{1}", 'x', static_cast<signed char>(7))},
        {"no placeholders", Format("no placeholders")},
        {"{Id: gold, Count: 5}", Format("{0}", Items::ItemPair{"gold", 5})},
        {"Epic 3", Format("{0} {1}", Items::Rarity::Epic, Items::Slot::Head)},
    });
}

TEST(FormatTest, WritesNumbersWithoutFormatShortestAndInvariant) {
    // Floating-point values get the fewest digits that read back as the same value, so 0.1f stays
    // 0.1 while the double 0.1 + 0.2 needs all seventeen digits. The exponent form starts at 1E+15
    // for double, at 1E+08 for float and below 0.0001. Infinities ignore the given precision.
    ExpectAll({
        {"-9223372036854775808", Format("{0}", std::numeric_limits<std::int64_t>::min())},
        {"18446744073709551615", Format("{0}", std::numeric_limits<std::uint64_t>::max())},
        {"0.1", Format("{0}", 0.1f)},
        {"0.33333334", Format("{0}", 1.0f / 3.0f)},
        {"0.30000000000000004", Format("{0}", 0.1 + 0.2)},
        {"2.5 100", Format("{0} {1}", 2.5, 100.0)},
        {"123456789012345", Format("{0}", 123456789012345.0)},
        {"1E+15", Format("{0}", 1e15)},
        {"16777216", Format("{0}", 16777216.0f)},
        {"1E+08", Format("{0}", 1e8f)},
        {"3.4028235E+38", Format("{0}", std::numeric_limits<float>::max())},
        {"0.0001 1E-05", Format("{0} {1}", 0.0001, 0.00001)},
        {"NaN Infinity -Infinity", Format("{0} {1} {2:F2}", std::nan(""), HUGE_VAL, -HUGE_VAL)},
    });
}

TEST(FormatTest, StandardNumericFormats) {
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. D pads the digits without
    // counting the minus sign, so -7 with D3 is -007. Hexadecimal shows a negative number in the
    // width of its own type, which makes -1 FFFFFFFF as an int but ff as an int8. F and N use two
    // decimals when no precision is given.
    ExpectAll({
        {"[X: 1.50, Y: -2.00, Z: 0.13]", Format("[X: {0:F}, Y: {1:F}, Z: {2:F}]", 1.5f, -2.0f, 0.125f)},
        {"2.35", Format("{0:F2}", 2.345)},
        {"3 -3 0.1 7.000", Format("{0:F0} {1:F0} {2:F1} {3:F3}", 2.5, -2.5, 0.05, 7)},
        {"07 -007 12345", Format("{0:D2} {1:D3} {2:D}", 7, -7, 12345)},
        {"ff 0a FFFFFFFF ff 001F",
         Format("{0:x2} {1:x2} {2:X} {3:x} {4:X4}", 255, 10, -1, std::int8_t{-1}, 0x1F)},
        {"1,234,568 1,500.00 -1,234.50 1,000",
         Format("{0:N0} {1:N} {2:N2} {3:N0}", 1234567.8, 1500, -1234.5, 999.5)},
        {"50 % 12.3 %", Format("{0:P0} {1:P1}", 0.5, 0.1234)},
        {"1.23E+004 1.200000e-004", Format("{0:E2} {1:e}", 12345.678, 0.00012)},
        {"1.23E+04 0.5", Format("{0:G3} {1:G}", 12345.0, 0.5)},
    });
}

TEST(FormatTest, CustomNumericFormats) {
    // In a pattern, 0 always writes a digit and # only a significant one, so 2.0 under 0.## is 2
    // and zero under a lone # is empty. Rounding follows the decimal digits as written: 1.005
    // gives 1.01, although the stored double lies slightly below it. A value that rounds to zero
    // loses its minus sign. Each comma after the last digit place divides by a thousand, so
    // 1234567 under "0," becomes 1235. Semicolons separate the patterns for positive, negative and
    // zero values.
    ExpectAll({
        {"1.5 / 20.0 mB", Format("{0:0.0} / {1:0.0} {2}", 1.45f, 20, "mB")},
        {"2.3", Format("{0:0.0}", 2.25f)},
        {"1.5 2 0.13 1.01 1234.57",
         Format("{0:0.##} {1:0.##} {2:0.##} {3:0.##} {4:0.##}", 1.5, 2.0, 0.125, 1.005, 1234.5678)},
        {"0 0", Format("{0:0.##} {1:0.##}", -0.001, 0)},
        {"9.99 USD", Format("{0:0.##} {1}", 9.99f, "USD")},
        {"0.00001234 0.000012346 0 0.1",
         Format("{0:0.#########} {1:0.#########} {2:0.#########} {3:0.#########}", 0.00001234,
                0.000012345678901, 1e-10, 0.1f)},
        {"05 123 08 -03", Format("{0:00} {1:00} {2:00} {3:00}", 5, 123, 7.6, -3)},
        {"05:07:09", Format("{0:00}:{1:00}:{2:00}", 5, 7, 9)},
        {"1,234,567 1,234.50 1,234 ",
         Format("{0:#,##0} {1:#,##0.00} {2:0,0} {3:#}", 1234567, 1234.5, 1234, 0)},
        {"1235 1235", Format("{0:0,} {1:0,,}", 1234567, 1234567890)},
        {"26% 50.0%", Format("{0:0%} {1:0.0%}", 0.256, 0.5)},
        {"(1.50) zero 2.00",
         Format("{0:0.00;(0.00);zero} {1:0.00;(0.00);zero} {2:0.00;(0.00);zero}", -1.5, 0, 2)},
        {"#5 #5 x5y", Format("{0:'#'0} {0:\\#0} {0:\"x\"0\"y\"}", 5)},
        {"1.2E+04 1.23E-3", Format("{0:0.0E+00} {1:0.###E0}", 12345, 0.00123)},
        {"abc True", Format("{0:0.00} {1:F2}", "abc", true)},
    });
}

// Takes the bare format without braces or an index, and may be called with no format at all.
TEST(FormatTest, FormatValueFormatsOneValueLikeToString) {
    EXPECT_EQ(Engine::FormatValue(0.5f, "0.##"), "0.5");
    EXPECT_EQ(Engine::FormatValue(1234567.8, "N0"), "1,234,568");
    EXPECT_EQ(Engine::FormatValue(3), "3");
}

TEST(FormatTest, MalformedFormatsAndBadIndexesThrow) {
    // Indexes count from zero, so a single argument can only be {0}.
    EXPECT_THROW((void)Format("{1}", 1), std::invalid_argument);
    EXPECT_THROW((void)Format("{0}"), std::invalid_argument);
    EXPECT_THROW((void)Format("{0", 1), std::invalid_argument);
    EXPECT_THROW((void)Format("a } b", 1), std::invalid_argument);
    EXPECT_THROW((void)Format("{x}", 1), std::invalid_argument);
    EXPECT_THROW((void)Format("{ 0}", 1), std::invalid_argument);
    // D and x are for integers only, so floating-point arguments are refused and not rounded.
    EXPECT_THROW((void)Format("{0:D2}", 1.5), std::invalid_argument);
    EXPECT_THROW((void)Format("{0:Q2}", 1), std::invalid_argument);
    EXPECT_THROW((void)Format("{0:x}", 2.0f), std::invalid_argument);
}

}  // namespace
