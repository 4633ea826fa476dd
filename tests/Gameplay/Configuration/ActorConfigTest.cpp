/*
 * Checks how an actor receives its configuration records from the static data, and how the
 * container that holds them behaves. The fixture fills one set of static records; a provider then
 * picks an initializer by the actor's config type, and that initializer looks up the records and
 * files the results in the actor's container, where the tests read them back by type. The actor
 * needs its configuration before an initializer runs, because the type and the static id come from
 * there. The last tests need no static data: they cover the container's rules for duplicate,
 * missing and merged records, and the client state derived from an entity's statuses.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Gameplay/ActorDoubles.h"
#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Gameplay/Battle/StaticConfigCharacterStats.h"
#include "Gameplay/Configuration/Actors/ActorConfigContainers.h"
#include "Gameplay/Configuration/Actors/ActorConfigInitializers.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Static/Statics.h"

namespace CoreTests {
namespace {

using namespace Gameplay::Configuration::Actors;
using Core::Gameplay::ImpactType;
using Core::Gameplay::PropertyNames;
using Core::Gameplay::Impact::ImpactSetting;
using Core::Gameplay::States::StateNames;
using GameShared::Config::ItemPair;
using GameShared::Config::RewardConfig;

// The damages come in the order common, sun, water. Each object built here carries the same reward
// of 2 blood, so one expectation serves every row of the impact test.
GameShared::Config::InteractiveObjectConfig Barrel(std::string id, std::uint32_t hp, std::uint32_t sun,
                                                   std::uint32_t water) {
    GameShared::Config::InteractiveObjectConfig config;
    config.StaticId = std::move(id);
    config.Reward = RewardConfig({ItemPair("blood", 2)});
    config.HpDamage = hp;
    config.SunDamage = sun;
    config.WaterDamage = water;
    return config;
}

class ActorConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameShared::Config::SharedConfigRoot root;
        GameShared::Config::EnemyConfig ghoul;
        ghoul.StaticId = "ghoul";
        ghoul.MaxHealth = 40;
        ghoul.MaxShield = 5;
        ghoul.SkillsIds.SetEmpty();
        ghoul.Reward = RewardConfig({ItemPair("gold", 7)});
        root.Enemies.push_back(ghoul);
        GameShared::Config::VictimConfig peasant;
        peasant.StaticId = "peasant";
        peasant.Reward = RewardConfig({ItemPair("blood", 3)});
        root.Victims.push_back(peasant);
        GameShared::Config::LocationItemConfig chest;
        chest.StaticId = "chest";
        chest.Reward = RewardConfig({ItemPair("gem", 1)});
        root.LocationItems.push_back(chest);
        // These cover one damage, two damages with a zero between them, and none at all.
        root.InteractiveObjects.push_back(Barrel("sunlamp", 0, 5, 0));
        root.InteractiveObjects.push_back(Barrel("trap", 3, 0, 2));
        root.InteractiveObjects.push_back(Barrel("bench", 0, 0, 0));
        // A destroyable record is matched by actor id and location together, not by a static id.
        GameShared::Config::DestroyableActor door;
        door.ActorId = "door_1";
        door.LocationId = "loc1";
        door.SkillId = GameShared::Config::SkillId("strength", 2);
        door.Price = GameShared::Config::PriceConfig({ItemPair("blood", 4)});
        root.DestroyableActors.push_back(door);
        statics->Initialize(root);
    }

    // A virtual actor of the configuration, as the initializers meet it.
    std::unique_ptr<Core::Gameplay::ActorSystem::VirtualActor> Actor(const std::string& id,
                                                                     const std::string& staticId,
                                                                     ActorConfigType type,
                                                                     bool unique = false) {
        // The initializers read the type, the static id and the unique flag through this
        // configuration, so it is attached before the actor is handed out.
        auto actor = std::make_unique<Core::Gameplay::ActorSystem::VirtualActor>(nullptr, Engine::Vector3{},
                                                                                 Engine::Vector3{});
        auto configuration = std::make_shared<ActorDoubles::FakeActorConfiguration>(id, staticId, type);
        configuration->isUnique = unique;
        actor->SetConfiguration(configuration);
        return actor;
    }

    // A failed ASSERT leaves only this helper, not the test that called it, so the test goes on
    // and its own checks then run on an actor without records.
    void RunInitializer(Core::Gameplay::ActorSystem::IActor& actor, const std::string& locationId) {
        IActorConfigInitializer* initializer = nullptr;
        ASSERT_TRUE(provider.TryGetConfigInitializer(actor.Configuration()->ActorConfigType(), initializer));
        initializer->Initialize(actor, actor.Configuration()->StaticId(), locationId);
    }

    // Must stay above `provider`, whose initializer copies this pointer. The provider is built
    // while the statics are still empty; `SetUp` fills the same object later, before any
    // initializer looks something up.
    std::shared_ptr<GameShared::Static::Statics> statics = std::make_shared<GameShared::Static::Statics>();
    ActorConfigInitializersProvider provider{statics};
};

// A zero damage gives no entry: "trap" with 3, 0, 2 yields common 3 and then water 2. "bench"
// still gets a record, only with an empty list, since reading a record that was never filed would
// throw.
TEST_F(ActorConfigTest, AnInteractiveObjectGetsItsRewardAndAnImpactPerNonZeroDamageInOrder) {
    struct Case {
        const char* staticId;
        std::vector<ImpactSetting> expected;
    };
    const Case cases[] = {
        {"sunlamp", {{PropertyNames::Health, ImpactType::Sun, 5}}},
        {"trap",
         {{PropertyNames::Health, ImpactType::Common, 3}, {PropertyNames::Health, ImpactType::Water, 2}}},
        {"bench", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.staticId);
        auto actor = Actor("object_1", c.staticId, ActorConfigType::InteractiveObject);
        RunInitializer(*actor, "loc1");
        EXPECT_EQ(actor->ConfigContainer().GetConfigContainer<ActorImpactConfigContainer>()->Impacts,
                  c.expected);
        EXPECT_EQ(
            actor->ConfigContainer().GetConfigContainer<ActorRewardConfigContainer>()->RewardConfig.Items,
            (std::vector<ItemPair>{ItemPair("blood", 2)}));
    }
}

// The static data has no record named "door", so a general actor must get by without one. Its
// price depends on the actor id and the location passed to the initializer.
TEST_F(ActorConfigTest, AGeneralActorGetsAPriceOnlyWithADestroyableRecordOfItsLocation) {
    auto door = Actor("door_1", "door", ActorConfigType::None);
    RunInitializer(*door, "loc1");
    const auto price = door->ConfigContainer().GetConfigContainer<ActorInteractionPriceConfigContainer>();
    EXPECT_EQ(price->SkillId, GameShared::Config::SkillId("strength", 2));
    EXPECT_EQ(price->PriceConfig, GameShared::Config::PriceConfig({ItemPair("blood", 4)}));

    // The same actor id in another location finds no destroyable record. That is not an error: the
    // initializer finishes and simply files no price.
    auto elsewhere = Actor("door_1", "door", ActorConfigType::None);
    RunInitializer(*elsewhere, "loc2");
    std::shared_ptr<ActorInteractionPriceConfigContainer> none;
    EXPECT_FALSE(elsewhere->ConfigContainer().TryGetConfigContainer(none));
    EXPECT_EQ(none, nullptr);
}

// The three rewards all differ, so a record taken from another kind's list could not pass for the
// right one.
TEST_F(ActorConfigTest, RewardKindsGetTheRewardOfTheirOwnStaticRecord) {
    struct Case {
        ActorConfigType type;
        const char* staticId;
        ItemPair expected;
    };
    const Case cases[] = {
        {ActorConfigType::LocationItem, "chest", ItemPair("gem", 1)},
        {ActorConfigType::Victim, "peasant", ItemPair("blood", 3)},
        {ActorConfigType::Enemy, "ghoul", ItemPair("gold", 7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.staticId);
        auto actor = Actor("a", c.staticId, c.type);
        RunInitializer(*actor, "loc1");
        EXPECT_EQ(
            actor->ConfigContainer().GetConfigContainer<ActorRewardConfigContainer>()->RewardConfig.Items,
            (std::vector<ItemPair>{c.expected}));
    }
}

// Both runs use the same "ghoul" record, so the unique flag can only come from the actor's
// configuration. The static id must be the record's "ghoul" and not the actor's own id "boss".
TEST_F(ActorConfigTest, AnEnemyGetsBattleStatisticsMarkedUniqueByItsActorType) {
    for (const bool unique : {false, true}) {
        auto enemy = Actor("boss", "ghoul", ActorConfigType::Enemy, unique);
        RunInitializer(*enemy, "loc1");
        const auto battle = enemy->ConfigContainer().GetConfigContainer<ActorBattleConfigContainer>();
        ASSERT_NE(battle->CharacterStats, nullptr);
        EXPECT_EQ(battle->CharacterStats->IsUnique(), unique);
        EXPECT_EQ(battle->CharacterStats->StaticId(), "ghoul");
        EXPECT_EQ(battle->CharacterStats->MaxHealth(), 40u);
    }
}

TEST_F(ActorConfigTest, AStaticIdMissingFromTheStaticDataFailsTheInitializer) {
    auto actor = Actor("a", "unknown", ActorConfigType::Victim);
    IActorConfigInitializer* initializer = nullptr;
    ASSERT_TRUE(provider.TryGetConfigInitializer(ActorConfigType::Victim, initializer));
    EXPECT_ANY_THROW(initializer->Initialize(*actor, "unknown", "loc1"));
    // The value 9 has no initializer. The pointer still holds the one found above, so the null
    // check shows that a failed lookup clears its out parameter.
    EXPECT_FALSE(provider.TryGetConfigInitializer(static_cast<ActorConfigType>(9), initializer));
    EXPECT_EQ(initializer, nullptr);
}

// Records are filed by their type, one for each. A second one throws even if its content differs,
// and reading an absent one throws as well.
TEST(ActorConfigContainerTest, HoldsOneRecordPerTypeAndThrowsForASecondOrAMissingOne) {
    ActorConfigContainer container;
    auto reward = std::make_shared<ActorRewardConfigContainer>(RewardConfig({ItemPair("gold", 1)}));
    container.AddConfigContainer(reward);
    EXPECT_EQ(container.GetConfigContainer<ActorRewardConfigContainer>(), reward);
    EXPECT_THROW(container.AddConfigContainer(std::make_shared<ActorRewardConfigContainer>(RewardConfig{})),
                 std::invalid_argument);
    EXPECT_THROW((void)container.GetConfigContainer<ActorImpactConfigContainer>(), std::out_of_range);
    // A null pointer is filed under its type like any other record, so `TryGetConfigContainer`
    // returns true for it. Callers can't take true to mean that the pointer is set.
    container.AddConfigContainer(std::shared_ptr<ActorImpactConfigContainer>());
    std::shared_ptr<ActorImpactConfigContainer> filedAsNone;
    EXPECT_TRUE(container.TryGetConfigContainer(filedAsNone));
    EXPECT_EQ(filedAsNone, nullptr);
}

// On a clash the receiver's record wins: the reward of 1 gold stays and the 9 gems are dropped.
// Comparing pointers also shows that the merged record is shared by both containers and not
// copied.
TEST(ActorConfigContainerTest, MergeAddsOnlyTheTypesTheReceiverLacks) {
    ActorConfigContainer receiver;
    auto kept = std::make_shared<ActorRewardConfigContainer>(RewardConfig({ItemPair("gold", 1)}));
    receiver.AddConfigContainer(kept);
    ActorConfigContainer other;
    other.AddConfigContainer(
        std::make_shared<ActorRewardConfigContainer>(RewardConfig({ItemPair("gem", 9)})));
    GameShared::Location::Data::LocationEntityDto dto;
    dto.Interacted = GameShared::Location::Data::InteractedStatus::Interacted;
    auto record = std::make_shared<LocationActorDtoContainer>(dto, ActorConfigType::Enemy);
    other.AddConfigContainer(record);

    receiver.MergeConfigs(other);

    EXPECT_EQ(receiver.GetConfigContainer<ActorRewardConfigContainer>(), kept);
    EXPECT_EQ(receiver.GetConfigContainer<LocationActorDtoContainer>(), record);
}

// Disabled comes before everything else: a disabled enemy is hidden even after an interaction. An
// interaction leaves enemies and victims dead, and a victim stays dead even when destroyed,
// whereas a location item is hidden by it. A general actor is hidden once destroyed.
TEST(LocationActorDtoContainerTest, TheClientStateFollowsTheStatusesByKind) {
    using GameShared::Config::EnableStatus;
    using GameShared::Location::Data::ExistStatus;
    using GameShared::Location::Data::InteractedStatus;
    struct Case {
        ActorConfigType type;
        EnableStatus enabled;
        InteractedStatus interacted;
        ExistStatus exist;
        StateNames expected;
    };
    const Case cases[] = {
        {ActorConfigType::Enemy, EnableStatus::Enabled, InteractedStatus::NotInteracted, ExistStatus::Exist,
         StateNames::Main},
        {ActorConfigType::Enemy, EnableStatus::Disabled, InteractedStatus::Interacted, ExistStatus::Exist,
         StateNames::Hidden},
        {ActorConfigType::Enemy, EnableStatus::Enabled, InteractedStatus::Interacted, ExistStatus::Exist,
         StateNames::Dead},
        {ActorConfigType::Victim, EnableStatus::Enabled, InteractedStatus::Interacted, ExistStatus::Destroyed,
         StateNames::Dead},
        {ActorConfigType::LocationItem, EnableStatus::Enabled, InteractedStatus::Interacted,
         ExistStatus::Exist, StateNames::Hidden},
        {ActorConfigType::None, EnableStatus::Enabled, InteractedStatus::NotInteracted,
         ExistStatus::Destroyed, StateNames::Hidden},
    };
    for (const auto& c : cases) {
        GameShared::Location::Data::LocationEntityDto dto;
        // The statuses are set after construction, so `ClientState` has to work from the current
        // fields and not from a state worked out in the constructor.
        LocationActorDtoContainer record(dto, c.type);
        record.Enabled = c.enabled;
        record.Interacted = c.interacted;
        record.ExistStatus = c.exist;
        EXPECT_EQ(record.ClientState(), c.expected) << static_cast<int>(c.type);
    }
}

}  // namespace
}  // namespace CoreTests
