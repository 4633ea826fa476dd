/*
 * Checks where MoveToInteractionAction places the player and the interaction target, and what it
 * does to their controls meanwhile. The first three tests go through the fixture's Targets helper
 * straight to CalculateTargets, so they compare computed positions without moving anything. The
 * last two run Execute on the small scene built in SetUp and watch the player's movement switch
 * and the target's NavMeshAgent. The scene has no mesh for the player until a test calls
 * AddPlayerGround, and the mesh rule depends on that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/GameplaySystem/Actions/MoveToInteractionAction.h"
#include "Core/Gameplay/InteractionSystem/GlobalConstants.h"
#include "Core/Gameplay/InteractionSystem/InteractionDoubles.h"
#include "Engine/GameObject.h"
#include "Engine/NavMesh.h"
#include "Engine/NavMeshAgent.h"
#include "Engine/Transform.h"
#include "Gameplay/CharacterControl/ThirdPersonController.h"
#include "Support/TestNavMesh.h"

namespace CoreTests {
namespace {

using Core::Gameplay::GameplaySystem::Actions::MoveToInteractionAction;
using Engine::Vector3;
using Logic = MoveToInteractionAction::PointCalculateLogic;

// The spacing the two end up with. The expected positions are derived from it, so it has to agree
// with the distance the action uses.
constexpr float Distance = 0.63976f;

// Distance over the ground only; height is left out because the action spaces the two in x and z
// and treats y separately.
float Flat(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

class MoveToInteractionActionTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* playerObject = Engine::GameObject::Create("Player");
        player = playerObject->GetTransform();
        interactor = playerObject->AddComponent<InteractionDoubles::FakeInteractor>();
        // Never started: the test only reads its movement switch.
        auto* movementObject = Engine::GameObject::Create("Movement", player);
        // Deactivated before the controller is added, so the component joins an object that is
        // already inactive.
        movementObject->SetActive(false);
        movement = movementObject->AddComponent<Gameplay::CharacterControl::ThirdPersonController>();
        auto* targetObject = Engine::GameObject::Create("Victim");
        target = targetObject->GetTransform();
        point = targetObject->AddComponent<InteractionDoubles::FakeInteractable>();
        // The agent sits on a child of the target, so the action has to look below the
        // interactable's own object to stop it.
        agent = Engine::GameObject::Create("Agent", target)->AddComponent<Engine::NavMeshAgent>();
    }

    // The player's mesh: the test ground under the player's agent type.
    void AddPlayerGround() {
        Engine::NavMeshBuildSettings settings;
        settings.agentTypeID = Core::Gameplay::InteractionSystem::GlobalConstants::PlayerAgentTypeID;
        ground = Engine::NavMesh::AddNavMeshData(TestSupport::TestGround(), settings);
    }

    // Uses a fresh action for each call, so a rule set for one case cannot leak into the next.
    MoveToInteractionAction::Targets Targets(Logic logic, Vector3 a, Vector3 b) {
        MoveToInteractionAction action;
        action.m_calculateLogic = logic;
        return action.CalculateTargets(a, b);
    }

    Engine::Transform* player = nullptr;
    Engine::Transform* target = nullptr;
    InteractionDoubles::FakeInteractor* interactor = nullptr;
    InteractionDoubles::FakeInteractable* point = nullptr;
    Gameplay::CharacterControl::ThirdPersonController* movement = nullptr;
    Engine::NavMeshAgent* agent = nullptr;
    Engine::NavMeshDataInstance ground;
};

TEST_F(MoveToInteractionActionTest, TheLinearRulesBringTheTwoToTheirDistance) {
    struct Case {
        const char* name;
        Logic logic;
        Vector3 a, b;
        Vector3 playerTo, targetTo;
    };
    // The walk left for points 3 apart: 3 - 0.63976 = 2.36024. When both walk, each covers
    // 1.18012, giving x 1.18012 and 1.81988, which are again 0.63976 apart.
    const float gap = 3.0f - Distance;
    const std::vector<Case> cases = {
        {"only the player walks up", Logic::LinearToTarget, {0, 0, 0}, {3, 1, 0}, {gap, 0, 0}, {3, 1, 0}},
        {"both walk half of the way and meet at the middle height",
         Logic::LinearBoothSides,
         {0, 0, 0},
         {3, 1, 0},
         {gap / 2, 0.5f, 0},
         {3 - gap / 2, 0.5f, 0}},
        {"already apart by the distance: no walk, the heights still averaged",
         Logic::LinearBoothSides,
         {0, 0, 0},
         {0, 2, Distance},
         {0, 1, 0},
         {0, 1, Distance}},
        {"too close: they step apart",
         Logic::LinearToTarget,
         {0, 0, 0},
         {0.2f, 0, 0},
         {0.2f - Distance, 0, 0},
         {0.2f, 0, 0}},
        {"on one spot nobody moves across",
         Logic::LinearBoothSides,
         {1, 0, 1},
         {1, 2, 1},
         {1, 1, 1},
         {1, 1, 1}},
        {"a height step of exactly 0.1 stays linear",
         Logic::NavmeshCentral,
         {0, 0, 0},
         {3, 0.1f, 0},
         {gap / 2, 0.05f, 0},
         {3 - gap / 2, 0.05f, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto targets = Targets(c.logic, c.a, c.b);
        EXPECT_EQ(targets.player, c.playerTo) << targets.player;
        EXPECT_EQ(targets.target, c.targetTo) << targets.target;
    }
    // No ground was added in this test, so a mesh lookup in the 0.1 step case would have logged an
    // error. Silence shows that the linear branch was taken.
    EXPECT_FALSE(log->Contains(Engine::LogType::Error, "MoveToInteractionAction"));
}

TEST_F(MoveToInteractionActionTest, TheMeshRuleMeetsAtTheClosestEdgeOfTheMiddlePoint) {
    AddPlayerGround();
    // Across a height step, near the floor's south edge (z 0.5 once the agent's radius is taken off): the
    // middle point (1.8, 1.65) is nearest to that edge, so the two stand along z around it.
    const Vector3 a{1, 0, 1.8f}, b{2.6f, 0.5f, 1.5f};
    // The heights differ by 0.5, above the 0.1 that still counts as level, so this call does reach
    // the mesh.
    const auto targets = Targets(Logic::NavmeshCentral, a, b);
    EXPECT_FALSE(log->Contains(Engine::LogType::Error, "MoveToInteractionAction"));
    EXPECT_NEAR(Flat(targets.player, targets.target), Distance, 1e-3f);
    EXPECT_NEAR(targets.player.y, targets.target.y, 1e-4f);
    // Along the edge direction (across z), each on his own side of the middle point.
    EXPECT_NEAR(targets.player.x, targets.target.x, 1e-3f);
    EXPECT_NEAR(targets.player.x, 1.8f, 0.1f);
    // The player stands half the distance north of the middle, at about 1.65 + 0.32 = 1.97, and
    // the target at about 1.33.
    EXPECT_NEAR(targets.player.z, 1.65f + Distance / 2, 0.1f);
    // Either stand could go to either of them. From a, the one at z 1.97 is about 0.82 away and
    // the one at 1.33 about 0.93, so the player gets the first.
    EXPECT_LT(Flat(targets.player, a), Flat(targets.target, a)) << "the player takes the stand nearer to him";
}

TEST_F(MoveToInteractionActionTest, MeshMissesFallBackToTheLinearRuleWithAnError) {
    struct Case {
        const char* name;
        bool mesh;
        Vector3 a, b;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"no mesh at all",
         false,
         {0, 0, 0},
         {3, 1, 0},
         "MoveToInteractionAction SamplePosition not found on "},
        {"the middle far off the mesh",
         true,
         {30, 0, 30},
         {33, 1, 30},
         "MoveToInteractionAction SamplePosition not found on "},
    };
    // The case without a mesh must stay first, since ground added in one iteration is not removed
    // before the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log->Clear();
        if (c.mesh) AddPlayerGround();
        const auto targets = Targets(Logic::NavmeshCentral, c.a, c.b);
        // The expected result comes from the linear rule itself, so the fallback is held to the
        // same positions without repeating its numbers.
        const auto linear = Targets(Logic::LinearBoothSides, c.a, c.b);
        EXPECT_TRUE(log->Contains(Engine::LogType::Error, c.error));
        EXPECT_EQ(targets.player, linear.player);
        EXPECT_EQ(targets.target, linear.target);
    }
}

TEST_F(MoveToInteractionActionTest, TheSlideCompletesAtOnceAndFreesThePlayerWhenItEnds) {
    player->SetPosition({0, 0, 0});
    target->SetPosition({3, 0, 0});
    MoveToInteractionAction action;
    // The default rule is used here. Only the interactor and the interactable are passed, so the
    // controller and the agent must be found from those two.
    auto run = action.Execute({interactor, point}, {});
    EXPECT_TRUE(run.IsCompleted()) << "the next action starts while the slide runs";
    EXPECT_FALSE(movement->_isMoveAvailabe);
    EXPECT_TRUE(agent->IsStopped());
    EXPECT_FALSE(agent->Enabled());
    Frames(3);
    EXPECT_GT(player->Position().x, 0.0f);
    // Strictly between start and end after three frames: this rules out both a jump to the goal
    // and a slide that never began.
    EXPECT_LT(player->Position().x, 3.0f - Distance);
    EXPECT_FALSE(movement->_isMoveAvailabe) << "frozen while sliding";
    Frames(10);
    // 3 - 0.63976 = 2.36024. The target keeps its place, so the default rule moves only the
    // player.
    EXPECT_EQ(player->Position(), Vector3(3.0f - Distance, 0, 0));
    EXPECT_EQ(target->Position(), Vector3(3, 0, 0));
    EXPECT_TRUE(movement->_isMoveAvailabe);
    EXPECT_FALSE(agent->Enabled()) << "the actor's navigation stays off";
    EXPECT_EQ(player->Rotation(), Engine::Quaternion::LookRotation({1, 0, 0})) << "he faces the actor";
}

TEST_F(MoveToInteractionActionTest, AnUnknownRuleFailsBeforeThePlayerIsFrozen) {
    MoveToInteractionAction action;
    action.m_calculateLogic = static_cast<Logic>(7);
    auto run = action.Execute({interactor, point}, {});
    // Execute does not throw by itself; the failure is kept in the finished task and comes out of
    // Result.
    ASSERT_TRUE(run.IsCompleted());
    try {
        run.Result();
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "MoveToInteractionAction unknown calculateLogic 7");
    }
    // The movement switch and the agent are untouched, so the rule has to be evaluated before
    // anything is frozen. Otherwise a failed action would leave the player stuck.
    EXPECT_TRUE(movement->_isMoveAvailabe) << "the player can still move";
    EXPECT_TRUE(agent->Enabled());
}

}  // namespace
}  // namespace CoreTests
