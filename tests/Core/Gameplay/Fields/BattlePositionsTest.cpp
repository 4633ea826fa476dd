#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/Fields/LocationBattlePositionContainer.h"
#include "Core/Gameplay/InteractionSystem/GlobalConstants.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Support/TestNavMesh.h"

namespace {

using Core::Gameplay::Fields::BattlePositionContainer;
using Core::Gameplay::Fields::INavMeshQueries;
using Core::Gameplay::Fields::LocationBattlePositionContainer;
using Core::Gameplay::Fields::LocationClosestBattlePositionValue;
using Core::Gameplay::InteractionSystem::GlobalConstants;
using Engine::NavMeshPath;
using Engine::NavMeshPathStatus;
using Engine::Vector3;

// Paths scripted by the target's x; sampling moves nothing unless a sample is scripted for the point's x.
class ScriptedQueries final : public INavMeshQueries {
public:
    // The radius and agent type are checked on every call, so each test using the script also
    // covers them. False means no sample is scripted, and the tests expect the container to go on
    // with the unsampled point.
    bool SamplePosition(Vector3 from, Engine::NavMeshHit& hit, float maxDistance,
                        const Engine::NavMeshQueryFilter& filter) override {
        EXPECT_FLOAT_EQ(maxDistance, 3.6f);
        EXPECT_EQ(filter.agentTypeID, GlobalConstants::PlayerAgentTypeID);
        auto it = samples.find(from.x);
        if (it == samples.end()) return false;
        hit = Engine::NavMeshHit{it->second, Vector3::Distance(from, it->second), 1, true};
        return true;
    }
    // Both ends are recorded before the lookup, so targets with no path count as tried too. An
    // unscripted target gets a default path, which the tests rely on being no valid walk. A
    // partial path returns true, leaving the caller to judge how close it ends.
    bool CalculatePath(Vector3 from, Vector3 to, const Engine::NavMeshQueryFilter& filter,
                       NavMeshPath& path) override {
        EXPECT_EQ(filter.agentTypeID, GlobalConstants::PlayerAgentTypeID);
        sources.push_back(from);
        targets.push_back(to);
        auto it = paths.find(to.x);
        path = it == paths.end() ? NavMeshPath{} : it->second;
        return path.Status() != NavMeshPathStatus::PathInvalid;
    }

    // Keyed by the x before sampling, while `paths` is keyed by the x after it. A sample that
    // changes a target's x therefore needs its path under the new x.
    std::map<float, Vector3> samples;
    std::map<float, NavMeshPath> paths;
    // Grows in call order and is not cleared between calls, as is `targets`. A test that counts
    // entries must allow for its earlier calls.
    std::vector<Vector3> sources;
    std::vector<Vector3> targets;
};

class BattlePositionsTest : public CoreTests::EngineFixture {
protected:
    // The number in each name is the index in `at`, so an expected name tells which entry was
    // chosen. The positions are root objects, so they are not under the container's object and do
    // not go with it when it is destroyed.
    LocationBattlePositionContainer* Container(const std::vector<Vector3>& at) {
        auto* container =
            Engine::GameObject::Create("Location")->AddComponent<LocationBattlePositionContainer>();
        for (std::size_t i = 0; i < at.size(); ++i) {
            auto* go = Engine::GameObject::Create("BattlePosition_" + std::to_string(i));
            go->GetTransform()->SetPosition(at[i]);
            container->positions.push_back(std::make_shared<BattlePositionContainer>(go->GetTransform()));
        }
        return container;
    }
    // Each container made here shares the fixture's one script, so paths and samples may be added
    // after the container exists. Use Container() alone to keep the default queries.
    LocationBattlePositionContainer* Scripted(const std::vector<Vector3>& at) {
        auto* container = Container(at);
        container->SetNavMeshQueries(queries);
        return container;
    }
    // A null result becomes "none", so a failed pick shows up as a readable mismatch and not as a
    // crash.
    static std::string NameOf(const std::shared_ptr<BattlePositionContainer>& position) {
        return position ? position->battleTransform->Name() : "none";
    }
    static NavMeshPath Path(NavMeshPathStatus status, std::vector<Vector3> corners) {
        return {status, std::move(corners)};
    }

