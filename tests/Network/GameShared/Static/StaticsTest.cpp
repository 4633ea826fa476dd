/*
 * Checks the registry of game records from loading a configuration root to reading records and
 * lazy references. The Collections list pairs members of the root with record types, and templates
 * walk it so that the same checks run on each pair. Loads take two paths: Initialize on the
 * calling thread, and TryInitializeAsync, which works in the background and completes while task
 * passes run on the test's thread. The load tests hold both paths to the same result, the same
 * first failure and the same rule that a failed load leaves the earlier tables in place. Further
 * tests cover which thread makes quest parts, which thread frees replaced tables, and how long
 * records that are still held live.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <typeindex>
#include <vector>

#include "Engine/CapturingLogSink.h"
#include "Engine/Debug.h"
#include "Engine/MainThread.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Config/SharedConfigRootResult.h"
#include "Network/GameShared/Static/AB/AbTestStatic.h"
#include "Network/GameShared/Static/Core/AdWatchedRewardStatic.h"
#include "Network/GameShared/Static/Core/ArcadeGamesStatic.h"
#include "Network/GameShared/Static/Core/ClanSpecificRewardStatic.h"
#include "Network/GameShared/Static/Core/ClientConfigStatic.h"
#include "Network/GameShared/Static/Core/ClientGiftStatic.h"
#include "Network/GameShared/Static/Core/CommonStatic.h"
#include "Network/GameShared/Static/Core/CurrencyStatic.h"
#include "Network/GameShared/Static/Core/DailyCheckInCommonStatic.h"
#include "Network/GameShared/Static/Core/DailyCheckInRewardStatic.h"
#include "Network/GameShared/Static/Core/EmoteStatic.h"
#include "Network/GameShared/Static/Core/EquipmentStatic.h"
#include "Network/GameShared/Static/Core/ItemWithPriceProgressionStatic.h"
#include "Network/GameShared/Static/Core/LevelStatic.h"
#include "Network/GameShared/Static/Core/MigrationStatic.h"
#include "Network/GameShared/Static/Core/PerkProgressStatic.h"
#include "Network/GameShared/Static/Core/PhraseStatic.h"
#include "Network/GameShared/Static/Core/PowerLevelStatic.h"
#include "Network/GameShared/Static/Core/PveStatic.h"
#include "Network/GameShared/Static/Core/PvpStatic.h"
#include "Network/GameShared/Static/Core/RandomClanSkillStatic.h"
#include "Network/GameShared/Static/Core/RandomRewardStatic.h"
#include "Network/GameShared/Static/Core/RandomSectSkillStatic.h"
#include "Network/GameShared/Static/Core/RatingStatic.h"
#include "Network/GameShared/Static/Core/RecipeStatic.h"
#include "Network/GameShared/Static/Core/ReferralRewardsStatic.h"
#include "Network/GameShared/Static/Core/ShopItemStatic.h"
#include "Network/GameShared/Static/Core/SkillCommonStatic.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "Network/GameShared/Static/Core/SkillUpgradeStatic.h"
#include "Network/GameShared/Static/Core/SpecialEventStatic.h"
#include "Network/GameShared/Static/Core/TrophyRoadCommonStatic.h"
#include "Network/GameShared/Static/Core/TrophyRoadLevelStatic.h"
#include "Network/GameShared/Static/Core/UnionStatic.h"
#include "Network/GameShared/Static/Core/UserStartStatic.h"
#include "Network/GameShared/Static/Core/VipStatic.h"
#include "Network/GameShared/Static/Dungeon/DungeonEventStatic.h"
#include "Network/GameShared/Static/Dungeon/DungeonEventsCommonStatic.h"
#include "Network/GameShared/Static/Dungeon/DungeonScenarioStatic.h"
#include "Network/GameShared/Static/Dungeon/DungeonStationStatic.h"
#include "Network/GameShared/Static/ExceptionText.h"
#include "Network/GameShared/Static/Lair/LairFacilityStatic.h"
#include "Network/GameShared/Static/Lair/LairGuardStatic.h"
#include "Network/GameShared/Static/Lair/LairTrapStatic.h"
#include "Network/GameShared/Static/Lair/LairZoneStatic.h"
#include "Network/GameShared/Static/Lair/PetCareStatic.h"
#include "Network/GameShared/Static/Lair/PetCommonStatic.h"
#include "Network/GameShared/Static/Location/ActionPointStatic.h"
#include "Network/GameShared/Static/Location/CustomizationStatic.h"
#include "Network/GameShared/Static/Location/DestroyableActorStatic.h"
#include "Network/GameShared/Static/Location/EnemyStatic.h"
#include "Network/GameShared/Static/Location/InteractiveObjectStatic.h"
#include "Network/GameShared/Static/Location/LocalizationEntryStatic.h"
#include "Network/GameShared/Static/Location/LocationItemStatic.h"
#include "Network/GameShared/Static/Location/LocationScenarioStatic.h"
#include "Network/GameShared/Static/Location/LocationStatic.h"
#include "Network/GameShared/Static/Location/QuestFactoryDoubles.h"
#include "Network/GameShared/Static/Location/QuestStatic.h"
#include "Network/GameShared/Static/Location/RoomStatic.h"
#include "Network/GameShared/Static/Location/VictimStatic.h"
#include "Network/GameShared/Static/LocationEntity.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GameShared/Wire/WireCodec.h"
#include "Network/GrainInterfaces/IQuestActionFactory.h"
#include "Network/GrainInterfaces/IQuestConditionFactory.h"
#include "Support/ConfigRootBuilder.h"
#include "Support/ConfigRootJson.h"
#include "Tasks/Scheduler.h"
#include "Tasks/Task.h"

namespace {

using namespace GameShared::Static;
using ConfigRootFixtures::ConfigRootBuilder;
using GameShared::Config::IdLevel;
using GameShared::Config::SharedConfigRoot;
using GameShared::Config::SkillId;
using StaticsTestSupport::MessageOf;

// One collection of the root: its member, the record type it is filed under, and whether its ids
// share the one id space of FindType.
template <auto Member, class TStatic, bool InTypeTable>
struct Entry {
    // A pointer to a member as a template argument lets one generic function reach the right list
    // of any root through root.*MemberPointer, with the list's type known at compile time.
    static constexpr auto MemberPointer = Member;
    using Static = TStatic;
    // When true, FindType must answer this record type for the id's text, and that text may not
    // occur in another collection marked true.
    static constexpr bool TypeTable = InTypeTable;
};

using Collections =
    std::tuple<Entry<&SharedConfigRoot::Currency, Core::CurrencyStatic, true>,
               Entry<&SharedConfigRoot::LocationItems, Location::LocationItemStatic, true>,
               Entry<&SharedConfigRoot::Victims, Location::VictimStatic, true>,
               Entry<&SharedConfigRoot::Skills, Core::SkillStatic, false>,
               Entry<&SharedConfigRoot::Enemies, Location::EnemyStatic, true>,
               Entry<&SharedConfigRoot::ShopItems, Core::ShopItemStatic, true>,
               Entry<&SharedConfigRoot::Locations, Location::LocationStatic, true>,
               Entry<&SharedConfigRoot::LocalizationEntries, Location::LocalizationEntryStatic, false>,
               Entry<&SharedConfigRoot::Rooms, Location::RoomStatic, false>,
               Entry<&SharedConfigRoot::Customizations, Location::CustomizationStatic, false>,
               Entry<&SharedConfigRoot::InteractiveObjects, Location::InteractiveObjectStatic, false>,
               Entry<&SharedConfigRoot::ClientConfigs, Core::ClientConfigStatic, false>,
               Entry<&SharedConfigRoot::Levels, Core::LevelStatic, false>,
               Entry<&SharedConfigRoot::PowerLevels, Core::PowerLevelStatic, false>,
               Entry<&SharedConfigRoot::ActionPoints, Location::ActionPointStatic, false>,
               Entry<&SharedConfigRoot::Quests, Location::QuestStatic, false>,
               Entry<&SharedConfigRoot::LocationScenarios, Location::LocationScenarioStatic, true>,
               Entry<&SharedConfigRoot::DungeonStations, Dungeon::DungeonStationStatic, true>,
               Entry<&SharedConfigRoot::DungeonEvents, Dungeon::DungeonEventStatic, true>,
               Entry<&SharedConfigRoot::DungeonScenarios, Dungeon::DungeonScenarioStatic, true>,
               Entry<&SharedConfigRoot::RandomRewards, Core::RandomRewardStatic, true>,
               Entry<&SharedConfigRoot::RandomClanSkills, Core::RandomClanSkillStatic, true>,
               Entry<&SharedConfigRoot::RandomSectSkills, Core::RandomSectSkillStatic, true>,
               Entry<&SharedConfigRoot::DestroyableActors, Location::DestroyableActorStatic, true>,
               Entry<&SharedConfigRoot::LairZones, Lair::LairZoneStatic, true>,
               Entry<&SharedConfigRoot::LairFacilities, Lair::LairFacilityStatic, true>,
               Entry<&SharedConfigRoot::LairTraps, Lair::LairTrapStatic, true>,
               Entry<&SharedConfigRoot::Ratings, Core::RatingStatic, true>,
               Entry<&SharedConfigRoot::AbTests, AB::AbTestStatic, true>,
               Entry<&SharedConfigRoot::Recipes, Core::RecipeStatic, true>,
               Entry<&SharedConfigRoot::ClanSpecificRewards, Core::ClanSpecificRewardStatic, true>,
               Entry<&SharedConfigRoot::PetCare, Lair::PetCareStatic, false>,
               Entry<&SharedConfigRoot::Phrases, Core::PhraseStatic, false>,
               Entry<&SharedConfigRoot::TrophyRoadLevels, Core::TrophyRoadLevelStatic, false>,
               Entry<&SharedConfigRoot::SkillUpgrades, Core::SkillUpgradeStatic, false>,
               Entry<&SharedConfigRoot::ClientGifts, Core::ClientGiftStatic, false>,
               Entry<&SharedConfigRoot::DailyCheckInRewards, Core::DailyCheckInRewardStatic, false>,
               Entry<&SharedConfigRoot::AdWatchedRewards, Core::AdWatchedRewardStatic, true>,
               Entry<&SharedConfigRoot::ItemWithPriceProgression, Core::ItemWithPriceProgressionStatic, true>,
               Entry<&SharedConfigRoot::Emotes, Core::EmoteStatic, true>,
               Entry<&SharedConfigRoot::LairGuards, Lair::LairGuardStatic, true>,
               Entry<&SharedConfigRoot::Equipment, Core::EquipmentStatic, true>>;

// Carries types without creating objects of them; passing Singles{} to a lambda lets the compiler
// deduce the pack.
template <class... Ts>
struct TypeList {};
using Singles = TypeList<Core::CommonStatic, Core::PerkProgressStatic, Core::UserStartStatic, Core::PvpStatic,
                         Core::PveStatic, Core::UnionStatic, Core::VipStatic, Core::SpecialEventStatic,
                         Core::TrophyRoadCommonStatic, Core::ArcadeGamesStatic, Core::ReferralRewardsStatic,
                         Dungeon::DungeonEventsCommonStatic, Lair::PetCommonStatic, Core::SkillCommonStatic,
                         Core::MigrationStatic, Core::DailyCheckInCommonStatic>;

// A record of the entry's collection with an id of its key type; string ids are "id<index>".
template <class E>
auto IdFor(int index) {
    using Key = KeyOf<typename E::Static>;
    // The branches return different types, so the choice has to be made at compile time. For index
    // 3 a text key gives "id3", a numeric key gives 3, and a levelled key gives id "id3" with
    // level 3, whose text form is "id3:3".
    if constexpr (std::is_same_v<Key, std::string>)
        return std::string("id") + std::to_string(index);
    else if constexpr (std::is_same_v<Key, std::uint32_t>)
        return static_cast<std::uint32_t>(index);
    else
        return Key("id" + std::to_string(index), index);
}

// What a record must carry to be built at all: the lists its constructor reads, a tick rate to divide by.
template <class R>
void GiveRequiredParts(R& record) {
    // Each requires clause asks whether this record type has the member at all; for types without
    // it the statement is dropped at compile time. That way one function serves all collections.
    // An absent list differs from an empty one here: a constructor that reads an absent list
    // fails, as the enemy without skill ids shows in the duplicate test.
    if constexpr (requires { record.Data.Actors; }) record.Data.Actors.SetEmpty();
    if constexpr (requires { record.SkillsIds.SetEmpty(); }) record.SkillsIds.SetEmpty();
    if constexpr (requires { record.SpawnPoints; }) {
        record.SpawnPoints.SetEmpty();
        record.TickPerSecond = 1;
    }
    // The member of an element is probed to tell this list from others that may share the name
    // Entries. The index in the requires clause is never evaluated, so an empty list does no harm
    // there; the record then gets one default element.
    if constexpr (requires { record.Entries[0].StationId; }) record.Entries.emplace_back();
    if constexpr (requires { record.Replies[0].ReplyId; }) record.Replies.emplace_back();
    if constexpr (requires { record.Levels[0].Location; })
        record.Levels.emplace_back();  // a lair zone's first level
}

template <class E>
void AddRecordOf(SharedConfigRoot& root, int index) {
    // A reference into the root, so the push_back at the end changes the root itself.
    auto& list = root.*E::MemberPointer;
    auto record =
        ConfigRootFixtures::WithEmptyLists(typename std::remove_reference_t<decltype(list)>::value_type{});
    // The id can sit in three shapes. A record with an ActorId has its key joined from two fields,
    // so for index 5 "crypt" and "door5" become "crypt:door5". A config whose key is a SkillId
    // keeps text and level in separate fields. The rest take the finished key in StaticId.
    if constexpr (requires { record.ActorId; }) {
        record.LocationId = "crypt";
        record.ActorId = "door" + std::to_string(index);
    } else if constexpr (std::is_same_v<KeyOf<typename E::Static>, SkillId>) {
        record.StaticId = "id" + std::to_string(index);
        record.Level = index;
    } else {
        record.StaticId = IdFor<E>(index);
    }
    GiveRequiredParts(record);
    list.push_back(record);
}

template <class E>
auto ExpectedId(int index) {
    // Must mirror the way AddRecordOf fills the two fields: the built record's id is their joined
    // form, not one of the texts that IdFor makes.
    if constexpr (std::is_same_v<typename E::Static, Location::DestroyableActorStatic>)
        return std::string("crypt:door") + std::to_string(index);
    else
        return IdFor<E>(index);
}

template <class F, class... Es>
void ForEachCollection(F&& f, std::tuple<Es...>*) {
    // The comma fold calls f from left to right, so index is the entry's position in Collections:
    // Currency gets 0, LocationItems 1, Victims 2. Es{} is an empty object that only carries the
    // entry's type.
    int index = 0;
    (f(Es{}, index++), ...);
}
template <class F>
void ForEachCollection(F&& f) {
    // The null pointer is never read. It only lets the overload above deduce the entries without
    // building a tuple.
    ForEachCollection(f, static_cast<Collections*>(nullptr));
}

TEST(StaticsTest, EmptyRegistryFailsEveryLookup) {
    Statics statics;
    EXPECT_THROW((void)statics.Get<Core::CurrencyStatic>("gold"), KeyNotFoundException);
    // Even TryGet throws here. Null means that the type is registered but the id is missing;
    // before a load no type is registered at all.
    EXPECT_THROW((void)statics.TryGet<Core::LevelStatic>(7u), KeyNotFoundException);
    EXPECT_THROW((void)statics.GetAll<Core::SkillStatic>(), KeyNotFoundException);
    EXPECT_THROW((void)statics.Get<Core::CommonStatic>(), KeyNotFoundException);
    EXPECT_THROW((void)statics.FindType("gold"), KeyNotFoundException);
    // The root can be read before any load and is then a default one, whose lists are absent
    // rather than empty.
    EXPECT_TRUE(statics.ConfigRoot().Currency.IsNil());
}

TEST(StaticsTest, RootWithAbsentArraysRegistersEveryTypeEmpty) {
    Statics statics;
    // A default root has absent lists. Initialize must accept that and still register each type,
    // so the lookups below give an empty list, null or false instead of failing on an unknown
    // type.
    statics.Initialize(SharedConfigRoot{});
    ForEachCollection([&]<class E>(E, int index) {
        using S = typename E::Static;
        const auto id = IdFor<E>(index);
        EXPECT_TRUE(statics.GetAll<S>().empty()) << index;
        EXPECT_EQ(statics.TryGet<S>(id), nullptr) << index;
        EXPECT_FALSE(statics.Contains<S>(id)) << index;
        EXPECT_EQ(MessageOf([&] { (void)statics.Get<S>(id); }),
                  "The given key '" + Detail::KeyText(id) + "' was not present in the dictionary.");
    });
    // The outer lambda recovers the types from Singles{}. The inner one wraps the check because
    // EXPECT_NE is a statement and cannot stand directly in a comma fold.
    [&]<class... Ts>(TypeList<Ts...>) { ([&] { EXPECT_NE(statics.Get<Ts>(), nullptr); }(), ...); }(Singles{});
}

TEST(StaticsTest, FilesEveryCollectionByIdTypeAndSharedIdSpace) {
    SharedConfigRoot root;
    ForEachCollection([&]<class E>(E, int index) {
        AddRecordOf<E>(root, index);
        // The second record must not collide with another collection's first one in the shared id
        // space. With 42 entries the first ids use indexes 0 to 41 and the second ones 100 to 141.
        // A list of more than 100 entries would make them overlap.
        AddRecordOf<E>(root, index + 100);
    });
    Statics statics;
    statics.Initialize(root);
    ForEachCollection([&]<class E>(E, int index) {
        using S = typename E::Static;
        const auto id = ExpectedId<E>(index);
        const auto record = statics.TryGet<S>(id);
        // A failed ASSERT leaves only this lambda call, so the remaining collections are still
        // checked.
        ASSERT_NE(record, nullptr) << Detail::KeyText(id);
        EXPECT_EQ(record->StaticId, id);
        const auto& all = statics.GetAll<S>();
        ASSERT_EQ(all.size(), 2u) << Detail::KeyText(id);
        EXPECT_EQ(all[0], record) << "configuration order";
        EXPECT_EQ(all[1]->StaticId, ExpectedId<E>(index + 100));
        if constexpr (E::TypeTable) {
            EXPECT_EQ(statics.FindType(Detail::KeyText(id)), std::type_index(typeid(S)))
                << Detail::KeyText(id);
        } else if constexpr (std::is_same_v<KeyOf<S>, std::string>) {
            EXPECT_THROW((void)statics.FindType(id), KeyNotFoundException) << id;
        }
    });
    EXPECT_EQ(statics.ConfigRoot().Currency.size(), 2u);
}

TEST(StaticsTest, DuplicateIdsFailInitialize) {
    struct Case {
        const char* name;
        std::function<void(ConfigRootBuilder&)> fill;
        std::string error;  // empty: Initialize succeeds
    };
    // WithEmptyLists turns the lists of a config from absent into empty, so that a record can be
    // built from it and the only fault in a case is the one intended.
    auto fang1 = ConfigRootFixtures::WithEmptyLists(GameShared::Config::SkillConfig{});
    fang1.StaticId = "fang";
    fang1.Level = 1;
    auto fang2 = fang1;
    fang2.Level = 2;
    auto sword1 = ConfigRootFixtures::WithEmptyLists(GameShared::Config::EquipmentConfig{});
    sword1.StaticId = IdLevel("sword", 1);
    // Deliberately not passed through WithEmptyLists: the absent skill list makes building this
    // enemy fail, which the last two cases use to place a build error before or after a duplicate.
    GameShared::Config::EnemyConfig noSkills;  // its skill list absent
    noSkills.StaticId = "bat";
    const std::vector<Case> cases = {
        {"skill levels are distinct records",
         [&](auto& b) { b.Add(&SharedConfigRoot::Skills, fang1).Add(&SharedConfigRoot::Skills, fang2); }, ""},
        {"same skill and level",
         [&](auto& b) { b.Add(&SharedConfigRoot::Skills, fang1).Add(&SharedConfigRoot::Skills, fang1); },
         "An item with the same key has already been added. Key: fang:1"},
        {"currency and quest share an id",
         [](auto& b) {
             // Quests are outside the shared id space, so the same text is allowed. The next case
             // does the same with emotes, which are inside it, and fails.
             b.AddId(&SharedConfigRoot::Currency, "gold").AddId(&SharedConfigRoot::Quests, "gold");
         },
         ""},
        {"currency and emote share an id",
         [](auto& b) {
             b.AddId(&SharedConfigRoot::Currency, "gold").AddId(&SharedConfigRoot::Emotes, "gold");
         },
         "An item with the same key has already been added. Key: gold"},
        {"two levels of one number",
         [](auto& b) { b.AddId(&SharedConfigRoot::Levels, 7u).AddId(&SharedConfigRoot::Levels, 7u); },
         "An item with the same key has already been added. Key: 7"},
        {"equipment level text against a currency",
         [&](auto& b) {
             b.AddId(&SharedConfigRoot::Currency, "sword:1").Add(&SharedConfigRoot::Equipment, sword1);
         },
         "An item with the same key has already been added. Key: sword:1"},
        // The failure reported is the first in build order.
        {"an early collection's duplicate before a late one's",
         [](auto& b) {
             // The emotes are added to the root first, yet the currencies' duplicate is reported.
             // What counts is the order in which the registry builds its collections, not the
             // order in which the root was filled.
             b.AddId(&SharedConfigRoot::Emotes, "smile").AddId(&SharedConfigRoot::Emotes, "smile");
             b.AddId(&SharedConfigRoot::Currency, "gold").AddId(&SharedConfigRoot::Currency, "gold");
         },
         "An item with the same key has already been added. Key: gold"},
        {"a shared-id clash before a later collection's own duplicate",
         [](auto& b) {
             // The clash over "gold" shows when the location items are filed, which happens before
             // the levels are reached, so the repeated 7 is not reported.
             b.AddId(&SharedConfigRoot::Levels, 7u).AddId(&SharedConfigRoot::Levels, 7u);
             b.AddId(&SharedConfigRoot::Currency, "gold").AddId(&SharedConfigRoot::LocationItems, "gold");
         },
         "An item with the same key has already been added. Key: gold"},
        {"an own duplicate before a later shared-id clash",
         [&](auto& b) {
             // A shared clash belongs to the later of its two collections. "gold" is only refused
             // once the emotes are filed, and the skills with their repeated fang:1 come before
             // that.
             b.AddId(&SharedConfigRoot::Currency, "gold").AddId(&SharedConfigRoot::Emotes, "gold");
             b.Add(&SharedConfigRoot::Skills, fang1).Add(&SharedConfigRoot::Skills, fang1);
         },
         "An item with the same key has already been added. Key: fang:1"},
        {"a record that cannot be built before a later duplicate",
         [&](auto& b) {
             // Enemies are built before emotes, so the enemy's own error is thrown and the
             // repeated "smile" is never reached.
             b.AddId(&SharedConfigRoot::Emotes, "smile").AddId(&SharedConfigRoot::Emotes, "smile");
             b.Add(&SharedConfigRoot::Enemies, noSkills);
         },
         "Enemy skill ids is absent"},
        {"a duplicate before a later record that cannot be built",
         [&](auto& b) {
             // The reverse of the case before: currencies come before enemies, so the duplicate
             // wins over the record that cannot be built.
             b.AddId(&SharedConfigRoot::Currency, "gold").AddId(&SharedConfigRoot::Currency, "gold");
             b.Add(&SharedConfigRoot::Enemies, noSkills);
         },
         "An item with the same key has already been added. Key: gold"},
    };
    for (const auto& c : cases) {
        ConfigRootBuilder builder;
        c.fill(builder);
        Statics statics;
        // MessageOf yields "no exception" when nothing is thrown, so the cases expected to succeed
        // go through the same comparison as the failing ones.
        EXPECT_EQ(MessageOf([&] { statics.Initialize(builder.Root()); }),
                  c.error.empty() ? "no exception" : c.error)
            << c.name;
    }
}

TEST(StaticsTest, LevelledAndCompositeIds) {
    auto sword = ConfigRootFixtures::WithEmptyLists(GameShared::Config::EquipmentConfig{});
    sword.StaticId = IdLevel("sword", 1);
    auto sword2 = sword;
    // The same id text at another level is another key, so both swords may stand in one
    // collection, and their text forms sword:1 and sword:2 are distinct in the shared id space
    // too.
    sword2.StaticId.Level = 2;
    auto door = ConfigRootFixtures::WithEmptyLists(GameShared::Config::DestroyableActor{});
    door.LocationId = "crypt";
    door.ActorId = "door";
    ConfigRootBuilder builder;
    builder.Add(&SharedConfigRoot::Equipment, sword)
        .Add(&SharedConfigRoot::Equipment, sword2)
        .Add(&SharedConfigRoot::DestroyableActors, door);
    Statics statics;
    statics.Initialize(builder.Root());
    EXPECT_EQ(statics.Get<Core::EquipmentStatic>(IdLevel("sword", 2))->StaticId, IdLevel("sword", 2));
    EXPECT_EQ(statics.FindType("sword:1"), std::type_index(typeid(Core::EquipmentStatic)));
    EXPECT_EQ(statics.FindType("sword:2"), std::type_index(typeid(Core::EquipmentStatic)));
    EXPECT_FALSE(statics.Contains<Core::EquipmentStatic>(IdLevel("sword", 3)));
    EXPECT_TRUE(statics.Contains<Location::DestroyableActorStatic>("crypt:door"));
    // The actor's id alone is not a key; only the joined form with its location finds the record.
    EXPECT_FALSE(statics.Contains<Location::DestroyableActorStatic>("door"));
    EXPECT_EQ(statics.FindType("crypt:door"), std::type_index(typeid(Location::DestroyableActorStatic)));
}

TEST(StaticsTest, ReinitializeSwapsTablesAndAFailureKeepsThePreviousOnes) {
    Statics statics;
    // Before the first load the record type itself is unknown and Contains throws; after the load
    // just below, the same question for a missing id is answered with false.
    EXPECT_THROW((void)statics.Contains<Core::LevelStatic>(7u), KeyNotFoundException);
    statics.Initialize(ConfigRootBuilder().AddId(&SharedConfigRoot::Levels, 3u).Root());
    EXPECT_FALSE(statics.Contains<Core::LevelStatic>(7u));
    statics.Initialize(ConfigRootBuilder()
                           .AddId(&SharedConfigRoot::Levels, 7u)
                           .AddId(&SharedConfigRoot::Currency, "gold")
                           .Root());
    EXPECT_TRUE(statics.Contains<Core::LevelStatic>(7u));
    // A load replaces the tables rather than adding to them, so the level of the earlier load is
    // gone.
    EXPECT_FALSE(statics.Contains<Core::LevelStatic>(3u));
    // Held so that the check after the failed load can compare pointers. Finding the same object
    // proves that the old tables stayed, not that equal ones were built again.
    const auto gold = statics.Get<Core::CurrencyStatic>("gold");

    // A duplicate late in the build (emotes come after currencies and levels) fails the whole run.
    const auto bad = ConfigRootBuilder()
                         .AddId(&SharedConfigRoot::Currency, "silver")
                         .AddId(&SharedConfigRoot::Emotes, "silver")
                         .Root();
    // "silver" is filed as a currency before the emote with the same id is refused. The new tables
    // must therefore be built apart from the installed ones and put in place only once complete;
    // otherwise "silver" would be visible below.
    EXPECT_THROW(statics.Initialize(bad), DuplicateKeyException);
    EXPECT_EQ(statics.Get<Core::CurrencyStatic>("gold"), gold);
    EXPECT_FALSE(statics.Contains<Core::CurrencyStatic>("silver"));
    EXPECT_TRUE(statics.Contains<Core::LevelStatic>(7u));
    // The root is swapped together with the tables, so after a failure it too must be the earlier
    // one.
    ASSERT_EQ(statics.ConfigRoot().Currency.size(), 1u);
    EXPECT_EQ(statics.ConfigRoot().Currency[0].StaticId, "gold");
}

TEST(StaticsTest, RecordsHandedOutOutliveLaterLoadsAndTheRegistry) {
    GameShared::Config::ClientConfig medicKit;
    medicKit.StaticId = "medic_kit";
    medicKit.JsonData = std::string(R"({"heal": 25, "note": "a text long enough to live on the heap"})");
    auto statics = std::make_unique<Statics>();
    statics->Initialize(ConfigRootBuilder()
                            .Add(&SharedConfigRoot::ClientConfigs, medicKit)
                            .AddId(&SharedConfigRoot::Currency, "gold_coins_of_the_old_city")
                            .Root());
    const auto config = statics->Get<Core::ClientConfigStatic>("medic_kit");
    const auto gold = statics->Get<Core::CurrencyStatic>("gold_coins_of_the_old_city");

    // Replaces the tables that the two records came from; the next line then destroys the registry
    // itself. From there on only config and gold hold on to what the first load made.
    statics->Initialize(ConfigRootBuilder().AddId(&SharedConfigRoot::Currency, "silver").Root());
    statics.reset();

    // Both were made by the first load; its root and record memory must stay while they are held.
    EXPECT_EQ(config->StaticId, "medic_kit");
    // The text is read from the configuration root and not from a copy inside the record, so a
    // held record has to keep the root of its load alive as well.
    EXPECT_EQ(config->JsonData(), medicKit.JsonData);
    EXPECT_EQ(gold->StaticId, "gold_coins_of_the_old_city");
}

// The checked-in world with every collection repeated: a root large enough that its load takes a
// while.
SharedConfigRoot LargeWorld() {
    return ConfigRootJson::CheckedInWorld(20);
}

std::shared_ptr<const GameShared::Config::SharedConfigRootResult> Downloaded(
    std::vector<std::uint8_t> bytes) {
    return std::make_shared<const GameShared::Config::SharedConfigRootResult>(true, std::move(bytes), 10);
}

// Runs task passes, as the frame loop does, until `task` has ended; its value, or what it throws.
template <class T>
T RunPasses(Tasks::Task<T>& task) {
    // The deadline turns a load that never ends into a failed test instead of a run that hangs.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
        // A load finishes inside a task pass on this thread. Waiting for the result without
        // running passes would therefore never see it complete. The short sleep leaves the
        // processor to the background work.
        Tasks::Scheduler::Main().RunUpdatePass({});
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (!task.IsCompleted()) throw std::runtime_error("the load did not end");
    // Throws again whatever the load failed with, so callers can check a build error with
    // MessageOf. A body that cannot be parsed is not an exception: it gives false.
    return task.Result();
}

// A downloaded root loaded as the client loads it: off the frame loop, completed in a task pass.
bool LoadDownloaded(Statics& statics, std::vector<std::uint8_t> bytes,
                    std::shared_ptr<GrainInterfaces::IQuestActionFactory> actions = nullptr,
                    std::shared_ptr<GrainInterfaces::IQuestConditionFactory> conditions = nullptr) {
    auto task =
        statics.TryInitializeAsync(Downloaded(std::move(bytes)), std::move(actions), std::move(conditions));
    return RunPasses(task);
}

// Every collection holds the same ids in the same order, in the same id space, and the roots match.
void ExpectSameRegistry(const Statics& expected, const Statics& actual) {
    // Both registries must have been loaded already, as GetAll throws for an unregistered type.
    // The sizes are asserted first because the loop uses one index for both lists.
    ForEachCollection([&]<class E>(E, int) {
        using S = typename E::Static;
        const auto& want = expected.GetAll<S>();
        const auto& got = actual.GetAll<S>();
        ASSERT_EQ(got.size(), want.size()) << typeid(S).name();
        for (std::size_t i = 0; i < got.size(); ++i) {
            // Ids are compared as text, so that one line works for plain, numeric and levelled
            // keys.
            const std::string id = Detail::KeyText(got[i]->StaticId);
            EXPECT_EQ(id, Detail::KeyText(want[i]->StaticId)) << typeid(S).name() << " " << i;
            // Looks the record up by its own id and expects the same pointer, which ties the id
            // index to the ordered list: both must refer to one object.
            EXPECT_EQ(actual.TryGet<S>(got[i]->StaticId), got[i]) << id;
            if constexpr (E::TypeTable) {
                EXPECT_EQ(actual.FindType(id), std::type_index(typeid(S))) << id;
            }
        }
    });
    // Comparing the serialized bytes covers the roots' contents without naming the fields one by
    // one.
    EXPECT_EQ(Wire::Serialize(actual.ConfigRoot()), Wire::Serialize(expected.ConfigRoot()));
}

TEST(StaticsLoadTest, BuildsWhatParsingAndInitializeBuild) {
    const SharedConfigRoot world = LargeWorld();
    Statics expected;
    expected.Initialize(world);
    const SharedConfigRoot oneSlot = [] {
        SharedConfigRoot root;
        root.Currency.push_back(ConfigRootFixtures::WithEmptyLists(GameShared::Config::CurrencyConfig{}));
        root.Currency[0].StaticId = "gold";
        return root;
    }();
    Statics expectedShort;
    expectedShort.Initialize(oneSlot);
    // A root of one slot: the members it lacks keep their empty value, and their collections are filed empty.
    std::vector<std::uint8_t> shortBody = {0x91};
    // In MessagePack 0x91 starts an array of one element. The serialized currencies follow as that
    // element, because Currency is the root's first slot. The body is thus a valid root that
    // simply ends after its first member.
    const auto currency = Wire::Serialize(oneSlot.Currency);
    shortBody.insert(shortBody.end(), currency.begin(), currency.end());

    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const Statics& expected;
    } cases[] = {
        {"compressed", Wire::Serialize(world, Wire::CompressedOptions), expected},
        {"plain", Wire::Serialize(world), expected},
        {"one slot", shortBody, expectedShort},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Statics statics;
        // An earlier load puts "old" in place, so each case also shows that a download replaces
        // existing tables.
        statics.Initialize(ConfigRootBuilder().AddId(&SharedConfigRoot::Currency, "old").Root());
        ASSERT_TRUE(LoadDownloaded(statics, c.bytes));
        ExpectSameRegistry(c.expected, statics);
        EXPECT_FALSE(statics.Contains<Core::CurrencyStatic>("old"));
    }
    // The client configurations read their text from the installed root, not from a copy.
    Statics statics;
    ASSERT_TRUE(LoadDownloaded(statics, Wire::Serialize(world, Wire::CompressedOptions)));
    const auto& configs = statics.GetAll<Core::ClientConfigStatic>();
    ASSERT_EQ(configs.size(), statics.ConfigRoot().ClientConfigs.size());
    // Without this an empty list would let the loop below pass without comparing anything.
    ASSERT_FALSE(configs.empty());
    // Compares addresses, not text. Equal text at another address would mean that the record kept
    // its own copy, or that it reads from a root other than the installed one.
    for (std::size_t i = 0; i < configs.size(); ++i)
        EXPECT_EQ(&configs[i]->JsonData(), &statics.ConfigRoot().ClientConfigs[i].JsonData) << i;
}

TEST(StaticsLoadTest, ThePreviousTablesServeUntilATaskPassSwapsTheNewOnesIn) {
    Statics statics;
    statics.Initialize(ConfigRootBuilder().AddId(&SharedConfigRoot::Currency, "old").Root());
    const SharedConfigRoot world = LargeWorld();
    // The task is not awaited yet. As no task pass runs before RunPasses further down, the new
    // tables cannot be swapped in meanwhile, and the checks in between see the earlier state.
    auto task = statics.TryInitializeAsync(Downloaded(Wire::Serialize(world, Wire::CompressedOptions)));
    // The call returns at once: decoding and building this root takes far longer.
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_TRUE(statics.Contains<Core::CurrencyStatic>("old"));
    // The call itself returns a task, and the refusal comes out of its Result. The first load must
    // not be disturbed by it, which is why that one is still expected to succeed afterwards.
    EXPECT_THROW((void)statics.TryInitializeAsync(Downloaded({0x90})).Result(), std::logic_error)
        << "one load at a time";
    ASSERT_TRUE(RunPasses(task));
    EXPECT_FALSE(statics.Contains<Core::CurrencyStatic>("old"));
    EXPECT_EQ(statics.GetAll<Core::CurrencyStatic>().size(), world.Currency.size());
    // The next load may start once this one has ended.
    ASSERT_TRUE(
        LoadDownloaded(statics, ConfigRootBuilder().AddId(&SharedConfigRoot::Currency, "new").Compressed()));
    EXPECT_TRUE(statics.Contains<Core::CurrencyStatic>("new"));
}

// The first line of the one error logged while `f` runs, and whether that line reached the feed of
// the main thread's lines.
template <class F>
std::pair<std::string, bool> LoggedError(F&& f) {
    // Captures what is logged for the length of this function. The subscription below is likewise
    // kept in a variable, and it is declared after the vector it writes to, so it is gone before
    // the vector is destroyed.
    Engine::CapturingLogSink log;
    std::vector<std::string> mainThreadLines;
    auto subscription = Engine::Debug::OnMessageReceived.Subscribe(
        [&](const std::string& message, const std::string&, Engine::LogType) {
            mainThreadLines.push_back(message);
        });
    f();
    const auto errors = log.Lines(Engine::LogType::Error);
    // With no error or several there is no single line to return. The count goes into the text
    // instead, so that the caller's comparison fails with a message that says why.
    if (errors.size() != 1) return {"errors logged: " + std::to_string(errors.size()), false};
    // A text without a line break is returned whole, since substr then runs to the end. The flag
    // asks for exactly one line of any kind in the feed, so an additional warning there would also
    // make it false.
    return {errors[0].substr(0, errors[0].find('\n')), mainThreadLines.size() == 1};
}

TEST(StaticsLoadTest, ABrokenRootFailsAsTryParseConfigOnTheMainThreadAndKeepsThePreviousRegistry) {
    Engine::MainThread::Set();  // this test's thread runs the task passes: it is the frame loop's
    const SharedConfigRoot world = LargeWorld();
    std::vector<std::uint8_t> truncated = Wire::Serialize(world, Wire::CompressedOptions);
    // Cutting the end off leaves a body that begins correctly but cannot be decoded in full.
    truncated.resize(truncated.size() - 9);
    // A text in place of a client configuration late in a long list.
    SharedConfigRoot withBadElement = world;
    // Makes room for the two elements added below. With N configurations, N - 2 remain, the text
    // goes to index N - 2, and a valid record follows at N - 1, so the list ends up with its
    // former length.
    withBadElement.ClientConfigs.resize(world.ClientConfigs.size() - 2);
    const auto badElement = ConfigRootFixtures::WithSlotsRewritten(
        Wire::Serialize(withBadElement), [](auto& p, std::uint32_t k, const msgpack::object& slot) {
            // k is the slot's position in the root, counted from 0. Returning false means that
            // this function has not written the slot; returning true means that it has packed a
            // replacement itself.
            if (k != 18) return false;  // ClientConfigs
            const msgpack::object_array& list = slot.via.array;
            // A MessagePack array states its length up front, so the header must already count the
            // two elements packed after the loop. A wrong count would break the structure of the
            // whole body instead of one element.
            p.pack_array(list.size + 2);
            for (std::uint32_t i = 0; i < list.size; ++i) p.pack(list.ptr[i]);
            p.pack(std::string("not a record"));
            // A valid record after the text, so that the fault lies inside the list and not at its
            // end.
            p.pack(list.ptr[0]);
            return true;
        });
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"truncated", truncated},
        {"a bad element late in a long list", badElement},
        {"empty", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Parsing the same bytes directly supplies the expected line. The test thus requires both
        // paths to report alike without fixing the decoder's wording, apart from the prefix
        // checked below.
        const auto [parseError, parsedOnMain] = LoggedError([&] {
            SharedConfigRoot root;
            EXPECT_FALSE(GameShared::Config::SharedConfigRootResult(true, c.bytes, 10).TryParseConfig(root));
        });
        // rfind with position 0 can only match at the start, so this tests for a prefix.
        EXPECT_EQ(parseError.rfind("Parse shared config error: ", 0), 0u) << parseError;

        Statics statics;
        statics.Initialize(ConfigRootBuilder().AddId(&SharedConfigRoot::Currency, "gold").Root());
        const auto gold = statics.Get<Core::CurrencyStatic>("gold");
        const auto [loadError, loggedOnMain] =
            LoggedError([&] { EXPECT_FALSE(LoadDownloaded(statics, c.bytes)); });
        EXPECT_EQ(loadError, parseError);
        EXPECT_TRUE(loggedOnMain) << "logged on the main thread, where the frame loop's log feed sees it";
        // The same pointer as before the load: the earlier tables were left in place, not rebuilt.
        EXPECT_EQ(statics.Get<Core::CurrencyStatic>("gold"), gold);
        EXPECT_TRUE(statics.GetAll<Core::ClientConfigStatic>().empty());
        ASSERT_EQ(statics.ConfigRoot().Currency.size(), 1u);
    }
    // The message must name the slot at fault, here 18, the same position that was rewritten
    // above.
    EXPECT_NE(LoggedError([&] {
                  SharedConfigRoot root;
                  (void)GameShared::Config::SharedConfigRootResult(true, badElement, 10).TryParseConfig(root);
              }).first.find("SharedConfigRoot[18]"),
              std::string::npos);
    // A result without a body: the same error line.
    Statics statics;
    auto task = statics.TryInitializeAsync(
        std::make_shared<const GameShared::Config::SharedConfigRootResult>(true, std::nullopt, 10));
    // The task was started outside LoggedError, so the line is captured only if it is logged while
    // the passes run, not when the load is started.
    EXPECT_EQ(LoggedError([&] { EXPECT_FALSE(RunPasses(task)); }).first,
              "Parse shared config error: The configuration root has no data.");
}

// Every load of `world` fails with `expected`: on the calling thread, and downloaded (compressed and
// plain) into a registry that the failure leaves as it was.
void ExpectEveryLoadFailsWith(const SharedConfigRoot& world, const std::string& expected,
                              std::shared_ptr<GrainInterfaces::IQuestActionFactory> actions = nullptr) {
    Statics oneGo;
    // Initialize on the calling thread sets the reference: the downloads below must fail with the
    // very same message.
    EXPECT_EQ(MessageOf([&] { oneGo.Initialize(world, actions); }), expected);
    for (const auto& options : {Wire::CompressedOptions, Wire::DefaultOptions}) {
        Statics statics;
        statics.Initialize(ConfigRootBuilder().AddId(&SharedConfigRoot::Currency, "gold").Root());
        const auto body = Wire::Serialize(world, options);
        // The body decodes well and the fault lies in building records, so the load throws out of
        // Result instead of returning false as it does for a broken body.
        EXPECT_EQ(MessageOf([&] { (void)LoadDownloaded(statics, body, actions); }), expected);
        EXPECT_EQ(statics.GetAll<Core::CurrencyStatic>().size(), 1u);
        EXPECT_EQ(statics.FindType("gold"), std::type_index(typeid(Core::CurrencyStatic)));
        // The world passed in has client configurations and victims, so finding none here shows
        // that no part of the failed load was installed.
        EXPECT_TRUE(statics.GetAll<Core::ClientConfigStatic>().empty());
        EXPECT_TRUE(statics.GetAll<Location::VictimStatic>().empty());
    }
}

TEST(StaticsLoadTest, AFailureInALongListIsTheFirstInConfigurationOrder) {
    SharedConfigRoot world = LargeWorld();
    auto& configs = world.ClientConfigs;
    // Index 600 is written below, so the list needs at least 601 entries.
    ASSERT_GT(configs.size(), 600u);
    // Two repeated ids far apart in the list, the later pair found first in order; and a duplicate in
    // a collection built after it.
    configs[600].StaticId = configs[10].StaticId;
    // Read in order, index 450 repeats 300 before index 600 repeats 10. The key expected is
    // therefore that of entry 300. Work that splits a long list into parts must still report the
    // earliest failure and not the one that happens to be found first.
    configs[450].StaticId = configs[300].StaticId;
    world.Emotes.push_back(world.Emotes.at(0));
    ExpectEveryLoadFailsWith(world, "An item with the same key has already been added. Key: " +
                                        std::string(configs[300].StaticId));
}

TEST(StaticsLoadTest, ARepeatedIdInTheSharedIdSpaceIsTheFirstInBuildOrder) {
    SharedConfigRoot world = LargeWorld();
    // An emote repeats a victim's id, and a piece of equipment repeats another: emotes are filed first.
    const std::string victim = world.Victims.at(0).StaticId;
    // A copy of a valid emote whose id is then changed to the victim's. The emotes stay distinct
    // among themselves, so the only clash is with the victims in the shared id space.
    world.Emotes.push_back(world.Emotes.at(0));
    world.Emotes.back().StaticId = victim;
    // Equipment repeats an id within its own collection. That fault must lose to the emote's,
    // because emotes are filed earlier.
    world.Equipment.push_back(world.Equipment.at(0));
    ExpectEveryLoadFailsWith(world, "An item with the same key has already been added. Key: " + victim);
}

// The quests are built on the main thread after the rest: their failure still takes its place in
// build order, between the collections before them and those after them.
TEST(StaticsLoadTest, AQuestFailureIsToldInItsPlaceInBuildOrder) {
    auto failing = std::make_shared<QuestFactoryDoubles::RecordingActionFactory>();
    failing->failWith = "no such action";
    SharedConfigRoot world = LargeWorld();
    ASSERT_FALSE(world.Quests.empty());
    // The factory fails only when it is asked for an action. Without a quest that has complete
    // actions the expected error would never arise, and the test would fail for a misleading
    // reason.
    ASSERT_FALSE(world.Quests.at(0).CompleteActions.empty());
    world.Emotes.push_back(world.Emotes.at(0));  // built after the quests
    // Two faults are present, the quest action and the repeated emote, and the quest's must be
    // told. A load that reported the finished background work first would name the emote instead.
    ExpectEveryLoadFailsWith(world, "no such action", failing);
    // Now a fault also lies before the quests. The factory still fails, but the repeated level
    // must win on each path.
    world.Levels.push_back(world.Levels.at(0));  // built before them
    ExpectEveryLoadFailsWith(
        world,
        "An item with the same key has already been added. Key: " + std::to_string(world.Levels[0].StaticId),
        failing);
}

// Makes quest actions and conditions and notes the threads it was called on.
struct ThreadNotingFactories final : GrainInterfaces::IQuestActionFactory,
                                     GrainInterfaces::IQuestConditionFactory {
    // Guards the set and the counter, because the test must not assume beforehand that the calls
    // come from a single thread.
    std::mutex mutex;
    std::set<std::thread::id> threads;
    std::size_t calls = 0;
    void Note() {
        std::lock_guard lock(mutex);
        threads.insert(std::this_thread::get_id());
        ++calls;
    }
    std::shared_ptr<GrainInterfaces::IQuestAction> Create(
        const GameShared::Config::QuestActionConfig&) override {
        Note();
        return std::make_shared<GrainInterfaces::MockQuestAction>();
    }
    std::shared_ptr<GrainInterfaces::IQuestCondition> Create(
        std::string_view, const GameShared::Config::QuestConditionConfig&) override {
        Note();
        return std::make_shared<GrainInterfaces::MockQuestCondition>();
    }
};

TEST(StaticsLoadTest, QuestsAreMadeOnTheMainThread) {
    auto factories = std::make_shared<ThreadNotingFactories>();
    Statics statics;
    // The two pointers below point to one object through its two interfaces and share ownership
    // with factories, so the notes of both kinds of calls end up in the same set.
    ASSERT_TRUE(
        LoadDownloaded(statics, Wire::Serialize(LargeWorld(), Wire::CompressedOptions),
                       std::shared_ptr<GrainInterfaces::IQuestActionFactory>(factories, factories.get()),
                       std::shared_ptr<GrainInterfaces::IQuestConditionFactory>(factories, factories.get())));
    EXPECT_GT(factories->calls, 0u);
    // Exactly one thread may have been noted, and it is this one, which runs the task passes.
    // Calls from a worker would add a second id.
    EXPECT_EQ(factories->threads, std::set<std::thread::id>{std::this_thread::get_id()});
    EXPECT_FALSE(statics.GetAll<Location::QuestStatic>().empty());
}

// Whether `done` became true within a while.
template <class Done>
bool WaitUntil(Done&& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The condition is tested before the clock, so one that already holds succeeds at once. The
    // limit bounds the wait for something that never happens.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Conditions that note the thread they are freed on.
struct FreeNotingConditions final : GrainInterfaces::IQuestConditionFactory {
    // Kept apart from the factory and shared with its conditions, because a condition may be freed
    // at any later time and on another thread and must still find the log then.
    struct Freed {
        std::mutex mutex;
        std::map<std::string, std::thread::id> threads;  // by quest id
    };
    struct Condition final : GrainInterfaces::IQuestCondition {
        Condition(std::shared_ptr<Freed> freed, std::string questId)
            : Log(std::move(freed)), QuestId(std::move(questId)) {}
        ~Condition() override {
            // The lock is released at the end of the destructor's body, before the member Log
            // gives up its share, so the mutex still exists when it is unlocked.
            std::lock_guard lock(Log->mutex);
            Log->threads[QuestId] = std::this_thread::get_id();
        }
        GrainInterfaces::QuestChangedType QuestChangedType() const override {
            return GrainInterfaces::QuestChangedType::None;
        }
        std::optional<std::string> GlobalVariableListen() const override { return std::nullopt; }
        std::shared_ptr<Freed> Log;
        std::string QuestId;
    };
    std::shared_ptr<GrainInterfaces::IQuestCondition> Create(
        std::string_view questId, const GameShared::Config::QuestConditionConfig&) override {
        return std::make_shared<Condition>(freed, std::string(questId));
    }
    // The thread `questId`'s condition was freed on, once it has been (waits a while).
    std::optional<std::thread::id> FreedOn(const std::string& questId) const {
        std::optional<std::thread::id> thread;
        // The result of the wait is not needed: if time runs out, thread is still empty and the
        // caller sees that nothing was freed.
        WaitUntil([&] {
            std::lock_guard lock(freed->mutex);
            const auto it = freed->threads.find(questId);
            if (it != freed->threads.end()) thread = it->second;
            return thread.has_value();
        });
        return thread;
    }
    std::shared_ptr<Freed> freed = std::make_shared<Freed>();
};

TEST(StaticsLoadTest, TheReplacedTablesAreFreedOffTheMainThreadAndRecordsHeldElsewhereStay) {
    GameShared::Config::QuestConfig quest =
        ConfigRootFixtures::WithEmptyLists(GameShared::Config::QuestConfig{});
    // Gives both quests a condition, so the factory makes an object for each whose destructor
    // reports the thread.
    quest.QuestCondition = GameShared::Config::QuestConditionConfig{};
    auto first = quest;
    first.StaticId = "q_kept";
    auto second = quest;
    second.StaticId = "q_dropped";
    ConfigRootBuilder old;
    old.Add(&SharedConfigRoot::Quests, first)
        .Add(&SharedConfigRoot::Quests, second)
        .AddId(&SharedConfigRoot::Currency, "gold_coins_of_the_old_city")
        .AddId(&SharedConfigRoot::Levels, 3u);
    const auto next = ConfigRootBuilder().AddId(&SharedConfigRoot::Currency, "silver");

    const struct {
        const char* name;
        std::function<void(Statics&)> replace;
    } ways[] = {
        {"on the calling thread", [&](Statics& statics) { statics.Initialize(next.Root()); }},
        {"downloaded", [&](Statics& statics) { ASSERT_TRUE(LoadDownloaded(statics, next.Compressed())); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        auto conditions = std::make_shared<FreeNotingConditions>();
        Statics statics;
        statics.Initialize(old.Root(), nullptr, conditions);
        // Holds one quest and one level beyond the replacement. "q_dropped" is not held by the
        // test, so it should go with the replaced tables.
        const auto kept = statics.Get<Location::QuestStatic>("q_kept");
        const auto level = statics.Get<Core::LevelStatic>(3u);
        // A weak pointer watches the record without keeping it. A shared pointer here would hold
        // the currency itself, and the wait for it to expire would never succeed.
        std::weak_ptr<const Core::CurrencyStatic> gold =
            statics.Get<Core::CurrencyStatic>("gold_coins_of_the_old_city");

        way.replace(statics);
        EXPECT_TRUE(statics.Contains<Core::CurrencyStatic>("silver"));
        // The freeing happens elsewhere and may come after the replacement has returned, so the
        // test has to wait for it instead of checking at once.
        const auto freedOn = conditions->FreedOn("q_dropped");
        ASSERT_TRUE(freedOn.has_value()) << "the replaced tables were never freed";
        EXPECT_NE(*freedOn, std::this_thread::get_id());
        // What is held stays, with the memory it was made in.
        EXPECT_EQ(kept->StaticId, "q_kept");
        ASSERT_NE(kept->QuestCondition, nullptr);
        EXPECT_EQ(kept->QuestCondition->QuestChangedType(), GrainInterfaces::QuestChangedType::None);
        EXPECT_EQ(level->StaticId, 3u);
        // The held quest and level must not keep the other records of their load alive: the
        // currency has to go although both are still in use.
        EXPECT_TRUE(WaitUntil([&] { return gold.expired(); }));
        // Another thread may still be freeing conditions, so the map is read under its lock.
        std::lock_guard lock(conditions->freed->mutex);
        EXPECT_EQ(conditions->freed->threads.count("q_kept"), 0u);
    }
}

// A placed actor of the kind the location records hold.
class PlacedVictim final : public LocationEntity<Location::VictimStatic> {
public:
    PlacedVictim(const GameShared::Config::LocationActorConfig& config, const Statics& statics)
        : LocationEntity(config, statics) {}
};

GameShared::Config::LocationActorConfig Actor(std::string gameId, std::string staticId) {
    GameShared::Config::LocationActorConfig config;
    config.GameId = std::move(gameId);
    config.StaticId = std::move(staticId);
    // Position and rotation get different values, so a constructor that mixed the two up would be
    // noticed.
    config.Position = GameShared::Config::SharedVector3(1, 2, 3);
    config.Rotation = GameShared::Config::SharedVector3(0, 90, 0);
    config.Enabled = GameShared::Config::EnableStatus::Disabled;
    config.Spawned = GameShared::Config::SpawnedStatus::NotSpawned;
    return config;
}

TEST(StaticRefTest, ResolvesOnEveryReadThroughTheInstalledTables) {
    Statics statics;
    // Made before any table exists: no lookup happens yet.
    const auto ref = statics.CreateRef<Core::CurrencyStatic>("gold");
    const auto skillRef = statics.CreateRef<Core::SkillStatic>(SkillId("fang", 2));
    const auto levelRef = statics.CreateRef<Core::LevelStatic>(7u);
    // Creating the reference did not fail, but reading it does: the lookup happens in Value, and
    // no tables are installed yet.
    EXPECT_THROW((void)ref.Value(), KeyNotFoundException);

    auto fang = ConfigRootFixtures::WithEmptyLists(GameShared::Config::SkillConfig{});
    fang.StaticId = "fang";
    fang.Level = 2;
    statics.Initialize(ConfigRootBuilder()
                           .AddId(&SharedConfigRoot::Currency, "gold")
                           .Add(&SharedConfigRoot::Skills, fang)
                           .Root());
    const auto first = ref.Value();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ref.Value(), first);
    EXPECT_EQ(skillRef.Value()->StaticId, SkillId("fang", 2));
    // The load registered the levels as an empty collection, so the message is now about the
    // missing key 7.
    EXPECT_EQ(MessageOf([&] { (void)levelRef.Value(); }),
              "The given key '7' was not present in the dictionary.");

    statics.Initialize(ConfigRootBuilder().AddId(&SharedConfigRoot::Currency, "gold").Root());
    // first still holds the old record, so the new one cannot have been given the same address and
    // the comparison of pointers is meaningful.
    EXPECT_NE(ref.Value(), first) << "the record of the new tables";
    EXPECT_EQ(ref.Value()->StaticId, "gold");
    // The second root has no skills. A reference that remembered its first result would still
    // return the old record here.
    EXPECT_THROW((void)skillRef.Value(), KeyNotFoundException);

    // A default reference has no registry to ask, and reading it must end in an exception.
    const StaticRef<std::string, Core::CurrencyStatic> unbound;
    EXPECT_THROW((void)unbound.Value(), std::logic_error);
}

TEST(StaticRefTest, PlacedActorsCopyTheirPlacementAndResolveTheirKindLazily) {
    Statics statics;
    const PlacedVictim placed(Actor("crypt_peasant_1", "peasant"), statics);
    // No victim is called "nobody", yet the actor can be built. The unknown id only shows when the
    // reference is read at the end of the test.
    const PlacedVictim dangling(Actor("crypt_ghost", "nobody"), statics);
    EXPECT_EQ(placed.Id, "crypt_peasant_1");
    EXPECT_EQ(placed.Enabled, GameShared::Config::EnableStatus::Disabled);
    EXPECT_EQ(placed.Spawned, GameShared::Config::SpawnedStatus::NotSpawned);
    EXPECT_EQ(placed.Position, GameShared::Config::SharedVector3(1, 2, 3));
    EXPECT_EQ(placed.Rotation, GameShared::Config::SharedVector3(0, 90, 0));
    EXPECT_EQ(placed.StaticRef.StaticId, "peasant");

    // The actors were built before this load and are not touched by it; their references find the
    // new tables through the registry they were given.
    statics.Initialize(ConfigRootBuilder().AddId(&SharedConfigRoot::Victims, "peasant").Root());
    EXPECT_EQ(placed.StaticRef.Value()->StaticId, "peasant");
    EXPECT_EQ(MessageOf([&] { (void)dangling.StaticRef.Value(); }),
              "The given key 'nobody' was not present in the dictionary.");
}

TEST(StaticRefTest, HasActorInCollectionFindsTheFirstExactId) {
    Statics statics;
    const std::vector<PlacedVictim> none;
    // Two actors share the id "b" with different static ids, so a repeated actor id must be
    // accepted. The static ids x, y and z differ from the actor ids, which lets the last check
    // tell the two apart.
    const std::vector<PlacedVictim> actors = {PlacedVictim(Actor("a", "x"), statics),
                                              PlacedVictim(Actor("b", "y"), statics),
                                              PlacedVictim(Actor("b", "z"), statics)};
    EXPECT_FALSE(HasActorInCollection<PlacedVictim>(none, "a"));
    EXPECT_TRUE(HasActorInCollection<PlacedVictim>(actors, "b"));
    EXPECT_TRUE(HasActorInCollection<PlacedVictim>(actors, "a"));
    EXPECT_FALSE(HasActorInCollection<PlacedVictim>(actors, "B"));
    EXPECT_FALSE(HasActorInCollection<PlacedVictim>(actors, "x")) << "static ids are not actor ids";
}

}  // namespace
