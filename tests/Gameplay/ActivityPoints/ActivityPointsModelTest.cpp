/*
 * Pins down how activity counts add up: an entry's total is its base count plus its location
 * counts, limited to the range of int. The model creates entries on demand and passes on their
 * changes until Clear drops them.
 */
#include <gtest/gtest.h>

#include "Gameplay/Player/ActivityPointsModel.h"

namespace GameplayTests {
namespace {

using Gameplay::ActivityPoints::ActivityEntry;
using Gameplay::ActivityPoints::ActivityId;
using Gameplay::ActivityPoints::ActivityPointsModel;

TEST(ActivityPointsModelTest, AnEmptyLocationCountsIntoTheBaseAndOthersIntoTheirOwnCount) {
    ActivityPointsModel model;
    int changes = 0;
    auto watch = model.OnValueChanged.Subscribe([&] { ++changes; });

    auto fresh = model.GetEntry(ActivityId::VictimKill);
    EXPECT_EQ(fresh->totalCount.Value(), 0);
    EXPECT_EQ(changes, 0);

    model.AddEntry(ActivityId::BattleWon, 1, "");
    auto won = model.AddEntry(ActivityId::BattleWon, 1, "location3");
    EXPECT_EQ(won->totalCount.Value(), 2);
    model.SetEntry(ActivityId::BattleWon, 5, "location3");
    EXPECT_EQ(won->GetCountByLocation("location3"), 5);
    EXPECT_EQ(won->GetCountByLocation("elsewhere"), 0);
    EXPECT_EQ(won->totalCount.Value(), 6) << "the base count stays";
    // The base is already 1, so the total stays 1 + 5 = 6 and no change is raised. The three
    // counted changes are the totals 1, 2 and 6.
    model.SetEntry(ActivityId::BattleWon, 1, "");
    EXPECT_EQ(won->totalCount.Value(), 6) << "an equal total";
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(won->ToString(), "BattleWon, 6");

    model.Clear();
    // The shared pointer keeps the dropped entry alive, so it can still change, but only for its
    // holder.
    won->AddBaseCount(10);
    EXPECT_EQ(changes, 3) << "a dropped entry no longer reaches the model";
    EXPECT_NE(model.GetEntry(ActivityId::BattleWon), won);
}

TEST(ActivityPointsModelTest, EntriesAfterSetDataShareTheirLocationCounts) {
    ActivityEntry first(ActivityId::BattleLost, 2);
    first.SetLocationCount("location1", 3);
    ActivityEntry second(ActivityId::BattleLost);
    second.SetData(first);
    EXPECT_EQ(second.totalCount.Value(), 5);
    first.AddLocationCount("location1", 4);
    // The second entry sees the shared location count grow to 3 + 4 = 7, but its total is brought
    // up to date by this call: 2 + 7 = 9.
    second.RefreshCount();
    EXPECT_EQ(second.totalCount.Value(), 9);
}

TEST(ActivityPointsModelTest, CountsSaturate) {
    ActivityEntry entry(ActivityId::BattleWon, 2147483647);
    // Starts at the largest int, so both the addition to the base and the sum with the location
    // count would overflow if they didn't stop at the limit.
    entry.AddBaseCount(1);
    entry.AddLocationCount("a", 2147483647);
    EXPECT_EQ(entry.totalCount.Value(), 2147483647);
}

}  // namespace
}  // namespace GameplayTests
