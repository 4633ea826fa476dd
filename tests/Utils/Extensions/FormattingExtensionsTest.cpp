/*
 * Tests the helpers that turn values into text or compact form: short numbers, packed angles,
 * addresses, constant lists and validation logs. Nearly all of it is table driven, with the case
 * name or input added to the failure message. The two structs in the unnamed namespace play the
 * part of constant classes by exposing StaticFields. The validation tests install a capturing log
 * sink first, then call Log and compare what arrived with the expected lines in order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "Engine/CapturingLogSink.h"
#include "Utils/Extensions/NetworkExtensions.h"
#include "Utils/Extensions/ShortNumberExtensions.h"
#include "Utils/Extensions/StringExtensions.h"
#include "Utils/Extensions/TypeExensions.h"
#include "Utils/Extensions/ValidationReportExtensions.h"

using namespace Utils::Extensions;

namespace {

struct LocationConstants {
    static constexpr std::string_view Lobby = "lobby";
    static constexpr std::string_view Crypt = "crypt_1";
    static std::span<const StaticField> StaticFields() {
        // The array is static because the returned span only points at it; a local array would be
        // gone on return. A field whose value is nullopt holds no text, and the list of values
        // leaves it out.
        static constexpr StaticField fields[] = {
            {"Lobby", Lobby}, {"Version", std::nullopt}, {"Crypt", Crypt}};
        return fields;
    }
};

// Has a field but no text, so its list of values must come out empty rather than fail.
struct NoTexts {
    static std::span<const StaticField> StaticFields() {
        static constexpr StaticField fields[] = {{"Count", std::nullopt}};
        return fields;
    }
};

}  // namespace

TEST(ShortNumberExtensionsTest, DropsTheRemainderPerRange) {
    struct Case {
        const char* name;
        std::function<std::string()> run;
        const char* expected;
    };
    // The division cuts off and never rounds: 12345 / 1000 gives 12k+ and 999999 stays at 999k+
    // instead of becoming 1m+. The plus sign appears from 1000 upward, even when nothing was
    // dropped. Negative numbers give 0. There is no unit above b, so the largest 64-bit values
    // keep a long number in front of it.
    const Case cases[] = {
        {"int -1", [] { return ToShortString(std::int32_t{-1}); }, "0"},
        {"long -1", [] { return ToShortString(std::int64_t{-1}); }, "0"},
        {"short -1", [] { return ToShortString(std::int16_t{-1}); }, "0"},
        {"sbyte -128", [] { return ToShortString(std::int8_t{-128}); }, "0"},
        {"sbyte 127", [] { return ToShortString(std::int8_t{127}); }, "127"},
        {"0", [] { return ToShortString(std::int32_t{0}); }, "0"},
        {"999", [] { return ToShortString(std::int32_t{999}); }, "999"},
        {"1000", [] { return ToShortString(std::int32_t{1000}); }, "1k+"},
        {"1999", [] { return ToShortString(std::uint32_t{1999}); }, "1k+"},
        {"12345", [] { return ToShortString(std::int32_t{12345}); }, "12k+"},
        {"999999", [] { return ToShortString(std::int32_t{999999}); }, "999k+"},
        {"1000000", [] { return ToShortString(std::int32_t{1000000}); }, "1m+"},
        {"1500000", [] { return ToShortString(std::int32_t{1500000}); }, "1m+"},
        {"999999999", [] { return ToShortString(std::int64_t{999999999}); }, "999m+"},
        {"int max", [] { return ToShortString(std::int32_t{2147483647}); }, "2b+"},
        {"short max", [] { return ToShortString(std::int16_t{32767}); }, "32k+"},
        {"ushort max", [] { return ToShortString(std::uint16_t{65535}); }, "65k+"},
        {"ulong max", [] { return ToShortString(std::numeric_limits<std::uint64_t>::max()); },
         "18446744073b+"},
        {"long max", [] { return ToShortString(std::numeric_limits<std::int64_t>::max()); }, "9223372036b+"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.run(), c.expected) << c.name;
}

TEST(NetworkExtensionsTest, PacksHeadingsWith255StepsPer365Degrees) {
    struct PackCase {
        float angle;
        int packed;
    };
    // The packed value is angle * 255 / 365, cut toward zero: 90 gives 62.87 and so 62, 180 gives
    // 125.75 and so 125. For -90 the result -62 becomes 256 - 62 = 194. NaN and 1e20 have no int
    // value, and casting them directly is undefined in C++, so they are expected to give 0.
    const PackCase packs[] = {
        {0.0f, 0},
        {90.0f, 62},
        {180.0f, 125},
        {359.0f, 250},
        {364.9f, 254},
        {365.0f, 255},
        {366.5f, 0},    // 256 keeps its low eight bits
        {-90.0f, 194},  // truncated toward zero (-62), low eight bits
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {1e20f, 0},
    };
    for (const auto& c : packs) EXPECT_EQ(ToPackedAngle(c.angle), c.packed) << c.angle;

    struct UnpackCase {
        std::uint8_t packed;
        float angle;
    };
    // The way back is packed * 365 / 255, so 62 gives 88.745. A heading of 90 therefore loses
    // about 1.26 degrees on the round trip; one step is about 1.43.
    const UnpackCase unpacks[] = {{0, 0.0f}, {62, 88.745f}, {125, 178.922f}, {254, 363.569f}, {255, 365.0f}};
    for (const auto& c : unpacks) EXPECT_NEAR(ToAngle(c.packed), c.angle, 0.001f) << int(c.packed);
    // The top step must be exact, not merely within the tolerance used above.
    EXPECT_EQ(ToAngle(255), 365.0f);
}

TEST(NetworkExtensionsTest, AddsAndStripsSchemes) {
    struct Case {
        std::function<std::string(std::string_view)> run;
        const char* address;
        const char* expected;
    };
    const Case cases[] = {
        {ToHostUrl, "game.example.net", "https://game.example.net"},
        {ToHostUrl, "", "https://"},
        {ToWebsocketUrl, "game.example.net:443", "wss://game.example.net:443"},
        {ToCleanAddress, "https://game.example.net", "game.example.net"},
        {ToCleanAddress, "https://proxy/https://game", "proxy/game"},
        {ToCleanAddress, "wss://game.example.net", "wss://game.example.net"},
        {ToCleanAddress, "HTTPS://game", "HTTPS://game"},
        {ToCleanAddress, "htthttps://ps://x", "https://x"},  // removed once, not searched again
    };
    for (const auto& c : cases) EXPECT_EQ(c.run(c.address), c.expected) << c.address;
}

TEST(StringExtensionsTest, NullOrEmpty) {
    const std::string* missing = nullptr;
    const std::string spaces = "  ";
    EXPECT_TRUE(IsNullOrEmpty(missing));
    // The cast gives the null pointer a type, so that the C string form is the one called.
    EXPECT_TRUE(IsNullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(IsNullOrEmpty(""));
    EXPECT_TRUE(IsNullOrEmpty(std::string()));
    // Blanks count as content; nothing is trimmed.
    EXPECT_FALSE(IsNullOrEmpty(spaces));
    EXPECT_FALSE(IsNullOrEmpty(&spaces));
}

TEST(TypeExensionsTest, ListsTheTextConstantValuesInOrder) {
    // The list holds the constants' values, not their field names: crypt_1 rather than Crypt.
    EXPECT_EQ(GetValuesDropdown<LocationConstants>(), (std::vector<std::string>{"lobby", "crypt_1"}));
    EXPECT_TRUE(GetValuesDropdown<NoTexts>().empty());
}

TEST(ValidationReportExtensionsTest, LogsItemsThenTheSummary) {
    using Type = Engine::LogType;
    struct Line {
        Type type;
        std::string message;
    };
    struct Case {
        const char* name;
        ValidationReport report;
        std::vector<Line> lines;
    };
    // The result type chooses the log type of an item, while its text starts with Error in every
    // case. Only an Error item turns the summary into a failure; a warning still ends in success.
    // A report without items logs just the summary.
    const Case cases[] = {
        {"empty report", {}, {{Type::Log, "Config validation successful"}}},
        {"warning only",
         {{{"id is short", ValidationResultType::Warning, "cfg"},
           {"fine", ValidationResultType::Valid, "cfg"}}},
         {{Type::Warning, "Error id is short"},
          {Type::Log, "Error fine"},
          {Type::Log, "Config validation successful"}}},
        {"one error",
         {{{"missing icon", ValidationResultType::Error, "cfg"}, {"ok", ValidationResultType::Valid, "cfg"}}},
         {{Type::Error, "Error missing icon"},
          {Type::Log, "Error ok"},
          {Type::Error, "Config validation failed"}}},
    };
    for (const auto& c : cases) {
        // A new sink for each case keeps the lines of earlier cases out of the count.
        Engine::CapturingLogSink log;
        Log(c.report, "Config");
        const auto entries = log.Entries();
        // Has to stop the test on a mismatch, because the loop below uses the same index for both
        // lists.
        ASSERT_EQ(entries.size(), c.lines.size()) << c.name;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i].type, c.lines[i].type) << c.name << " line " << i;
            EXPECT_EQ(entries[i].message, c.lines[i].message) << c.name << " line " << i;
        }
    }
}

TEST(ValidationReportExtensionsTest, UnknownResultTypeStopsBeforeTheSummary) {
    Engine::CapturingLogSink log;
    // Items are logged one by one as they are read, not checked beforehand. The first line is
    // therefore already out when the unknown type 7 throws, and neither the third item nor the
    // summary follows.
    ValidationReport report{{{"first", ValidationResultType::Error, "a"},
                             {"odd", static_cast<ValidationResultType>(7), "icon"},
                             {"never", ValidationResultType::Valid, "b"}}};
    try {
        Log(report, "Config");
        FAIL() << "expected an out-of-range error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Unknown ResultType 7 icon");
    }
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Error first"}));
}
