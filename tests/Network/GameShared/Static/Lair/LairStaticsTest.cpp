/*
 * These tests build lair records by hand, turn them into statics either directly or through
 * Statics::Initialize on a SharedConfigRoot, and check what the statics expose. The direct route
 * shows what a constructor does with its record; the registry route shows that a constructor
 * failure escapes from Initialize and that references between statics resolve to registered
 * objects. The records tell an empty list from a nil one, and the two fail with different
 * exceptions, so a test has to pick the right one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Static/Lair/LairFacilityStatic.h"
#include "Network/GameShared/Static/Lair/LairGuardStatic.h"
#include "Network/GameShared/Static/Lair/LairTrapStatic.h"
#include "Network/GameShared/Static/Lair/LairZoneStatic.h"
#include "Network/GameShared/Static/Lair/PetCareStatic.h"
#include "Network/GameShared/Static/StaticErrors.h"
#include "Network/GameShared/Static/StaticTables.h"
#include "Network/GameShared/Static/Statics.h"

namespace {

using namespace GameShared::Config;
using namespace GameShared::Static::Lair;
using GameShared::Static::NullReferenceException;
using GameShared::Static::Statics;

// The reward amount is the level plus ten, so a test can tell from the reward which level it got:
// level 2 carries 12 blood.
LairZoneLevelConfig ZoneLevel(std::int32_t level, Wire::List<Wire::Text> blockers, std::string location) {
    return LairZoneLevelConfig{"yard",
                               level,
                               RewardConfig({ItemPair("blood", static_cast<std::uint32_t>(level + 10))}),
                               std::move(blockers),
                               std::move(location),
                               0.1f * static_cast<float>(level)};
}

// The records come as levels 1, 3, 2 so that position and level number disagree; a lookup by index
// would return the wrong entry.
TEST(LairZoneStaticTest, LevelsInRecordOrderWithTheHighestAndTheFirstLevelsBlockersAndLocation) {
    const LairZoneStatic zone(LairZoneConfig{"yard",
                                             {ZoneLevel(1, {"rock", "tree"}, "yard_1"),
                                              ZoneLevel(3, {"wall"}, "yard_3"), ZoneLevel(2, {}, "yard_2")}});
    ASSERT_EQ(zone.Levels.size(), 3u);
    EXPECT_EQ(zone.Levels[1].Level, 3);
    EXPECT_EQ(zone.MaxLevel, 3);
    EXPECT_EQ(zone.DestroyableActorBlockers, (std::vector<std::string>{"rock", "tree"}));
    EXPECT_EQ(zone.Location, "yard_1");
    // Pointers are compared, not contents, so GetLevel must return the element inside Levels
    // itself: level 2 sits at index 2 and level 3 at index 1. Numbers with no record give null.
    const std::vector<std::pair<std::int32_t, const LairZoneLevelStatic*>> cases = {
        {1, &zone.Levels[0]}, {2, &zone.Levels[2]}, {3, &zone.Levels[1]}, {4, nullptr}, {0, nullptr}};
    for (const auto& [level, expected] : cases) EXPECT_EQ(zone.GetLevel(level), expected) << level;
    EXPECT_EQ(zone.GetLevel(2)->Reward, RewardConfig({ItemPair("blood", 12)}));
}

// The maximum never drops below zero, even when the highest level is -1, yet negative levels can
// still be looked up by their number.
TEST(LairZoneStaticTest, NegativeLevelsLeaveTheMaximumAtZero) {
    const LairZoneStatic zone(LairZoneConfig{"pit", {ZoneLevel(-2, {}, "a"), ZoneLevel(-1, {}, "b")}});
    EXPECT_EQ(zone.MaxLevel, 0);
    EXPECT_EQ(zone.GetLevel(-1), &zone.Levels[1]);
}

TEST(LairZoneStaticTest, AZoneWithoutLevelsFailsTheRegistry) {
    LairZoneConfig empty{"empty", Wire::List<LairZoneLevelConfig>::Empty()};
    // An empty list is present but has no first level to take the blockers and location from,
    // hence out_of_range.
    EXPECT_THROW(LairZoneStatic{empty}, std::out_of_range);
    // The braces here give a nil list, which is reported as a null reference before any level is
    // looked for.
    EXPECT_THROW(LairZoneStatic(LairZoneConfig{"nil", {}}), NullReferenceException);
    SharedConfigRoot root;
    root.LairZones = {empty};
    Statics statics;
    EXPECT_THROW(statics.Initialize(root), std::out_of_range);
}

TEST(LairFacilityAndTrapStaticTest, LevelsByNumberAndZonesResolvedWhenRead) {
    SharedConfigRoot root;
    root.LairZones = {LairZoneConfig{"yard", {ZoneLevel(1, {}, "yard_1")}}};
    root.LairFacilities = {LairFacilityConfig{
        "coffin",
        "yard",
        {LairFacilityLevelConfig{"coffin", 1, "yard", PriceConfig({ItemPair("gold", 5)}), 0.5f,
                                 PriceConfig({ItemPair("gold", 1)})},
         LairFacilityLevelConfig{"coffin", 2, "yard", PriceConfig({ItemPair("gold", 9)}), 0.25f, {}}}}};
    root.LairTraps = {LairTrapConfig{"spikes", "yard", 2, 0.3f, PriceConfig({ItemPair("gold", 3)}), true}};
    Statics statics;
    statics.Initialize(root);

    const auto facility = statics.Get<LairFacilityStatic>("coffin");
    EXPECT_EQ(facility->LairZone.Value()->Location, "yard_1");
    const LairFacilityLevelStatic* level = nullptr;
    // The level number is matched, not the index: level 2 is the element at index 1.
    ASSERT_TRUE(facility->TryGetLevel(2, level));
    EXPECT_EQ(level, &facility->Levels[1]);
    EXPECT_FLOAT_EQ(level->DestroyChance, 0.25f);
    // A failed lookup also clears the output pointer, which still held level 2 from the call
    // above.
    EXPECT_FALSE(facility->TryGetLevel(0, level));
    EXPECT_EQ(level, nullptr);

    const auto trap = statics.Get<LairTrapStatic>("spikes");
    EXPECT_EQ(trap->LairZone.StaticId, "yard");
    // The reference yields the very object the registry holds, not a second copy of the zone.
    EXPECT_EQ(trap->LairZone.Value().get(), statics.Get<LairZoneStatic>("yard").get());
    EXPECT_EQ(trap->MinLevel, 2);
    EXPECT_TRUE(trap->OnlyVip);
}

TEST(LairFacilityAndTrapStaticTest, AFacilityWithoutALevelListFails) {
    Statics statics;
    EXPECT_THROW(LairFacilityStatic(LairFacilityConfig{"f", "yard", {}}, statics), NullReferenceException);
}

// An absent bonus must stay distinguishable from a zero one, so the optional is carried over
// unchanged.
TEST(PetCareStaticTest, AbsentBonusesStayAbsent) {
    using namespace std::chrono_literals;
    const PetCareStatic care(PetCareConfig{"care", std::chrono::duration_cast<Wire::TimeSpan>(2h),
                                           Wire::TimeSpan(5), std::nullopt});
    EXPECT_EQ(care.CleanBonus, 2h);
    EXPECT_EQ(care.JoyBonus, Wire::TimeSpan(5));
    EXPECT_FALSE(care.FeedBonus.has_value());
    const LairGuardStatic guard(
        LairGuardConfig{IdLevel("bat", 2), 3, 0.4f, PriceConfig({ItemPair("gold", 2)}), {}, false});
    EXPECT_EQ(guard.StaticId, IdLevel("bat", 2));
    EXPECT_EQ(guard.LairMinLevel, 3);
}

}  // namespace
