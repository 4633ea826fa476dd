/*
 * Checks three ways of choosing a point to move to: a nearby point of interest not yet visited, a
 * random point snapped to the navigation mesh, and the place of a pursued actor. All are asked
 * through TryGetTargetPoint with a start, a set of visited positions and an output position. Where
 * the tests read the output after a failure, it has been reset to zero. Random choices use a
 * seeded source and many draws, so the set of outcomes is checked and not a single pick.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/ActorDoubles.h"
#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Core/Gameplay/Fields/TargetPointProviders.h"
#include "Core/Gameplay/InteractionSystem/GlobalConstants.h"
#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/Transform.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Location/LocationDoubles.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Pursuing/PursuingManager.h"

namespace {

using Core::Gameplay::Fields::PositionSet;
using Engine::Vector3;
using POI = Gameplay::Location::PointOfInterest::LocationPointOfInterest;

class TargetPointProvidersTest : public CoreTests::EngineFixture {};

// The provider draws at random among the three nearest usable points. Taking visited ones out lets
// the next nearest into the three.
TEST_F(TargetPointProvidersTest, PointOfInterestIsOneOfTheNearestNotYetVisited) {
    auto manager = LocationTests::BareManager();
    // Without a navigation point NavMeshPoint stays unset and `at` goes unused, but the point is
    // still registered, so the provider has to pass it over itself.
    auto add = [&](Vector3 at, bool withNavPoint = true) {
        auto* point = Engine::GameObject::Create("Poi")->AddComponent<POI>();
        if (withNavPoint) point->NavMeshPoint = at;
        manager->RegisterPOI(point);
    };
    // Five candidates at x 1..5, one without a navigation point nearer than all of them.
    for (float x : {4.f, 1.f, 5.f, 3.f, 2.f}) add({x, 0, 0});
    add({0.5f, 0, 0}, false);

    // A fixed seed makes every run draw the same sequence.
    Engine::RandomSource random(7);
    Core::Gameplay::Fields::LocationPointOfInterestTargetPointProvider provider;
    provider.locationManager = manager;
    provider.random = &random;

    std::set<float> seen;
    Vector3 position;
    // With three candidates, 200 draws leave practically no chance of missing one. Comparing the
    // whole set also shows that the points at x 4 and 5 are not offered.
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(provider.TryGetTargetPoint({0, 0, 0}, {}, position));
        seen.insert(position.x);
    }
    EXPECT_EQ(seen, (std::set<float>{1, 2, 3}));

    // Visited points are never offered again; the next nearest move up.
    const PositionSet visited{{1, 0, 0}, {3, 0, 0}};
    seen.clear();
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(provider.TryGetTargetPoint({0, 0, 0}, visited, position));
        seen.insert(position.x);
    }
    // With 1 and 3 visited, exactly three points remain, so all of them must turn up.
    EXPECT_EQ(seen, (std::set<float>{2, 4, 5}));

    const PositionSet all{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}};
    // Registered points exist but none is left to offer, which counts as a failure with an error
    // logged.
    EXPECT_FALSE(provider.TryGetTargetPoint({0, 0, 0}, all, position));
    EXPECT_EQ(position, Vector3::Zero());
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "available POI count == 0"));
}

// Stands in for the mesh: it records what the provider asks and answers with a point that differs
// from the question.
class RecordingQueries final : public Core::Gameplay::Fields::INavMeshQueries {
public:
    bool SamplePosition(Vector3 from, Engine::NavMeshHit& hit, float maxDistance,
                        const Engine::NavMeshQueryFilter& filter) override {
        candidates.push_back(from);
        radius = maxDistance;
        agentTypeID = filter.agentTypeID;
        areaMask = filter.areaMask;
        if (!found) return false;
        // Lifted by 0.1 so that the snapped point can be told from the candidate. A provider
        // returning its own candidate would fail the comparison.
        hit = Engine::NavMeshHit{from + Vector3(0, 0.1f, 0), 0.1f, 1, true};
        return true;
    }
    bool CalculatePath(Vector3, Vector3, const Engine::NavMeshQueryFilter&, Engine::NavMeshPath&) override {
        ADD_FAILURE() << "a random target needs no path";
        return false;
    }
    bool found = true;
    std::vector<Vector3> candidates;
    // These starting values differ from the ones expected later, so the checks cannot pass unless
    // a query has really set them.
    float radius = 0;
    int agentTypeID = -1;
    int areaMask = 0;
};

// Each candidate lies at a whole distance from the start and at the same height. Distances run
// from 10 to 29, both included.
TEST_F(TargetPointProvidersTest, RandomPointLiesAtAWholeDistanceAndIsSnappedToTheMesh) {
    auto queries = std::make_shared<RecordingQueries>();
    Engine::RandomSource random(11);
    Core::Gameplay::Fields::RandomTargetPointProvider provider;
    provider.queries = queries;
    provider.random = &random;

    const Vector3 from{3, 1, -2};
    std::set<int> distances;
    for (int i = 0; i < 400; ++i) {
        Vector3 position;
        ASSERT_TRUE(provider.TryGetTargetPoint(from, {}, position));
        const Vector3 candidate = queries->candidates.back();
        EXPECT_EQ(position, candidate + Vector3(0, 0.1f, 0));
        EXPECT_FLOAT_EQ(candidate.y, from.y);
        const float distance = Vector3::Distance(candidate, from);
        // The distance is worked out again from float coordinates, so it is close to a whole
        // number but may not equal it.
        EXPECT_NEAR(distance, std::round(distance), 1e-3f);
        distances.insert(static_cast<int>(std::round(distance)));
    }
    // The set is sorted, so its two ends are the smallest and largest distance drawn. With 20
    // possible distances, 400 draws make it very likely that both ends appear.
    EXPECT_EQ(*distances.begin(), 10);
    EXPECT_EQ(*distances.rbegin(), 29);
    EXPECT_FLOAT_EQ(queries->radius, 3.6f);
    EXPECT_EQ(queries->agentTypeID, 0);
    EXPECT_EQ(queries->areaMask, 1);

    queries->found = false;
    // Filled with ones first, so the zero below must have been written by the failing call.
    Vector3 position{1, 1, 1};
    EXPECT_FALSE(provider.TryGetTargetPoint(from, {}, position));
    EXPECT_EQ(position, Vector3::Zero());
}

class Targets final : public Core::Gameplay::Fields::IPursuitTargets {
public:
    // Only the id "wolf" has a target. Any other pursuer gets null, which is how the bat below
    // comes to chase no one.
    Core::Gameplay::ActorSystem::IActor* TryGetTarget(const std::string& pursuerId) override {
        return pursuerId == "wolf" ? target : nullptr;
    }
    Core::Gameplay::ActorSystem::IActor* target = nullptr;
};

TEST_F(TargetPointProvidersTest, PursuitPointIsWhereThePursuedActorStands) {
    using CoreTests::ActorDoubles::FakeActor;
    auto* wolf = Engine::GameObject::Create("Wolf")->AddComponent<FakeActor>("wolf");
    auto* bat = Engine::GameObject::Create("Bat")->AddComponent<FakeActor>("bat");
    auto* player = Engine::GameObject::Create("Player")->AddComponent<FakeActor>("player");
    player->GetTransform()->SetPosition({4, 0, 6});
    auto targets = std::make_shared<Targets>();
    targets->target = player;

    Core::Gameplay::Fields::PursuitTargetPointProvider provider;
    provider.pursuitTargets = targets;
    Vector3 position;
    provider._actor = wolf;
    ASSERT_TRUE(provider.TryGetTargetPoint({0, 0, 0}, {}, position));
    EXPECT_EQ(position, Vector3(4, 0, 6));

    // This target has a position of its own, (7, 0, 7), yet the provider must refuse it and reset
    // the output instead of returning that position.
    Core::Gameplay::ActorSystem::VirtualActor hidden(nullptr, {7, 0, 7}, {});
    targets->target = &hidden;
    EXPECT_FALSE(provider.TryGetTargetPoint({0, 0, 0}, {}, position));
    EXPECT_EQ(position, Vector3::Zero());
    provider._actor = bat;  // chases no one
    // The player is set again so that the bat's failure cannot be put down to the virtual target.
    targets->target = player;
    EXPECT_FALSE(provider.TryGetTargetPoint({0, 0, 0}, {}, position));
    provider._actor = nullptr;
    EXPECT_FALSE(provider.TryGetTargetPoint({0, 0, 0}, {}, position));
}

// With no targets of its own, the provider looks up the pursuit in the session's services at each
// call. The same provider therefore fails before the session exists and succeeds once a target is
// set.
TEST_F(TargetPointProvidersTest, AProviderWithoutTargetsReadsThePursuitOfThePlaySession) {
    using CoreTests::ActorDoubles::FakeActor;
    using Gameplay::GameplayFlow::GameplayServices;
    auto* wolf = Engine::GameObject::Create("Wolf")->AddComponent<FakeActor>("wolf");
    auto* player = Engine::GameObject::Create("Player")->AddComponent<FakeActor>("player");
    player->GetTransform()->SetPosition({-2, 0, 3});
    Core::Gameplay::Fields::PursuitTargetPointProvider provider;
    provider._actor = wolf;
    Vector3 position{1, 1, 1};
    EXPECT_FALSE(provider.TryGetTargetPoint({0, 0, 0}, {}, position)) << "no play session";
    EXPECT_EQ(position, Vector3::Zero());

    GameplayServices::InitializeEmpty();
    auto pursuit = std::make_shared<Gameplay::Pursuing::PursuingManager>(nullptr, 0);
    GameplayServices::Instance()->Services().Register(pursuit);
    EXPECT_FALSE(provider.TryGetTargetPoint({0, 0, 0}, {}, position)) << "the wolf chases no one yet";
    // The pursuit is keyed by actor id, so this string must match the id given to the wolf above.
    pursuit->SetTarget("wolf", player);
    EXPECT_TRUE(provider.TryGetTargetPoint({0, 0, 0}, {}, position));
    EXPECT_EQ(position, Vector3(-2, 0, 3));
    // Targets set on the provider come first.
    auto own = std::make_shared<Targets>();
    provider.pursuitTargets = own;
    // The provider's own targets have no one for the wolf while the session still does. The
    // failure shows that the provider does not fall back to the session once it has its own.
    EXPECT_FALSE(provider.TryGetTargetPoint({0, 0, 0}, {}, position));
    // The services are global, so they are taken down here to keep this session out of later
    // tests.
    GameplayServices::Deinitialize();
}

}  // namespace
