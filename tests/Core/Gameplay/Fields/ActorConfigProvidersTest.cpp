/*
 * Tests the providers that read rewards, impacts and battle statistics out of the configuration
 * containers of an actor. Enemy records are edited in a plain configuration root, loaded into the
 * static data and then reached through a virtual actor, so the edits have to come before the load.
 * The statistics provider turns one enemy record into a list of enemies and a list of allies by
 * looking up the ids it names. Missing pieces have distinct outcomes: no actor, an actor without
 * the container and an unknown id are each checked on their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/ActorDoubles.h"
#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Core/Gameplay/Fields/ActorConfigProviders.h"
#include "Engine/GameObject.h"
#include "Gameplay/Battle/StaticConfigCharacterStats.h"
#include "Gameplay/Configuration/Actors/ActorConfigContainers.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "Network/GameShared/Static/Statics.h"

namespace CoreTests {
namespace {

using namespace Core::Gameplay::Fields;
using namespace Gameplay::Configuration::Actors;
using Core::Gameplay::ImpactType;
using Core::Gameplay::PropertyNames;
using Core::Gameplay::Impact::ImpactSetting;
using Gameplay::Battle::StaticConfigCharacterStats;
using Gameplay::Items::InventoryItemPair;
using GameShared::Config::ItemPair;

GameShared::Config::EnemyConfig EnemyRecord(std::string id, std::uint32_t health) {
    GameShared::Config::EnemyConfig enemy;
    enemy.StaticId = std::move(id);
    // Built from the member because id has just been moved from and its content can no longer be
    // relied on.
    enemy.Visual = enemy.StaticId + "_visual";
    enemy.MaxHealth = health;
    // Makes the skill list present but empty, which this data format tells apart from nil.
    enemy.SkillsIds.SetEmpty();
    return enemy;
}

class ActorConfigProvidersTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameShared::Config::SkillConfig bite;
        bite.StaticId = "bite";
        // The level is part of the key: the skill test asks for "bite" at level 2 and would not
        // match another level.
        bite.Level = 2;
        root.Skills.push_back(bite);
        // The first element spells out std::pair so that the type of the list can be deduced; the
        // bare braces after it are converted to that type.
        for (auto [id, health] : {std::pair{"ghoul", 40u}, {"bat", 10u}, {"rat", 5u}, {"hunter", 30u}})
            root.Enemies.push_back(EnemyRecord(id, health));
    }

    // A virtual actor whose battle record is the enemy of that id as the static data holds it.
    std::unique_ptr<Core::Gameplay::ActorSystem::VirtualActor> Enemy(const std::string& enemyId,
                                                                     bool unique) {
        // Loads the static data from root as it stands now. Changes made to a record after this
        // call are not seen until the next load.
        statics->Initialize(root);
        auto actor = std::make_unique<Core::Gameplay::ActorSystem::VirtualActor>(nullptr, Engine::Vector3{},
                                                                                 Engine::Vector3{});
        auto configuration = std::make_shared<ActorDoubles::FakeActorConfiguration>("enemy_1", enemyId,
                                                                                    ActorConfigType::Enemy);
        // The flag is given to the configuration here and to the statistics below, so the two
        // agree.
        configuration->isUnique = unique;
        actor->SetConfiguration(configuration);
        actor->ConfigContainer().AddConfigContainer(std::make_shared<ActorBattleConfigContainer>(
            std::make_shared<StaticConfigCharacterStats>(*statics, enemyId, unique)));
        return actor;
    }

    // Returns a reference into root.Enemies, meant for editing; it would dangle if an enemy were
    // added while it is held. An unknown id throws, so a mistyped name in a test does not pass
    // unnoticed.
    GameShared::Config::EnemyConfig& Record(const std::string& id) {
        for (auto& enemy : root.Enemies)
            if (enemy.StaticId == id) return enemy;
        throw std::out_of_range(id);
    }

    // An actor with no containers at all, for the cases where a record is missing.
    std::unique_ptr<Core::Gameplay::ActorSystem::VirtualActor> Plain() {
        return std::make_unique<Core::Gameplay::ActorSystem::VirtualActor>(nullptr, Engine::Vector3{},
                                                                           Engine::Vector3{});
    }

    GameShared::Config::SharedConfigRoot root;
    std::shared_ptr<GameShared::Static::Statics> statics = std::make_shared<GameShared::Static::Statics>();
};

TEST_F(ActorConfigProvidersTest, RewardAndImpactsComeFromTheActorsRecordsAndNoneWithoutAnActor) {
    auto actor = Plain();
    ActorConfigRewardProvider reward;
    ActorConfigImpactProvider impact;
    // Without an actor these two providers give an empty list, whereas an actor that lacks the
    // container makes them throw.
    EXPECT_TRUE(reward.Items().empty());
    EXPECT_TRUE(impact.impacts().empty());

    // The providers hold a plain pointer and do not own the actor; it is declared before them and
    // so outlives them.
    reward.actor = actor.get();
    impact.actor = actor.get();
    EXPECT_THROW(reward.Items(), std::out_of_range) << "an actor without the record";
    EXPECT_THROW(impact.impacts(), std::out_of_range);

    // Gold is listed twice on purpose: the result must keep 7 and 1 as separate pairs and not add
    // them up to 8.
    actor->ConfigContainer().AddConfigContainer(std::make_shared<ActorRewardConfigContainer>(
        GameShared::Config::RewardConfig({ItemPair("gold", 7), ItemPair("blood", 2), ItemPair("gold", 1)})));
    const std::vector<ImpactSetting> damages{{PropertyNames::Health, ImpactType::Sun, -5},
                                             {PropertyNames::Health, ImpactType::Common, -3}};
    actor->ConfigContainer().AddConfigContainer(std::make_shared<ActorImpactConfigContainer>(damages));
    EXPECT_EQ(reward.Items(), (std::vector<InventoryItemPair>{{"gold", 7}, {"blood", 2}, {"gold", 1}}))
        << "one pair per entry, in order";
    EXPECT_EQ(impact.impacts(), damages);

    // Read at every call: a record changed later shows.
    actor->ConfigContainer().GetConfigContainer<ActorImpactConfigContainer>()->Impacts.pop_back();
    EXPECT_EQ(impact.impacts().size(), 1u);
}

// The two properties by which the tests tell statistics apart, held as plain values so that whole
// lists can be compared at once.
struct Side {
    std::string id;
    bool unique;
    bool operator==(const Side&) const = default;
};

// Reduces statistics to id and uniqueness, keeping their order. An entry of another type, or a
// null one, fails the test and is left out, so the comparison that follows still runs.
std::vector<Side> SidesOf(const ICharacterStatsValue::Stats& stats) {
    std::vector<Side> sides;
    for (const auto& entry : stats) {
        auto* enemy = dynamic_cast<StaticConfigCharacterStats*>(entry.get());
        EXPECT_NE(enemy, nullptr);
        if (enemy) sides.push_back({enemy->StaticId(), enemy->IsUnique()});
    }
    return sides;
}

TEST_F(ActorConfigProvidersTest, EnemiesAreTheRecordsEnemyThenItsCompanionsAndAlliesAreNeverUnique) {
    struct Case {
        const char* name;
        std::vector<const char*> additional;  // empty: nil
        std::vector<const char*> allies;
        bool setEmpty;  // the lists set but empty rather than nil
        bool unique;
        std::vector<Side> enemies;
        std::vector<Side> expectedAllies;
    };
    // With a unique ghoul and companions rat, bat, rat, four enemies are expected, all unique:
    // order is kept and the repeated rat is not merged. Allies stay not unique even when the ghoul
    // is.
    const std::vector<Case> cases{
        {"alone", {}, {}, false, false, {{"ghoul", false}}, {}},
        {"lists set empty", {}, {}, true, true, {{"ghoul", true}}, {}},
        {"two companions, no allies",
         {"bat", "rat"},
         {},
         false,
         false,
         {{"ghoul", false}, {"bat", false}, {"rat", false}},
         {}},
        {"a unique boss makes unique companions",
         {"rat", "bat", "rat"},
         {},
         false,
         true,
         {{"ghoul", true}, {"rat", true}, {"bat", true}, {"rat", true}},
         {}},
        {"allies only",
         {},
         {"hunter", "bat"},
         false,
         true,
         {{"ghoul", true}},
         {{"hunter", false}, {"bat", false}}},
        {"both", {"bat"}, {"hunter"}, false, true, {{"ghoul", true}, {"bat", true}}, {{"hunter", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& ghoul = Record("ghoul");
        // All rows edit the same ghoul record, so both lists are put back to nil first; ids from
        // the row before would otherwise pile up.
        ghoul.AdditionalEnemiesIds = Wire::List<Wire::Text>::Nil();
        ghoul.AlliesIds = Wire::List<Wire::Text>::Nil();
        if (c.setEmpty) {
            ghoul.AdditionalEnemiesIds.SetEmpty();
            ghoul.AlliesIds.SetEmpty();
        }
        for (const char* id : c.additional) ghoul.AdditionalEnemiesIds.push_back(id);
        for (const char* id : c.allies) ghoul.AlliesIds.push_back(id);
        // Must come after the lists are filled, because this call is what loads them into the
        // static data.
        auto actor = Enemy("ghoul", c.unique);

        ActorConfigCharacterStatsProvider provider;
        provider.m_actor = actor.get();
        provider.statics = statics;
        const auto enemies = provider.enemiesStats();
        EXPECT_EQ(SidesOf(enemies), c.enemies);
        EXPECT_EQ(SidesOf(provider.alliesStats()), c.expectedAllies);
        // Stops the test here if the list is empty, since calling front on an empty vector is
        // undefined.
        ASSERT_FALSE(enemies.empty());
        // Smart pointers compare by address, so this asks for the very same object, not for equal
        // numbers.
        EXPECT_EQ(enemies.front(),
                  actor->ConfigContainer().GetConfigContainer<ActorBattleConfigContainer>()->CharacterStats)
            << "the first enemy is the record's own statistics, not a copy";
        for (std::size_t i = 1; i < enemies.size(); ++i)
            EXPECT_NE(enemies[i], enemies.front()) << "each companion is a statistics of its own";
    }
}

TEST_F(ActorConfigProvidersTest, StatisticsNeedAnActorWithABattleRecordAndKnownIds) {
    // No record is called "ghost". Loading the data and building the actor still succeed; the bad
    // id shows up when the lists are asked for.
    Record("ghoul").AdditionalEnemiesIds = Wire::List<Wire::Text>{"ghost"};
    Record("ghoul").AlliesIds = Wire::List<Wire::Text>{"ghost"};
    auto actor = Enemy("ghoul", false);
    ActorConfigCharacterStatsProvider provider;
    provider.statics = statics;
    EXPECT_THROW(provider.enemiesStats(), std::logic_error) << "no actor";
    EXPECT_THROW(provider.alliesStats(), std::logic_error);

    provider.m_actor = actor.get();
    EXPECT_THROW(provider.enemiesStats(), GameShared::Static::KeyNotFoundException) << "an unknown companion";
    EXPECT_THROW(provider.alliesStats(), GameShared::Static::KeyNotFoundException) << "an unknown ally";

    auto plain = Plain();
    // The same provider is pointed at another actor, and the answer follows at once: the missing
    // battle container now decides the outcome.
    provider.m_actor = plain.get();
    EXPECT_THROW(provider.enemiesStats(), std::out_of_range) << "an actor without a battle record";
}

TEST_F(ActorConfigProvidersTest, AStatisticsByIdStartsFromItsRecordWithItsSkillsInOrder) {
    auto& ghoul = Record("ghoul");
    ghoul.MaxShield = 4;
    ghoul.SkillsIds = Wire::List<GameShared::Config::SkillId>{{"bite", 2}};
    // This test builds the statistics without the Enemy helper, so it has to load the edited
    // record itself.
    statics->Initialize(root);
    // The last argument turns an id into a display name. This one answers "Ghoul" whatever it is
    // asked, so the name checked below must have come through it.
    const StaticConfigCharacterStats stats(
        *statics, "ghoul", true, [](const std::string&) { return std::optional<std::string>("Ghoul"); });
    const Gameplay::Battle::IBattleCharacterStats& side = stats;
    EXPECT_EQ(side.VisualId(), "ghoul_visual");
    EXPECT_TRUE(side.IsUnique());
    EXPECT_EQ(side.LocalizedName(), "Ghoul");
    // Limit, maximum and current health all start from the one MaxHealth of 40 in the record, and
    // defence starts from its MaxShield of 4.
    EXPECT_EQ(side.HealthLimit(), 40u);
    EXPECT_EQ(side.MaxHealth(), 40u);
    EXPECT_EQ(side.CurrentHealth(), 40u);
    EXPECT_EQ(side.Defence(), 4u);
    const auto skills = side.Skills();
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_EQ(skills[0]->StaticId, GameShared::Config::SkillId("bite", 2));
    EXPECT_THROW(StaticConfigCharacterStats(*statics, "ghost", false),
                 GameShared::Static::KeyNotFoundException);
}

TEST_F(ActorConfigProvidersTest, WithoutStaticDataOfItsOwnTheGlobalConfigurationsIsRead) {
    Record("ghoul").AlliesIds = Wire::List<Wire::Text>{"hunter"};
    auto actor = Enemy("ghoul", false);
    ActorConfigCharacterStatsProvider provider;
    provider.m_actor = actor.get();
    // The actor and its battle record are complete here; what is missing is a source in which to
    // look up the ally "hunter".
    EXPECT_THROW(provider.alliesStats(), std::logic_error) << "no static data anywhere";

    auto config = std::make_shared<Core::Data::GlobalConfig::GlobalConfig>();
    config->SetStaticConfigs(statics);
    // The provider is not touched between the two calls. It finds the data through the app when it
    // is asked, so setting the global configuration later is enough.
    Engine::GameObject::Create("App")->AddComponent<Core::App>()->SetGlobalConfig(config);
    EXPECT_EQ(SidesOf(provider.alliesStats()), (std::vector<Side>{{"hunter", false}}));
}

}  // namespace
}  // namespace CoreTests
