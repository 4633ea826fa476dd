/*
 * Drives a ragdoll through collecting its parts, switching between animated, falling and frozen,
 * destroying the parts and checking the joints. The fixture builds a small character and keeps
 * pointers to its pieces; each test calls OnValidate to collect the parts before the other
 * operations, then checks the pieces directly. One test steps the physics so that the bodies
 * really fall, while the others compare component state straight after the calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Core/Animation/Ragdoll.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Effects/PauseAnimatorOnLOD.h"
#include "Engine/Animator.h"
#include "Engine/CharacterJoint.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Engine/Physics.h"
#include "Engine/Rigidbody.h"
#include "Engine/Transform.h"

namespace CoreTests {
namespace {

using Core::Animation::Ragdoll;
using Engine::Vector3;

// A character over a floor whose top is at y 0: a pelvis with a thigh hanging from it by a joint, a prop
// with a collider but no body and a bone with a body but no collider, neither of which is a ragdoll part.
class RagdollTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Build();
    }

    // Kept apart from SetUp because the joint test builds a new character for each row. Earlier
    // characters are not destroyed here; the fields simply point at the newest one.
    void Build() {
        auto* floorObject = Engine::GameObject::Create("Floor");
        // The box is 1 high, so its centre at -0.5 puts the top at 0.
        floorObject->GetTransform()->SetPosition({0, -0.5f, 0});
        floorObject->AddComponent<Engine::BoxCollider>()->SetSize({20, 1, 20});

        character = Engine::GameObject::Create("Vampire");
        animator = character->AddComponent<Engine::Animator>();
        pauser = character->AddComponent<Core::Effects::PauseAnimatorOnLOD>();
        pelvis = Part("Pelvis", character->GetTransform(), {0, 3, 0});
        // The thigh starts 1.2 below the pelvis (3 to 1.8), the distance to compare with the 1.5
        // limit in the falling test.
        thigh = Part("Thigh", pelvis->GetTransform(), {0, 1.8f, 0});
        joint = thigh->GetGameObject()->AddComponent<Engine::CharacterJoint>();
        joint->SetConnectedBody(pelvis);
        prop = Engine::GameObject::Create("Sword", character->GetTransform())
                   ->AddComponent<Engine::BoxCollider>();
        // Set well aside, out of the way of the falling parts and of the ray cast down on them.
        prop->GetTransform()->SetPosition({5, 5, 5});
        bone = Engine::GameObject::Create("Tail", pelvis->GetTransform())->AddComponent<Engine::Rigidbody>();
        // An animator below the character is not the character's own.
        childAnimator = pelvis->GetGameObject()->AddComponent<Engine::Animator>();
        ragdoll = character->AddComponent<Ragdoll>();
    }

    // Makes a ragdoll part: what counts is that the collider and the body sit on the same object.
    Engine::Rigidbody* Part(const char* name, Engine::Transform* parent, Vector3 position) {
        auto* object = Engine::GameObject::Create(name, parent);
        object->GetTransform()->SetPosition(position);
        object->AddComponent<Engine::BoxCollider>();
        return object->AddComponent<Engine::Rigidbody>();
    }
    // Meant for bodies made by Part; the bone has no collider to return.
    Engine::Collider* ColliderOf(Engine::Rigidbody* body) { return body->GetComponent<Engine::Collider>(); }
    // Advances in steps of 0.02 seconds, so half a second is about 25 frames, not one long frame
    // that the physics would have to cover at once.
    void Seconds(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) Frames(1, 0.02f);
    }

    Engine::GameObject* character = nullptr;
    Engine::Animator* animator = nullptr;
    Engine::Animator* childAnimator = nullptr;
    Core::Effects::PauseAnimatorOnLOD* pauser = nullptr;
    Engine::Rigidbody* pelvis = nullptr;
    Engine::Rigidbody* thigh = nullptr;
    Engine::Rigidbody* bone = nullptr;
    Engine::CharacterJoint* joint = nullptr;
    Engine::BoxCollider* prop = nullptr;
    Ragdoll* ragdoll = nullptr;
};

TEST_F(RagdollTest, CollectingListsTheBodiesWithCollidersAndLeavesThemAnimated) {
    ragdoll->OnValidate();
    ASSERT_EQ(ragdoll->_rigidbodies.size(), 2u);
    ASSERT_EQ(ragdoll->_colliders.size(), 2u);
    // The two lists run in parallel: one index gives a body and its own collider, with the parent
    // part before its child.
    EXPECT_EQ(ragdoll->_rigidbodies[0].Get(), pelvis);
    EXPECT_EQ(ragdoll->_colliders[0].Get(), ColliderOf(pelvis));
    EXPECT_EQ(ragdoll->_rigidbodies[1].Get(), thigh);
    EXPECT_EQ(ragdoll->_colliders[1].Get(), ColliderOf(thigh));
    EXPECT_FALSE(joint->EnablePreprocessing());
    EXPECT_EQ(ragdoll->_animator.Get(), animator) << "the character's own animator";
    EXPECT_EQ(ragdoll->_animationPauser.Get(), pauser);
    // Kinematic bodies without gravity leave the movement to the animation, and the disabled
    // colliders keep the parts from touching anything meanwhile.
    for (auto* body : {pelvis, thigh}) {
        EXPECT_TRUE(body->IsKinematic());
        EXPECT_FALSE(body->UseGravity());
        EXPECT_FALSE(ColliderOf(body)->Enabled());
        EXPECT_TRUE(ColliderOf(body)->IsTrigger());
    }
    EXPECT_TRUE(animator->Enabled()) << "collecting does not touch the animator";
    EXPECT_TRUE(prop->Enabled());
    EXPECT_FALSE(bone->IsKinematic()) << "a body without a collider is no part";
}

// Each row runs its letters in order and then compares both parts. The layer is the one change
// that Off and Freeze do not undo: "nf" ends on layer 9, while "f" alone stays on 0.
TEST_F(RagdollTest, EachSetUpSetsTheBodiesCollidersAnimationAndALayerThatNeverGoesBack) {
    struct Case {
        const char* name;
        std::string operations;  // n: On, f: Off, z: Freeze
        bool kinematic, gravity, collidersOn, triggers, animationOn;
        int layer;
    };
    const std::vector<Case> cases{
        {"on", "n", false, true, true, false, false, 9},
        {"off", "f", true, false, false, true, true, 0},
        {"on then off", "nf", true, false, false, true, true, 9},
        {"on then freeze", "nz", true, false, false, true, false, 9},
        {"freeze from animated", "z", true, false, false, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one character, so its state is reset first. Otherwise the row "off" would
        // find layer 9 left by the row "on", and the last row an animator already disabled by the
        // freeze before it.
        for (auto* body : {pelvis, thigh}) body->GetGameObject()->SetLayer(0);
        animator->SetEnabled(true);
        pauser->SetEnabled(true);
        ragdoll->OnValidate();
        // Differs from the default 22, which shows that On applies this field and not the
        // constant.
        ragdoll->_ragdollLayer = 9;
        for (char operation : c.operations) {
            if (operation == 'n') ragdoll->On();
            if (operation == 'f') ragdoll->Off();
            if (operation == 'z') ragdoll->Freeze();
        }
        for (auto* body : {pelvis, thigh}) {
            EXPECT_EQ(body->IsKinematic(), c.kinematic);
            EXPECT_EQ(body->UseGravity(), c.gravity);
            EXPECT_EQ(ColliderOf(body)->Enabled(), c.collidersOn);
            EXPECT_EQ(ColliderOf(body)->IsTrigger(), c.triggers);
            EXPECT_EQ(body->GetGameObject()->Layer(), c.layer);
        }
        EXPECT_EQ(animator->Enabled(), c.animationOn);
        EXPECT_EQ(pauser->Enabled(), c.animationOn);
        EXPECT_TRUE(childAnimator->Enabled()) << "only the listed animator is switched";
        EXPECT_TRUE(prop->Enabled());
        EXPECT_EQ(prop->GetGameObject()->Layer(), 0);
    }
    EXPECT_EQ(Ragdoll::DefaultLayer, 22);
    // A new component is needed to see the default, because the rows have set the fixture's own to
    // 9.
    EXPECT_EQ(character->AddComponent<Ragdoll>()->_ragdollLayer, 22);
}

// Runs the three states in one go: held while animated, falling once On is called, then motionless
// after Freeze. The positions taken after the fall are the reference for the frozen check.
TEST_F(RagdollTest, OnTheBodyFallsUnderPhysicsAndFrozenItStaysWhereItLies) {
    ragdoll->OnValidate();
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(pelvis->GetTransform()->Position().y, 3.0f) << "animated parts are held";

    ragdoll->On();
    Seconds(3.0f);
    const Vector3 pelvisAt = pelvis->GetTransform()->Position();
    const Vector3 thighAt = thigh->GetTransform()->Position();
    EXPECT_LT(pelvisAt.y, 2.0f) << "fallen";
    EXPECT_GT(std::min(pelvisAt.y, thighAt.y), 0.3f) << "resting on the floor, not through it";
    EXPECT_LT(Vector3::Distance(pelvisAt, thighAt), 1.5f) << "the thigh still hangs from the pelvis";
    Engine::RaycastHit hit;
    // The mask 1u << 22 selects only layer 22, the default that On has applied here, so the floor
    // cannot answer the ray. It starts 5 above the pelvis and reaches 20 down, well past the
    // floor.
    ASSERT_TRUE(Engine::Physics::Raycast(pelvisAt + Vector3(0, 5, 0), {0, -1, 0}, hit, 20, 1u << 22));
    EXPECT_TRUE(hit.collider == ColliderOf(pelvis) || hit.collider == ColliderOf(thigh))
        << "the parts are on the ragdoll layer";

    ragdoll->Freeze();
    Seconds(1.0f);
    // Exact equality is intended: a kinematic body without gravity must not drift at all during
    // the extra second.
    EXPECT_EQ(pelvis->GetTransform()->Position(), pelvisAt);
    EXPECT_EQ(thigh->GetTransform()->Position(), thighAt);
    // The same ray must now miss. Freeze leaves the parts on layer 22, so the miss comes from
    // their disabled colliders and not from a change of layer.
    EXPECT_FALSE(Engine::Physics::Raycast(pelvisAt + Vector3(0, 5, 0), {0, -1, 0}, hit, 20, 1u << 22))
        << "a frozen body no longer collides";
    EXPECT_FALSE(animator->Enabled());
}

TEST_F(RagdollTest, CleanDestroysThePartsAndTheirJointsOnly) {
    ragdoll->OnValidate();
    ragdoll->Clean();
    EXPECT_TRUE(ragdoll->_rigidbodies.empty());
    EXPECT_TRUE(ragdoll->_colliders.empty());
    // The bone hangs under the pelvis, so its survival also shows that Clean removes the
    // components and leaves the pelvis object in place.
    EXPECT_EQ(character->GetComponentsInChildren<Engine::Rigidbody>(true),
              (std::vector<Engine::Rigidbody*>{bone}));
    EXPECT_EQ(character->GetComponentsInChildren<Engine::CharacterJoint>(true).size(), 0u);
    EXPECT_EQ(character->GetComponentsInChildren<Engine::Collider>(true),
              (std::vector<Engine::Collider*>{prop}));
    EXPECT_TRUE(animator->Enabled());
}

// A joint without a connected body passes, as there is nothing to compare it with. Otherwise the
// first body met above the joint must be the connected one: with the knee between thigh and
// pelvis, the error names the knee.
TEST_F(RagdollTest, JointsMustHangUnderTheirConnectedBodyWithNoBodyBetween) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool valid;
        std::vector<std::string> errors;
    };
    // The lambdas read the fixture's fields when they are called, not when the table is built, so
    // they act on the character that Build has just made for their row.
    const std::vector<Case> cases{
        {"directly under", [] {}, true, {}},
        {"no connected body", [&] { joint->SetConnectedBody(nullptr); }, true, {}},
        {"beside it",
         [&] { thigh->GetTransform()->SetParent(character->GetTransform()); },
         false,
         {"Ragdoll joint Thigh is not under its connected body Pelvis"}},
        {"a body between",
         [&] {
             auto* knee = Part("Knee", pelvis->GetTransform(), {0, 2.4f, 0});
             thigh->GetTransform()->SetParent(knee->GetTransform());
         },
         false,
         {"Ragdoll joint Thigh meets the rigid body Knee before its connected body Pelvis"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        // Clears what earlier rows logged, since the whole list of errors is compared below.
        log->Clear();
        c.arrange();
        // Collects after the row's change, so that the parts match the rearranged hierarchy.
        ragdoll->OnValidate();
        EXPECT_EQ(ragdoll->ValidateJoints(), c.valid);
        EXPECT_EQ(log->Lines(Engine::LogType::Error), c.errors);
    }
}

}  // namespace
}  // namespace CoreTests
