/*
 * Runs a character on a small navigation mesh in simulated 0.1 s frames and checks when the
 * behaviour puts it back on the last mesh point it stood on. Each test places the character, lets
 * frames pass, moves the root by hand and then watches for a move it did not make itself. The
 * fixture holds the current root, and its helpers read the position and the error log from there,
 * so a test works with one character at a time. Game time runs on within a test, which is why most
 * limits are counted from a start time taken just before the character is created.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/InteractionSystem/GlobalConstants.h"
#include "Core/Gameplay/NavmeshTeleportSystem/NavmeshTeleportBehaviour.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Engine/NavMesh.h"
#include "Engine/Physics.h"
#include "Engine/Time.h"
#include "Support/TestNavMesh.h"

namespace CoreTests {
namespace {

using Core::Gameplay::NavmeshTeleportSystem::NavmeshTeleportBehaviour;
using Engine::Vector3;

// The trailing space belongs to the prefix: what follows it is the distance, which the first test
// cuts out and parses as a number.
constexpr const char* ReturnLine = "NavmeshTeleportBehaviour ReturnAgentOnNavmesh distance ";

// The player's mesh over the test ground (floor x 0..10, z 0..12 with a hole at x 4..6, z 0..8).
class NavmeshTeleportBehaviourTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::NavMeshBuildSettings settings;
        // The mesh is registered for the player's agent type, because the behaviour is expected to
        // ignore meshes of other types.
        settings.agentTypeID = Core::Gameplay::InteractionSystem::GlobalConstants::PlayerAgentTypeID;
        mesh = Engine::NavMesh::AddNavMeshData(TestSupport::TestGround(), settings);
    }

    // The player's character: a root with the behaviour on a child of it.
    NavmeshTeleportBehaviour* Player(Vector3 at, float maxDistance = 1.0f) {
        root = Engine::GameObject::Create("Player");
        root->GetTransform()->SetPosition(at);
        auto* holder = Engine::GameObject::Create("Teleport", root->GetTransform());
        // The holder stays inactive while the fields are filled in, so the behaviour wakes at
        // SetActive(true) with its target and tolerance already set.
        holder->SetActive(false);
        auto* teleport = holder->AddComponent<NavmeshTeleportBehaviour>();
        teleport->transformToTeleport = root->GetTransform();
        teleport->maxDistanceToOffNavmesh = maxDistance;
        holder->SetActive(true);
        return teleport;
    }
    Vector3 Position() const { return root->GetTransform()->Position(); }
    // Steps 0.1 s frames until the time, noting when the root was last moved by someone else than the test.
    std::optional<double> RunUntil(double time) {
        std::optional<double> moved;
        // The small margin absorbs rounding in the summed 0.1 s steps; without it a clock a hair
        // below the limit would run one frame too many.
        while (Engine::Time::GameTime() < time - 1e-6) {
            // The position is sampled around each single frame, so moves the test makes between
            // two calls are not counted. A later move overwrites an earlier one.
            const Vector3 before = Position();
            Frames(1, 0.1f);
            if (!(Position() == before)) moved = Engine::Time::GameTime();
        }
        return moved;
    }
    std::vector<std::string> ReturnLines() const {
        std::vector<std::string> lines;
        // rfind with start position 0 can match only at the beginning of the line, which makes it
        // a prefix test; other errors are left out.
        for (const auto& line : log->Lines(Engine::LogType::Error))
            if (line.rfind(ReturnLine, 0) == 0) lines.push_back(line);
        return lines;
    }

    Engine::NavMeshDataInstance mesh;
    Engine::GameObject* root = nullptr;
};

TEST_F(NavmeshTeleportBehaviourTest, OffTheMeshForFiveSecondsGoesBackToTheLastPointOnIt) {
    struct Case {
        const char* name;
        Vector3 wanderTo;  // where the character goes at 2.5 s
        float maxDistance;
        bool returned;
    };
    // Height counts as distance from the mesh: 1.5 above it is off with a tolerance of 1 but still
    // on with a tolerance of 2.
    const std::vector<Case> cases{
        {"on the mesh elsewhere", {8, 0, 10}, 1.0f, false},
        {"1.5 above the mesh", {8, 1.5f, 10}, 1.0f, true},
        {"1.5 above with a tolerance of 2", {8, 1.5f, 10}, 2.0f, false},
        {"above the hole, far from any edge", {5, 0, 2}, 1.0f, true},
        {"far from any mesh", {40, 0, 40}, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log->Clear();
        const double start = Engine::Time::GameTime();
        auto* teleport = Player({2, 0, 2}, c.maxDistance);
        RunUntil(start + 2.5);
        ASSERT_NEAR(teleport->LastNavmeshPosition().x, 2.0f, 0.05f);
        ASSERT_NEAR(teleport->LastNavmeshPosition().z, 2.0f, 0.05f);
        // Read before the character is moved away, as the five seconds are counted from this last
        // successful check. With one check a second it is at most about a second old at 2.5 s,
        // hence the bound of 1.5.
        const double lastOn = teleport->LastTimeOnNavmesh();
        EXPECT_GT(lastOn, start + 1.5) << "checked once a second";
        root->GetTransform()->SetPosition(c.wanderTo);
        // With the last check between 1.5 and 2.5 s the return falls between about 6.5 and 7.5 s,
        // so the run goes on for several seconds afterwards and would show a second move.
        const auto moved = RunUntil(start + 12.0);
        if (!c.returned) {
            EXPECT_FALSE(moved.has_value());
            EXPECT_EQ(Position(), c.wanderTo);
            EXPECT_TRUE(ReturnLines().empty());
            // The character is removed before the next case, otherwise it would keep running and
            // could add its own lines to the shared log.
            Engine::Object::DestroyImmediate(root);
            continue;
        }
        ASSERT_TRUE(moved.has_value());
        // The tolerance is one 0.1 s frame plus a little rounding, since the move can only happen
        // on a frame.
        EXPECT_NEAR(*moved, lastOn + 5.0, 0.11) << "five seconds after it was last seen on the mesh";
        EXPECT_NEAR(Position().x, 2.0f, 0.05f);
        EXPECT_NEAR(Position().z, 2.0f, 0.05f);
        const auto lines = ReturnLines();
        ASSERT_EQ(lines.size(), 1u) << "back on the mesh, it stays";
        const float distance = std::stof(lines[0].substr(std::string(ReturnLine).size()));
        // For the hole case the way from (5, 0, 2) back to (2, 0, 2) gives a logged distance of
        // about 3.
        EXPECT_NEAR(distance, Vector3::Distance(c.wanderTo, teleport->LastNavmeshPosition()), 0.01f);
        Engine::Object::DestroyImmediate(root);
    }
}

TEST_F(NavmeshTeleportBehaviourTest, TheClockStartsAtZeroSoALateCharacterOffTheMeshGoesBackAtOnce) {
    Frames(60, 0.1f);  // six seconds before the character exists
    auto* teleport = Player({2, 0, 2});
    EXPECT_EQ(teleport->LastNavmeshPosition(), Vector3(2, 0, 2)) << "its starting point";
    // Moved before any frame has run, so no check has yet found it on the mesh. The last time is
    // still zero, and six elapsed seconds already exceed the five allowed.
    root->GetTransform()->SetPosition({40, 0, 40});
    Frames(1, 0.1f);
    EXPECT_EQ(Position(), Vector3(2, 0, 2));
    EXPECT_EQ(ReturnLines().size(), 1u);
}

TEST_F(NavmeshTeleportBehaviourTest, OnlyThePlayersMeshCounts) {
    // The characters' mesh (agent type 0) beside the player's: standing on it is off the player's mesh.
    auto characters = Engine::NavMesh::AddNavMeshData(TestSupport::GridGround({{20, 0, 30, 10}}, {}), {});
    Engine::NavMeshHit hit;
    // Proves that the point does lie on a mesh for the default agent type; otherwise the return
    // below would show no more than the case far from any mesh.
    ASSERT_TRUE(Engine::NavMesh::SamplePosition({25, 0, 5}, hit, 1.0f, {}));
    const double start = Engine::Time::GameTime();
    Player({2, 0, 2});
    RunUntil(start + 2.5);
    root->GetTransform()->SetPosition({25, 0, 5});
    ASSERT_TRUE(RunUntil(start + 10.0).has_value());
    EXPECT_NEAR(Position().x, 2.0f, 0.05f);
    EXPECT_EQ(ReturnLines().size(), 1u);
}

TEST_F(NavmeshTeleportBehaviourTest, TheMovedCharacterIsWhereQueriesLookAtOnce) {
    Player({2, 0, 2});
    auto* body = root->AddComponent<Engine::BoxCollider>();
    body->SetCenter({0, 1, 0});
    // An absolute time works here because this test has run no frames before it.
    RunUntil(2.5);
    root->GetTransform()->SetPosition({40, 0, 40});
    Frames(1, 0.1f);  // the step of this frame meets the body far away
    while (Position() == Vector3(40, 0, 40)) Frames(1, 0.1f);
    // Within the frame that moved it back: no step has run since, and a ray far from its old bounds hits.
    Engine::RaycastHit hit;
    // The ray starts at height 10 above the return point and reaches down to -10, so it can hit
    // the body only if the physics query already uses the new position.
    ASSERT_TRUE(Engine::Physics::Raycast({2, 10, 2}, {0, -1, 0}, hit, 20));
    EXPECT_EQ(hit.collider, body);
}

}  // namespace
}  // namespace CoreTests
