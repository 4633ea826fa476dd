/*
 * Drives a CharacterController through single moves and whole frames against simple box geometry,
 * checking where its feet end, which contact flags come back and whether it counts as grounded.
 * The fixture lays a floor before each test; the Box and Character helpers add obstacles and the
 * character under test. Most tests call Move directly and read the result at once, while the
 * velocity test goes through the runtime, whose Step runs a component that calls Move. Expected
 * positions follow from the obstacle's face, the radius or height of the character, and the skin
 * gap it keeps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Engine/CharacterController.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Engine/Runtime.h"
#include "Engine/Transform.h"

namespace {

using Engine::CharacterController;
using Engine::CollisionFlags;
using Engine::GameObject;
using Engine::HasFlag;
using Engine::Vector3;

// A floor whose top is at y = 0 and a character of height 2 and radius 0.5 standing on its feet at start.
class CharacterControllerTest : public ::testing::Test {
protected:
    // The box is 1 thick and centred at y = -0.5, which puts its top at y = 0. It reaches 20 units
    // from the origin along x and z, further than the walks below go.
    void SetUp() override { Box("floor", {0, -0.5f, 0}, {40, 1, 40}); }

    // Makes a box whose extent comes from the collider's size, with position as its centre and any
    // rotation about that centre. It returns the collider, so a test can go on to make it a
    // trigger or reach its object to change the layer or destroy it.
    Engine::BoxCollider* Box(const char* name, Vector3 position, Vector3 size, Vector3 eulerAngles = {}) {
        auto* go = GameObject::Create(name);
        go->GetTransform()->SetPosition(position);
        go->GetTransform()->SetEulerAngles(eulerAngles);
        auto* box = go->AddComponent<Engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }
    // The object's position is the point between the feet, so a character placed at y = 0 has its
    // head at y = 2. Its dimensions are the component's defaults, as nothing is set here.
    CharacterController* Character(Vector3 feet) {
        auto* go = GameObject::Create("character");
        go->GetTransform()->SetPosition(feet);
        return go->AddComponent<CharacterController>();
    }
    static Vector3 Feet(const CharacterController* c) { return c->GetTransform()->Position(); }

    // The test framework builds a new fixture for each test, so each one has its own Runtime,
    // constructed before SetUp creates the floor.
    Engine::Runtime runtime;
};

TEST_F(CharacterControllerTest, FallsOntoTheFloorAndStandsThere) {
    auto* character = Character({0, 3, 0});
    EXPECT_FALSE(character->IsGrounded());
    // The move asks for 10 units down with only 3 available, so the floor has to cut it short.
    const CollisionFlags flags = character->Move({0, -10, 0});
    EXPECT_EQ(flags, CollisionFlags::Below);
    EXPECT_TRUE(character->IsGrounded());
    EXPECT_NEAR(Feet(character).y, character->SkinWidth(), 0.01f) << "resting on the skin";

    // Standing still or walking on keeps it on the floor, without sinking or sliding.
    EXPECT_EQ(character->Move({}), CollisionFlags::None);
    // The zero move above returned no contact flags, yet the character still counts as grounded:
    // the flags tell what a move ran into, grounding whether there is floor underfoot.
    EXPECT_TRUE(character->IsGrounded());
    character->Move({1, -0.1f, 0});
    // The floor blocks the downward 0.1, but must not take anything from the sideways part, so the
    // full unit along x is covered.
    EXPECT_NEAR(Feet(character).x, 1.0f, 1e-3f);
    EXPECT_NEAR(Feet(character).y, character->SkinWidth(), 0.01f);
    EXPECT_TRUE(character->IsGrounded());

    // Lifted off the floor, a level move does not count as standing.
    character->GetTransform()->SetPosition({1, 1, 0});
    // The feet are a whole unit above the floor here, so the grounded state left by the earlier
    // moves has to be given up.
    character->Move({0.5f, 0, 0});
    EXPECT_FALSE(character->IsGrounded());
}

TEST_F(CharacterControllerTest, StopsAtWallsAndCeilingsAndSlidesAlongThem) {
    Box("wall", {3, 2, 0}, {1, 4, 10});        // its face at x = 2.5
    Box("ceiling", {-5, 3.5f, 0}, {4, 1, 4});  // its underside at y = 3
    // One move from a fresh start, with the feet position and the exact set of flags it should
    // give.
    struct Case {
        const char* name;
        Vector3 start;
        Vector3 motion;
        Vector3 end;  // within a skin width or two
        CollisionFlags touched;
    };
    // The stops are worked out from the faces: 2.5 - 0.5 radius - about 0.02 skin = 1.98 at the
    // wall, and 3 - 2 height - 0.02 = 0.98 for the feet under the ceiling. Starting at y = 0.05
    // keeps the floor out of the level moves. In the diagonal cases the blocked axis stops while
    // the other runs its full length.
    const Case cases[] = {
        {"into the wall", {0, 0.05f, 0}, {5, 0, 0}, {1.98f, 0.05f, 0}, CollisionFlags::Sides},
        {"along the wall", {0, 0.05f, 0}, {5, 0, 2}, {1.98f, 0.05f, 2}, CollisionFlags::Sides},
        {"away from the wall", {0, 0.05f, 0}, {-1, 0, 0}, {-1, 0.05f, 0}, CollisionFlags::None},
        {"up into the ceiling", {-5, 0.05f, 0}, {0, 5, 0}, {-5, 0.98f, 0}, CollisionFlags::Above},
        {"up and across under the ceiling", {-5, 0.05f, 0}, {0, 5, 1}, {-5, 0.98f, 1}, CollisionFlags::Above},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* character = Character(c.start);
        EXPECT_EQ(character->Move(c.motion), c.touched);
        EXPECT_NEAR(Feet(character).x, c.end.x, 0.03f);
        EXPECT_NEAR(Feet(character).y, c.end.y, 0.03f);
        EXPECT_NEAR(Feet(character).z, c.end.z, 0.03f);
        // Each case makes its own character at much the same place, so the old one is removed
        // before the next is created.
        GameObject::DestroyImmediate(character->GetGameObject());
    }
}

TEST_F(CharacterControllerTest, PassesWhatDoesNotBlockIt) {
    auto* character = Character({0, 0.05f, 0});
    // Spans x = 1.5 to 2.5 at body height, right across the path, so only its trigger flag lets
    // the character through.
    auto* trigger = Box("trigger", {2, 1, 0}, {1, 2, 1});
    trigger->SetIsTrigger(true);
    // This box encloses the character's own body, so the move starts inside it and would go
    // nowhere if it counted.
    auto* own = character->GetGameObject()->AddComponent<Engine::BoxCollider>();
    own->SetCenter({0, 1, 0});
    own->SetSize({1, 2, 1});
    // A child object hanging in front of the character, from x = 0.65 to 0.95. It lies beyond the
    // 0.5 radius, so it would be hit at once if children were not left out.
    auto* held = GameObject::Create("held", character->GetTransform());
    held->GetTransform()->SetLocalPosition({0.8f, 1, 0});
    held->AddComponent<Engine::BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
    auto* otherLayer = Box("other layer", {4, 1, 0}, {1, 2, 1});
    otherLayer->GetGameObject()->SetLayer(3);
    // The mask has one bit for each layer. Clearing bit 3 makes the last box, whose near face is
    // at x = 3.5, passable.
    character->SetCollisionMask(Engine::Physics::AllLayers & ~(1u << 3));

    EXPECT_EQ(character->Move({6, 0, 0}), CollisionFlags::None);
    EXPECT_NEAR(Feet(character).x, 6.0f, 1e-3f);

    // The same layer in the mask blocks it.
    character->SetCollisionMask(Engine::Physics::AllLayers);
    character->GetTransform()->SetPosition({0, 0.05f, 0});
    EXPECT_TRUE(HasFlag(character->Move({6, 0, 0}), CollisionFlags::Sides));
    // The trigger, the character's own box and the held box are all still in place, so the stop at
    // about 2.98 is due to the layer box alone.
    EXPECT_NEAR(Feet(character).x, 3.5f - 0.5f - character->SkinWidth(), 0.03f);
}

TEST_F(CharacterControllerTest, WalksUpFloorSlopesButNotUpWalls) {
    // A slope angle and whether the character should walk up it or be held at its foot.
    struct Case {
        float degrees;
        bool climbs;
    };
    for (const Case c : {Case{20.0f, true}, Case{70.0f, false}}) {
        SCOPED_TRACE(c.degrees);
        // A ramp rising along +x whose top face leaves the floor at x = 5.
        const float radians = c.degrees * Engine::Mathf::Deg2Rad;
        // Unit vectors of the tilted box: one up the slope within its face, the other square to
        // that face.
        const Vector3 along{std::cos(radians), std::sin(radians), 0};
        const Vector3 up{-std::sin(radians), std::cos(radians), 0};
        // Half the length (4) up the slope and half the thickness (0.1) below the face gives the
        // centre that puts the low edge of the top face at (5, 0, 0). At 20 degrees that centre is
        // about (8.79, 1.27).
        auto* ramp =
            Box("ramp", Vector3{5, 0, 0} + along * 4.0f - up * 0.1f, {8, 0.2f, 6}, {0, 0, c.degrees});
        auto* character = Character({2, 0.05f, 0});
        // Sixty steps of 0.1 would reach x = 8 on the flat, well past the ramp's foot at 5. The
        // downward 0.3 keeps pressing the character on to the surface, so it is not left in the
        // air.
        for (int frame = 0; frame < 60; ++frame) character->Move({0.1f, -0.3f, 0});
        if (c.climbs) {
            EXPECT_GT(Feet(character).x, 7.5f);
            // At x = 7.5 the 20 degree face is about 0.91 high, so a character that has come this
            // far must have risen with it.
            EXPECT_GT(Feet(character).y, 0.8f) << "on the ramp";
            EXPECT_TRUE(character->IsGrounded());
        } else {
            EXPECT_LT(Feet(character).x, 5.0f);
            EXPECT_LT(Feet(character).y, 0.1f) << "held at the foot of the wall";
            EXPECT_TRUE(HasFlag(character->GetCollisionFlags(), CollisionFlags::Sides));
        }
        GameObject::DestroyImmediate(character->GetGameObject());
        // The ramp goes as well as the character, or the next angle would be tried with two ramps
        // at the same foot.
        GameObject::DestroyImmediate(ramp->GetGameObject());
    }
}

TEST_F(CharacterControllerTest, ACharacterSunkAlittleInTheFloorCanStillWalk) {
    // The feet start 0.005 below the floor's top, so the move begins in overlap. That must neither
    // block the level step nor cost the character its footing.
    auto* character = Character({0, -0.005f, 0});
    character->Move({1, 0, 0});
    EXPECT_NEAR(Feet(character).x, 1.0f, 1e-3f);
    EXPECT_TRUE(character->IsGrounded());
}

// Walks its character by a fixed step in each frame, as a movement script does.
class Walker final : public Engine::Component {
public:
    Vector3 step{};

protected:
    // Looks for the controller on its own object, so a Walker has to be added to the object that
    // carries the character.
    void Update() override { GetComponent<CharacterController>()->Move(step); }
};

TEST_F(CharacterControllerTest, VelocityIsTheDistanceCoveredOverTheFrameTime) {
    Box("wall", {3, 2, 0}, {1, 4, 10});
    auto* character = Character({0, 0.05f, 0});
    auto* walker = character->GetGameObject()->AddComponent<Walker>();
    walker->step = {1, 0, 0};
    runtime.Step(0.5f);
    // One unit in half a second gives 2 units a second.
    EXPECT_NEAR(character->Velocity().x, 2.0f, 1e-3f);
    runtime.Step(0.5f);  // stopped at the wall after 0.98 of this frame's metre
    EXPECT_NEAR(character->Velocity().x, 0.98f / 0.5f, 0.05f);
    runtime.Step(0.5f);
    // The walker still asks for a full step in this frame, but nothing is covered, so velocity has
    // to come from the actual movement and not from the request.
    EXPECT_NEAR(character->Velocity().x, 0.0f, 1e-3f) << "against the wall";
    EXPECT_EQ(character->Velocity().y, 0.0f);
}

}  // namespace