    std::shared_ptr<ScriptedQueries> queries = std::make_shared<ScriptedQueries>();
};

constexpr auto Complete = NavMeshPathStatus::PathComplete;
constexpr auto Partial = NavMeshPathStatus::PathPartial;

TEST_F(BattlePositionsTest, ShortestWalkWinsAndATieGoesToTheLaterPosition) {
    struct Case {
        const char* name;
        std::map<float, NavMeshPath> paths;
        std::string expected;
    };
    // Positions at x 1, 2, 3 from the origin: straight-line order 0, 1, 2. Lengths count from the start to
    // the first corner.
    const std::vector<Case> cases = {
        {"shorter walk to a farther position",
         {{1.f, Path(Complete, {{0, 0, 3}, {1, 0, 3}, {1, 0, 0}})}, {2.f, Path(Complete, {{2, 0, 0}})}},
         "BattlePosition_1"},
        {"equal walks: the later one",
         {{1.f, Path(Complete, {{0, 0, 1.5f}, {1, 0, 1.5f}, {1, 0, 0}})},
          {2.f, Path(Complete, {{0, 0, 0}, {0, 0, 1}, {2, 0, 1}, {2, 0, 0}})}},
         "BattlePosition_1"},
        {"partial ending 0.2 from the target counts",
         {{1.f, Path(Partial, {{0, 0, 0}, {1.2f, 0, 0}})}, {2.f, Path(Complete, {{2, 0, 0}})}},
         "BattlePosition_0"},
        {"partial ending 0.3 from the target does not",
         {{1.f, Path(Partial, {{0, 0, 0}, {1.3f, 0, 0}})}, {2.f, Path(Complete, {{0, 0, 4}, {2, 0, 0}})}},
         "BattlePosition_1"},
        {"invalid paths do not count", {{3.f, Path(Complete, {{0, 0, 9}, {3, 0, 0}})}}, "BattlePosition_2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole script is replaced, so no path from the previous case remains. In the 0.3 case
        // the partial walk is only 1.3 long against about 8.5, so it would win if it were counted.
        queries->paths = c.paths;
        auto* container = Scripted({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
        EXPECT_EQ(NameOf(container->GetClosestPositionContainer({0, 0, 0})), c.expected);
        EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
        Engine::Object::DestroyImmediate(container->GetGameObject());
    }
}

// The only scripted path stops at x 4, one unit short of its target at 5, so no position has a
// usable walk. From the sampled start, the position at x 2 is about 1.8 away and the one at 5
// about 4.6, so the fallback is BattlePosition_1.
TEST_F(BattlePositionsTest, NoWalkFallsBackToTheNearestInAStraightLineWithAnError) {
    auto* container = Scripted({{5, 0, 0}, {2, 0, 0}, {9, 0, 0}});
    queries->samples[0.5f] = {0.5f, 0, 1};  // the start is sampled first
    queries->paths[5.f] = Path(Partial, {{0, 0, 0}, {4, 0, 0}});
    // The start is asked for at height 3 but sampled to height 0. The error names the sampled
    // point, and the paths must start there too.
    EXPECT_EQ(NameOf(container->GetClosestPositionContainer({0.5f, 3, 1})), "BattlePosition_1");
    EXPECT_TRUE(log->Contains(
        Engine::LogType::Error,
        "LocationBattlePositionContainer GetClosestPositionContainer not found from: (0.5, 0, 1)"));
    for (const Vector3& source : queries->sources) EXPECT_EQ(source, Vector3(0.5f, 0, 1));
}

TEST_F(BattlePositionsTest, OnlyTheFifteenNearestInAStraightLineAreWalked) {
    std::vector<Vector3> at;
    // Listed farthest first, with x = 20 - index, so the expected nearest-first order of targets
    // can come only from sorting. BattlePosition_19 is the one at x 1.
    for (int i = 20; i >= 1; --i) at.push_back({static_cast<float>(i), 0, 0});
    auto* container = Scripted(at);
    // The farthest position is the only one with a walk; it is not among the 15 nearest.
    queries->paths[20.f] = Path(Complete, {{20, 0, 0}});
    // The sample shifts z but keeps x at 3, so the third target shows the sampled point.
    queries->samples[3.f] = {3, 0, 0.5f};  // a target is sampled before its path
    // None of the 15 tried has a walk, so the result is the straight-line fallback, although the
    // position at x 20 has one.
    EXPECT_EQ(NameOf(container->GetClosestPositionContainer({0, 0, 0})), "BattlePosition_19");  // at x 1
    // Stops the test on a wrong count, because the indexing below needs the entries to exist.
    ASSERT_EQ(queries->targets.size(), 15u);
    EXPECT_EQ(queries->targets.front(), Vector3(1, 0, 0));
    EXPECT_EQ(queries->targets[2], Vector3(3, 0, 0.5f));
    EXPECT_EQ(queries->targets.back(), Vector3(15, 0, 0));
}

TEST_F(BattlePositionsTest, ByNameAndByStraightDistance) {
    auto* container = Scripted({{5, 0, 0}, {2, 0, 0}, {-1, 0, 0}});
    EXPECT_EQ(NameOf(container->GetPositionContainerByName("BattlePosition_2")), "BattlePosition_2");
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
    // An unknown name gives the first entry of the list plus an error, not null. Null is left for
    // an empty container, as checked at the end.
    EXPECT_EQ(NameOf(container->GetPositionContainerByName("BattlePosition_7")), "BattlePosition_0");
    EXPECT_TRUE(log->Contains(
        Engine::LogType::Error,
        "LocationBattlePositionContainer GetPositionContainerByName not found: BattlePosition_7"));
    // From x 3 the distances are 2, 1 and 4. From x -3 they are 8, 5 and 2.
    EXPECT_EQ(NameOf(container->GetClosestPositionContainerByDistance({3, 0, 0})), "BattlePosition_1");
    EXPECT_EQ(NameOf(container->GetClosestPositionContainerByDistance({-3, 0, 0})), "BattlePosition_2");
    EXPECT_TRUE(queries->targets.empty());  // no walking for the straight line

    auto* empty = Scripted({});
    EXPECT_EQ(empty->GetClosestPositionContainer({0, 0, 0}), nullptr);
    EXPECT_EQ(empty->GetClosestPositionContainerByDistance({0, 0, 0}), nullptr);
    EXPECT_EQ(empty->GetPositionContainerByName("BattlePosition_0"), nullptr);
}

// The value holds only the starting transform and finds the container through Instance() when
// read. It gives null when there is no container or when the starting object has been destroyed.
TEST_F(BattlePositionsTest, ClosestValueReadsTheLoadedLocationsContainer) {
    LocationClosestBattlePositionValue value;
    auto* from = Engine::GameObject::Create("Player");
    from->GetTransform()->SetPosition({0, 0, 0});
    value._fromTarget = from->GetTransform();
    EXPECT_EQ(value.positionContainer(), nullptr);

    auto* container = Scripted({{1, 0, 0}, {2, 0, 0}});
    EXPECT_EQ(LocationBattlePositionContainer::Instance(), container);
    queries->paths[2.f] = Path(Complete, {{2, 0, 0}});
    EXPECT_EQ(NameOf(value.positionContainer()), "BattlePosition_1");
    // From x 1 the walk to position 0 has length 0 and the one to position 1 has length 1, so the
    // answer changes with the player. A kept result would still be BattlePosition_1.
    from->GetTransform()->SetPosition({1, 0, 0});
    queries->paths[1.f] = Path(Complete, {{1, 0, 0}});
    EXPECT_EQ(NameOf(value.positionContainer()), "BattlePosition_0");  // worked out again at each read

    // The container still exists here, so the null comes from the destroyed starting object alone.
    Engine::Object::DestroyImmediate(from);
    EXPECT_EQ(value.positionContainer(), nullptr);
    Engine::Object::DestroyImmediate(container->GetGameObject());
    EXPECT_EQ(LocationBattlePositionContainer::Instance(), nullptr);
}

TEST_F(BattlePositionsTest, WalksOnTheRealNavigationMesh) {
    Engine::NavMeshBuildSettings settings;
    // The mesh must be built for the agent type the container asks with, the same one the scripted
    // queries check for.
    settings.agentTypeID = GlobalConstants::PlayerAgentTypeID;
    auto mesh = Engine::NavMesh::AddNavMeshData(TestSupport::TestGround(), settings);
    // From (2, 2): across the hole is nearer in a straight line (5) but a walk of about 16; up the floor is
    // 7 away on foot; the island is never reached.
    auto* container = Container({{7, 0, 2}, {2, 0, 9}, {15, 0, 2}});
    EXPECT_EQ(NameOf(container->GetClosestPositionContainerByDistance({2, 0, 2})), "BattlePosition_0");
    // The start is half a unit above the height of the positions, so this also covers a start that
    // is not level with them.
    EXPECT_EQ(NameOf(container->GetClosestPositionContainer({2, 0.5f, 2})), "BattlePosition_1");
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
    // Standing beside the island, only the island is out of reach: the walk picks the floor's nearest.
    EXPECT_EQ(NameOf(container->GetClosestPositionContainer({9, 0, 2})), "BattlePosition_0");
}

}  // namespace
