/*
 * These tests pin the small value types of the shared configuration: reward and price lists,
 * levelled ids, duration modifiers, a vector and destroyable-actor ids. Each test builds values
 * directly or from text or bytes and compares the result with a literal, so the arithmetic, the
 * text forms and the wire bytes are fixed exactly. The levelled ids are run through tables in
 * which accepted and refused texts stand side by side. Where a parser throws, the message is
 * compared too, since it names the text that failed. The tests share no state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Network/GameShared/Config/DestroyableActorUtils.h"
#include "Network/GameShared/Config/DurationStats.h"
#include "Network/GameShared/Config/IdLevel.h"
#include "Network/GameShared/Config/PriceConfig.h"
#include "Network/GameShared/Config/RewardConfig.h"
#include "Network/GameShared/Config/SharedVector3.h"
#include "Network/GameShared/Config/SkillId.h"
#include "Network/GameShared/HexBytes.h"
#include "Network/GameShared/Wire/WireCodec.h"

using namespace GameShared::Config;

namespace {

// Takes the list by value and moves it on, so a braced list at the call site becomes the reward's
// storage without a second copy here.
RewardConfig R(std::vector<ItemPair> items) {
    return RewardConfig(std::move(items));
}

}  // namespace

TEST(RewardConfigTest, AddMergesIntoTheFirstEntryOfTheSameId) {
    // The two gem entries become one of 1 + 2 = 3 at gem's old place; bone has no match on the
    // left and goes to the end.
    const auto sum = RewardConfig::Add(R({{"gold", 5}, {"gem", 1}}), R({{"gem", 2}, {"bone", 3}}));
    EXPECT_EQ(sum.Items, (std::vector<ItemPair>{{"gold", 5}, {"gem", 3}, {"bone", 3}}));
    // Repeats on the right-hand side do merge: the first bone is appended to the empty sum, and
    // the second finds it there, giving 1 + 2 = 3.
    EXPECT_EQ(RewardConfig::Add(R({}), R({{"bone", 1}, {"bone", 2}})).Items,
              (std::vector<ItemPair>{{"bone", 3}}));
    // Repeats already in a stay repeated; wrapping addition.
    EXPECT_EQ(RewardConfig::Add(R({{"a", 1}, {"a", 2}}), R({{"a", 0xFFFFFFFFu}})).Items,
              (std::vector<ItemPair>{{"a", 0}, {"a", 2}}));
    EXPECT_TRUE(RewardConfig::Add(R({}), R({})).IsEmpty());
}

TEST(RewardConfigTest, MultiplyByCountAndByFraction) {
    const auto reward = R({{"gold", 10}, {"gem", 1}});
    EXPECT_EQ(RewardConfig::Multiply(reward, 1u).Items, reward.Items);
    EXPECT_TRUE(RewardConfig::Multiply(reward, 0u).IsEmpty());
    EXPECT_EQ(RewardConfig::Multiply(reward, 3u).Items, (std::vector<ItemPair>{{"gold", 30}, {"gem", 3}}));
    // Fractions are cut off, not rounded up: 10 * 0.25 = 2.5 gives 2, and 1 * 0.25 gives 0, which
    // drops the gem entry altogether.
    EXPECT_EQ(RewardConfig::Multiply(reward, 0.25f).Items, (std::vector<ItemPair>{{"gold", 2}}));
    EXPECT_TRUE(RewardConfig::Multiply(reward, 0.0f).IsEmpty());
    EXPECT_TRUE(RewardConfig::Multiply(reward, -1.0f).IsEmpty());
    // A price differs from a reward here: multiplying by zero keeps its entries with a count of 0,
    // while the reward above becomes empty.
    EXPECT_EQ(PriceConfig::Multiply(PriceConfig({{"gold", 4}, {"gem", 1}}), 0u).Items,
              (std::vector<ItemPair>{{"gold", 0}, {"gem", 0}}));
}

TEST(RewardConfigTest, EqualityIgnoresOrderButNotLength) {
    EXPECT_TRUE(R({{"gold", 1}, {"gem", 2}}) == R({{"gem", 2}, {"gold", 1}}));
    // An entry with count 0 still counts as an entry, so these two differ although they grant the
    // same amounts.
    EXPECT_FALSE(R({{"gold", 1}}) == R({{"gold", 1}, {"gem", 0}}));
    EXPECT_TRUE(R({{"gold", 1}}) != R({{"gold", 2}}));
    EXPECT_TRUE(R({}) == RewardConfig::Empty());
    // With a repeated id the first entry answers: 7, not 9 and not the sum 16.
    EXPECT_EQ(R({{"gold", 1}, {"gem", 7}, {"gem", 9}}).GetAmount("gem"), 7u);
    EXPECT_EQ(RewardConfig::FromCurrency("gold", 5).GetAmount("bone"), 0u);
    EXPECT_EQ(ItemPair("gold", 5).ToString(), "{Id: gold, Count: 5}");
}

TEST(LevelledIdTest, ParsesTheTextForm) {
    struct Case {
        const char* text;
        bool ok;
        const char* staticId;
        std::int32_t level;
    };
    // Blanks around the level and a plus sign are accepted, and so is a missing id before the
    // colon. The level must fit a signed 32-bit number: 2147483647 passes and 2147483648 fails.
    // The minimum is written as -2147483647 - 1 because the literal 2147483648 does not fit an
    // int.
    const Case cases[] = {{"fang:3", true, "fang", 3},
                          {"fang: 3", true, "fang", 3},
                          {"fang:+3", true, "fang", 3},
                          {"fang:-1", true, "fang", -1},
                          {":3", true, "", 3},
                          {"fang:3 ", true, "fang", 3},
                          {"fang:2147483647", true, "fang", 2147483647},
                          {"fang:-2147483648", true, "fang", -2147483647 - 1},
                          {"fang:2147483648", false, "", 0},
                          {"fang:3:1", false, "", 0},
                          {"fang", false, "", 0},
                          {"fang:", false, "", 0},
                          {"fang:3x", false, "", 0},
                          {"fang:+", false, "", 0}};
    for (const auto& c : cases) {
        // Starts with values that no row expects, so the comparison below also proves that a
        // failed parse overwrites the output instead of leaving it as it was.
        SkillId skill{"junk", 9};
        EXPECT_EQ(SkillId::TryParseFromString(c.text, skill), c.ok) << c.text;
        EXPECT_EQ(skill, SkillId(c.staticId, c.level)) << c.text;
        IdLevel id;
        EXPECT_EQ(IdLevel::TryParseFromString(c.text, id), c.ok) << c.text;
    }
    EXPECT_EQ(SkillId("fang", -1).ToString(), "fang:-1");
    EXPECT_EQ(SkillId::FromString(SkillId("fang", -1).ToString()), SkillId("fang", -1));
    try {
        IdLevel::FromString("fang");
        // Reached only when nothing was thrown; without it a parser that silently accepts the text
        // would pass.
        ADD_FAILURE();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Fail to parse 'fang' to IdLevel");
    }
    EXPECT_THROW(SkillId::FromString("a:b"), std::logic_error);
    // Hash containers must see the same value as GetHashCode, so the std::hash specialisation has
    // to agree with it.
    EXPECT_EQ(std::hash<SkillId>{}(SkillId("fang", 3)), SkillId("fang", 3).GetHashCode());
    EXPECT_NE(SkillId("fang", 3), SkillId("fang", 4));
}

TEST(ConfigValueTypesTest, WireLayouts) {
    using WireTest::ToHex;
    // Records are arrays on the wire: one member, holding a list of one pair. The count 200 is
    // past 127, the largest value that fits in a single byte, so it takes the prefixed form CC C8.
    EXPECT_EQ(ToHex(Wire::Serialize(RewardConfig::FromCurrency("g", 200))), "91 91 92 A1 67 CC C8");
    EXPECT_EQ(ToHex(Wire::Serialize(SkillId("f", -3))), "92 A1 66 FD");
    EXPECT_EQ(ToHex(Wire::Serialize(SharedVector3(1, 0, -2))),
              "93 CA 3F 80 00 00 CA 00 00 00 00 CA C0 00 00 00");
    // Self is nil and Other is a pair of duration 2 and a multiplier sent as a 64-bit float. The
    // value -0.5 is exact in either float width, which is why plain equality works below.
    const auto modifier =
        Wire::Deserialize<MultiplierDurationModifer>(WireTest::Hex("92 C0 92 02 CB BF E0 00 00 00 00 00 00"));
    EXPECT_FALSE(modifier.Self);
    // ASSERT rather than EXPECT, because the next line dereferences the optional.
    ASSERT_TRUE(modifier.Other);
    EXPECT_EQ(modifier.Other->Multiplier, -0.5f);
}

TEST(ConfigValueTypesTest, NegativeModifiersHarmTheTarget) {
    EXPECT_TRUE((MultiplierDurationModifer{std::nullopt, MultiplierDurationStat{2, -0.5f}}).IsNegative());
    // An effect that lasts no time harms nobody, so a zero duration outweighs the negative
    // multiplier.
    EXPECT_FALSE((MultiplierDurationModifer{std::nullopt, MultiplierDurationStat{0, -0.5f}}).IsNegative());
    EXPECT_FALSE((MultiplierDurationModifer{std::nullopt, MultiplierDurationStat{2, 0.5f}}).IsNegative());
    // A plain duration has no sign, so what counts is whom it acts on: under Self it is not
    // negative, under Other it is.
    EXPECT_FALSE((DurationModifer{DurationStat{5}, std::nullopt}).IsNegative());
    EXPECT_TRUE((DurationModifer{std::nullopt, DurationStat{1}}).IsNegative());
    EXPECT_TRUE((AmountDurationModifer{std::nullopt, AmountDurationStat{1, -1}}).IsNegative());
    // Only Other decides: its amount of 0 is not negative, and the -1 under Self is ignored.
    EXPECT_FALSE((AmountDurationModifer{AmountDurationStat{1, -1}, AmountDurationStat{1, 0}}).IsNegative());
}

TEST(ConfigValueTypesTest, VectorTextAndDestroyableActorIds) {
    // -3.125 lies exactly halfway between two results and must go away from zero to -3.13;
    // rounding half to even would print -3.12.
    EXPECT_EQ(SharedVector3(1.0f, 2.5f, -3.125f).ToString(), "[X: 1.00, Y: 2.50, Z: -3.13]");
    // The split is at the first colon, so later colons stay in the second part.
    EXPECT_EQ(DestroyableActorUtils::DeconstructDestroyableActorId("crypt:door:2"),
              (std::pair<std::string, std::string>{"crypt", "door:2"}));
    EXPECT_EQ(DestroyableActorUtils::DeconstructDestroyableActorId("crypt:").second, "");
    // Both a missing first part and a missing colon are refused, while nothing after the colon was
    // accepted above.
    for (const char* bad : {":door", "door"}) {
        try {
            DestroyableActorUtils::DeconstructDestroyableActorId(bad);
            ADD_FAILURE() << bad;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Invalid destroyableActor: ") + bad);
        }
    }
}

TEST(LevelledIdTest, FromStringNamesTheTextAndTheTypeWhenItFails) {
    struct Case {
        const char* text;
        // A callable per row lets one table cover two id types, whose FromString functions return
        // different types.
        std::function<void(const char*)> parse;
        const char* message;
    };
    const Case cases[] = {
        {"fang:x", [](const char* t) { (void)SkillId::FromString(t); }, "Fail to parse 'fang:x' to SkillId"},
        {"fang:3:1", [](const char* t) { (void)SkillId::FromString(t); },
         "Fail to parse 'fang:3:1' to SkillId"},
        {"sword:", [](const char* t) { (void)IdLevel::FromString(t); }, "Fail to parse 'sword:' to IdLevel"},
    };
    for (const auto& c : cases) {
        try {
            c.parse(c.text);
            ADD_FAILURE() << c.text;
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // The colon splits the text into " sword " and " 2 "; the number parser tolerates its blanks,
    // but the id is kept character for character.
    EXPECT_EQ(IdLevel::FromString(" sword : 2 ").StaticId, " sword ")
        << "only the level's blanks are dropped";
}
