/*
 * Follows a fighter's state through its three forms: the live character with its modifiers, the
 * snapshot, and the JSON save. The first tests cover capturing a snapshot, showing it through the
 * observables and applying it to an actor. The save tests send BattleStateData through text and
 * back, check that a resumed fighter regains its stats when its modifiers end, and check which
 * damaged records are refused. The stored stats already include the running modifiers, so a
 * restore must not count them twice.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "BattleFixtures.h"
#include "Engine/CapturingLogSink.h"
#include "Gameplay/Battle/BattleStateData.h"
#include "Gameplay/NewBattle/Core/Modifiers/BattleActorModifier.h"
#include "Gameplay/NewBattle/Core/Saves/BattleStateSaveHandler.h"
#include "Gameplay/NewBattle/Utils/BattleUtils.h"
#include "Support/HostileData.h"

namespace {

using namespace BattleFixtures;
using namespace Gameplay::NewBattle::Core::Modifiers;
using Gameplay::Battle::BattleStateData;
using Gameplay::NewBattle::Core::Saves::BattleStateSaveHandler;
using Gameplay::NewBattle::Utils::BattleUtils;

// Room for the teams these records hold.
constexpr Gameplay::Battle::BattleTeamLimits AnyTeams{4, 4};

TEST(BattleSnapshotTest, CaptureKeepsEachKindInListOrder) {
    auto a = Actor("a", 10, 0, 6);
    // The arguments used below are the start round first, the duration in turns second, the amount
    // fourth and the equipment flag last. A stun has no amount.
    a->AddModifier(std::make_shared<SpeedModifier>(1, 2, 1, 3, false));
    a->AddModifier(std::make_shared<StunModifier>(1, 1, 1, true));
    a->AddModifier(std::make_shared<SpeedModifier>(1, 4, 1, -1, false));
    a->AddModifier(std::make_shared<NegativeEffectIgnoreModifier>(1, 1, 1, 0.25f, false));
    const auto s = a->BattleCharacter().GetStateSnapshot();
    ASSERT_EQ(s.SpeedModifiers.size(), 2u);
    EXPECT_EQ(s.SpeedModifiers[0].Amount, 3);
    // The duration of 4 belongs to the speed modifier added last, so the order within the kind is
    // kept although a stun was added between the two.
    EXPECT_EQ(s.SpeedModifiers[1].TurnsDuration, 4u);
    EXPECT_EQ(s.StunModifiers.size(), 1u);
    EXPECT_TRUE(s.StunModifiers[0].IsEquipment);
    EXPECT_TRUE(s.DamageModifiers.empty());
    EXPECT_TRUE(s.TickDamageModifiers.empty());
    ASSERT_EQ(s.NegativeEffectIgnoreModifiers.size(), 1u);
    EXPECT_FLOAT_EQ(s.NegativeEffectIgnoreModifiers[0].Chance, 0.25f);
    // This kind keeps its strength in Chance, so Amount stays 0.
    EXPECT_EQ(s.NegativeEffectIgnoreModifiers[0].Amount, 0);
    // The snapshot holds the speed with both modifiers in it: 6 + 3 - 1.
    EXPECT_EQ(s.Speed, 8);
}

TEST(BattleSnapshotTest, ObservablesShowAStoredStateWithOrWithoutTheModifiers) {
    auto a = Actor("a", 10, 2, 6);
    // Put in by hand as a marker, to see whether the call below touches the displayed modifiers.
    a->BattleCharacter().ViewModifiers.push_back(std::make_shared<StunModifier>(1, 1, 1, false));
    BattleCharacterStateSnapshot s;
    s.Health = 4;
    s.MaxHealth = 10;
    s.Defence = 3;
    s.TempDefence = 2;
    s.Speed = 9;
    s.SpeedModifiers.emplace_back(1u, 2u, 1u, 3, false);
    // With false only the numbers change and the stun marker stays. With true, further down, the
    // list is replaced by the snapshot's modifiers.
    a->BattleCharacter().ApplySnapshotToObservables(s, 2, false);
    EXPECT_EQ(a->BattleCharacter().HealthObservable.Value(), 4u);
    // The displayed defence is the sum of the lasting 3 and the temporary 2.
    EXPECT_EQ(a->BattleCharacter().DefenceObservable.Value(), 5);
    EXPECT_EQ(a->BattleCharacter().SpeedObservable.Value(), 9);
    ASSERT_EQ(a->BattleCharacter().ViewModifiers.size(), 1u);
    EXPECT_EQ(a->BattleCharacter().ViewModifiers[0]->ModifierType(), BattleActorModifierType::Stun);
    a->BattleCharacter().ApplySnapshotToObservables(s, 2, true);
    ASSERT_EQ(a->BattleCharacter().ViewModifiers.size(), 1u);
    EXPECT_EQ(a->BattleCharacter().ViewModifiers[0]->ModifierType(), BattleActorModifierType::Speed);
    EXPECT_EQ(a->BattleCharacter().Speed, 6) << "display copies are never applied";
}

TEST(BattleSnapshotTest, ApplySnapshotDropsExpiredEntries) {
    auto a = Actor("a", 10, 0, 6);
    BattleCharacterStateSnapshot s = a->BattleCharacter().GetStateSnapshot();
    // For round 5 the start plus the duration decides: 1 + 3 = 4 is past and this entry is
    // dropped, while 2 + 3 = 5 in the next one is just still valid.
    s.StunModifiers.emplace_back(1u, 3u, 1u, 0, false);
    s.StunModifiers.emplace_back(2u, 3u, 2u, 0, false);
    a->ApplySnapshot(s, 5);
    ASSERT_EQ(a->Modifiers().size(), 1u);
    EXPECT_EQ(a->Modifiers()[0]->StartRound, 2u);
}

// A fighter in the middle of a speed, defence and damage modifier, saved and put back on a fresh fighter.
TEST(BattleSaveTest, AResumedFighterKeepsItsStatsAndGetsThemBackWhenTheModifiersEnd) {
    auto live = Actor("a", 40, 10, 6, {}, 2);
    // The three modifiers bring speed to 6 + 4 = 10, defence to 10 + 5 = 15 and damage to 2 - 1 =
    // 1. These changed values are the ones that get saved.
    live->AddModifier(std::make_shared<SpeedModifier>(2, 2, 2, 4, false));
    live->AddModifier(std::make_shared<DefenceModifier>(2, 2, 2, 5, false));
    live->AddModifier(std::make_shared<DamageModifier>(2, 2, 2, -1, false));
    live->BattleCharacter().SetTempDefence(3);
    // Going through text makes sure that the fresh fighter gets nothing but what the save really
    // holds.
    const auto json = [&] {
        BattleStateData record("enemy", std::nullopt, 1);
        record.PlayerTeam.push_back(BattleStateSaveHandler::GetSaveData(*live));
        return record.ToJson();
    }();
    const auto record = BattleStateData::FromJson(json, AnyTeams);

    auto fresh = Actor("a", 40, 10, 6, {}, 2);
    // Round 3 lies within the modifiers' time, so they come back as running. Their changes are
    // already in the stored stats and must not be added again, or speed would be 14 and not 10.
    BattleStateSaveHandler::ApplySaveData(*fresh, &record.PlayerTeam[0], 3);
    // A reference, so the checks after the clearing see the new values.
    const auto& f = fresh->BattleCharacter();
    EXPECT_EQ(f.Speed, 10);
    EXPECT_EQ(f.Defence, 15u);
    EXPECT_EQ(f.BaseDamage, 1);
    EXPECT_EQ(f.TotalDefence, 18);
    EXPECT_EQ(f.HealthObservable.Value(), 40u);
    BattleActorModifierProcessor processor;
    // In round 5 the modifiers are over, as 2 + 2 = 4. Each takes back the change it had made,
    // which returns the fighter to the stats it was created with.
    processor.ClearExpiredModifiers(*fresh, 5);
    EXPECT_EQ(f.Speed, 6);
    EXPECT_EQ(f.Defence, 10u);
    EXPECT_EQ(f.BaseDamage, 2);

    // A save from before the applied changes were kept reads as it always did: each modifier is applied
    // once more on top of the stored values.
    auto oldForm = record;
    auto& snapshot = *oldForm.PlayerTeam[0].snapshot;
    snapshot.BaseDamage.reset();
    // Without the recorded change a restore cannot tell that the stats already include the
    // modifier, so it applies it again: speed 10 + 4 = 14, defence 15 + 5 = 20.
    for (auto* list : {&snapshot.SpeedModifiers, &snapshot.DefenceModifiers, &snapshot.DamageModifiers})
        for (auto& entry : *list) entry.AppliedChange.reset();
    const auto reread = BattleStateData::FromJson(oldForm.ToJson(), AnyTeams);
    // The fields that were reset stay absent through the round trip and are not filled in with a
    // default.
    EXPECT_EQ(reread, oldForm);
    auto older = Actor("a", 40, 10, 6, {}, 2);
    BattleStateSaveHandler::ApplySaveData(*older, &reread.PlayerTeam[0], 3);
    EXPECT_EQ(older->BattleCharacter().Speed, 14);
    EXPECT_EQ(older->BattleCharacter().Defence, 20u);
}

TEST(BattleSaveTest, TheRecordRoundTripsThroughJsonWithItsParts) {
    // These fractions are exact in binary and the time has a part below one second, so plain
    // equality also shows that neither is shortened in the text.
    Gameplay::Battle::LocationBattleStateData location(
        {1.5f, 0.0f, -2.0f}, {3.0f, 0.0f, 4.0f}, 90.0f, 270.0f,
        Gameplay::Battle::EventLocationBattleStateData(
            "scenario", Gameplay::Battle::BattleClock::time_point(std::chrono::milliseconds(1700000000123))));
    BattleStateData record("enemy_7", location, 2);
    record.MedicKitsUsed = 1;
    record.RoundIndex = 5;
    record.SkillIndex = 9;
    record.StrategyRoundIndex = 1;
    record.EquipmentSkillsUsed = true;
    Gameplay::Battle::BattleCharacterStateData entry;
    entry.health = 12;
    entry.defence = 3;
    entry.snapshot = BattleCharacterStateSnapshot{};
    // False differs from not set: it is the stored result of a roll, and the save has to keep the
    // two apart.
    entry.snapshot->IgnoreNegativeEffects = false;
    entry.snapshot->TickDamageModifiers.emplace_back(2u, 1u, 2u, 4, true);
    entry.lastRoundUsedEquipment = std::vector<std::uint32_t>{0, 3};
    record.PlayerTeam.push_back(entry);
    // An entry with nothing set must survive the round trip as well.
    record.EnemyTeam.push_back(Gameplay::Battle::BattleCharacterStateData{});
    EXPECT_EQ(BattleStateData::FromJson(record.ToJson(), AnyTeams), record);
    // A list that was never set is written as null, which keeps it distinct from an empty one.
    EXPECT_NE(record.ToJson().find("\"lastRoundUsedSkills\":null"), std::string::npos);

    BattleStateData dungeon("", std::nullopt, 0);
    dungeon.DungeonBattleStateData.emplace(
        Gameplay::Battle::BattleClock::time_point(std::chrono::milliseconds(5)), "station");
    const auto back = BattleStateData::FromJson(dungeon.ToJson(), AnyTeams);
    EXPECT_EQ(back, dungeon);
    // The round was not set above, so a new record starts at round 1 and not at 0.
    EXPECT_EQ(back.RoundIndex, 1u);
    EXPECT_FALSE(back.LocationBattleStateData.has_value());
    // The text is cut off before its closing brace.
    EXPECT_THROW(BattleStateData::FromJson("{\"PlayerTeam\": 5", AnyTeams), std::invalid_argument);
}

// A damaged record is refused whole, with a message that quotes nothing long: a number out of its range, a
// value of the wrong type, a team with more fighters than the battle configuration has places, nesting past
// the limit of the server's data, text that is no JSON.
TEST(BattleSaveTest, ADamagedRecordIsRefusedWholeWithAShortMessage) {
    using TestSupport::NestedObject;
    // Builds a record that holds just one team of empty fighters. Such fighters are accepted, so
    // in these cases only their number decides.
    const auto team = [](const char* key, std::size_t fighters) {
        return std::string("{\"") + key + "\":" + TestSupport::EmptyObjects(fighters) + "}";
    };
    // Each pair is a text and whether it must be read. Most bad values sit just past a limit:
    // 4294967295 is the largest unsigned 32-bit number and one more is refused, not wrapped to 0.
    // The speed 2147483648 is one above the signed 32-bit range, and 1e300 does not fit a float. A
    // string of a million characters is accepted, so length alone is no reason to refuse.
    TestSupport::ExpectReadOrRefused<std::invalid_argument>(
        {
            {R"({"RoundIndex":4294967295})", true},
            {R"({"RoundIndex":4294967296})", false},
            {R"({"RoundIndex":-1})", false},
            {R"({"RoundIndex":18446744073709551615})", false},
            {R"({"RoundIndex":1.5})", false},
            {R"({"EnemyActorId":7})", false},
            {R"({"PlayerTeam":5})", false},
            {R"({"PlayerTeam":[{"health":"full"}]})", false},
            {R"({"PlayerTeam":[{"snapshot":{"Health":1,"MaxHealth":1,"Defence":0,"MaxDefence":0,)"
             R"("Speed":2147483648}}]})",
             false},
            {R"({"LocationBattleStateData":{"PlayerPosition":{"X":1e300},"EnemyPosition":{}}})", false},
            {R"({"DungeonBattleStateData":{"CreatedAt":9223372036854775807,"DungeonStationId":"s"}})", false},
            {R"({"DungeonBattleStateData":{"CreatedAt":5,"DungeonStationId":")" + std::string(1u << 20, 's') +
                 R"("}})",
             true},
            {team("PlayerTeam", 4), true},
            {team("PlayerTeam", 5), false},
            {team("EnemyTeam", 4), true},
            {team("EnemyTeam", 5), false},
            {team("EnemyTeam", 1000000), false},
            {NestedObject(499), true},  // with the record's own object, 500 levels
            {NestedObject(500), false},
            {NestedObject(100000), false},
            {R"({"RoundIndex":3,"PlayerTeam":[{"hea)", false},
            {TestSupport::Noise(64), false},
        },
        [](const std::string& text) { (void)BattleStateData::FromJson(text, AnyTeams); });
    // Counts the fighters to show that a full team is really read and not accepted with entries
    // dropped.
    EXPECT_EQ(BattleStateData::FromJson(team("EnemyTeam", 4), AnyTeams).EnemyTeam.size(), 4u);
}

TEST(BattleSaveTest, EquipmentEntriesPastTheFightersPiecesAreLoggedAndSkipped) {
    Engine::CapturingLogSink sink;
    auto a = Actor("ghoul", 10, 0, 1);
    // This fighter has no equipment, so the very first entry, index 0, already lies past its 0
    // pieces. It is logged with the fighter's name and the call returns normally.
    BattleStateSaveHandler::ApplyLastRoundUsedEquipment(*a, {4}, 3);
    EXPECT_TRUE(
        sink.Contains(Engine::LogType::Error, "ghoul ApplyLastRoundUsedEquipment incorrect i: 0 count: 0"));
}

}  // namespace
