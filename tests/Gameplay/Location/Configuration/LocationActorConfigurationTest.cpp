// Authored and server-made actor configurations of a location: full ids, lookup order, the cycle check of
// nested groups and the editor validation.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Location/Configuration/LocationActorConfiguration.h"
#include "Gameplay/Location/LocationActorsWalk.h"

namespace LocationTests {
namespace {

using namespace Gameplay::Location::Configuration;
using Gameplay::Location::LocationActorGroup;
using Gameplay::Location::LocationActorPlacement;

// Fixes everything but the two ids, because the lookup and validation tests depend on those alone.
ActorPtr MakeActor(const std::string& id, const std::string& staticId = "guard") {
    return std::make_shared<LocationActorConfiguration>(id, true, staticId, Engine::Vector3{},
                                                        Engine::Vector3{}, StateNames::Main);
}

// Gives the asset and the group inside it the same name. The deserialize hook is not run here; a
// test that needs prefixed ids runs it on the outer group.
std::shared_ptr<LocationActorsGroupSO> MakeAsset(const std::string& name, std::vector<ActorPtr> actors = {}) {
    auto asset = std::make_shared<LocationActorsGroupSO>();
    asset->name = name;
    asset->m_group->m_name = name;
    asset->m_group->SetActors(std::move(actors));
    return asset;
}

// An actor has two ids: the authored one, and the full one that lookups use. The prefix is set
// before the hook runs, because OnAfterDeserialize is what joins it to the ids of sub-group
// actors.
TEST(LocationActorConfigurationTest, SubGroupActorsCarryTheGroupsPrefixOwnActorsDoNot) {
    LocationActorsGroup group;
    group.m_subGroupsPrefix = "yard_";
    group.SetActors({MakeActor("guard_1")});
    // Both actors are authored as "guard_1", yet their full ids differ: the own actor keeps
    // "guard_1" and this one becomes "yard_" + "guard_1".
    group.m_subGroups.push_back({"yard", {MakeActor("guard_1")}});
    group.OnAfterDeserialize();
    EXPECT_EQ(group.m_actors[0]->Id(), "guard_1");
    EXPECT_EQ(group.m_subGroups[0].m_actors[0]->Id(), "yard_guard_1");
    EXPECT_EQ(group.m_subGroups[0].m_actors[0]->AuthoredId(), "guard_1");

    // The editor operations: a prefix of the full id only, or of the authored id itself.
    auto actor = MakeActor("well");
    // Takes effect on the full id at once and leaves the authored id alone.
    actor->SetIdPrefix("north_");
    EXPECT_EQ(actor->Id(), "north_well");
    EXPECT_EQ(actor->AuthoredId(), "well");
    // Works the other way round: the authored id changes from "well" to "old_well", while the full
    // id keeps its earlier value.
    actor->AddSubGroupsPrefix("old_");
    EXPECT_EQ(actor->AuthoredId(), "old_well");
    EXPECT_EQ(actor->Id(), "north_well") << "until the hooks run again";
}

// Three actors share one id, so clearing the level that answered lets the next one show through.
// That makes the search order visible: own actors, sub-groups, nested assets.
TEST(LocationActorConfigurationTest, LookupsSearchOwnActorsThenSubGroupsThenNestedAssets) {
    auto own = MakeActor("cart");
    auto inSubGroup = MakeActor("cart");
    auto nested = MakeActor("cart");
    LocationActorsGroup group;
    // The null entry stands before the real asset, so the lookup has to step over an empty slot to
    // reach the nested actor.
    group.m_actorGroups = {nullptr, MakeAsset("inner", {nested})};
    group.m_subGroups.push_back({"yard", {inSubGroup}});
    group.SetActors({own});
    group.OnAfterDeserialize();

    EXPECT_EQ(group.TryFindActorById("cart"), own);
    // Emptying the list directly is enough; the next lookup sees the change without another run of
    // the hook.
    group.m_actors.clear();
    EXPECT_EQ(group.TryFindActorById("cart"), inSubGroup);
    group.m_subGroups.clear();
    EXPECT_EQ(group.TryFindActorById("cart"), nested);
    EXPECT_EQ(group.TryFindActorById("Cart"), nullptr) << "ids are case-sensitive";

    std::vector<std::string> walked;
    LocationActorsGroup walk;
    walk.m_actorGroups = {MakeAsset("inner", {MakeActor("c")})};
    walk.m_subGroups = {{"s1", {MakeActor("b1")}}, {"s2", {MakeActor("b2")}}};
    // Despawn groups take no part in the walk: "x" does not turn up in the expected list.
    walk.m_despawnActorGroups = {MakeAsset("gone", {MakeActor("x")})};
    walk.SetActors({MakeActor("a")});
    walk.OnAfterDeserialize();
    // The walk follows the same order as the lookup. The callback gets the sub-group's name, which
    // is empty for own actors and for actors of a nested asset, hence ":a" and ":c" beside
    // "s1:b1".
    walk.ExecuteForActors([&](const std::string& subGroup, LocationActorConfiguration& actor) {
        walked.push_back(subGroup + ":" + actor.Id());
    });
    EXPECT_EQ(walked, (std::vector<std::string>{":a", "s1:b1", "s2:b2", ":c"}));

    LocationConfiguration configuration;
    EXPECT_EQ(configuration.ActorById("a"), nullptr);
    LocationActorsGroup first;
    first.SetActors({MakeActor("gate")});
    LocationActorsGroup second;
    second.SetActors({MakeActor("gate"), MakeActor("tower")});
    // The groups are copied in but their actors are shared pointers, so the results can be
    // compared by address with the actors of the local groups. With "gate" in both, the earlier
    // group wins.
    configuration.m_groups = {first, second};
    EXPECT_EQ(configuration.ActorById("gate"), first.m_actors[0]);
    EXPECT_EQ(configuration.ActorById("tower"), second.m_actors[1]);
    EXPECT_EQ(configuration.ActorById("moat"), nullptr);
}

// The walk keeps the path from the starting asset to the current one and reports a cycle when an
// asset is met again on that path, not merely when it is met twice.
TEST(LocationActorConfigurationTest, ACycleOfNestedAssetsIsReportedWithItsPath) {
    auto a = MakeAsset("A");
    auto b = MakeAsset("B");
    auto c = MakeAsset("C");
    a->m_group->m_actorGroups = {b};
    // C is visited before A but leads nowhere, so it is off the path again when A closes the cycle
    // and does not appear in the message.
    b->m_group->m_actorGroups = {c, a};
    std::string message;
    EXPECT_FALSE(LocationActorsGroup::ValidateActorGroups({a}, message));
    EXPECT_EQ(message, "Cyclic reference detected: A -> B -> A leads back to A!");
    EXPECT_FALSE(LocationActorsGroup::ValidateDespawnActorGroups({a}, message));

    // Drops the link back to A and lists C twice. Together with the repeated A and the null below,
    // this covers repeats and empty slots that must pass.
    b->m_group->m_actorGroups = {c, c};
    message.clear();
    EXPECT_TRUE(LocationActorsGroup::ValidateActorGroups({a, a, nullptr}, message))
        << "the same asset side by side is no cycle";
    EXPECT_EQ(message, "");
    EXPECT_TRUE(LocationActorsGroup::ValidateActorGroups({}, message));

    LocationActorsGroup owner;
    owner.m_actorGroups = {a};
    // Old text is put in to show that a check without findings empties the message.
    message = "stale";
    // HasCyclicReferences answers like the Validate calls: true while no cycle is found, false
    // together with the path once there is one.
    EXPECT_TRUE(owner.HasCyclicReferences(message));
    EXPECT_EQ(message, "");
    // The cycle now runs between B and C only. It is found although the walk starts at A, and the
    // path keeps A as the way in.
    c->m_group->m_actorGroups = {b};
    EXPECT_FALSE(owner.HasCyclicReferences(message));
    EXPECT_EQ(message, "Cyclic reference detected: A -> B -> C -> B leads back to B!");
    // The assets own each other: the cycle is broken so they go.
    for (const auto& asset : {a, b, c}) asset->m_group->m_actorGroups.clear();
}

// Each case puts one actor in one group and compares the whole list of messages, so an extra error
// or another order fails too.
TEST(LocationActorConfigurationTest, ValidationReportsBadIdsMissingStaticIdsAndDuplicates) {
    struct Case {
        std::string group;
        std::string id;
        std::string staticId;
        std::vector<std::string> errors;
    };
    const std::string pattern = LocationConfiguration::ActorIdPattern;
    // An empty id is reported in either group, and in "yard" it also breaks the pattern, giving
    // two errors in that order. In "despawned_objects" the pattern is not applied, so "guard-1"
    // passes there. The last row shows that a trailing space breaks the pattern.
    const std::vector<Case> cases = {
        {"yard", "guard_1", "guard", {}},
        {"yard", "guard-1", "guard", {"id don't match " + pattern + " actor by ID guard-1 group yard"}},
        {"despawned_objects", "guard-1", "guard", {}},
        {"yard",
         "",
         "guard",
         {"empty id actor by ID  group yard", "id don't match " + pattern + " actor by ID  group yard"}},
        {"despawned_objects", "", "guard", {"empty id actor by ID  group despawned_objects"}},
        {"yard", "guard_1", "", {"empty staticId actor by ID guard_1 group yard"}},
        {"yard", "gate ", "guard", {"id don't match " + pattern + " actor by ID gate  group yard"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group + "/" + c.id);
        LocationConfiguration configuration;
        LocationActorsGroup group;
        group.m_name = c.group;
        group.SetActors({MakeActor(c.id, c.staticId)});
        configuration.m_groups = {group};
        Utils::Extensions::ValidationReport report;
        configuration.Validate(report);
        std::vector<std::string> errors;
        for (const auto& item : report.items) {
            EXPECT_EQ(item.resultType, Utils::Extensions::ValidationResultType::Error);
            errors.push_back(item.message);
        }
        EXPECT_EQ(errors, c.errors);
    }

    // The same full id in two groups, one through a nested asset: one error, for the second.
    LocationConfiguration configuration;
    LocationActorsGroup first;
    first.m_name = "yard";
    first.SetActors({MakeActor("gate")});
    LocationActorsGroup second;
    second.m_name = "keep";
    // Here the repeated id comes from the nested asset "inner", but the message names the outer
    // group "keep".
    second.m_actorGroups = {MakeAsset("inner", {MakeActor("gate")})};
    configuration.m_groups = {first, second};
    Utils::Extensions::ValidationReport report;
    configuration.Validate(report);
    // An assertion that stops the test, because the next line reads the first item and the report
    // could be empty.
    ASSERT_EQ(report.items.size(), 1u);
    EXPECT_EQ(report.items[0].message, "duplicate actor by ID gate group keep");
}

TEST(LocationActorConfigurationTest, AServerActorTakesItsSpawnAndStateFromItsStatuses) {
    using GameShared::Config::EnableStatus;
    using GameShared::Config::SpawnedStatus;
    struct Case {
        LocationActorGroup group;
        SpawnedStatus spawned;
        EnableStatus enabled;
        bool spawn;
        StateNames state;
    };
    // In these rows the spawned status alone decides whether the actor spawns. An enabled actor
    // starts in Main; a disabled one starts as Dead if it is an enemy or a victim, and as Hidden
    // if it is an item or an action point.
    const std::vector<Case> cases = {
        {LocationActorGroup::Enemies, SpawnedStatus::NotSpawned, EnableStatus::Disabled, false,
         StateNames::Dead},
        {LocationActorGroup::Enemies, SpawnedStatus::Spawned, EnableStatus::Enabled, true, StateNames::Main},
        {LocationActorGroup::Victims, SpawnedStatus::Spawned, EnableStatus::Disabled, true, StateNames::Dead},
        {LocationActorGroup::LocationItems, SpawnedStatus::Spawned, EnableStatus::Disabled, true,
         StateNames::Hidden},
        {LocationActorGroup::ActionPoints, SpawnedStatus::Spawned, EnableStatus::Disabled, true,
         StateNames::Hidden},
        {LocationActorGroup::InteractiveObjects, SpawnedStatus::NotSpawned, EnableStatus::Enabled, false,
         StateNames::Main},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.group));
        LocationActorPlacement entity;
        entity.Group = c.group;
        entity.Id = "e1";
        entity.StaticId = "s1";
        entity.Spawned = c.spawned;
        entity.Enabled = c.enabled;
        entity.Position = {1, 2, 3};
        entity.Rotation = {0, 90, 0};
        const auto configuration = BackendLocationActorConfiguration::Create(entity);
        EXPECT_EQ(configuration->Id(), "e1");
        EXPECT_EQ(configuration->StaticId(), "s1");
        EXPECT_EQ(configuration->Spawn(), c.spawn);
        EXPECT_EQ(configuration->State(), c.state);
        EXPECT_EQ(configuration->Position(), Engine::Vector3(1, 2, 3));
        EXPECT_EQ(configuration->Rotation(), Engine::Vector3(0, 90, 0));
    }
    LocationActorPlacement unknown;
    // A number outside the known kinds, which also has to turn up in the error text.
    unknown.Group = static_cast<LocationActorGroup>(9);
    // The text of the exception is compared, so it is caught by hand; EXPECT_THROW would check
    // only its type.
    try {
        (void)BackendLocationActorConfiguration::Create(unknown);
        // Reached only if Create returned. FAIL records the failure and leaves the test, while an
        // exception of another type passes the handler and is reported by the test framework.
        FAIL() << "an unknown kind is refused";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "BackendLocationActorConfiguration Create for unknown entity type 9");
    }
}

}  // namespace
}  // namespace LocationTests
