/*
 * These tests fill a SharedConfigRoot with location, quest, enemy, scenario and room records,
 * build the statics from it and compare the results with the records. Most go through
 * Statics::Initialize, because references to other statics resolve against the registry and a
 * location gathers data from its quests once they are built. Quest conditions and actions come
 * from factories passed to Initialize, and the test doubles record or script what those factories
 * do. Rooms, localization entries and interactive objects need no registry and are constructed
 * directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../ExceptionText.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "Network/GameShared/Static/Location/DestroyableActorStatic.h"
#include "Network/GameShared/Static/Location/EnemyStatic.h"
#include "Network/GameShared/Static/Location/InteractiveObjectStatic.h"
#include "Network/GameShared/Static/Location/LocalizationEntryStatic.h"
#include "Network/GameShared/Static/Location/LocationScenarioStatic.h"
#include "Network/GameShared/Static/Location/LocationStatic.h"
#include "Network/GameShared/Static/Location/QuestStatic.h"
#include "Network/GameShared/Static/Location/RoomStatic.h"
#include "Network/GameShared/Static/StaticErrors.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GrainInterfaces/IQuestActionFactory.h"
#include "Network/GrainInterfaces/IQuestConditionFactory.h"
#include "QuestFactoryDoubles.h"

namespace {

using namespace GameShared::Config;
using namespace GameShared::Static;
using namespace GameShared::Static::Location;
using GrainInterfaces::QuestChangedType;
using StaticsTestSupport::MessageOf;

// The position, rotation and both status values are fixed for every actor, so a test that reads
// them back knows what to expect. Only the actor's own id, the id of its kind and the actor type
// vary; the first two are different things, since several actors can share one kind.
LocationActorConfig Actor(std::string gameId, std::string staticId, ActorType type) {
    LocationActorConfig actor;
    actor.GameId = std::move(gameId);
    actor.StaticId = std::move(staticId);
    actor.ActorType = type;
    actor.Position = SharedVector3(1, 2, 3);
    actor.Rotation = SharedVector3(0, 90, 0);
    actor.Enabled = EnableStatus::Disabled;
    actor.Spawned = SpawnedStatus::NotSpawned;
    return actor;
}

// An empty actor vector gives a location with a present but empty list, which loads without
// trouble. A nil list has to be set afterwards, as the failure test does.
LocationConfig Location(std::string id, std::vector<LocationActorConfig> actors) {
    LocationConfig location;
    location.StaticId = std::move(id);
    location.Data.Actors = std::move(actors);
    location.Version = 4;
    location.GloryFragments = 12;
    location.DestroyOnComplete = true;
    location.TimeForScenario = std::chrono::minutes(5);
    return location;
}

// Without the flag the condition stays absent, and the condition factory is then not asked about
// this quest at all.
QuestConfig Quest(std::string id, std::string locationId, bool withCondition) {
    QuestConfig quest;
    quest.StaticId = std::move(id);
    quest.LocationId = std::move(locationId);
    if (withCondition)
        quest.QuestCondition = QuestConditionConfig{ConditionType::KillEnemy, {Wire::Value(3)}};
    return quest;
}

// The visual is the field tests read back through a reference, to prove that it led to this
// record.
VictimConfig Victim(std::string id, std::string visual) {
    VictimConfig victim;
    victim.StaticId = std::move(id);
    victim.Visual = std::move(visual);
    victim.LocalizationKey = "victim_name";
    return victim;
}

// An enemy stands between the two victims in the record, so the test shows that each kind gets its
// own list while the order inside a kind is kept. Neither the ghoul nor the altar is registered,
// yet the location still loads.
TEST(LocationStaticTest, SortsActorsByKindInRecordOrderWithReferencesToTheirKinds) {
    SharedConfigRoot root;
    root.Victims.push_back(Victim("peasant", "peasant_visual"));
    root.Locations.push_back(
        Location("village",
                 {Actor("v1", "peasant", ActorType::Victim), Actor("e1", "ghoul", ActorType::Enemy),
                  Actor("v2", "peasant", ActorType::Victim), Actor("ap1", "altar", ActorType::ActionPoint)}));
    Statics statics;
    statics.Initialize(root);
    const auto village = statics.Get<LocationStatic>("village");

    ASSERT_EQ(village->Victims.size(), 2u);
    EXPECT_EQ(village->Victims[0].Id, "v1");
    EXPECT_EQ(village->Victims[1].Id, "v2");
    ASSERT_EQ(village->Enemies.size(), 1u);
    EXPECT_EQ(village->Enemies[0].Id, "e1");
    ASSERT_EQ(village->ActionPoints.size(), 1u);
    // The id of a reference can be read without resolving it, so the unregistered altar causes no
    // error here.
    EXPECT_EQ(village->ActionPoints[0].StaticRef.StaticId, "altar");
    EXPECT_TRUE(village->LocationItems.empty());
    EXPECT_TRUE(village->InteractiveObjects.empty());

    const auto& first = village->Victims[0];
    EXPECT_EQ(first.Position, SharedVector3(1, 2, 3));
    EXPECT_EQ(first.Rotation, SharedVector3(0, 90, 0));
    EXPECT_EQ(first.Enabled, EnableStatus::Disabled);
    EXPECT_EQ(first.Spawned, SpawnedStatus::NotSpawned);
    // Reading the value looks the victim up in the registry, where the peasant record was loaded.
    EXPECT_EQ(first.StaticRef.Value()->Visual, "peasant_visual");
    // The enemy's kind is not in the registry: only reading the reference fails.
    EXPECT_THROW((void)village->Enemies[0].StaticRef.Value(), KeyNotFoundException);

    EXPECT_EQ(village->Version, 4u);
    EXPECT_EQ(village->GloryFragments, 12u);
    EXPECT_TRUE(village->DestroyOnComplete);
    EXPECT_EQ(village->TimeForScenario, std::chrono::minutes(5));
}

// The search goes by the actor's own id and is case sensitive. It finds one actor of each of the
// five kinds, but not an id written in capitals, not the id of a kind such as peasant, and not an
// actor that only a quest of this location highlights.
TEST(LocationStaticTest, HasActorSearchesEveryKindByExactId) {
    SharedConfigRoot root;
    root.Locations.push_back(
        Location("village",
                 {Actor("v1", "peasant", ActorType::Victim), Actor("item1", "skull", ActorType::LocationItem),
                  Actor("obj1", "chest", ActorType::InteractiveObject),
                  Actor("e1", "ghoul", ActorType::Enemy), Actor("ap1", "altar", ActorType::ActionPoint)}));
    auto quest = Quest("q1", "village", false);
    quest.ActorsHighlight = {"only_in_quest"};
    root.Quests.push_back(quest);
    Statics statics;
    statics.Initialize(root);
    const auto village = statics.Get<LocationStatic>("village");

    const struct {
        const char* id;
        bool found;
    } cases[] = {{"v1", true},  {"item1", true},          {"obj1", true}, {"e1", true},
                 {"ap1", true}, {"only_in_quest", false}, {"AP1", false}, {"peasant", false}};
    for (const auto& c : cases) EXPECT_EQ(village->HasActor(c.id), c.found) << c.id;
}

// A good configuration is loaded first, so that there is something to lose. Both bad ones then
// throw out of Initialize, and the registry must go on answering from the good one as if they had
// never been tried.
TEST(LocationStaticTest, BadActorListsFailInitializeAndKeepThePreviousTables) {
    SharedConfigRoot good;
    good.Locations.push_back(Location("village", {}));
    Statics statics;
    statics.Initialize(good);

    SharedConfigRoot badType;
    // The value 5 belongs to no actor kind the location can sort, so it is refused instead of
    // being dropped silently.
    badType.Locations.push_back(Location("crypt", {Actor("x", "y", static_cast<ActorType>(5))}));
    EXPECT_THROW(statics.Initialize(badType), std::out_of_range);

    SharedConfigRoot noActors;
    noActors.Locations.push_back(Location("crypt", {}));
    // Nil differs from empty: the village above has an empty list and loads, while a nil list
    // raises a null reference error.
    noActors.Locations[0].Data.Actors.SetNil();
    EXPECT_THROW(statics.Initialize(noActors), NullReferenceException);

    EXPECT_TRUE(statics.Contains<LocationStatic>("village"));
    EXPECT_FALSE(statics.Contains<LocationStatic>("crypt"));
}

// A location merges the listening data of the quests whose LocationId equals its own id exactly.
// Flags are joined with a bitwise or, and variable names are appended in quest order. The six
// quests cover a normal match, another location, a missing condition, a missing variable name, an
// id in the wrong case, and a repeated variable.
TEST(LocationStaticTest, AfterInitializeCollectsWhatTheConditionsOfItsOwnQuestsListenTo) {
    SharedConfigRoot root;
    root.Locations.push_back(Location("village", {}));
    root.Locations.push_back(Location("crypt", {}));
    root.Quests.push_back(Quest("unions", "village", true));
    root.Quests.push_back(Quest("other_place", "crypt", true));
    root.Quests.push_back(Quest("no_condition", "village", false));
    root.Quests.push_back(Quest("pvp", "village", true));
    root.Quests.push_back(Quest("lower_case_place", "Village", true));
    root.Quests.push_back(Quest("door_again", "village", true));
    auto conditions = std::make_shared<QuestFactoryDoubles::ListeningConditionFactory>();
    // The factory double is scripted by quest id. The entries for no_condition and
    // lower_case_place use the Lair flag and names of their own, so if either leaked into the
    // village it would show up in the checks below.
    conditions->byQuest = {
        {"unions", {QuestChangedType::Unions | QuestChangedType::GlobalVariable, "door"}},
        {"other_place", {QuestChangedType::Lair, "crypt_var"}},
        {"no_condition", {QuestChangedType::Lair, "never"}},
        {"pvp", {QuestChangedType::Pvp, std::nullopt}},
        {"lower_case_place", {QuestChangedType::Lair, "case"}},
        {"door_again", {QuestChangedType::None, "door"}},
    };
    Statics statics;
    statics.Initialize(root, nullptr, conditions);

    const auto village = statics.Get<LocationStatic>("village");
    // Unions with GlobalVariable comes from the first quest and Pvp from the fourth; door_again
    // contributes None, which changes nothing.
    EXPECT_EQ(village->QuestChangedListen(),
              QuestChangedType::Unions | QuestChangedType::GlobalVariable | QuestChangedType::Pvp);
    // Duplicates are kept: two quests name the same variable, so it appears twice. The pvp quest
    // has no variable and adds no entry, not even an empty one.
    EXPECT_EQ(village->GlobalVariablesListen(), (std::vector<std::string>{"door", "door"}));
    const auto crypt = statics.Get<LocationStatic>("crypt");
    EXPECT_EQ(crypt->QuestChangedListen(), QuestChangedType::Lair);
    EXPECT_EQ(crypt->GlobalVariablesListen(), (std::vector<std::string>{"crypt_var"}));
}

// With no factories passed, Initialize still accepts a quest that has a condition, but that
// condition contributes neither flags nor variable names to its location.
TEST(LocationStaticTest, PlaceHolderConditionsListenToNothing) {
    SharedConfigRoot root;
    root.Locations.push_back(Location("village", {}));
    root.Quests.push_back(Quest("q1", "village", true));
    Statics statics;
    statics.Initialize(root);
    const auto village = statics.Get<LocationStatic>("village");
    EXPECT_EQ(village->QuestChangedListen(), QuestChangedType::None);
    EXPECT_TRUE(village->GlobalVariablesListen().empty());
}

// The quest under test is placed between the two it depends on, so one reference points backwards
// and the other forwards in the record list. Its two actions have different types, which makes a
// swapped order visible.
TEST(QuestStaticTest, CopiesTheRecordAndAsksTheFactoriesForConditionAndActionsInOrder) {
    SharedConfigRoot root;
    auto quest = Quest("q2", "village", true);
    quest.Visual = "icon";
    quest.Name = "quest_name";
    quest.Description = "quest_desc";
    quest.IsVisible = true;
    quest.ScenarioId = "scn";
    quest.MandatoryCategory = MandatoryCategory::Event;
    quest.MissionCategory = MissionCategory::Mission;
    quest.Reward = RewardConfig({ItemPair("gold", 10)});
    quest.ActorsHighlight = {"v1", "v2"};
    quest.QuestsBeforeStart = {"q1", "q3"};
    quest.CompleteActions = {QuestActionConfig{ActionType::SetActorExist, {Wire::Value("gate")}},
                             QuestActionConfig{ActionType::CompleteLocation, {}}};
    root.Quests.push_back(Quest("q1", "village", false));
    root.Quests.push_back(quest);
    root.Quests.push_back(Quest("q3", "village", false));  // built after the quest that refers to it
    auto actions = std::make_shared<QuestFactoryDoubles::RecordingActionFactory>();
    auto conditions = std::make_shared<QuestFactoryDoubles::ListeningConditionFactory>();
    Statics statics;
    statics.Initialize(root, actions, conditions);

    const auto q2 = statics.Get<QuestStatic>("q2");
    EXPECT_EQ(q2->Visual, "icon");
    EXPECT_EQ(q2->Name, "quest_name");
    EXPECT_EQ(q2->Description, "quest_desc");
    EXPECT_TRUE(q2->IsVisible);
    EXPECT_EQ(q2->LocationId, "village");
    EXPECT_EQ(q2->ScenarioId, "scn");
    EXPECT_EQ(q2->MandatoryCategory, MandatoryCategory::Event);
    EXPECT_EQ(q2->MissionCategory, MissionCategory::Mission);
    ASSERT_TRUE(q2->Reward.has_value());
    EXPECT_EQ(q2->Reward->Items, (std::vector<ItemPair>{ItemPair("gold", 10)}));
    EXPECT_EQ(q2->ActorsHighlight, (Wire::List<Wire::Text>{"v1", "v2"}));

    EXPECT_NE(q2->QuestCondition, nullptr);
    // Neither q1 nor q3 has a condition, so a single recorded call proves that the factory is
    // skipped for them.
    EXPECT_EQ(conditions->calls, (std::vector<std::string>{"q2"}));  // only the quest with a condition
    ASSERT_EQ(q2->QuestsBeforeStart.size(), 2u);
    EXPECT_EQ(q2->QuestsBeforeStart[0].Value()->StaticId, "q1");
    // This works although q3 is built after q2, because the reference is resolved when it is read
    // and not while q2 is being constructed.
    EXPECT_EQ(q2->QuestsBeforeStart[1].Value()->StaticId, "q3");
    ASSERT_EQ(q2->CompleteActions.size(), 2u);
    // The static only exposes the general action type, so the cast is needed to reach the
    // configuration the double stored when it was asked to create the action.
    const auto* firstAction =
        dynamic_cast<const QuestFactoryDoubles::RecordedAction*>(q2->CompleteActions[0].get());
    ASSERT_NE(firstAction, nullptr);
    EXPECT_EQ(firstAction->Config.ActionType, ActionType::SetActorExist);
    const auto* secondAction =
        dynamic_cast<const QuestFactoryDoubles::RecordedAction*>(q2->CompleteActions[1].get());
    ASSERT_NE(secondAction, nullptr);
    EXPECT_EQ(secondAction->Config.ActionType, ActionType::CompleteLocation);

    const auto q1 = statics.Get<QuestStatic>("q1");
    // A missing condition is a null pointer, so code that uses it has to test for null first.
    EXPECT_EQ(q1->QuestCondition, nullptr);
    // Lists the record never set come out empty and can be walked without a check.
    EXPECT_TRUE(q1->QuestsBeforeStart.empty());
    EXPECT_TRUE(q1->CompleteActions.empty());
}

// An exception thrown by a factory passes through Initialize with its message unchanged, and the
// quest that caused it does not appear in the registry.
TEST(QuestStaticTest, AFactoryFailureFailsInitialize) {
    SharedConfigRoot root;
    auto quest = Quest("q1", "village", false);
    quest.CompleteActions = {QuestActionConfig{ActionType::CompleteLocation, {}}};
    root.Quests.push_back(quest);
    auto actions = std::make_shared<QuestFactoryDoubles::RecordingActionFactory>();
    actions->failWith = "no such action";
    Statics statics;
    // Loading an empty configuration first means the last check reads tables that were in place
    // before the failure.
    statics.Initialize(SharedConfigRoot{});
    EXPECT_EQ(MessageOf([&] { statics.Initialize(root, actions, nullptr); }), "no such action");
    EXPECT_FALSE(statics.Contains<QuestStatic>("q1"));
}

// The record has no id field filled in; the static forms its id from the location and the actor
// with a colon between them. The colon stays even when the location is empty, so that case gives
// ":door" and not "door".
TEST(WorldStaticsTest, DestroyableActorIdJoinsLocationAndActor) {
    EXPECT_EQ(DestroyableActorStatic::GetId("crypt", "door"), "crypt:door");
    EXPECT_EQ(DestroyableActorStatic::GetId("", "door"), ":door");
    DestroyableActor record;
    record.LocationId = "crypt";
    record.ActorId = "door";
    record.SkillId = SkillId("fang", 2);
    record.Price = PriceConfig({ItemPair("gold", 5)});
    const DestroyableActorStatic actor(record);
    EXPECT_EQ(actor.StaticId, "crypt:door");
    EXPECT_EQ(actor.SkillId, SkillId("fang", 2));
    ASSERT_TRUE(actor.Price.has_value());
    EXPECT_EQ(actor.Price->Items, (std::vector<ItemPair>{ItemPair("gold", 5)}));
}

// A language whose text is absent falls back to the English one. German and Portuguese are never
// set here, so they give Hello even for the full entry, and the entry with English alone gives
// Hello for Russian and Spanish too.
TEST(WorldStaticsTest, TranslateFallsBackToEnglish) {
    using GameShared::User::Data::Language;
    LocalizationEntryConfig full;
    full.StaticId = "greeting";
    full.English = "Hello";
    full.Spanish = "Hola";
    full.Russian = "Privet";
    full.Ukrainian = "Pryvit";
    LocalizationEntryConfig englishOnly;
    englishOnly.StaticId = "greeting";
    englishOnly.English = "Hello";
    LocalizationEntryConfig none;
    none.StaticId = "greeting";
    const LocalizationEntryStatic fullEntry(full), englishEntry(englishOnly), emptyEntry(none);

    const struct {
        const LocalizationEntryStatic* entry;
        Language language;
        const char* text;
    } cases[] = {{&fullEntry, Language::English, "Hello"},    {&fullEntry, Language::Spanish, "Hola"},
                 {&fullEntry, Language::Russian, "Privet"},   {&fullEntry, Language::Ukrainian, "Pryvit"},
                 {&fullEntry, Language::German, "Hello"},     {&fullEntry, Language::Portuguese, "Hello"},
                 {&englishEntry, Language::Russian, "Hello"}, {&englishEntry, Language::Spanish, "Hello"}};
    for (const auto& c : cases)
        EXPECT_EQ(c.entry->Translate(c.language), c.text) << static_cast<int>(c.language);
    // When English is absent as well, the result is nil and not an empty text, so a caller can
    // still tell that there is no translation.
    EXPECT_TRUE(emptyEntry.Translate(Language::Russian).IsNil());
}

// The word may stand anywhere in the id, at the start or in the middle, but the match is case
// sensitive: Animal_fox is not counted as an animal.
TEST(WorldStaticsTest, IsAnimalLooksForLowerCaseAnimalInTheId) {
    const struct {
        const char* id;
        bool animal;
    } cases[] = {{"forest_animal_fox", true}, {"animal", true}, {"Animal_fox", false}, {"chest", false}};
    for (const auto& c : cases) {
        InteractiveObjectConfig record;
        record.StaticId = c.id;
        EXPECT_EQ(InteractiveObjectStatic(record).IsAnimal(), c.animal) << c.id;
    }
}

// Skills are found by id and level together, so the reference to fang at level 2 resolves only
// because the record has exactly that level. The order of the ids is kept, and the unknown claw
// takes its place in the list without failing the load.
TEST(WorldStaticsTest, EnemyRefersToItsSkillsInOrderAndNeedsASkillList) {
    SharedConfigRoot root;
    SkillConfig fang;
    fang.StaticId = "fang";
    fang.Level = 2;
    root.Skills.push_back(fang);
    EnemyConfig ghoul;
    ghoul.StaticId = "ghoul";
    ghoul.MaxHealth = 200;
    ghoul.MaxShield = 30;
    ghoul.SkillsIds = {SkillId("claw", 1), SkillId("fang", 2)};  // claw comes later or never
    ghoul.AlliesIds = {"bat"};
    root.Enemies.push_back(ghoul);
    Statics statics;
    statics.Initialize(root);
    const auto enemy = statics.Get<EnemyStatic>("ghoul");
    EXPECT_EQ(enemy->MaxHealth, 200u);
    EXPECT_EQ(enemy->MaxShield, 30u);
    EXPECT_EQ(enemy->AlliesIds, (Wire::List<Wire::Text>{"bat"}));
    ASSERT_EQ(enemy->Skills.size(), 2u);
    EXPECT_EQ(enemy->Skills[0].StaticId, SkillId("claw", 1));
    EXPECT_EQ(enemy->Skills[1].Value()->StaticId, SkillId("fang", 2));

    // The same configuration loaded a moment ago, so the nil skill list is the only thing that can
    // make this second Initialize throw.
    root.Enemies[0].SkillsIds.SetNil();
    EXPECT_THROW(statics.Initialize(root), NullReferenceException);
}

// Some fields change their names on the way: EnableActors in the record becomes SpawnActors in the
// static, and DisableActors becomes DespawnActors. The lists have different lengths, so mixing
// them up would fail. The two location ids become references that resolve through the registry.
TEST(WorldStaticsTest, ScenarioRefersToItsLocations) {
    SharedConfigRoot root;
    root.Locations.push_back(Location("village", {}));
    root.Locations.push_back(Location("crypt", {}));
    LocationScenarioConfig scenario;
    scenario.StaticId = "night";
    scenario.LocationId = "village";
    scenario.LocationIdToUnlock = "crypt";
    scenario.EnableActors = {"v1"};
    scenario.DisableActors = {"e1", "e2"};
    scenario.Enabled = true;
    scenario.Group = "g";
    scenario.FromDungeon = true;
    root.LocationScenarios.push_back(scenario);
    Statics statics;
    statics.Initialize(root);
    const auto night = statics.Get<LocationScenarioStatic>("night");
    EXPECT_EQ(night->Location.Value()->StaticId, "village");
    EXPECT_EQ(night->LocationToUnlock.Value()->StaticId, "crypt");
    EXPECT_EQ(night->SpawnActors, (Wire::List<Wire::Text>{"v1"}));
    EXPECT_EQ(night->DespawnActors, (Wire::List<Wire::Text>{"e1", "e2"}));
    EXPECT_TRUE(night->Enabled);
    EXPECT_EQ(night->Group, "g");
    EXPECT_TRUE(night->FromDungeon);
}

// The bounds are chosen to give round step sizes. The x and z ranges are divided into 65535 steps,
// giving 0.001 and 0.002, while y has only 255 steps, giving 0.01. The spawn list is set to empty
// because a nil one would make the constructor throw.
RoomConfig Room(std::int32_t tickPerSecond) {
    RoomConfig room;
    room.StaticId = "arena";
    room.BoundsMin = SharedVector3(0, 0, 0);
    room.BoundsMax = SharedVector3(65.535f, 2.55f, 131.07f);
    room.SpawnPoints.SetEmpty();
    room.TickPerSecond = tickPerSecond;
    room.SecondsToKickInactive = 90;
    room.MaxCapacity = 16;
    return room;
}

// With the minimum at zero, a packed coordinate is simply the position divided by the step: x is
// 65.535 / 0.001 = 65535, the top of its range, y is 1.0 / 0.01 = 100 and z is 2.0 / 0.002 = 1000.
TEST(RoomStaticTest, BoundsStepsAndPackedSpawnPoints) {
    auto record = Room(20);
    record.SpawnPoints = {RoomSpawnPoint{SharedVector3(65.535f, 1.0f, 2.0f), 182.5f}};
    const RoomStatic room(record);
    EXPECT_FLOAT_EQ(room.Bounds.Step.x, 0.001f);
    EXPECT_FLOAT_EQ(room.Bounds.Step.y, 0.01f);
    EXPECT_FLOAT_EQ(room.Bounds.Step.z, 0.002f);
    EXPECT_FLOAT_EQ(room.Bounds.Min.x, 0.0f);
    ASSERT_EQ(room.SpawnPoints.size(), 1u);
    EXPECT_EQ(room.SpawnPoints[0].Position.PackedX, 65535);
    EXPECT_EQ(room.SpawnPoints[0].Position.PackedY, 100);
    EXPECT_EQ(room.SpawnPoints[0].Position.PackedZ, 1000);
    EXPECT_EQ(room.SpawnPoints[0].ViewDirection, 127);
    EXPECT_EQ(room.MaxCapacity, 16);
    EXPECT_EQ(room.InactiveTimeUntilKick, std::chrono::seconds(90));
}

// The byte is degrees / 365 * 255 with the fraction cut off: 182.5 gives 127.5 and becomes 127,
// and 360 gives 251.5 and becomes 251. Nothing is clamped, so values outside the range wrap modulo
// 256: -10 gives about -6.99, is cut to -6 and becomes 250, while 730 gives 510 and becomes 254.
TEST(RoomStaticTest, ViewDirectionOnTheByteScaleOf365Degrees) {
    const struct {
        float degrees;
        int byte;
    } cases[] = {{0.0f, 0}, {182.5f, 127}, {360.0f, 251}, {365.0f, 255},
                 {1.0f, 0}, {-10.0f, 250}, {730.0f, 254}};
    for (const auto& c : cases) {
        auto record = Room(20);
        record.SpawnPoints = {RoomSpawnPoint{SharedVector3(), c.degrees}};
        EXPECT_EQ(RoomStatic(record).SpawnPoints[0].ViewDirection, c.byte) << c.degrees;
    }
}

// The period is 1000 divided by the tick rate, rounded to the nearest millisecond: 7 ticks give
// 142.86 and so 143. An exact half goes up, so 2000 ticks give 1, while 3000 ticks give 0.33 and
// end as a period of zero, which anything that waits or divides by it must expect.
TEST(RoomStaticTest, TickPeriodIsRoundedToWholeMilliseconds) {
    const struct {
        std::int32_t ticks;
        std::int64_t millis;
    } cases[] = {{3, 333}, {20, 50}, {1, 1000}, {7, 143}, {2000, 1}, {3000, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(RoomStatic(Room(c.ticks)).TickPeriod, std::chrono::milliseconds(c.millis)) << c.ticks;
    // A rate of zero has no finite period, and the constructor reports that as an overflow instead
    // of storing a meaningless value.
    EXPECT_THROW(RoomStatic(Room(0)), std::overflow_error);
    auto noPoints = Room(20);
    noPoints.SpawnPoints.SetNil();
    EXPECT_THROW(RoomStatic{noPoints}, NullReferenceException);
}

// Exact comparison is fine here: the values are only copied, and all three have an exact binary
// form. The negative one shows that the sign survives.
TEST(RoomStaticTest, ToVector3KeepsTheCoordinates) {
    const auto v = RoomStatic::ToVector3(SharedVector3(1.5f, -2.0f, 3.25f));
    EXPECT_EQ(v.x, 1.5f);
    EXPECT_EQ(v.y, -2.0f);
    EXPECT_EQ(v.z, 3.25f);
}

}  // namespace
