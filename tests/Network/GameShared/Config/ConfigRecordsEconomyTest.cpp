/*
 * Checks the wire form of prices, rewards, shop items, subscriptions, gifts and other economy
 * settings. GoldenCases concentrates on keys without a member, on nil against empty values, and on
 * lists whose order carries meaning. FilledCases covers the records with their slots filled. Two
 * single tests then read input that does not match the full layout: a nil where a reward is
 * required, which must throw, and an array that ends early, which must be accepted.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "Network/GameShared/Config/AdWatchedRewardConfig.h"
#include "Network/GameShared/Config/ArcadeGamesConfig.h"
#include "Network/GameShared/Config/ClanSpecificRewardConfig.h"
#include "Network/GameShared/Config/ClientGiftConfig.h"
#include "Network/GameShared/Config/ConfigRecordShapes.h"
#include "Network/GameShared/Config/CurrencyConfig.h"
#include "Network/GameShared/Config/DailyCheckInCommonConfig.h"
#include "Network/GameShared/Config/DailyCheckInRewardConfig.h"
#include "Network/GameShared/Config/ItemWithPriceProgressionConfig.h"
#include "Network/GameShared/Config/MigrationConfig.h"
#include "Network/GameShared/Config/RandomRewardConfig.h"
#include "Network/GameShared/Config/RecipeConfig.h"
#include "Network/GameShared/Config/ShopItemConfig.h"
#include "Network/GameShared/Config/VipConfig.h"
#include "Network/GameShared/GoldenRecordCase.h"

namespace {

using namespace GameShared::Config;
using namespace ConfigShapes;
using GoldenRecords::Golden;
using GoldenRecords::GoldenCase;

// Builds a reward with one item. On the wire it has three levels, 0x91 for the reward, 0x91 for
// its list and 0x92 for the pair, so Gold(5) is 0x91 0x91 0x92 "gold" 0x05.
RewardConfig Gold(std::uint32_t n) {
    return RewardConfig({ItemPair("gold", n)});
}

std::vector<GoldenCase> GoldenCases() {
    std::vector<GoldenCase> cases;

    // Eleven slots, nil at key 4.
    cases.push_back(Golden("ShopItemConfigGapAtFour",
                           ShopItemConfig{"s1", "v", 0.5f, "and", Gold(5), "loc", "ios", true, 30, 300},
                           Hand({0x9B,  "s1",  "v",  0xCA,   0x3F, 0x00, 0x00, 0x00, "and",
                                 0xC0,                              // 4 gap
                                 0x91,  0x91,  0x92, "gold", 0x05,  // 5 Reward
                                 "loc", "ios", 0xC3, 0x1E,   0xCD, 0x01, 0x2C}),
                           [](const ShopItemConfig& s) {
                               // The initializer has ten values for eleven elements, as the gap at
                               // key 4 has no member. The checks from Reward onwards would fail if
                               // the gap were left out, because each later member would move down
                               // one key.
                               EXPECT_EQ(s.UsdPrice, 0.5f);
                               EXPECT_EQ(s.Reward.GetAmount("gold"), 5u);
                               EXPECT_EQ(s.IosId, "ios");
                               EXPECT_TRUE(s.ForSite);
                               EXPECT_EQ(s.GoldVipDays, 30u);
                               EXPECT_EQ(s.PlatinumVipDays, 300u);
                           }));

    // Ten slots, nil at keys 3 and 5; one product id nil, the other empty.
    VipConfig vip{{"ga", "gi"}, {Wire::Text::Nil(), ""}, 1.5f, 2.0f, 0.0f, 0.0f, -2.0f, 7};
    // Eight values become ten elements once the two gaps are added. Not every 0xC0 here is nil: in
    // 0xCA 0xC0 0x00 0x00 0x00 it is the first byte of the float -2.0, and in 0xCA 0x3F 0xC0 0x00
    // 0x00 it is part of 1.5.
    cases.push_back(Golden("VipConfigGapsAtThreeAndFive", vip,
                           Hand({0x9A, 0x92, "ga", "gi", 0x92, 0xC0, 0xA0, 0xCA, 0x3F, 0xC0, 0x00, 0x00,  // 2
                                 0xC0,                          // 3 gap
                                 0xCA, 0x40, 0x00, 0x00, 0x00,  // 4
                                 0xC0,                          // 5 gap
                                 0xCA, 0x00, 0x00, 0x00, 0x00, 0xCA, 0x00, 0x00, 0x00, 0x00, 0xCA, 0xC0,
                                 0x00, 0x00, 0x00, 0x07}),
                           [](const VipConfig& v) {
                               EXPECT_EQ(v.GoldenSubscription.IosId, "gi");
                               // One subscription holds both forms side by side, 0xC0 for the nil
                               // AndroidId and 0xA0 for the empty IosId, and each must keep its
                               // own form.
                               EXPECT_TRUE(v.PlatinumSubscription.AndroidId.IsNil());
                               EXPECT_FALSE(v.PlatinumSubscription.IosId.IsNil());
                               EXPECT_EQ(v.CompleteLocationMultiplier, 2.0f);
                               EXPECT_EQ(v.BloodForZylRepeatable, -2.0f);
                               EXPECT_EQ(v.GloryFragmentsForWeekOfSubscription, 7u);
                           }));

    // A one-day period is 864000000000 ticks (uint 64); the price list nil, then a free second price.
    const auto day = std::chrono::duration_cast<GameShared::TimeSpan>(std::chrono::hours(24));
    // The check captures day by value because it is stored in the case and runs after this
    // function has returned, when a reference to the local would dangle.
    cases.push_back(Golden("ItemWithPriceProgressionNilPrices",
                           ItemWithPriceProgressionConfig{"p", Wire::List<PriceConfig>::Nil(), Gold(1), day},
                           Hand({0x94, "p", 0xC0, 0x91, 0x91, 0x92, "gold", 0x01, 0xCF, 0x00, 0x00, 0x00,
                                 0xC9, 0x2A, 0x69, 0xC0, 0x00}),
                           [day](const ItemWithPriceProgressionConfig& i) {
                               EXPECT_TRUE(i.PriceProgression.IsNil());
                               EXPECT_EQ(i.ProgressionPeriod, day);
                           }));
    // A default PriceConfig stands for a free price and is written as 0x91 0xC0, a record around a
    // nil list, so the price list still counts two elements. The default reward has the same form,
    // and the zero period is the single byte 0x00.
    cases.push_back(
        Golden("ItemWithPriceProgressionTwoPrices",
               ItemWithPriceProgressionConfig{
                   "p", {PriceConfig({ItemPair("gem", 2)}), PriceConfig()}, RewardConfig(), {}},
               Hand({0x94, "p", 0x92, 0x91, 0x91, 0x92, "gem", 0x02, 0x91, 0xC0, 0x91, 0xC0, 0x00}),
               [](const ItemWithPriceProgressionConfig& i) {
                   ASSERT_EQ(i.PriceProgression.size(), 2u);
                   EXPECT_EQ(i.PriceProgression[0].Items[0].Count, 2u);
                   // The list inside is nil, and empty() has to hold for it as well, so callers
                   // can loop over a free price without a nil check.
                   EXPECT_TRUE(i.PriceProgression[1].Items.empty());
                   EXPECT_TRUE(i.Reward.IsEmpty());
               }));

    // One reward per clan value, in clan order.
    cases.push_back(Golden(
        "ClanSpecificRewardInClanOrder", ClanSpecificRewardConfig{"c", {Gold(1), RewardConfig(), Gold(3)}},
        Hand({0x92, "c", 0x93, 0x91, 0x91, 0x92, "gold", 0x01, 0x91, 0xC0, 0x91, 0x91, 0x92, "gold", 0x03}),
        [](const ClanSpecificRewardConfig& c) {
            // The position in the list is the clan's value, so a clan without a reward needs an
            // empty RewardConfig as placeholder. Leaving out the middle one would hand the reward
            // of 3 gold to the clan with value 1.
            ASSERT_EQ(c.RewardByClan.size(), 3u);
            EXPECT_EQ(c.RewardByClan[0].GetAmount("gold"), 1u);
            EXPECT_TRUE(c.RewardByClan[1].IsEmpty());
            EXPECT_EQ(c.RewardByClan[2].GetAmount("gold"), 3u);
        }));

    // Weights are signed and take the shortest form: 200 is above 127 and needs uint 8, 0xCC 0xC8,
    // while -1 is the single byte 0xFF.
    cases.push_back(Golden("RandomRewardWeights",
                           RandomRewardConfig{"r",
                                              {RandomRewardEntryConfig{"e1", 200, Gold(2)},
                                               RandomRewardEntryConfig{"e2", -1, RewardConfig()}}},
                           Hand({0x92, "r", 0x92, 0x93, "e1", 0xCC, 0xC8, 0x91, 0x91, 0x92, "gold", 0x02,
                                 0x93, "e2", 0xFF, 0x91, 0xC0}),
                           [](const RandomRewardConfig& r) {
                               ASSERT_EQ(r.Entries.size(), 2u);
                               EXPECT_EQ(r.Entries[0].Weight, 200);
                               EXPECT_EQ(r.Entries[1].Weight, -1);
                           }));
    return cases;
}

class EconomyConfigGoldenTest : public testing::TestWithParam<GoldenCase> {};

// The test body is the same for each case; what is expected lives in the case itself, so a failure
// is traced through the case name.
TEST_P(EconomyConfigGoldenTest, WritesAndReadsTheGivenBytes) {
    GoldenRecords::RunGolden(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Records, EconomyConfigGoldenTest, testing::ValuesIn(GoldenCases()),
                         GoldenRecords::CaseName);

std::vector<RoundTripCase> FilledCases() {
    const Bytes subscription = Arr({Str, Str});
    // Serves as a case of its own and twice inside RandomRewardConfig, so a change to the entry's
    // layout is made only here.
    const Bytes entry = Arr({Str, I32, Amounts});
    // ShopItemConfig has Nil at key 4 and VipConfig at keys 3 and 5, because no member exists
    // there and the writer puts nil. Another filler in these places would be lost on reading, and
    // the bytes would no longer match.
    return {
        Filled<CurrencyConfig>("CurrencyConfig", Arr({Str, Str, U32, Str})),
        Filled<ShopItemConfig>("ShopItemConfig",
                               Arr({Str, Str, Float, Str, Nil, Amounts, Str, Str, True, U32, U32})),
        Filled<RecipeConfig>("RecipeConfig", Arr({Str, Amounts, Amounts})),
        Filled<ItemWithPriceProgressionConfig>("ItemWithPriceProgressionConfig",
                                               Arr({Str, Arr({Amounts, Amounts}), Amounts, Ticks})),
        Filled<RandomRewardConfig>("RandomRewardConfig", Arr({Str, Arr({entry, entry})})),
        Filled<RandomRewardEntryConfig>("RandomRewardEntryConfig", entry),
        Filled<ClanSpecificRewardConfig>("ClanSpecificRewardConfig", Arr({Str, Arr({Amounts})})),
        Filled<ClientGiftConfig>("ClientGiftConfig", Arr({U32, Amounts, Str, U32})),
        Filled<DailyCheckInRewardConfig>("DailyCheckInRewardConfig", Arr({U32, Amounts, Str, U32})),
        Filled<DailyCheckInCommonConfig>("DailyCheckInCommonConfig", Arr({Ticks})),
        Filled<AdWatchedRewardConfig>("AdWatchedRewardConfig", Arr({Str, Amounts, Ticks})),
        Filled<VipConfig>(
            "VipConfig", Arr({subscription, subscription, Float, Nil, Float, Nil, Float, Float, Float, U32})),
        Filled<SubscriptionConfig>("SubscriptionConfig", subscription),
        Filled<ArcadeGamesConfig>("ArcadeGamesConfig",
                                  Arr({U32, Ticks, U32, U32, Amounts, U32, U32, Amounts})),
        Filled<MigrationConfig>("MigrationConfig", Arr({Amounts})),
    };
}

class EconomyConfigRoundTripTest : public testing::TestWithParam<RoundTripCase> {};

TEST_P(EconomyConfigRoundTripTest, EveryFilledSlotReadsAndWritesBack) {
    RunRoundTrip(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Records, EconomyConfigRoundTripTest, testing::ValuesIn(FilledCases()),
                         RoundTripName);

// A reward may hold a nil or empty list, but the reward itself may not be nil. Key 1 is a valid
// reward with an empty list (0x91 0x90), so the nil at key 2 is the only thing that can make the
// read fail.
TEST(EconomyConfigTest, NilInPlaceOfARequiredRewardFailsToRead) {
    const Bytes bytes = Hand({0x93, "r1", 0x91, 0x90, 0xC0});
    try {
        (void)Wire::Deserialize<RecipeConfig>(bytes);
        // Reached only when nothing was thrown; without it a successful read would let the test
        // pass.
        FAIL() << "nil reward read";
    } catch (const Wire::WireDecodeException& e) {
        // Malformed input of other kinds can raise the same exception type, so the message is
        // compared too. That is why the test uses try and catch and not EXPECT_THROW.
        EXPECT_NE(std::string(e.what()).find("typecode is null, struct not supported"), std::string::npos)
            << e.what();
    }
}

// The length in the array header decides how many keys are read. With three of the eleven slots
// present, StaticId-like text, "v" and the price are taken from the bytes, and members from key 3
// on keep their defaults: nil text, an empty reward, false and 0.
TEST(EconomyConfigTest, AShorterArrayFromAnOlderWriterLeavesLaterSlotsEmpty) {
    const auto item =
        Wire::Deserialize<ShopItemConfig>(Hand({0x93, "s1", "v", 0xCA, 0x3F, 0x80, 0x00, 0x00}));
    // The price is the last slot present, so reading 1.0 here shows that the short array was used
    // up to its end.
    EXPECT_EQ(item.UsdPrice, 1.0f);
    EXPECT_TRUE(item.AndroidId.IsNil());
    EXPECT_TRUE(item.Reward.IsEmpty());
    EXPECT_FALSE(item.ForSite);
    EXPECT_EQ(item.PlatinumVipDays, 0u);
}

}  // namespace
