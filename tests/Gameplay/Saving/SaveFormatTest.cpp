/*
 * Pins down the text forms of a save: floats, dates with their kind, and the limits on battles and
 * on whole texts. Values are written, compared with the exact text and read back, because a save
 * must return the same bits and the same kind of date. The later tests build oversized saves and
 * use the error message to tell which limit stopped the reading. Local dates depend on the engine
 * clock's offset, which the date fixture fixes and clears again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Clock.h"
#include "Gameplay/Battle/BattleStateData.h"
#include "Gameplay/Battle/SavedBattleSize.h"
#include "Gameplay/Interfaces/SaveFormat.h"
#include "Gameplay/Saving/SaveJson.h"

namespace GameplayTests {
namespace {

using namespace std::chrono;
using Gameplay::Saving::FloatFromJson;
using Gameplay::Saving::FloatToJson;
using Gameplay::Saving::FormatIsoDateTime;
using Gameplay::Saving::ParseIsoDateTime;
using Gameplay::Saving::Data::DateTimeKind;
using Gameplay::Saving::Data::DateTimeValue;

// Compares floats by their bits, because 0.0 == -0.0 is true and would hide a lost sign. Copying
// the bytes reads the pattern without breaking the aliasing rules.
std::uint32_t Bits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Joins a calendar date and a time of day into one tick count. The result carries no zone; the
// caller adds the kind.
Wire::DateTime Reading(year_month_day date, Wire::TimeSpan time) {
    return time_point_cast<Wire::TimeSpan>(sys_days(date)) + time;
}

TEST(SaveFormatTest, FloatsAreShortestRoundTripNumbersWithAPointOrAnExponent) {
    struct Case {
        float value;
        const char* text;
    };
    // The shortest text that reads back to the same float is wanted: 0.1f is not exactly a tenth,
    // yet "0.1" returns its bits. A whole number keeps ".0" so that it stays a float in JSON.
    // Small and large values switch to an exponent: 0.0001 is plain, 1e-05 is not. JSON has no
    // literal for infinity, so it becomes a string.
    const std::vector<Case> cases = {
        {1.0f, "1.0"},
        {0.5f, "0.5"},
        {-0.25f, "-0.25"},
        {0.0f, "0.0"},
        {-0.0f, "-0.0"},
        {0.1f, "0.1"},
        {0.02f, "0.02"},
        {123456.79f, "123456.79"},
        {16777216.0f, "16777216.0"},
        {0.0001f, "0.0001"},
        {1e-5f, "1e-05"},
        {1e20f, "1e+20"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::lowest(), "-3.4028235e+38"},
        {std::numeric_limits<float>::min(), "1.1754944e-38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {std::numeric_limits<float>::infinity(), "\"Infinity\""},
        {-std::numeric_limits<float>::infinity(), "\"-Infinity\""},
    };
    for (const auto& c : cases) {
        const auto json = FloatToJson(c.value);
        EXPECT_EQ(json.dump(), c.text) << c.value;
        // Goes through real text and a parse, not just the JSON value, so digits lost in the dump
        // would show here.
        EXPECT_EQ(Bits(FloatFromJson(nlohmann::ordered_json::parse(json.dump()))), Bits(c.value)) << c.text;
    }
    // NaN stands outside the table: it has many bit patterns, and the text does not say which one
    // it was.
    EXPECT_EQ(FloatToJson(std::nanf("")).dump(), "\"NaN\"");
    EXPECT_TRUE(std::isnan(FloatFromJson("NaN")));
}

TEST(SaveFormatTest, FloatReadingTakesIntegersAndRefusesOtherValues) {
    EXPECT_EQ(FloatFromJson(nlohmann::ordered_json::parse("3")), 3.0f);
    EXPECT_EQ(FloatFromJson(nlohmann::ordered_json::parse("-7")), -7.0f);
    // The special names are case-sensitive, so "nan" is refused, and a number inside a string is
    // no number. 1e39 fits a double but exceeds the largest float, about 3.4e38; it is refused,
    // not turned into infinity.
    for (const char* text : {"\"nan\"", "\"1.0\"", "true", "null", "[]", "1e39"})
        EXPECT_THROW(FloatFromJson(nlohmann::ordered_json::parse(text)), std::invalid_argument) << text;
}

class SaveDateTest : public ::testing::Test {
protected:
    // A fixed offset makes the local forms the same on every machine. TearDown removes it, since
    // the clock is shared by all tests of the process.
    void SetUp() override { Engine::Clock::SetUtcOffset(hours(3)); }
    void TearDown() override { Engine::Clock::SetUtcOffset(std::nullopt); }
};

TEST_F(SaveDateTest, DatesAreWrittenInRoundTripFormWithTheirKind) {
    struct Case {
        DateTimeValue value;
        const char* text;
    };
    // The suffix carries the kind: Z for UTC, an offset for local, nothing for unspecified. One
    // tick is 100 nanoseconds, the seventh decimal, and trailing zeros are dropped, so 500 ms is
    // ".5". The date in 1969 has a negative tick count, which must still split into the right day
    // and a positive time of day.
    const std::vector<Case> cases = {
        {DateTimeValue::MinValue(), "0001-01-01T00:00:00"},
        {DateTimeValue::Utc(Reading(2025y / 9 / 24, {})), "2025-09-24T00:00:00Z"},
        {DateTimeValue::Utc(Reading(2025y / 9 / 24, Wire::TimeSpan(1))), "2025-09-24T00:00:00.0000001Z"},
        {DateTimeValue::Utc(
             Reading(2024y / 2 / 29, hours(12) + minutes(34) + seconds(56) + milliseconds(789))),
         "2024-02-29T12:34:56.789Z"},
        {DateTimeValue::Utc(Reading(1969y / 12 / 31, hours(23) + milliseconds(500))),
         "1969-12-31T23:00:00.5Z"},
        {DateTimeValue::Utc(Wire::DateTimeMaxValue), "9999-12-31T23:59:59.9999999Z"},
        {DateTimeValue{Reading(2026y / 12 / 27, {}), DateTimeKind::Local}, "2026-12-27T00:00:00+03:00"},
        {DateTimeValue{Reading(2026y / 12 / 27, minutes(90)), DateTimeKind::Unspecified},
         "2026-12-27T01:30:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatIsoDateTime(c.value), c.text);
        // Reading back must restore the kind too. For the local date this works because the
        // written +03:00 is also the clock's present offset.
        const auto back = ParseIsoDateTime(c.text);
        EXPECT_EQ(back.Value, c.value.Value) << c.text;
        EXPECT_EQ(back.Kind, c.value.Kind) << c.text;
    }
    // One tick before the smallest date has no four-digit year to write, so the writer throws.
    EXPECT_THROW(FormatIsoDateTime({Wire::DateTimeMinValue - Wire::TimeSpan(1), DateTimeKind::Utc}),
                 std::out_of_range);
}

TEST_F(SaveDateTest, LocalOffsetsAreTheDevicesPresentOnes) {
    // The sign covers hours and minutes together: minus five and a half hours is "-05:30".
    Engine::Clock::SetUtcOffset(-(hours(5) + minutes(30)));
    EXPECT_EQ(FormatIsoDateTime({Reading(2026y / 1 / 1, {}), DateTimeKind::Local}),
              "2026-01-01T00:00:00-05:30");
    // A local date at offset zero is written "+00:00" and not "Z", or it would read back as UTC.
    Engine::Clock::SetUtcOffset(seconds(0));
    EXPECT_EQ(FormatIsoDateTime({Reading(2026y / 1 / 1, {}), DateTimeKind::Local}),
              "2026-01-01T00:00:00+00:00");

    // Written at +01:00, read where the clock is at +03:00: the same instant, two hours later on the wall.
    Engine::Clock::SetUtcOffset(hours(3));
    // 10:00 at +01:00 is 09:00 UTC, which is 12:00 on a clock at +03:00.
    const auto read = ParseIsoDateTime("2026-01-01T10:00:00+01:00");
    EXPECT_EQ(read.Kind, DateTimeKind::Local);
    EXPECT_EQ(read.Value, Reading(2026y / 1 / 1, hours(12)));
}

TEST_F(SaveDateTest, OtherTextsAreRefused) {
    // Each text breaks one rule, among them a day that does not exist, hour 24, minute 60, a point
    // without digits, eight decimals where seven are the most, text after the Z, a one-digit
    // offset hour, year 0 and missing seconds.
    for (const char* text :
         {"", "2026-02-30T00:00:00", "2026-01-01 00:00:00", "2026-01-01T24:00:00", "2026-01-01T00:60:00",
          "2026-01-01T00:00:00.", "2026-01-01T00:00:00.12345678", "2026-01-01T00:00:00Zx",
          "2026-01-01T00:00:00+3:00", "0000-01-01T00:00:00", "26-01-01T00:00:00", "2026-01-01T00:00"})
        EXPECT_THROW(ParseIsoDateTime(text), std::invalid_argument) << text;
}

// A saved battle holds no more fighters on a side than the battle configuration has places for.
TEST(SaveTextTest, ASavedBattleHoldsAsManyFightersAsTheBattleConfigurationHasPlaces) {
    // Builds a save of one record whose teams hold the given numbers of empty fighters; team(3)
    // gives "[{},{},{}]" and team(0) gives "[]".
    const auto save = [](int players, int enemies) {
        const auto team = [](int fighters) {
            std::string list = "[";
            for (int i = 0; i < fighters; ++i) list += i == 0 ? "{}" : ",{}";
            return list + "]";
        };
        return R"([{"playerGuid":"0xA","playerInfoData":{"battleStateData":{"PlayerTeam":)" + team(players) +
               R"(,"EnemyTeam":)" + team(enemies) + "}}}]";
    };
    // Two places for players and one for enemies. Each side is checked against its own number: 3
    // and 1 fails on the players, 2 and 2 on the enemies.
    const Gameplay::Battle::BattleTeamLimits places{2, 1};
    const auto read = Gameplay::Saving::ReadSaveText(save(2, 1), places);
    ASSERT_EQ(read.size(), 1u);
    ASSERT_NE(read[0]->playerInfoData->battleStateData, nullptr);
    EXPECT_EQ(read[0]->playerInfoData->battleStateData->PlayerTeam.size(), 2u);
    EXPECT_THROW((void)Gameplay::Saving::ReadSaveText(save(3, 1), places), std::invalid_argument);
    EXPECT_THROW((void)Gameplay::Saving::ReadSaveText(save(2, 2), places), std::invalid_argument);
    EXPECT_THROW((void)Gameplay::Saving::ReadSaveText(save(1, 1), {}), std::invalid_argument)
        << "no battle configuration, no places";
    // Default limits have no places, but an empty team needs none, so this save still reads.
    EXPECT_NO_THROW((void)Gameplay::Saving::ReadSaveText(save(0, 0), {}));
}

// A tampered save cannot fill the memory: a saved battle longer than its byte cap is not parsed at all,
// a team list is refused while it is read, as soon as it holds one fighter too many (the message gives no
// count, which only the whole list would), and a text over the limit is not parsed at all. Lists
// elsewhere, also inside a fighter, are not fighters.
TEST(SaveTextTest, OversizedTeamsAndTextsAreRefusedBeforeTheyAreReadWhole) {
    const Gameplay::Battle::BattleTeamLimits places{16, 16};
    // A million fighters in 15 MB.
    std::string million = R"([{"playerGuid":"0xA","playerInfoData":{"battleStateData":{"PlayerTeam":[)";
    for (int i = 0; i < 1'000'000; ++i) million += i == 0 ? R"({"health":1000})" : R"(,{"health":1000})";
    million += "]}}}]";
    ASSERT_GT(million.size(), 15'000'000u);
    // Cuts out the battle object alone. The text ends in "]}}}]"; its last three characters close
    // the player info, the record and the list, so the calls below drop them.
    const std::string millionRecord = million.substr(million.find("{\"PlayerTeam\""));
    // Both ways in, the whole save and a single battle record, must apply the same byte cap.
    for (const auto& read :
         {std::function<void()>([&] { (void)Gameplay::Saving::ReadSaveText(million, places); }),
          std::function<void()>([&] {
              (void)Gameplay::Battle::BattleStateData::FromJson(
                  millionRecord.substr(0, millionRecord.size() - 3), places);
          })}) {
        try {
            read();
            // Reached just when nothing was thrown, so a read that succeeds counts as a failure.
            ADD_FAILURE() << "read";
        } catch (const std::invalid_argument& error) {
            // 4194304 is 4 * 1024 * 1024. The message names bytes and not fighters, which shows
            // that the length check came before the team check.
            EXPECT_NE(std::string(error.what()).find("bytes long, more than 4194304"), std::string::npos)
                << error.what();
        }
    }
    // A battle's key inside a text is no battle; nor is a short one.
    EXPECT_EQ(
        Gameplay::Battle::LongestSavedBattleBytes(R"({"a":"\"battleStateData\":[1,2]","battleStateData":)"
                                                  R"({"x":"}"} ,"b":1})"),
        9u);
    // The value alone is measured, without the blanks around it: four characters for null here,
    // nine for the object above, where the brace inside the quotes does not end it.
    EXPECT_EQ(Gameplay::Battle::LongestSavedBattleBytes(R"({"battleStateData" : null})"), 4u);

    // One fighter and 99,999 more at three characters each make about 300,000 bytes. That is under
    // the byte cap, so the refusal has to come from the team limit.
    std::string huge = R"([{"playerGuid":"0xA","playerInfoData":{"battleStateData":{"EnemyTeam":[{})";
    for (int i = 1; i < 100'000; ++i) huge += ",{}";
    huge += "]}}}]";
    for (const auto& [name, text] : std::vector<std::pair<const char*, std::string>>{
             {"save", huge}, {"record", huge.substr(huge.find("{\"EnemyTeam\""))}}) {
        SCOPED_TRACE(name);
        try {
            // Wrapping the name compares its characters; comparing the two pointers could fail for
            // equal text.
            if (std::string_view(name) == "save")
                (void)Gameplay::Saving::ReadSaveText(text, places);
            else
                (void)Gameplay::Battle::BattleStateData::FromJson(text.substr(0, text.size() - 3), places);
            ADD_FAILURE() << "read";
        } catch (const std::invalid_argument& error) {
            // The seventeenth fighter triggers this, so the message can say "more than 16" but not
            // how many there are.
            EXPECT_NE(std::string(error.what()).find("EnemyTeam holds more than 16 fighters"),
                      std::string::npos)
                << error.what();
        }
    }
    // One fighter with a list inside it and a long list under another key. With limits of one
    // player and no enemy it passes just if neither list is counted as fighters.
    const std::string manyInside = R"({"PlayerTeam":[{"Nested":[)" + std::string("1") +
                                   std::string(100 * 2, ' ') + R"(]}],"Other":[)" +
                                   [] {
                                       std::string list = "0";
                                       for (int i = 1; i < 100; ++i) list += ",0";
                                       return list;
                                   }() +
                                   "]}";
    EXPECT_NO_THROW((void)Gameplay::Battle::ParseWithTeamLimits(manyInside, {1, 0}));

    // One byte over the limit and nothing but spaces. A parser would complain about syntax, so the
    // "bytes long" message proves that the length was checked first.
    const std::string tooLong(Gameplay::Battle::MaxSaveTextBytes + 1, ' ');
    for (const auto& read :
         {std::function<void()>([&] { (void)Gameplay::Saving::ReadSaveText(tooLong, places); }),
          std::function<void()>(
              [&] { (void)Gameplay::Battle::BattleStateData::FromJson(tooLong, places); })}) {
        try {
            read();
            ADD_FAILURE() << "read";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find("bytes long"), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace GameplayTests
