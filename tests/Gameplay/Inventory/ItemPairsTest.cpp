/*
 * Checks the helpers that convert, total, scale, group, look up and compare item pairs. Shared
 * pairs carry unsigned counts and inventory pairs signed ones, so much of this concerns the edge
 * at 2147483647: conversion refuses what does not fit, while totals and products are held at the
 * limit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "Gameplay/Items/InventoryItemPair.h"
#include "Network/GameShared/Config/ItemPair.h"

namespace GameplayTests {
namespace {

using Gameplay::Items::InventoryItemPair;
using Gameplay::Items::InventoryItemPairArrayExtensions;
using Gameplay::Items::ItemPairArrayExtensions;
using Gameplay::Items::StringArrayExtensions;
using GameShared::Config::ItemPair;
using Pairs = std::vector<InventoryItemPair>;

// 2147483647 is the last count that converts. In a list, one count beyond it fails the whole
// conversion, even when the pairs before it were fine.
TEST(ItemPairsTest, SharedCountsBeyondTheSignedRangeAreRefusedNotWrapped) {
    EXPECT_EQ(InventoryItemPair(ItemPair("a", 2147483647u)).Count(), 2147483647);
    try {
        (void)InventoryItemPair(ItemPair("a", 4294967295u));
        FAIL() << "expected a refusal";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "InventoryItemPair: count 4294967295 of item a is out of range");
    }
    EXPECT_THROW(
        ItemPairArrayExtensions::ToInventoryItemPairs({ItemPair("a", 1), ItemPair("b", 2147483648u)}),
        std::out_of_range);
    EXPECT_EQ(ItemPairArrayExtensions::ToInventoryItemPairs({ItemPair("a", 1), ItemPair("b", 2)}),
              (Pairs{{"a", 1}, {"b", 2}}));
}

// Adds up all pairs with the id, here 2 + 3 = 5, and passes over the others. A total that is too
// large is capped, where converting the same count would throw.
TEST(ItemPairsTest, SharedTotalsSaturate) {
    EXPECT_EQ(
        ItemPairArrayExtensions::TotalCount({ItemPair("a", 2), ItemPair("b", 5), ItemPair("a", 3)}, "a"), 5);
    EXPECT_EQ(ItemPairArrayExtensions::TotalCount({ItemPair("a", 4294967295u)}, "a"), 2147483647);
    EXPECT_EQ(ItemPairArrayExtensions::TotalCount({ItemPair("a", 2147483647u), ItemPair("a", 1)}, "a"),
              2147483647);
    EXPECT_EQ(ItemPairArrayExtensions::TotalCount({}, "a"), 0);
}

// 4.5 becomes 4 and -4.5 becomes -4. In C++, converting a NaN or an out-of-range float to int is
// undefined, so those values have to be caught before the conversion: NaN gives 0 and the rest go
// to the nearer limit. A product of 0 keeps its pair in the list.
TEST(ItemPairsTest, MultiplyTruncatesTowardZeroInSinglePrecisionAndSaturates) {
    struct Case {
        int count;
        float multiplier;
        int expected;
    };
    const std::vector<Case> cases = {
        {3, 1.5f, 4},
        {5, 0.5f, 2},
        {-3, 1.5f, -4},
        {7, 0.0f, 0},
        {10, 0.3f, 3},
        {2147483647, 2.0f, 2147483647},
        {-5, 1e30f, -2147483647 - 1},
        {4, NAN, 0},
    };
    for (const auto& c : cases) {
        const auto result = InventoryItemPairArrayExtensions::Multiply({{"a", c.count}}, c.multiplier);
        ASSERT_EQ(result.size(), 1u);
        EXPECT_EQ(result[0].Id(), "a");
        EXPECT_EQ(result[0].Count(), c.expected) << c.count << " x " << c.multiplier;
    }
}

// Every string stands for one unit, so "x" named twice becomes a single pair with count 2, placed
// where "x" first appeared.
TEST(ItemPairsTest, UnitListsAreGroupedInOrderOfFirstAppearance) {
    EXPECT_EQ(StringArrayExtensions::ToInventoryItemPairs(std::vector<std::string>{"x", "y", "x"}),
              (Pairs{{"x", 2}, {"y", 1}}));
    EXPECT_TRUE(StringArrayExtensions::ToInventoryItemPairs(std::vector<std::string>{}).empty());
}

// The order of the id list decides, not the order of the pairs. In the second lookup "a" wins
// although "b" comes before the pair of 3, and the entry with 0 does not hide that later pair. The
// output id is always overwritten, and is empty when nothing is found.
TEST(ItemPairsTest, LookupGivesTheFirstIdOfTheListThatIsHeld) {
    std::string id = "stale";
    EXPECT_EQ(InventoryItemPairArrayExtensions::LookupItem({{"b", 1}}, {"a", "b"}, id), 1);
    EXPECT_EQ(id, "b");
    EXPECT_EQ(InventoryItemPairArrayExtensions::LookupItem({{"a", 0}, {"b", 2}, {"a", 3}}, {"a", "b"}, id),
              3);
    EXPECT_EQ(id, "a");
    EXPECT_EQ(InventoryItemPairArrayExtensions::LookupItem({}, {"a", "b"}, id), 0);
    EXPECT_EQ(id, "");
}

// Lists are equal when length, ids and counts agree position by position, so the same pairs in
// another order differ. Two null pointers count as the same item, one null does not.
TEST(ItemPairsTest, SameItemsComparesInOrder) {
    const InventoryItemPair a("a", 1);
    EXPECT_TRUE(InventoryItemPair::SameItem(nullptr, nullptr));
    EXPECT_FALSE(InventoryItemPair::SameItem(&a, nullptr));
    EXPECT_TRUE(InventoryItemPair::SameItems({}, {}));
    EXPECT_TRUE(InventoryItemPair::SameItems({{"a", 1}, {"b", 2}}, {{"a", 1}, {"b", 2}}));
    EXPECT_FALSE(InventoryItemPair::SameItems({{"a", 1}, {"b", 2}}, {{"b", 2}, {"a", 1}}));
    EXPECT_FALSE(InventoryItemPair::SameItems({{"a", 1}}, {{"a", 2}}));
    EXPECT_FALSE(InventoryItemPair::SameItems({{"a", 1}}, {{"a", 1}, {"a", 1}}));
    EXPECT_EQ(InventoryItemPair("coffin_rare", 3).ToString(), "coffin_rare x 3");
}

}  // namespace
}  // namespace GameplayTests
