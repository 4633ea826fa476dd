/*
 * Tests ray queries, trigger events and rigid body motion in small scenes whose results can be
 * worked out by hand. The fixture gives each test its own runtime, Box fills it with colliders,
 * and the test then casts rays or steps the runtime, mostly by 0.02 s a frame. Trigger tests
 * compare a log of events, while body tests read positions after some simulated time. The expected
 * numbers follow from half extents, as a unit box reaches 0.5 from its centre along its axes, and
 * from a gravity of about 9.8.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Engine/Camera.h"
#include "Engine/CharacterJoint.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Engine/Physics.h"
#include "Engine/Rigidbody.h"
#include "Engine/Runtime.h"
#include "Engine/Transform.h"

namespace {

using Engine::GameObject;
using Engine::Physics;
using Engine::RaycastHit;
using Engine::Vector3;

class PhysicsTest : public ::testing::Test {
protected:
    Engine::BoxCollider* Box(const char* name, Vector3 position, Vector3 size = Vector3::One()) {
        auto* go = GameObject::Create(name);
        go->GetTransform()->SetPosition(position);
        auto* box = go->AddComponent<Engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }

    // Held by the base fixture, so it exists before a derived fixture's members create objects,
    // and is destroyed after those members.
    Engine::Runtime runtime;
};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(PhysicsTest, RayMeetsTheNearestBoxFaceWithItsNormal) {
    auto* near = Box("near", {0, 0, 0});
    Box("far", {0, -5, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.2f, 10, 0}, {0, -3, 0}, hit, 100));  // the direction is normalised
    EXPECT_EQ(hit.collider, near);
    EXPECT_FLOAT_EQ(hit.distance, 9.5f);
    ExpectNear(hit.point, {0.2f, 0.5f, 0});
    ExpectNear(hit.normal, {0, 1, 0});
    ASSERT_TRUE(Physics::Raycast({-10, 0.25f, 0}, {1, 0, 0}, hit, 100));
    ExpectNear(hit.point, {-0.5f, 0.25f, 0});
    ExpectNear(hit.normal, {-1, 0, 0});
}

TEST_F(PhysicsTest, BoxesTurnAndScaleWithTheirObject) {
    auto* box = Box("box", {0, 0, 0}, {2, 2, 2});
    box->GetTransform()->SetEulerAngles({0, 0, 45});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.5f, 10, 0}, {0, -1, 0}, hit, 100));
    // The face whose normal is the turned local x axis: n . p = 1.
    ExpectNear(hit.normal, {std::sqrt(0.5f), std::sqrt(0.5f), 0});
    // With x = 0.5 the face equation (x + y) x sqrt(0.5) = 1 gives y = sqrt(2) - 0.5, about 0.914.
    EXPECT_NEAR(hit.point.y, std::sqrt(2.0f) - 0.5f, 1e-4f);

    box->GetTransform()->SetEulerAngles({0, 0, 0});
    box->GetTransform()->SetLocalScale({1, 4, 1});
    // The centre is an offset in local space: if the scale did not apply to it, the top would be
    // at 4.5 instead of 6.
    box->SetCenter({0, 0.5f, 0});
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 100));
    EXPECT_NEAR(hit.point.y, 6.0f, 1e-4f);  // (0.5 + 1) x 4
}

TEST_F(PhysicsTest, SpheresUseTheLargestScaleAxis) {
    auto* go = GameObject::Create("ball");
    go->GetTransform()->SetLocalScale({2, 1, 0.5f});
    go->AddComponent<Engine::SphereCollider>();  // radius 0.5 -> 1
    RaycastHit hit;
    // The ray runs along z, the axis scaled by 0.5; going by that axis, the radius would be 0.25
    // and the distance 9.75.
    ASSERT_TRUE(Physics::Raycast({0, 0, -10}, {0, 0, 1}, hit, 100));
    EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
    ExpectNear(hit.normal, {0, 0, -1});
}

TEST_F(PhysicsTest, Misses) {
    auto* box = Box("box", {0, 0, 0});
    box->GetGameObject()->SetLayer(3);
    RaycastHit hit;
    struct Case {
        const char* name;
        Vector3 origin;
        Vector3 direction;
        float maxDistance;
        std::uint32_t mask;
    };
    // Each case spoils one thing about a ray that would otherwise hit at 9.5: a reach of 9.4 falls
    // just short, and ~(1u << 3) clears the one bit the box's layer needs. A start inside the box
    // counts as a miss, and so does a zero direction, which has no length to normalise by.
    const std::vector<Case> cases = {
        {"beyond the distance", {0, 10, 0}, {0, -1, 0}, 9.4f, Physics::AllLayers},
        {"layer not in the mask", {0, 10, 0}, {0, -1, 0}, 100, ~(1u << 3)},
        {"pointing away", {0, 10, 0}, {0, 1, 0}, 100, Physics::AllLayers},
        {"passing beside", {2, 10, 0}, {0, -1, 0}, 100, Physics::AllLayers},
        {"starting inside", {0, 0.2f, 0}, {0, -1, 0}, 100, Physics::AllLayers},
        {"no direction", {0, 10, 0}, {0, 0, 0}, 100, Physics::AllLayers},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask));
    }
    // A reach of exactly 9.5 still hits, so the limit is inclusive, and a mask with just bit 3 is
    // enough.
    EXPECT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 9.5f, 1u << 3));
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 100));
    box->SetEnabled(true);
    box->GetGameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 100));
}

TEST_F(PhysicsTest, TriggersAreHitUnlessTheQueryIgnoresThem) {
    // Its top at y 3.5 lies between the ray's start and the floor box, so it hides the floor
    // unless triggers are ignored.
    auto* volume = Box("volume", {0, 3, 0}, {4, 1, 4});
    volume->SetIsTrigger(true);
    auto* floor = Box("floor", {0, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 100));
    EXPECT_EQ(hit.collider, volume);
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 100, Physics::AllLayers,
                                 Engine::QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider, floor);
    EXPECT_FLOAT_EQ(hit.distance, 9.5f);
}

TEST_F(PhysicsTest, RaycastNonAllocWritesTheNearestHitsFirstUpToTheBuffer) {
    auto* far = Box("far", {0, 0, 10});
    auto* near = Box("near", {0, 0, 2});
    auto* middle = Box("middle", {0, 0, 6});
    Box("beside", {5, 0, 6});
    std::array<RaycastHit, 3> hits{};
    // The direction has length 2, yet distances come out in world units: the faces at z 1.5, 5.5
    // and 9.5 are 11.5, 15.5 and 19.5 away.
    const Engine::Ray ray{{0, 0, -10}, {0, 0, 2}};
    ASSERT_EQ(Physics::RaycastNonAlloc(ray, hits, 100), 3u);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_EQ(hits[1].collider, middle);
    EXPECT_EQ(hits[2].collider, far);
    EXPECT_FLOAT_EQ(hits[0].distance, 11.5f);
    ExpectNear(hits[1].point, {0, 0, 5.5f});

    // A smaller buffer keeps the nearest; a shorter reach stops before the far ones; slots beyond the
    // count keep what they held.
    std::array<RaycastHit, 1> one{};
    ASSERT_EQ(Physics::RaycastNonAlloc(ray, one, 100), 1u);
    EXPECT_EQ(one[0].collider, near);
    // The first call left the far box here; once cleared, the slot shows whether the next call
    // writes past its count. A reach of 16 takes in 15.5 but not 19.5.
    hits[2].collider = nullptr;
    ASSERT_EQ(Physics::RaycastNonAlloc(ray, hits, 16), 2u);
    EXPECT_EQ(hits[1].collider, middle);
    EXPECT_EQ(hits[2].collider, nullptr);
    EXPECT_EQ(Physics::RaycastNonAlloc({{0, 0, -10}, {0, 0, 0}}, hits, 100), 0u);
    EXPECT_EQ(Physics::RaycastNonAlloc({{0, 0, -10}, {0, 0, -1}}, hits, 100), 0u);
}

TEST_F(PhysicsTest, ACameraRayThroughAScreenPointMeetsWhatProjectsThere) {
    auto* eye = GameObject::Create("camera");
    eye->GetTransform()->SetPosition({1, 2, -10});
    auto* camera = eye->AddComponent<Engine::Camera>();
    auto* box = Box("target", {4, 3, 5});
    const auto screen = camera->WorldToScreenPoint({4, 3, 5});
    const auto ray = camera->ScreenPointToRay({screen.x, screen.y});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray.origin, ray.direction, hit, 100));
    EXPECT_EQ(hit.collider, box);
    // Only the start is taken from the shifted ray, so the miss shows that the origin moves with
    // the screen point: two screen units carry it past the box's half width of 0.5.
    EXPECT_FALSE(
        Physics::Raycast(camera->ScreenPointToRay({screen.x + 2, screen.y}).origin, ray.direction, hit, 100));
}

TEST_F(PhysicsTest, RaysFollowCollidersMovedSinceTheLastFrame) {
    std::vector<Engine::BoxCollider*> row;
    for (int i = 0; i < 40; ++i) row.push_back(Box("box", {static_cast<float>(i) * 3, 0, 0}));
    runtime.Step(0.02f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-10, 0, 0}, {1, 0, 0}, hit, std::numeric_limits<float>::infinity()));
    EXPECT_EQ(hit.collider, row[0]);
    // Moved away without a frame in between: the ray through where it was meets the next one in the row.
    row[0]->GetTransform()->SetPosition({0, 50, 0});
    ASSERT_TRUE(Physics::Raycast({-10, 0, 0}, {1, 0, 0}, hit, 1000));
    EXPECT_EQ(hit.collider, row[1]);
    EXPECT_NEAR(hit.distance, 12.5f, 1e-4f);
    // Where it went, it is met once the world has followed: at once on request, or at the next frame.
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({-10, 50, 0}, {1, 0, 0}, hit, 1000));
    EXPECT_EQ(hit.collider, row[0]);
    row[0]->GetTransform()->SetPosition({0, 80, 0});
    runtime.Step(0.02f);
    ASSERT_TRUE(Physics::Raycast({-10, 80, 0}, {1, 0, 0}, hit, 1000));
    EXPECT_EQ(hit.collider, row[0]);
    // Grown in place: the ray now stops at the bigger box's face.
    row[1]->SetSize({9, 1, 1});
    ASSERT_TRUE(Physics::Raycast({-10, 0, 0}, {1, 0, 0}, hit, 1000));
    EXPECT_NEAR(hit.distance, 8.5f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({-10, 80, 0}, {1, 0, 0}, hit, 9.4f));
}

// Logs trigger events in the order they are raised, so a test can check who was told what, and who
// was told first.
class TriggerTest : public PhysicsTest {
protected:
    // Every event either collider hears, as "<listener> <event> <other>".
    void Listen(Engine::Collider* collider) {
        // The name is copied into the handlers, so they need not reach back to the listening
        // collider, which may be on its way out when an exit is told.
        const std::string name = collider->Name();
        subscriptions.push_back(collider->OnTriggerEnter.Subscribe(
            [this, name](Engine::Collider* other) { events.push_back(name + " enter " + other->Name()); }));
        subscriptions.push_back(collider->OnTriggerStay.Subscribe(
            [this, name](Engine::Collider* other) { events.push_back(name + " stay " + other->Name()); }));
        subscriptions.push_back(collider->OnTriggerExit.Subscribe(
            [this, name](Engine::Collider* other) { events.push_back(name + " exit " + other->Name()); }));
    }
    // Events raised between frames, as by switching a collider off, are dropped here; a test that
    // wants them reads the log before calling this.
    std::vector<std::string> Frame(float dt = 0.02f) {
        events.clear();
        runtime.Step(dt);
        return events;
    }

    std::vector<std::string> events;
    // Members of this class are destroyed before the runtime in the base, so the subscriptions go
    // while the runtime still exists.
    std::vector<Engine::Subscription> subscriptions;
};

using Events = std::vector<std::string>;

TEST_F(TriggerTest, EnterStayAndExitOnBothSidesAsABodyPassesThrough) {
    auto* zone = GameObject::Create("zone")->AddComponent<Engine::SphereCollider>();
    zone->SetRadius(1);
    zone->SetIsTrigger(true);
    // Neither object has a Rigidbody: moving the transform between frames is enough for the pair
    // to be followed.
    auto* walker = Box("walker", {-3, 0, 0});
    Listen(zone);
    Listen(walker);

    EXPECT_EQ(Frame(), Events{});
    walker->GetTransform()->SetPosition({-1.2f, 0, 0});  // the box's face 0.3 inside the sphere
    EXPECT_EQ(Frame(), (Events{"zone enter walker", "walker enter zone"}));
    walker->GetTransform()->SetPosition({0, 0, 0});
    EXPECT_EQ(Frame(), (Events{"zone stay walker", "walker stay zone"}));
    EXPECT_EQ(Frame(0.0f), Events{});  // a paused frame takes no physics step
    EXPECT_EQ(Frame(), (Events{"zone stay walker", "walker stay zone"}));
    walker->GetTransform()->SetPosition({1.6f, 0, 0});  // 0.1 clear of the sphere
    EXPECT_EQ(Frame(), (Events{"zone exit walker", "walker exit zone"}));
    EXPECT_EQ(Frame(), Events{});
    // A jump across the sphere between two frames, from just inside on one side to just outside on the other.
    walker->GetTransform()->SetPosition({-1.2f, 0, 0});
    EXPECT_EQ(Frame(), (Events{"zone enter walker", "walker enter zone"}));
    walker->GetTransform()->SetPosition({1.6f, 0, 0});
    EXPECT_EQ(Frame(), (Events{"zone exit walker", "walker exit zone"}));
    walker->GetTransform()->SetPosition({-1.2f, 0, 0});
    EXPECT_EQ(Frame(), (Events{"zone enter walker", "walker enter zone"}));
    // The box's nearest corner is at (0.8, 0.8), about 1.13 from the centre and so outside radius
    // 1. Comparing bounds alone would report a stay.
    walker->GetTransform()->SetPosition({1.3f, 1.3f, 0});  // beside it, the bounding boxes still overlapping
    EXPECT_EQ(Frame(), (Events{"zone exit walker", "walker exit zone"}));
}

TEST_F(TriggerTest, LeavingTheWorldEndsTheOverlap) {
    auto* zone = Box("zone", {0, 0, 0}, {4, 4, 4});
    zone->SetIsTrigger(true);
    auto* a = Box("a", {0, 0, 0});
    auto* b = Box("b", {1, 0, 0});
    auto* solid = Box("solid", {0.5f, 0, 0});  // overlaps a and b, but no trigger: nothing to tell
    Listen(zone);
    Listen(a);
    Listen(b);
    Listen(solid);
    const Events entered = Frame();
    // Three boxes overlap the zone and both sides are told, so 3 x 2 events.
    EXPECT_EQ(entered.size(), 6u);

    events.clear();
    // The exit is told inside this call, without waiting for a frame, so the log is read directly
    // and not through Frame.
    a->SetEnabled(false);
    EXPECT_EQ(events, (Events{"zone exit a", "a exit zone"}));
    events.clear();
    Engine::Object::DestroyImmediate(b->GetGameObject());
    EXPECT_EQ(events, (Events{"zone exit b", "b exit zone"}));
    EXPECT_EQ(Frame(), (Events{"zone stay solid", "solid stay zone"}));

    a->SetEnabled(true);
    EXPECT_EQ(Frame(), (Events{"zone enter a", "a enter zone", "zone stay solid", "solid stay zone"}));
    // No longer a trigger: the pair of two solid boxes is not followed.
    zone->SetIsTrigger(false);
    // Two pairs end, each told on both sides, hence 4 events. They are counted, so the order of
    // the pairs does not matter.
    const Events after = Frame();
    EXPECT_EQ(std::count(after.begin(), after.end(), "zone exit a"), 1);
    EXPECT_EQ(std::count(after.begin(), after.end(), "zone exit solid"), 1);
    EXPECT_EQ(after.size(), 4u);
    EXPECT_EQ(Frame(), Events{});
}

TEST_F(TriggerTest, AHandlerSwitchingTheOtherOffEndsThePairAtOnce) {
    auto* zone = Box("zone", {0, 0, 0}, {4, 4, 4});
    zone->SetIsTrigger(true);
    auto* visitor = Box("visitor", {0, 0, 0});
    Listen(zone);
    Listen(visitor);
    // Subscribed after Listen, so the enter is logged before the visitor goes off. The pair then
    // ends inside the event: the visitor hears the exit, but not the enter it was still due.
    auto off = zone->OnTriggerEnter.Subscribe([](Engine::Collider* other) { other->SetEnabled(false); });
    EXPECT_EQ(Frame(), (Events{"zone enter visitor", "zone exit visitor", "visitor exit zone"}));
    EXPECT_EQ(Frame(), Events{});
}

class RigidbodyTest : public PhysicsTest {
protected:
    // A unit box with a body, over a floor whose top is at y 0.
    Engine::Rigidbody* Crate(Vector3 position) {
        auto* crate = Box("crate", position);
        return crate->GetGameObject()->AddComponent<Engine::Rigidbody>();
    }
    // Runs whole frames of 0.02 s. The time is a running float sum, so rounding may add a frame;
    // checks on moving bodies need a margin for that.
    void Seconds(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) runtime.Step(0.02f);
    }
    float Height(Engine::Rigidbody* body) { return body->GetTransform()->Position().y; }
    // A limb hanging on a joint from a kinematic pelvis at (0, 4, 0).
    Engine::CharacterJoint* HangLimb(Engine::Rigidbody*& pelvis, Engine::Rigidbody*& limb) {
        pelvis = Crate({0, 4, 0});
        pelvis->SetIsKinematic(true);
        limb = Crate({0, 2.8f, 0});
        auto* joint = limb->GetGameObject()->AddComponent<Engine::CharacterJoint>();
        joint->SetConnectedBody(pelvis);
        return joint;
    }

    // The initializer can call Box because the base part, with its runtime, is built first. A
    // crate at rest on this floor has its centre at y 0.5.
    Engine::BoxCollider* floor = Box("floor", {0, -0.5f, 0}, {20, 1, 20});
};

TEST_F(RigidbodyTest, FallsAndComesToRestOnTheFloor) {
    auto* crate = Crate({0, 3, 0});
    Seconds(0.3f);
    EXPECT_LT(Height(crate), 2.7f);  // about 0.44 fallen after 0.3 s
    EXPECT_GT(Height(crate), 2.3f);
    EXPECT_LT(crate->Velocity().y, -2.0f);
    Seconds(2.0f);
    EXPECT_NEAR(Height(crate), 0.5f, 0.05f);
    EXPECT_NEAR(crate->Velocity().Magnitude(), 0.0f, 0.05f);
    EXPECT_NEAR(crate->GetTransform()->Position().x, 0.0f, 0.01f);
    // Queries see it where it lies.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 100));
    EXPECT_EQ(hit.collider, crate->GetComponent<Engine::Collider>());
    EXPECT_NEAR(hit.point.y, 1.0f, 0.05f);
}

TEST_F(RigidbodyTest, KinematicOrWithoutGravityItStaysUnlessGivenAVelocity) {
    auto* held = Crate({-3, 3, 0});
    held->SetIsKinematic(true);
    auto* floating = Crate({3, 3, 0});
    floating->SetUseGravity(false);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(Height(held), 3.0f);
    EXPECT_NEAR(Height(floating), 3.0f, 1e-4f);

    floating->SetVelocity({1, 0, 0});
    Seconds(1.0f);
    EXPECT_NEAR(floating->GetTransform()->Position().x, 4.0f, 0.05f);
    EXPECT_NEAR(Height(floating), 3.0f, 1e-3f);

    // Let go, it falls; held again, it stays where it lies.
    held->SetIsKinematic(false);
    Seconds(0.4f);
    // Read in mid-fall, about 0.78 down after 0.4 s; the exact match below shows that a body held
    // again does not carry on with the speed it had.
    const float falling = Height(held);
    EXPECT_LT(falling, 2.5f);
    held->SetIsKinematic(true);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Height(held), falling);
}

TEST_F(RigidbodyTest, MovingTheTransformPutsTheBodyThere) {
    auto* crate = Crate({0, 0.5f, 0});
    Seconds(0.5f);
    crate->GetTransform()->SetPosition({5, 4, 5});
    // One frame from rest adds a fall of only about 0.004, so the height must still be close to 4.
    runtime.Step(0.02f);
    EXPECT_NEAR(crate->GetTransform()->Position().x, 5.0f, 1e-3f);
    EXPECT_GT(Height(crate), 3.9f);
    Seconds(2.0f);
    EXPECT_NEAR(Height(crate), 0.5f, 0.05f);
}

TEST_F(RigidbodyTest, AFallingBodyEntersATriggerOnTheWay) {
    // Spans y 2 to 3. The crate starts with its bottom at 3.5 and ends with its top at 1, so it
    // passes right through and enters once.
    auto* zone = Box("zone", {0, 2.5f, 0}, {4, 1, 4});
    zone->SetIsTrigger(true);
    int entered = 0;
    auto subscription = zone->OnTriggerEnter.Subscribe([&](Engine::Collider*) { ++entered; });
    auto* crate = Crate({0, 4, 0});
    Seconds(2.0f);
    EXPECT_EQ(entered, 1);
    EXPECT_NEAR(Height(crate), 0.5f, 0.05f);  // a trigger stops nothing
}

TEST_F(RigidbodyTest, AJointedLimbHangsFromItsConnectedBodyAndFollowsIt) {
    Engine::Rigidbody *pelvis = nullptr, *limb = nullptr;
    auto* joint = HangLimb(pelvis, limb);
    // Same height but no joint: its fall shows that the joint is what holds the limb up.
    auto* loose = Crate({5, 2.8f, 0});
    Seconds(1.0f);
    EXPECT_NEAR(Height(limb), 2.8f, 0.05f);
    EXPECT_NEAR(Height(loose), 0.5f, 0.05f);

    pelvis->GetTransform()->SetPosition({2, 4, 0});
    Seconds(1.0f);
    EXPECT_NEAR(limb->GetTransform()->Position().x, 2.0f, 0.05f);
    EXPECT_NEAR(Height(limb), 2.8f, 0.05f);

    Engine::Object::DestroyImmediate(joint);
    Seconds(2.0f);
    EXPECT_NEAR(Height(limb), 0.5f, 0.1f);
}

// A crate at rest sleeps, and stays where it lies until something changes for it. Each case puts it to
// sleep, does one thing, and follows it for 0.4 s: whether it woke, and the height it is at then.
TEST_F(RigidbodyTest, ACrateAtRestSleepsUntilSomethingChangesForIt) {
    // The bounds allow a margin around a free fall of about 0.78 in 0.4 s: a body let go at y 3 is
    // then near 2.22.
    const struct {
        const char* name;
        Vector3 start;
        bool gravity;
        std::function<void(Engine::Rigidbody*)> change;
        bool wakes;
        float lowest, highest;  // its height after 0.4 s
    } cases[] = {
        {"nothing", {0, 0.5f, 0}, true, [](Engine::Rigidbody*) {}, false, 0.49f, 0.51f},
        {"a velocity",
         {0, 0.5f, 0},
         true,
         [](Engine::Rigidbody* crate) {
             // 0.5 + 4 x 0.4 - 0.78 puts it near 1.32 when measured.
             crate->SetVelocity({0, 4, 0});
         },
         true,
         1.1f,
         1.5f},
        {"a move",
         {0, 0.5f, 0},
         true,
         [](Engine::Rigidbody* crate) {
             crate->GetTransform()->SetPosition({0, 3, 0});
         },
         true,
         2.0f,
         2.4f},
        {"gravity switched on",
         {0, 3, 0},
         false,
         [](Engine::Rigidbody* crate) { crate->SetUseGravity(true); },
         true,
         2.0f,
         2.4f},
        {"a crate falling on it",
         {0, 0.5f, 0},
         true,
         [this](Engine::Rigidbody*) {
             // Starts 0.1 above the sleeper, so it lands well within the 0.4 s; the touch has to
             // wake the sleeper but hardly move it.
             Crate({0, 1.6f, 0});
         },
         true,
         0.45f,
         0.55f},
        {"its floor gone",
         {0, 0.5f, 0},
         true,
         [this](Engine::Rigidbody*) { floor->SetEnabled(false); },
         true,
         -0.5f,
         0.0f},
        {"its floor lowered",
         {0, 0.5f, 0},
         true,
         [this](Engine::Rigidbody*) {
             // The floor's top goes to y -1. The crate itself is not touched and has to wake
             // because its support moved; it is near -0.28 when measured, still above its new
             // resting height of -0.5.
             floor->GetTransform()->SetPosition({0, -1.5f, 0});
         },
         true,
         -0.5f,
         0.0f},
    };
    for (const auto& c : cases) {
        auto* crate = Crate(c.start);
        // Off for the case that starts at y 3, so that the crate can rest in the air and fall
        // asleep there.
        crate->SetUseGravity(c.gravity);
        Seconds(3.0f);
        // The checks below mean nothing for a crate that is awake, so a failure here ends the
        // whole test, not just this case.
        ASSERT_TRUE(crate->IsSleeping()) << c.name;
        const float resting = Height(crate);
        Seconds(0.5f);
        EXPECT_EQ(Height(crate), resting) << c.name << ": asleep, it is not moved";

        c.change(crate);
        bool woke = false;
        // Looks after each frame, since a crate that woke could be asleep again by the end.
        for (float t = 0; t < 0.4f; t += 0.02f) {
            runtime.Step(0.02f);
            woke = woke || !crate->IsSleeping();
        }
        EXPECT_EQ(woke, c.wakes) << c.name;
        EXPECT_GE(Height(crate), c.lowest) << c.name;
        EXPECT_LE(Height(crate), c.highest) << c.name;

        // The cases share one runtime, so the crates go, including the one a case drops in itself.
        // The floor has no Rigidbody and stays; it is switched on and put back because the last
        // two cases change it.
        for (auto* body : Engine::Object::FindObjectsOfType<Engine::Rigidbody>())
            Engine::Object::DestroyImmediate(body->GetGameObject());
        floor->SetEnabled(true);
        floor->GetTransform()->SetPosition({0, -0.5f, 0});
    }
}

TEST_F(RigidbodyTest, AnAsleepLimbFollowsItsMovedAnchorAndFallsWhenLetGo) {
    Engine::Rigidbody *pelvis = nullptr, *limb = nullptr;
    auto* joint = HangLimb(pelvis, limb);
    Seconds(3.0f);
    ASSERT_TRUE(limb->IsSleeping());
    EXPECT_FALSE(pelvis->IsSleeping()) << "a kinematic body is not one physics moves";

    // The limb is not touched itself: the move has to wake it through the joint, or it would stay
    // behind at x 0.
    pelvis->GetTransform()->SetPosition({2, 4, 0});
    Seconds(1.0f);
    EXPECT_NEAR(limb->GetTransform()->Position().x, 2.0f, 0.05f);
    Seconds(3.0f);
    ASSERT_TRUE(limb->IsSleeping());
    // Losing the joint has to wake the limb as well; the fall of 2.3 takes about 0.7 s of the
    // second that follows.
    Engine::Object::DestroyImmediate(joint);
    Seconds(1.0f);
    EXPECT_NEAR(Height(limb), 0.5f, 0.1f);
}

// Pairs of resting colliders are not looked at again, and still overlap.
TEST_F(TriggerTest, RestingCollidersKeepTheirOverlapUntilOneMoves) {
    auto* zone = Box("zone", {0, 0, 0}, {4, 4, 4});
    zone->SetIsTrigger(true);
    auto* crate = Box("crate", {1, 0, 0})->GetGameObject()->AddComponent<Engine::Rigidbody>();
    // This fixture has no floor, so gravity would carry the crate out of the zone before it could
    // fall asleep.
    crate->SetUseGravity(false);
    auto* post = Box("post", {-1, 0, 0});
    Listen(zone);
    // The two pairs in either order.
    const auto sorted = [](Events events) {
        std::sort(events.begin(), events.end());
        return events;
    };
    EXPECT_EQ(sorted(Frame()), (Events{"zone enter crate", "zone enter post"}));
    for (int i = 0; i < 150; ++i) Frame();
    ASSERT_TRUE(crate->IsSleeping());
    // The stay is still told for a sleeping crate and for a post that has no body.
    EXPECT_EQ(sorted(Frame()), (Events{"zone stay crate", "zone stay post"}));
    post->GetTransform()->SetPosition({-5, 0, 0});
    // Both boxes end up 2.5 clear of the zone's sides at x 2 and -2; being asleep must not keep
    // the crate's pair alive.
    crate->GetTransform()->SetPosition({5, 0, 0});
    EXPECT_EQ(sorted(Frame()), (Events{"zone exit crate", "zone exit post"}));
    EXPECT_EQ(Frame(), Events{});
}

}  // namespace
