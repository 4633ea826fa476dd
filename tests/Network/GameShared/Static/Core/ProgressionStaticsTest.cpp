/*
 * Builds static records from hand-filled config records and checks the values derived from them:
 * time windows, repeating rating cycles, a points map, durations and records fetched by key. Most
 * tests construct one static straight from its config, so a failure points at that constructor or
 * its query method. The last test instead fills a SharedConfigRoot, hands it to
 * Statics::Initialize and reads the results back through Get. The time checks share the At helper,
 * which pins them to one fixed base day.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Static/Core/CommonStatic.h"
#include "Network/GameShared/Static/Core/PowerLevelStatic.h"
#include "Network/GameShared/Static/Core/RatingStatic.h"
#include "Network/GameShared/Static/Core/TrophyRoadCommonStatic.h"
#include "Network/GameShared/Static/Core/TrophyRoadLevelStatic.h"
#include "Network/GameShared/Static/Core/UnionStatic.h"
#include "Network/GameShared/Static/Core/UserStartStatic.h"
#include "Network/GameShared/Static/Statics.h"

namespace {

using namespace GameShared::Config;
using namespace GameShared::Static::Core;
using namespace std::chrono_literals;
using Wire::DateTime;
using Wire::TimeSpan;

// A fixed day far from the epoch, with a time-of-day offset.
DateTime At(std::chrono::hours day, TimeSpan offset = TimeSpan::zero()) {
    // The day parameter is a count of hours added to day 20000, so At(10h) is ten hours into the
    // base day and At(24h * 3) is three days after it.
    return DateTime(std::chrono::duration_cast<TimeSpan>(std::chrono::hours(24 * 20000) + day) + offset);
}

TEST(TrophyRoadCommonStaticTest, ActiveStrictlyBetweenStartAndEnd) {
    const TrophyRoadCommonStatic road(TrophyRoadCommonConfig{3, 40, At(10h), At(12h)});
    // Both bounds are exclusive: exactly 10h and exactly 12h are inactive, while one second inside
    // either bound is active.
    const std::vector<std::pair<DateTime, bool>> cases = {
        {At(9h), false},      {At(10h), false}, {At(10h, 1s), true},  {At(11h), true},
        {At(12h, -1s), true}, {At(12h), false}, {At(12h, 1s), false},
    };
    for (const auto& [time, active] : cases) EXPECT_EQ(road.IsActive(time), active) << Wire::Ticks(time);
    EXPECT_EQ(road.Version, 3u);
    EXPECT_EQ(road.LastMainLevel, 40u);
}

// One cycle lasts eight days, seven of rating time plus one of delay, starting at the base day.
// The tests below change single fields of this record.
RatingConfig WeeklyRating(bool enabled = true) {
    RatingConfig config;
    config.StaticId = "weekly";
    config.Start = At(0h);
    config.Duration = std::chrono::duration_cast<TimeSpan>(24h * 7);
    config.DelayAfterFinish = std::chrono::duration_cast<TimeSpan>(24h);
    config.Enabled = enabled;
    return config;
}

// The expected results repeat with the eight-day cycle: a time is active when its offset into the
// cycle is above zero and at most seven days. Day 803 is 100 full cycles plus 3 days, so active;
// day 800 has offset 0, so inactive; day 807 has offset 7 and still counts, but one second later
// does not.
TEST(RatingStaticTest, ActiveAfterEachCycleStartUpToAndIncludingItsEnd) {
    const RatingStatic rating(WeeklyRating());
    // Negative numbers give times before the first start, which must stay inactive although a
    // remainder taken modulo the cycle might look valid.
    const auto day = [](int d, TimeSpan offset = TimeSpan::zero()) {
        return At(std::chrono::hours(24 * d), offset);
    };
    // TimeSpan(1) is a single tick, the smallest step past the start, and proves that the start
    // alone is excluded rather than a whole second.
    const std::vector<std::pair<DateTime, bool>> cases = {
        {day(-1), false},
        {day(0, -1s), false},
        {day(0), false},
        {day(0, 1s), true},
        {day(0, TimeSpan(1)), true},
        {day(3), true},
        {day(7), true},
        {day(7, 1s), false},
        {day(8), false},
        {day(8, 1s), true},
        {day(15), true},
        {day(15, 1s), false},
        {day(16), false},
        {day(16, 1s), true},
        {day(800), false},
        {day(803), true},
        {day(807), true},
        {day(807, 1s), false},
    };
    for (const auto& [time, active] : cases)
        EXPECT_EQ(rating.IsRatingActive(time), active)
            << "ticks after start " << Wire::Ticks(time) - Wire::Ticks(day(0));
}

TEST(RatingStaticTest, DisabledOrTimelessRatingsAreNeverActive) {
    const RatingStatic disabled(WeeklyRating(false));
    // Duration and delay both become zero, so the cycle has no length to divide by. The rating
    // stays enabled, which means the expected false must come from the missing time and not from
    // the flag.
    RatingConfig timeless = WeeklyRating();
    timeless.Duration = TimeSpan::zero();
    timeless.DelayAfterFinish = TimeSpan::zero();
    const RatingStatic stuck(timeless);
    // These three moments are active for the unmodified weekly rating, so a false answer here is
    // caused by the changed field.
    for (const DateTime time : {At(0h, 1s), At(24h * 3), At(24h * 8, 1s)}) {
        EXPECT_FALSE(disabled.IsRatingActive(time));
        EXPECT_FALSE(stuck.IsRatingActive(time));
    }
}

TEST(RatingStaticTest, PointsBySourceKeepTheLastAmountAndPrizesStayInPlaceOrder) {
    RatingConfig config = WeeklyRating();
    // PvpWins appears twice with 5 and then 7. The map must hold 7, neither the first amount nor
    // the sum of 12; the negative ChatMessage amount must keep its sign.
    config.Source = {{RatingPointSource::PvpWins, 5},
                     {RatingPointSource::ChatMessage, -2},
                     {RatingPointSource::PvpWins, 7}};
    config.Prizes = {RewardConfig({ItemPair("gold", 100)}), RewardConfig({ItemPair("gold", 50)})};
    const RatingStatic rating(config);
    EXPECT_EQ(rating.Source, (std::map<RatingPointSource, std::int32_t>{
                                 {RatingPointSource::PvpWins, 7}, {RatingPointSource::ChatMessage, -2}}));
    // Stops the test before index 1 is read from a list that is too short.
    ASSERT_EQ(rating.Prizes.size(), 2u);
    EXPECT_EQ(rating.Prizes[1].GetAmount("gold"), 50u);
}

TEST(UnionStaticTest, MinutesBetweenUnionsBecomeADuration) {
    // The config counts whole minutes, so 90 must become one and a half hours; zero is valid and
    // gives a zero duration.
    const std::vector<std::pair<std::uint32_t, TimeSpan>> cases = {
        {90, 1h + 30min}, {0, TimeSpan::zero()}, {1, 1min}};
    for (const auto& [minutes, expected] : cases) {
        UnionConfig config;
        config.MinutesBetweenUnions = minutes;
        EXPECT_EQ(UnionStatic(config).DurationBetweenUnions, expected) << minutes;
    }
}

TEST(ProgressionStaticsTest, TheRegistryBuildsTheRecordsWithTheirRenamedMembers) {
    SharedConfigRoot root;
    // The fields are filled by position, so the order of these values matters: 150 is read back
    // below as GloryFragmentsForUpgrade and the 1 before 0.25 as PetSlots.
    root.PowerLevels = {
        PowerLevelConfig{2, 150, "castle", 3, 4, 5, 6, 7, 1, 0.25f, {PowerFeatureUnlockType::FlappyBatGame}}};
    root.TrophyRoadLevels = {TrophyRoadLevelConfig{1, 10, RewardConfig({ItemPair("gold", 1)}), std::nullopt}};
    root.Common.AndroidMinVersion = "1.2.3";
    root.Common.LairRewardPeriod = std::chrono::duration_cast<TimeSpan>(6h);
    root.UserStart.DeckPvp = {SkillId("fang", 1), SkillId("claw", 2)};
    root.UserStart.StartPhrases = {"hello"};
    GameShared::Static::Statics statics;
    // The root must be filled before this call, because the lookups below read the records built
    // here.
    statics.Initialize(root);

    const auto power = statics.Get<PowerLevelStatic>(2u);
    EXPECT_EQ(power->GloryFragmentsForUpgrade, 150u);
    EXPECT_EQ(power->LocationRequired, "castle");
    EXPECT_EQ(power->PetSlots, 1u);
    EXPECT_EQ(power->FeatureUnlocks,
              std::vector<PowerFeatureUnlockType>{PowerFeatureUnlockType::FlappyBatGame});
    const auto level = statics.Get<TrophyRoadLevelStatic>(1u);
    ASSERT_TRUE(level->FreeReward.has_value());
    EXPECT_FALSE(level->PaidReward.has_value());
    // CommonStatic and UserStartStatic are fetched without a key, since the root holds a single
    // record of each; the level statics need their number.
    EXPECT_EQ(statics.Get<CommonStatic>()->AndroidMinVersion, "1.2.3");
    EXPECT_EQ(statics.Get<CommonStatic>()->LairRewardPeriod, 6h);
    const auto start = statics.Get<UserStartStatic>();
    EXPECT_EQ(start->DeckPvp, (std::vector<SkillId>{{"fang", 1}, {"claw", 2}}));
    EXPECT_EQ(start->StartPhrases, std::vector<std::string>{"hello"});
}

}  // namespace
