/*
 * Tests the records that decide what players are paid and charged: weighted random rewards,
 * rewards per clan, subscriptions, arcade scores, recipes with their shop offers, and price
 * progressions. Small helpers build the configurations, and most records are constructed directly
 * from them, while the recipe test goes through Statics because an offer is found by searching
 * other records. Randomness is scripted: ScriptedRandom returns the given draws and records the
 * bounds it was asked for, so tests can check both the winner and whether a draw took place at
 * all.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Static/Core/ArcadeGamesStatic.h"
#include "Network/GameShared/Static/Core/ClanSpecificRewardStatic.h"
#include "Network/GameShared/Static/Core/ItemWithPriceProgressionStatic.h"
#include "Network/GameShared/Static/Core/RandomRewardStatic.h"
#include "Network/GameShared/Static/Core/RecipeStatic.h"
#include "Network/GameShared/Static/Core/ShopItemStatic.h"
#include "Network/GameShared/Static/Core/VipStatic.h"
#include "Network/GameShared/Static/ScriptedRandom.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GameShared/Static/WeightedChoice.h"

namespace {

using namespace GameShared::Config;
using namespace GameShared::Static::Core;
using GameShared::Static::Statics;
using GameShared::Static::WeightedChoiceException;
using GameShared::User::Data::ArcadeGameType;
using GameShared::User::Data::RivuruvClan;
using GameShared::User::Data::VipCategory;
using StaticsTestSupport::ScriptedRandom;

RewardConfig Of(std::string id, std::uint32_t count) {
    return RewardConfig({ItemPair(std::move(id), count)});
}

// Entry i gets the id "e" plus i and pays one unit of "r" plus i, so the reward id alone tells
// which entry won. Weights {3, 0, 2} give r0, r1 and r2.
RandomRewardConfig Table(std::vector<std::int32_t> weights) {
    RandomRewardConfig config{"chest", {}};
    for (std::size_t i = 0; i < weights.size(); ++i)
        config.Entries.push_back({"e" + std::to_string(i), weights[i], Of("r" + std::to_string(i), 1)});
    return config;
}

// How many of the draws 0 .. total-1 each entry wins.
std::map<std::string, int> WinsPerEntry(const RandomRewardStatic& table) {
    // An entry that never wins gets no key at all, so the expected maps must leave it out and not
    // list it with 0.
    std::map<std::string, int> wins;
    // Goes through every possible draw once, which makes the counts exact and not a matter of
    // statistics.
    for (int draw = 0; draw < table.TotalWeight; ++draw) {
        ScriptedRandom random({draw});
        ++wins[table.GetReward(random).Items.front().Id];
        // One reward takes exactly one draw, and its bound is the total weight, so the draws run
        // from 0 to the total minus 1.
        EXPECT_EQ(random.Bounds, std::vector<int>{static_cast<int>(table.TotalWeight)});
    }
    return wins;
}

TEST(RandomRewardStaticTest, EachEntryWinsAsManyDrawsAsItsWeight) {
    struct Case {
        std::vector<std::int32_t> weights;
        std::map<std::string, int> wins;
    };
    // With {3, 0, 2} the draws 0 to 2 win r0 and 3 to 4 win r2; the entry of weight 0 owns no draw
    // and is stepped over, also when it comes first.
    const std::vector<Case> cases = {
        {{1, 1}, {{"r0", 1}, {"r1", 1}}},
        {{1, 2}, {{"r0", 1}, {"r1", 2}}},
        {{3, 0, 2}, {{"r0", 3}, {"r2", 2}}},
        {{0, 5}, {{"r1", 5}}},
        {{60, 30, 10}, {{"r0", 60}, {"r1", 30}, {"r2", 10}}},
    };
    for (const auto& c : cases) {
        const RandomRewardStatic table(Table(c.weights));
        EXPECT_EQ(WinsPerEntry(table), c.wins)
            << c.weights.size() << " entries, first weight " << c.weights[0];
    }
}

TEST(RandomRewardStaticTest, TheBoundaryDrawsOfTwoEqualWeightsGoToEachEntry) {
    const RandomRewardStatic table(Table({1, 1}));
    ScriptedRandom first({0}), second({1});
    EXPECT_EQ(table.GetReward(first), Of("r0", 1));
    EXPECT_EQ(table.GetReward(second), Of("r1", 1));
}

TEST(RandomRewardStaticTest, OneEntryWinsWithoutADrawWhateverItsWeight) {
    // A single entry is paid before any weight is looked at, so even 0 and -3 win here, while the
    // same kind of total fails for several entries in the next test. The generator is given no
    // draws, and none is asked for.
    for (std::int32_t weight : {5, 0, -3}) {
        const RandomRewardStatic table(Table({weight}));
        ScriptedRandom random;
        EXPECT_EQ(table.GetReward(random), Of("r0", 1));
        EXPECT_TRUE(random.Bounds.empty());
    }
}

TEST(RandomRewardStaticTest, ATotalOfZeroOrBelowFailsWithTheUnreachableMessage) {
    // The totals are 0, 0, 0 and -3. The row {2, -2} shows that the sum decides: one positive
    // weight does not help when the total is 0.
    for (const auto& weights : std::vector<std::vector<std::int32_t>>{{}, {0, 0}, {2, -2}, {1, -4}}) {
        const RandomRewardStatic table(Table(weights));
        ScriptedRandom random({0});
        try {
            table.GetReward(random);
            ADD_FAILURE() << "no failure for " << weights.size() << " entries";
        } catch (const WeightedChoiceException& e) {
            EXPECT_STREQ(e.what(), "Unreachable, impossible random reward config");
        }
        EXPECT_TRUE(random.Bounds.empty()) << "drew although nothing can win";
    }
}

TEST(RandomRewardStaticTest, ATotalPastTheGeneratorsRangeFailsInsteadOfDrawingTooNarrowly) {
    // The total is 2147483648, one more than an int bound can hold. TotalWeight is wide enough to
    // keep it exactly, and GetReward throws before it draws, where a narrowed bound would leave
    // some entries out of reach.
    const RandomRewardStatic table(Table({std::numeric_limits<std::int32_t>::max(), 1}));
    EXPECT_EQ(table.TotalWeight, std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1);
    ScriptedRandom random({0});
    EXPECT_THROW(table.GetReward(random), std::out_of_range);
    EXPECT_TRUE(random.Bounds.empty());
}

TEST(RandomRewardStaticTest, TotalWeightIsTheSumOfTheEntries) {
    const RandomRewardStatic table(Table({4, -1, 7}));
    // Negative weights are summed as they are: 4 - 1 + 7 is 10, not 11.
    EXPECT_EQ(table.TotalWeight, 10);
    ASSERT_EQ(table.Entries.size(), 3u);
    EXPECT_EQ(table.Entries[2].StaticId, "e2");
}

TEST(ClanSpecificRewardStaticTest, RewardsAreIndexedByClanAndClansPastTheMaxFail) {
    const ClanSpecificRewardStatic rewards(
        ClanSpecificRewardConfig{"c", {Of("a", 1), Of("b", 2), Of("c", 3)}});
    EXPECT_EQ(rewards.GetReward(RivuruvClan::Ghoul), Of("a", 1));
    EXPECT_EQ(rewards.GetReward(RivuruvClan::Aristo), Of("c", 3));
    // Two different failures: this clan passes the limit check but has no entry in the list of
    // three, while Gipsy below is refused for being above the maximum. Neither exception type
    // derives from the other, so a handler for one does not catch the other.
    EXPECT_THROW(rewards.GetReward(RivuruvClan::Lunacy), std::out_of_range);
    try {
        rewards.GetReward(RivuruvClan::Gipsy);
        ADD_FAILURE() << "no failure";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Unexpected clan Gipsy above max 9");
    }
}

TEST(VipStaticTest, SubscriptionsByCategoryAndDiamondFailsNamingTheParameter) {
    VipConfig config;
    config.GoldenSubscription = {"g.android", "g.ios"};
    config.PlatinumSubscription = {"p.android", "p.ios"};
    config.CompleteLocationMultiplier = 1.5f;
    const VipStatic vip(config);
    EXPECT_EQ(vip.GetConfig(VipCategory::Gold).AndroidId, "g.android");
    EXPECT_EQ(vip.GetConfig(VipCategory::Platinum).IosId, "p.ios");
    EXPECT_FLOAT_EQ(vip.CompleteLevelMultiplier, 1.5f);
    try {
        vip.GetConfig(VipCategory::Diamond);
        ADD_FAILURE() << "no failure";
    } catch (const std::out_of_range& e) {
        // Only the parameter name and a 2 are searched for, which leaves the rest of the message
        // free to change.
        EXPECT_NE(std::string(e.what()).find("'category'"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("2"), std::string::npos) << e.what();
    }
}

// Flappy pays 50 blood over 100 points, one for every two points above 10. Dino has equal bounds,
// which tests a range of zero width.
ArcadeGamesConfig Games() {
    ArcadeGamesConfig config;
    config.FlappyPointsMin = 10;
    config.FlappyPointsMax = 110;
    config.FlappyRewardMax = Of("blood", 50);
    config.DinoPointsMin = 7;
    config.DinoPointsMax = 7;
    config.DinoRewardMax = Of("gold", 4);
    return config;
}

TEST(ArcadeGameStaticTest, RewardGrowsWithTheScoreBetweenTheBounds) {
    const ArcadeGamesStatic games(Games());
    const auto& flappy = *games.GetGame(ArcadeGameType::FlappyBat);
    // The share is rounded down: 11 points earn 50 * 1 / 100 = 0.5 and so nothing, 12 earn 1, and
    // 61 earn 25.5, paid as 25. An amount of 0 gives an empty reward instead of an item with count
    // 0, and scores above 110 stay at the maximum.
    const std::vector<std::pair<std::uint32_t, RewardConfig>> cases = {
        {5, RewardConfig()},    {9, RewardConfig()},    {10, RewardConfig()},  {11, RewardConfig()},
        {12, Of("blood", 1)},   {60, Of("blood", 25)},  {61, Of("blood", 25)}, {109, Of("blood", 49)},
        {110, Of("blood", 50)}, {500, Of("blood", 50)},
    };
    for (const auto& [points, reward] : cases) EXPECT_EQ(flappy.GetReward(points), reward) << points;
    // With both bounds at 7 there is no range to take a share of, and a score on the bound earns
    // the whole reward.
    EXPECT_EQ(games.GetGame(ArcadeGameType::Dino)->GetReward(7), Of("gold", 4));
    // No game is reported as a null pointer, so callers have to test the result before using it.
    EXPECT_EQ(games.GetGame(ArcadeGameType::None), nullptr);
}

TEST(ArcadeGameStaticTest, CheckpointsPayWhatTheRewardAtEachScoreIs) {
    const ArcadeGamesStatic games(Games());
    const auto& flappy = games.FlappyBat;
    const auto& points = flappy.GetCheckPoints();
    ASSERT_FALSE(points.empty());
    // Nothing is paid at 10 or 11, so the first checkpoint is at 12, where the first whole unit is
    // reached.
    EXPECT_EQ(points.front(), (RewardCheckpoint{ItemPair("blood", 1), 12}));
    EXPECT_EQ(points.back().Points, 110u);
    // What was paid up to each score equals the reward at that score.
    for (std::uint32_t score = 10; score <= 110; ++score) {
        std::uint32_t paid = 0;
        for (const auto& c : points)
            if (c.Points <= score) paid += c.ItemPair.Count;
        EXPECT_EQ(paid, flappy.GetReward(score).GetAmount("blood")) << score;
    }
    // The same address on a second call shows that the list is kept in the game object and handed
    // out by reference.
    EXPECT_EQ(&flappy.GetCheckPoints(), &points);
    // A range of zero width has no checkpoints, although GetReward(7) pays 4 gold for it.
    EXPECT_TRUE(games.Dino.GetCheckPoints().empty());
}

TEST(ArcadeGameStaticTest, CheckpointsOfSeveralItemsFollowTheRewardOrderWithinAScore) {
    // Item a gains one unit at every point and b one at every second point, so scores 2 and 4 have
    // two checkpoints each, a before b as in the reward.
    const ArcadeGameStatic game(0, 4, RewardConfig({ItemPair("a", 4), ItemPair("b", 2)}));
    const std::vector<RewardCheckpoint> expected = {
        {ItemPair("a", 1), 1}, {ItemPair("a", 1), 2}, {ItemPair("b", 1), 2},
        {ItemPair("a", 1), 3}, {ItemPair("a", 1), 4}, {ItemPair("b", 1), 4},
    };
    EXPECT_EQ(game.GetCheckPoints(), expected);
    // A minimum above the maximum gives an empty list and no error.
    EXPECT_TRUE(ArcadeGameStatic(5, 3, Of("a", 9)).GetCheckPoints().empty());
}

ShopItemConfig Shop(std::string id, RewardConfig reward) {
    ShopItemConfig config;
    config.StaticId = std::move(id);
    config.Reward = std::move(reward);
    // Reads config.StaticId and not id, because id has been moved from by now.
    config.AndroidId = "android." + config.StaticId;
    return config;
}

TEST(RecipeStaticTest, FindsTheFirstShopItemSellingOneUnitOfTheConsumedCurrency) {
    // The order of the shop items matters: gems10 comes first but sells ten, and gem_a and gem_b
    // both sell one, so gem_a wins by position.
    SharedConfigRoot root;
    root.Currency = {CurrencyConfig{"gem", {}, 0, {}}, CurrencyConfig{"gold", {}, 0, {}}};
    root.ShopItems = {Shop("gems10", Of("gem", 10)), Shop("gem_a", Of("gem", 1)),
                      Shop("gem_b", Of("gem", 1))};
    root.Recipes = {
        RecipeConfig{"one_gem", PriceConfig({ItemPair("gem", 1)}), Of("x", 1)},
        RecipeConfig{"two_gems", PriceConfig({ItemPair("gem", 2)}), Of("x", 1)},
        RecipeConfig{"one_herb", PriceConfig({ItemPair("herb", 1)}), Of("x", 1)},
        RecipeConfig{"one_gold", PriceConfig({ItemPair("gold", 1)}), Of("x", 1)},
        RecipeConfig{"mixed", PriceConfig({ItemPair("gem", 1), ItemPair("gold", 1)}), Of("x", 1)}};
    Statics statics;
    statics.Initialize(root);
    // Each miss has its own cause: two_gems consumes two units, herb is not a listed currency,
    // gold is a currency that no shop item sells, and mixed consumes two kinds at once.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"one_gem", "gem_a"}, {"two_gems", ""}, {"one_herb", ""}, {"one_gold", ""}, {"mixed", ""}};
    for (const auto& [recipe, shopItem] : cases) {
        // The result is null when nothing fits. It is turned into an empty id below so that hits
        // and misses share one comparison.
        const auto offer = statics.Get<RecipeStatic>(recipe)->TryFindShopOffer(statics);
        EXPECT_EQ(offer ? offer->StaticId : std::string(), shopItem) << recipe;
    }
    EXPECT_EQ(statics.Get<ShopItemStatic>("gem_a")->AndroidId, "android.gem_a");
}

TEST(ItemWithPriceProgressionStaticTest, KeepsThePricesInOrder) {
    const ItemWithPriceProgressionStatic item(ItemWithPriceProgressionConfig{
        "boost",
        {PriceConfig({ItemPair("gold", 1)}), PriceConfig({ItemPair("gold", 3)})},
        Of("boost", 1),
        std::chrono::hours(24)});
    // Stops the test before index 1 is read from a list that may be too short.
    ASSERT_EQ(item.PriceProgression.size(), 2u);
    EXPECT_EQ(item.PriceProgression[1], PriceConfig({ItemPair("gold", 3)}));
    EXPECT_EQ(item.ProgressionPeriod, std::chrono::hours(24));
}

}  // namespace
