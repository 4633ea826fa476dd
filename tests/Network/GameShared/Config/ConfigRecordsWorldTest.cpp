/*
 * Pins the MessagePack layout of the world records: locations and their actors, quests, enemies,
 * rooms and localization entries. Golden cases fix exact bytes and check the resulting fields,
 * while filled cases cover a wider set of records by slot shape alone. Much of the table separates
 * states that are easy to confuse: a nil list, an empty list, an absent record and a present
 * record with nothing in it. Two standalone tests at the end cover reading input that differs from
 * the forms in the tables, namely other integer widths and text in gap slots.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "Network/GameShared/Config/ActionPointConfig.h"
#include "Network/GameShared/Config/ConfigRecordShapes.h"
#include "Network/GameShared/Config/CustomizationConfig.h"
#include "Network/GameShared/Config/DestroyableActor.h"
#include "Network/GameShared/Config/EnemyConfig.h"
#include "Network/GameShared/Config/InteractiveObjectConfig.h"
#include "Network/GameShared/Config/LocalizationEntryConfig.h"
#include "Network/GameShared/Config/LocationConfig.h"
#include "Network/GameShared/Config/LocationItemConfig.h"
#include "Network/GameShared/Config/LocationScenarioConfig.h"
#include "Network/GameShared/Config/QuestConfig.h"
#include "Network/GameShared/Config/RoomConfig.h"
#include "Network/GameShared/Config/VictimConfig.h"
#include "Network/GameShared/GoldenRecordCase.h"

namespace {

using namespace GameShared::Config;
using namespace ConfigShapes;
using GameShared::TimeSpan;
using GoldenRecords::Golden;
using GoldenRecords::GoldenCase;

constexpr TimeSpan OneSecond = std::chrono::seconds(1);  // 10000000 ticks: CE 00 98 96 80

std::vector<GoldenCase> GoldenCases() {
    std::vector<GoldenCase> cases;

    // The doubled braces are the client data record and, inside it, its actor list. The actors
    // differ in every field except the second text, and the second actor's three enumerations are
    // all non-zero, so they cannot pass for defaults.
    LocationConfig location{"loc",
                            {{LocationActorConfig{"g1",
                                                  "v1",
                                                  {1.0f, 2.0f, -3.0f},
                                                  {},
                                                  EnableStatus::Enabled,
                                                  ActorType::Victim,
                                                  SpawnedStatus::Spawned},
                              LocationActorConfig{"g2",
                                                  "v1",
                                                  {},
                                                  {0.0f, 0.0f, 1.0f},
                                                  EnableStatus::Disabled,
                                                  ActorType::ActionPoint,
                                                  SpawnedStatus::NotSpawned}}},
                            OneSecond,
                            true,
                            2,
                            10};
    // Data is a record of its own, so its list of two actors starts with 0x91 0x92. Each actor has
    // seven slots, and each vector is 0x93 with three floats of five bytes; even 0.0f takes the
    // full form 0xCA 0x00 0x00 0x00 0x00. For the first position, 1.0f, 2.0f and -3.0f are
    // 0x3F800000, 0x40000000 and 0xC0400000. The first actor ends in 0x00 0x00 0x00 and the second
    // in 0x01 0x04 0x01.
    cases.push_back(Golden(
        "LocationConfigGapsOneToFive", location,
        Hand({0x9B, "loc", 0xC0, 0xC0, 0xC0, 0xC0, 0xC0,  // 1-5 gaps
              0x91, 0x92,  0x97, "g1", "v1", 0x93, 0xCA, 0x3F, 0x80, 0x00, 0x00, 0xCA, 0x40, 0x00, 0x00,
              0x00, 0xCA,  0xC0, 0x40, 0x00, 0x00, 0x93, 0xCA, 0x00, 0x00, 0x00, 0x00, 0xCA, 0x00, 0x00,
              0x00, 0x00,  0xCA, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x97, "g2", "v1", 0x93, 0xCA,
              0x00, 0x00,  0x00, 0x00, 0xCA, 0x00, 0x00, 0x00, 0x00, 0xCA, 0x00, 0x00, 0x00, 0x00, 0x93,
              0xCA, 0x00,  0x00, 0x00, 0x00, 0xCA, 0x00, 0x00, 0x00, 0x00, 0xCA, 0x3F, 0x80, 0x00, 0x00,
              0x01, 0x04,  0x01, 0xCE, 0x00, 0x98, 0x96, 0x80, 0xC3, 0x02, 0x0A}),
        [](const LocationConfig& l) {
            // The count is asserted fatally because the checks below index both actors.
            ASSERT_EQ(l.Data.Actors.size(), 2u);
            EXPECT_EQ(l.Data.Actors[0].Position, SharedVector3(1.0f, 2.0f, -3.0f));
            EXPECT_EQ(l.Data.Actors[1].Rotation, SharedVector3(0.0f, 0.0f, 1.0f));
            EXPECT_EQ(l.Data.Actors[1].Enabled, EnableStatus::Disabled);
            EXPECT_EQ(l.Data.Actors[1].ActorType, ActorType::ActionPoint);
            EXPECT_EQ(l.Data.Actors[1].Spawned, SpawnedStatus::NotSpawned);
            EXPECT_EQ(l.TimeForScenario, OneSecond);
            EXPECT_TRUE(l.DestroyOnComplete);
            EXPECT_EQ(l.GloryFragments, 10u);
        }));
    // Default client data is still written as a record, 0x91 0xC0, and not as a bare nil. The
    // actor list inside it is what reads back nil. The unset duration is 0x00 and the false flag
    // 0xC2.
    cases.push_back(
        Golden("LocationConfigWithNilActors", LocationConfig{"loc", {}, {}, false, 0, 0},
               Hand({0x9B, "loc", 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0x91, 0xC0, 0x00, 0xC2, 0x00, 0x00}),
               [](const LocationConfig& l) { EXPECT_TRUE(l.Data.Actors.IsNil()); }));

    // Everything that can be absent is left out, while the flag, the location and both categories
    // are set. Those few values act as landmarks between the long runs of nil.
    QuestConfig bare{"q",
                     {},
                     {},
                     {},
                     true,
                     {},
                     std::nullopt,
                     {},
                     "loc",
                     {},
                     MandatoryCategory::Event,
                     MissionCategory::Mission,
                     std::nullopt,
                     {}};
    // Fourteen slots are written even though nine are nil, because no slot may be dropped. The
    // categories are 0x02 and 0x01, so exchanging the two would change the bytes.
    cases.push_back(Golden(
        "QuestWithoutConditionActionsAndTexts", bare,
        Hand({0x9E, "q", 0xC0, 0xC0, 0xC0, 0xC3, 0xC0, 0xC0, 0xC0, "loc", 0xC0, 0x02, 0x01, 0xC0, 0xC0}),
        [](const QuestConfig& q) {
            EXPECT_TRUE(q.Visual.IsNil());
            EXPECT_TRUE(q.Description.IsNil());
            EXPECT_TRUE(q.QuestsBeforeStart.IsNil());
            // Absence takes two forms in memory: texts and lists carry a nil state of their own,
            // while nested records are wrapped in an optional. Both come from the same 0xC0 byte.
            EXPECT_FALSE(q.QuestCondition.has_value());
            EXPECT_TRUE(q.CompleteActions.IsNil());
            EXPECT_TRUE(q.ScenarioId.IsNil());
            EXPECT_EQ(q.MandatoryCategory, MandatoryCategory::Event);
            EXPECT_EQ(q.MissionCategory, MissionCategory::Mission);
            EXPECT_FALSE(q.Reward.has_value());
            EXPECT_TRUE(q.ActorsHighlight.IsNil());
        }));

    // Parameters in the forms the server wrote: uint 8, str, int 8, uint 16.
    QuestConfig full{"q2",
                     "vis",
                     "",
                     "d",
                     false,
                     {"q"},
                     QuestConditionConfig{ConditionType::KillEnemy, Wire::List<Wire::Value>::Empty()},
                     {QuestActionConfig{ActionType::SetActorExist,
                                        {Wire::Value(std::uint8_t{7}), Wire::Value("a1"),
                                         Wire::Value(std::int8_t{-5}), Wire::Value(std::uint16_t{300})}}},
                     "loc",
                     "sc",
                     MandatoryCategory::Main,
                     MissionCategory::Quest,
                     RewardConfig(),
                     {"g1", "g2"}};
    // The empty name is 0xA0, a string of length zero, where the bare quest had 0xC0. The
    // condition 0x92 0x02 0x90 is a type and an empty parameter list. In the action, the
    // parameters 7, "a1", -5 and 300 become 0x07, a string, 0xFB and 0xCD 0x01 0x2C, each in its
    // shortest form.
    cases.push_back(
        Golden("QuestWithConditionActionAndReward", full,
               Hand({0x9E,  "q2", "vis", 0xA0, "d",  0xC2, 0x91, "q",  0x92, 0x02, 0x90,  // 6 condition
                     0x91,  0x92, 0x03,  0x94, 0x07, "a1", 0xFB, 0xCD, 0x01, 0x2C,        // 7 actions
                     "loc", "sc", 0x00,  0x00, 0x91, 0xC0, 0x92, "g1", "g2"}),
               [](const QuestConfig& q) {
                   EXPECT_FALSE(q.Name.IsNil());
                   ASSERT_TRUE(q.QuestCondition.has_value());
                   EXPECT_EQ(q.QuestCondition->ConditionType, ConditionType::KillEnemy);
                   // Both checks are needed, since the parameter list must be present and yet hold
                   // nothing.
                   EXPECT_FALSE(q.QuestCondition->Parameters.IsNil());
                   EXPECT_TRUE(q.QuestCondition->Parameters.empty());
                   ASSERT_EQ(q.CompleteActions.size(), 1u);
                   const auto& p = q.CompleteActions[0].Parameters;
                   ASSERT_EQ(p.size(), 4u);
                   // Parameters have no declared type, so the type comes from the bytes. The
                   // single byte 0x07 must read as an unsigned 8-bit value and 0xCD as an unsigned
                   // 16-bit one; otherwise writing the value again could pick another form.
                   EXPECT_TRUE(p[0].Is<std::uint8_t>());
                   EXPECT_EQ(p[1].As<std::string>(), "a1");
                   EXPECT_EQ(p[2].ToInt64(), -5);
                   EXPECT_TRUE(p[3].Is<std::uint16_t>());
                   ASSERT_TRUE(q.Reward.has_value());
                   // The reward was written as 0x91 0xC0, so the optional is engaged although the
                   // reward has no items.
                   EXPECT_TRUE(q.Reward->IsEmpty());
               }));

    // Five fields are spread over nine slots: key, English and Spanish come first, slots 3 to 6
    // are gaps, and Russian and Ukrainian take slots 7 and 8.
    cases.push_back(Golden("LocalizationEntryEnglishOnly", LocalizationEntryConfig{"k", "en", {}, {}, {}},
                           Hand({0x99, "k", "en", 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0}),
                           [](const LocalizationEntryConfig& e) {
                               EXPECT_EQ(e.English, "en");
                               EXPECT_TRUE(e.Spanish.IsNil());
                               EXPECT_TRUE(e.Russian.IsNil());
                               EXPECT_TRUE(e.Ukrainian.IsNil());
                           }));
    // With text on both sides of the gaps, a wrong gap count would put "ru" or "uk" in another
    // slot.
    cases.push_back(Golden("LocalizationEntryEveryLanguage",
                           LocalizationEntryConfig{"k", "en", "es", "ru", "uk"},
                           Hand({0x99, "k", "en", "es", 0xC0, 0xC0, 0xC0, 0xC0, "ru", "uk"}),
                           [](const LocalizationEntryConfig& e) { EXPECT_EQ(e.Ukrainian, "uk"); }));

    // The skill is an optional nested pair, 0x92 "fang" 0x01, and the missing price is one nil
    // byte.
    cases.push_back(
        Golden("DestroyableActorBySkillOnly", DestroyableActor{"a1", "loc", SkillId("fang", 1), std::nullopt},
               Hand({0x94, "a1", "loc", 0x92, "fang", 0x01, 0xC0}), [](const DestroyableActor& d) {
                   ASSERT_TRUE(d.SkillId.has_value());
                   EXPECT_EQ(*d.SkillId, SkillId("fang", 1));
                   EXPECT_FALSE(d.Price.has_value());
               }));

    // The additional enemies are nil and the allies empty, which gives 0xC0 and 0x90 in the last
    // two slots. 200 needs the 0xCC prefix because it is above 127.
    cases.push_back(
        Golden("EnemyWithoutCompanions",
               EnemyConfig{"e", "v", 200, 0, {}, RewardConfig(), "k", {}, Wire::List<Wire::Text>::Empty()},
               Hand({0x99, "e", "v", 0xCC, 0xC8, 0x00, 0xC0, 0x91, 0xC0, "k", 0xC0, 0x90}),
               [](const EnemyConfig& e) {
                   EXPECT_EQ(e.MaxHealth, 200u);
                   EXPECT_TRUE(e.AdditionalEnemiesIds.IsNil());
                   EXPECT_FALSE(e.AlliesIds.IsNil());
               }));

    // The three counters are signed, yet 300 is written in the unsigned form 0xCD 0x01 0x2C, and
    // only the negative value takes a signed form, 0xFF for -1. The spawn point nests a vector and
    // a direction, with 90.0f as 0x42B40000.
    cases.push_back(Golden(
        "RoomConfigSignedNumbers",
        RoomConfig{"r", {RoomSpawnPoint{{}, 90.0f}}, {-1.0f, 0.0f, 0.0f}, {}, 20, 300, -1, PriceConfig()},
        Hand({0x98, "r",  0x91, 0x92, 0x93, 0xCA, 0x00, 0x00, 0x00, 0x00, 0xCA, 0x00, 0x00,
              0x00, 0x00, 0xCA, 0x00, 0x00, 0x00, 0x00, 0xCA, 0x42, 0xB4, 0x00, 0x00, 0x93,
              0xCA, 0xBF, 0x80, 0x00, 0x00, 0xCA, 0x00, 0x00, 0x00, 0x00, 0xCA, 0x00, 0x00,
              0x00, 0x00, 0x93, 0xCA, 0x00, 0x00, 0x00, 0x00, 0xCA, 0x00, 0x00, 0x00, 0x00,
              0xCA, 0x00, 0x00, 0x00, 0x00, 0x14, 0xCD, 0x01, 0x2C, 0xFF, 0x91, 0xC0}),
        [](const RoomConfig& r) {
            ASSERT_EQ(r.SpawnPoints.size(), 1u);
            EXPECT_EQ(r.SpawnPoints[0].ViewDirection, 90.0f);
            // The bound -1.0f is the float 0xBF800000, while the -1 checked below is an integer;
            // the two share no encoding.
            EXPECT_EQ(r.BoundsMin.X, -1.0f);
            EXPECT_EQ(r.SecondsToKickInactive, 300);
            EXPECT_EQ(r.TickPerSecond, -1);
        }));
    return cases;
}

// The suite needs a name of its own, as GoogleTest registers tests by suite name across the whole
// program.
class WorldConfigGoldenTest : public testing::TestWithParam<GoldenCase> {};

TEST_P(WorldConfigGoldenTest, WritesAndReadsTheGivenBytes) {
    GoldenRecords::RunGolden(GetParam());
}

// Case names become part of the test names, so each must be unique within this table and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Records, WorldConfigGoldenTest, testing::ValuesIn(GoldenCases()),
                         GoldenRecords::CaseName);

// The nested shapes are named first and then used both alone and inside their parents, so an
// actor, condition, action or spawn point is described in one place.
std::vector<RoundTripCase> FilledCases() {
    const Bytes actor = Arr({Str, Str, Vector3, Vector3, Enum, Enum, Enum});
    const Bytes texts = Arr({Str, Str});
    // A condition and an action share the layout of a type followed by a parameter list, but
    // differ here in length, two elements against one.
    const Bytes condition = Arr({Enum, Arr({Untyped, I32})});
    const Bytes action = Arr({Enum, Arr({Untyped})});
    const Bytes spawn = Arr({Vector3, Float});
    // Nil entries repeat the gap positions of the golden bytes: slots 1 to 5 of a location and 3
    // to 6 of a localization entry.
    return {
        Filled<LocationConfig>("LocationConfig", Arr({Str, Nil, Nil, Nil, Nil, Nil,
                                                      Arr({Arr({actor, actor})}), Ticks, True, U32, U32})),
        Filled<LocationClientData>("LocationClientData", Arr({Arr({actor})})),
        Filled<LocationActorConfig>("LocationActorConfig", actor),
        Filled<VictimConfig>("VictimConfig", Arr({Str, Str, Amounts, Str})),
        Filled<LocationItemConfig>("LocationItemConfig", Arr({Str, Str, Amounts, Str})),
        Filled<EnemyConfig>("EnemyConfig",
                            Arr({Str, Str, U32, U32, Arr({Levelled}), Amounts, Str, texts, texts})),
        Filled<InteractiveObjectConfig>("InteractiveObjectConfig",
                                        Arr({Str, Str, Str, Amounts, U32, U32, U32})),
        Filled<ActionPointConfig>("ActionPointConfig", Arr({Str})),
        Filled<DestroyableActor>("DestroyableActor", Arr({Str, Str, Levelled, Amounts})),
        Filled<QuestConfig>("QuestConfig",
                            Arr({Str, Str, Str, Str, True, texts, condition, Arr({action, action}), Str, Str,
                                 Enum, Enum, Amounts, texts})),
        Filled<QuestConditionConfig>("QuestConditionConfig", condition),
        Filled<QuestActionConfig>("QuestActionConfig", action),
        Filled<LocationScenarioConfig>("LocationScenarioConfig",
                                       Arr({Str, Str, texts, texts, Amounts, True, Str, Str, True})),
        Filled<RoomConfig>("RoomConfig", Arr({Str, Arr({spawn}), Vector3, Vector3, I32, I32, I32, Amounts})),
        Filled<RoomSpawnPoint>("RoomSpawnPoint", spawn),
        Filled<LocalizationEntryConfig>("LocalizationEntryConfig",
                                        Arr({Str, Str, Str, Nil, Nil, Nil, Nil, Str, Str})),
        Filled<CustomizationConfig>("CustomizationConfig", Arr({Str, Str, Amounts, Amounts})),
    };
}

class WorldConfigRoundTripTest : public testing::TestWithParam<RoundTripCase> {};

TEST_P(WorldConfigRoundTripTest, EveryFilledSlotReadsAndWritesBack) {
    RunRoundTrip(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Records, WorldConfigRoundTripTest, testing::ValuesIn(FilledCases()), RoundTripName);

// The width a writer picks for an integer must not matter to code that asks for the number. The
// same value is read from five encodings, and ToInt64 has to give 7 for each.
TEST(WorldConfigTest, AnIntegerParameterReadsFromAnyIntegerEncoding) {
    struct Form {
        const char* Name;
        Bytes Encoded;
    };
    // The forms mix signed and unsigned prefixes and run from one byte to nine, all holding 7.
    const std::vector<Form> forms = {{"fixint", {0x07}},
                                     {"uint8", {0xCC, 0x07}},
                                     {"int16", {0xD1, 0x00, 0x07}},
                                     {"int32", {0xD2, 0x00, 0x00, 0x00, 0x07}},
                                     {"uint64", {0xCF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07}}};
    for (const auto& form : forms) {
        // The fixed prefix is a two-slot condition of type 2 with a one-element list, and the
        // encoded form is appended as that element.
        const Bytes bytes = Seq({{0x92, 0x02, 0x91}, form.Encoded});
        const auto condition = Wire::Deserialize<QuestConditionConfig>(bytes);
        // The form's name is streamed in because the loop shares one test. A wrong size ends the
        // whole test here, before the list is indexed.
        ASSERT_EQ(condition.Parameters.size(), 1u) << form.Name;
        EXPECT_EQ(condition.Parameters[0].ToInt64(), 7) << form.Name;
    }
}

// Values in gap slots must be consumed and dropped, not rejected. Each one has to be skipped as a
// whole value, or the fields after it would be read from the wrong offset.
TEST(WorldConfigTest, LanguagesInTheGapKeysOfANewerWriterAreSkipped) {
    const auto entry = Wire::Deserialize<LocalizationEntryConfig>(
        Hand({0x99, "k", "en", 0xC0, "fr", "de", "it", "pt", 0xC0, "uk"}));
    // The nil slots 2 and 7 border the gap on either side, so "fr" or "pt" leaking into a
    // neighbouring field would be caught. Ukrainian, in the last slot, shows that reading stayed
    // aligned after four skipped texts.
    EXPECT_TRUE(entry.Spanish.IsNil());
    EXPECT_TRUE(entry.Russian.IsNil());
    EXPECT_EQ(entry.Ukrainian, "uk");
}

}  // namespace
