/*
 * Steers a player character over a simulated floor by writing stick and look values into its
 * inputs, stepping frames, and comparing the distance covered, speed, yaw and ground contact with
 * expected numbers. The fixture prepares the floor and the speed properties; each test then builds
 * its character, which receives the properties object at that moment, so a replacement must be
 * assigned earlier. Table-driven walking and stopping tests build a new character for each case
 * and destroy it afterwards, because all of them start on the same spot. The last test does
 * without the fixture and checks how a character controller places, reports and hides its location
 * character.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/ActorDoubles.h"
#include "Core/Gameplay/Properties/PlayerPropertiesController.h"
#include "Core/Gameplay/Properties/PropertiesDoubles.h"
#include "Engine/CharacterController.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Engine/Gizmos.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Engine/VirtualCamera.h"
#include "Gameplay/CharacterControl/CharacterInputs.h"
#include "Gameplay/CharacterControl/CharacterSpeedEffect.h"
#include "Gameplay/CharacterControl/PlayerCharacterController.h"
#include "Gameplay/CharacterControl/ThirdPersonController.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "UI/Doubles/UITestCanvas.h"
#include "UI/uGUIManager/LoadingPopupView.h"
#include "UI/uGUIManager/UIManager.h"

namespace CoreTests {
namespace {

using Core::Gameplay::States::StateNames;
using Engine::Vector2;
using Engine::Vector3;
using Gameplay::CharacterControl::CharacterInputs;
using Gameplay::CharacterControl::PlayerCharacterController;
using Gameplay::CharacterControl::ThirdPersonController;

// Length of a default frame in seconds: 50 frames make one second, which is why a distance walked
// over 50 frames can be compared directly with a speed.
constexpr float Dt = 0.02f;
constexpr float WalkSpeed = 4.0f;
// Differs from the walking speed so that the sprint case can tell them apart: reaching 6 instead
// of 4 would fail it.
constexpr float SprintSpeed = 6.0f;

// A floor whose top is at y = 0 and the player's character (actor in Main, capsule, inputs, movement) on it.
class ThirdPersonControllerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
        properties->Speed().SetValue(WalkSpeed);
        properties->SprintSpeed().SetValue(SprintSpeed);
    }

    // The position is the centre and the size the full extent: the floor, centred at y = -0.5 and
    // 1 high, has its top at 0.
    Engine::BoxCollider* Box(const char* name, Vector3 position, Vector3 size) {
        auto* object = Engine::GameObject::Create(name);
        object->GetTransform()->SetPosition(position);
        auto* box = object->AddComponent<Engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }

    // Places a character with its feet at the given point, in the Main state so that it accepts
    // input. The properties are handed over before the frame in which the controller starts. The
    // fixture's pointers are overwritten, so a caller that loops has to destroy the previous
    // character first.
    void MakeCharacter(Vector3 feet = {}) {
        auto* object = Engine::GameObject::Create("Player");
        object->GetTransform()->SetPosition(feet);
        actor = object->AddComponent<ActorDoubles::FakeActor>("player");
        actor->states.SetState(StateNames::Main);
        body = object->AddComponent<Engine::CharacterController>();
        inputs = object->AddComponent<CharacterInputs>();
        movement = object->AddComponent<ThirdPersonController>();
        movement->_playerPropertiesController = properties;
        Frames(1);  // started
    }

    Vector3 Feet() const { return movement->GetTransform()->Position(); }
    // Horizontal length only, so settling on the floor or falling does not count as walking: (3,
    // 9, 4) gives 5.
    static float Flat(Vector3 v) { return std::sqrt(v.x * v.x + v.z * v.z); }

public:  // the stop cases of a table reach the character
    std::shared_ptr<Core::Gameplay::Properties::PlayerPropertiesController> properties =
        std::make_shared<Core::Gameplay::Properties::PlayerPropertiesController>();
    ActorDoubles::FakeActor* actor = nullptr;
    Engine::CharacterController* body = nullptr;
    CharacterInputs* inputs = nullptr;
    ThirdPersonController* movement = nullptr;
    std::unique_ptr<UITests::UITestCanvas> canvas;
};

// One stick position with the speed in units per second and the unit direction it should produce.
struct WalkCase {
    std::string name;
    Vector2 move;
    bool sprint;
    float speed;
    Vector3 direction;
};

TEST_F(ThirdPersonControllerTest, WalksAlongTheStickAtTheConfiguredSpeedsOnTheFloor) {
    // The diagonal stick has length 1 (0.5 + 0.5 under the root), so it gives the plain walking
    // speed. A deflection of 0.4 expects 2.6 and not 0.4 x 4 = 1.6: the share grows with the stick
    // but is not proportional to it.
    const std::vector<WalkCase> cases = {
        {"forward", {0, 1}, false, WalkSpeed, {0, 0, 1}},
        {"right", {1, 0}, false, WalkSpeed, {1, 0, 0}},
        {"diagonal", {0.7071f, 0.7071f}, false, WalkSpeed, {0.7071f, 0, 0.7071f}},
        {"a small deflection gives a share of the speed", {0, 0.4f}, false, 2.6f, {0, 0, 1}},
        {"sprint does not change the walk", {0, 1}, true, WalkSpeed, {0, 0, 1}},
        {"straight back walks towards the camera", {0, -1}, false, WalkSpeed, {0, 0, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeCharacter();
        inputs->move = c.move;
        inputs->sprint = c.sprint;
        Frames(60);  // the speed has eased in
        const Vector3 from = Feet();
        Frames(50);  // one second
        const Vector3 walked = Feet() - from;
        EXPECT_NEAR(Flat(walked), c.speed, 0.1f);
        EXPECT_NEAR(walked.Normalized().x, c.direction.x, 0.02f);
        EXPECT_NEAR(walked.Normalized().z, c.direction.z, 0.02f);
        EXPECT_NEAR(movement->CurrentSpeed().Value(), c.speed, 1e-3f);
        // The capsule rests its skin width above the floor's top, not at exactly 0.
        EXPECT_NEAR(Feet().y, body->SkinWidth(), 0.02f) << "stays on the floor";
        EXPECT_TRUE(movement->_grounded);
        // The next character is created at the same point; a body left there would get in its way.
        Engine::Object::Destroy(movement->GetGameObject());
        Frames(1);
    }
}

// Forward is +z, so walking along +x means a yaw of 90 degrees. With the stick released there is
// no direction to turn to, and the yaw must stay instead of returning to 0.
TEST_F(ThirdPersonControllerTest, TheBodyTurnsTowardsTheWalkingDirection) {
    MakeCharacter();
    inputs->move = {1, 0};
    Frames(60);
    EXPECT_NEAR(movement->GetTransform()->EulerAngles().y, 90.0f, 0.5f);
    inputs->move = {};
    Frames(20);
    EXPECT_NEAR(movement->GetTransform()->EulerAngles().y, 90.0f, 0.5f) << "keeps its yaw at rest";
    EXPECT_EQ(movement->CurrentSpeed().Value(), 0.0f);
}

TEST_F(ThirdPersonControllerTest, FollowsChangesOfTheSpeedProperty) {
    MakeCharacter();
    inputs->move = {0, 1};
    Frames(60);
    // Changed in mid-walk: the controller has to notice the new value without being restarted. The
    // 60 frames after it leave time to ease from 4 down to 2 before measuring.
    properties->Speed().SetValue(2.0f);
    Frames(60);
    const Vector3 from = Feet();
    Frames(50);
    EXPECT_NEAR(Flat(Feet() - from), 2.0f, 0.1f);
}

// One way of halting a walking character.
struct StopCase {
    std::string name;
    // Takes the fixture as an argument because the table is filled before a character exists; each
    // action looks up the current one when it is called.
    std::function<void(ThirdPersonControllerTest&)> stop;
    // True where the current speed must also read 0. For forbidden movement the test checks only
    // that the position stays put.
    bool speedReset;
};

TEST_F(ThirdPersonControllerTest, StandsStillWhileMovementOrInputIsNotAvailable) {
    const std::vector<StopCase> cases = {
        {"movement forbidden", [](ThirdPersonControllerTest& t) { t.movement->SetMoveAvailabe(false); },
         false},
        {"actor in an interaction",
         [](ThirdPersonControllerTest& t) { t.actor->states.SetState(StateNames::Interaction); }, true},
        {"a screen blocks the input",
         [](ThirdPersonControllerTest& t) {
             // Owned by the fixture, since a local canvas would be destroyed when this action
             // returns, before the frames that need it.
             t.canvas = std::make_unique<UITests::UITestCanvas>();
             auto assets = std::make_shared<UITests::PrefabAssets>();
             assets->RegisterElement<UI::uGUIManager::LoadingPopupView>("LoadingPopupView");
             Core::App::SetAssetsManager(assets);
             auto ui = std::make_shared<UI::uGUIManager::UIManager>();
             ui->SetIsInputBlockedByUI(true);
             Core::App::SetUIManager(ui);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeCharacter();
        inputs->move = {0, 1};
        Frames(30);
        // Without this a character that never moved would pass the standing-still checks.
        ASSERT_GT(Feet().z, 0.5f) << "walking first";
        c.stop(*this);
        // Gives the controller one frame to notice the stop before the resting position is
        // recorded.
        Frames(1);
        const Vector3 stopped = Feet();
        Frames(30);
        EXPECT_NEAR(Flat(Feet() - stopped), 0.0f, 1e-4f);
        EXPECT_NEAR(Feet().y, stopped.y, 1e-3f);
        if (c.speedReset) EXPECT_EQ(movement->CurrentSpeed().Value(), 0.0f);
        Engine::Object::Destroy(movement->GetGameObject());
        // Removes the blocking screen along with its manager, so the block does not reach a later
        // character. It changes nothing for the cases that set none.
        Core::App::SetUIManager(nullptr);
        Frames(1);
    }
}

TEST_F(ThirdPersonControllerTest, MovesAgainOnceMovementIsAllowedAgain) {
    MakeCharacter();
    // Forbidden before there is any input, so the character must not leave its start at all; the
    // same held stick then moves it once movement is allowed.
    movement->SetMoveAvailabe(false);
    inputs->move = {0, 1};
    Frames(30);
    EXPECT_NEAR(Feet().z, 0.0f, 1e-4f);
    movement->SetMoveAvailabe(true);
    Frames(30);
    EXPECT_GT(Feet().z, 1.0f);
}

TEST_F(ThirdPersonControllerTest, FallsOntoTheFloorAndStaysOnIt) {
    MakeCharacter({0, 3, 0});
    // 0.1 s after starting 3 units up it must be falling but not yet down.
    Frames(5);
    EXPECT_FALSE(movement->_grounded);
    EXPECT_LT(Feet().y, 3.0f);
    Frames(100);
    EXPECT_TRUE(movement->_grounded);
    EXPECT_NEAR(Feet().y, body->SkinWidth(), 0.02f);
    // Another two seconds at rest would reveal a slow sinking that a check right after landing
    // could miss.
    Frames(100);
    EXPECT_NEAR(Feet().y, body->SkinWidth(), 0.02f) << "gravity does not push it through";
}

// The editor aid draws the ground test where the test runs: 0.14 above the feet by default, red in the air.
TEST_F(ThirdPersonControllerTest, TheGroundSphereAidShowsTheGroundTestAndItsOutcome) {
    // The three coordinates differ, so a sphere drawn with swapped axes or at the origin would be
    // noticed.
    MakeCharacter({1, 3, 2});
    // Values other than the defaults show that the aid reads the controller's fields. The offset
    // is subtracted from the height of the feet: -0.2 puts the centre 0.2 above them.
    movement->_groundedOffset = -0.2f;
    movement->_groundedRadius = 0.5f;
    Frames(1);
    ASSERT_FALSE(movement->_grounded);
    // The drawn spheres accumulate in a shared list; emptying it leaves just the two drawn below.
    Engine::Gizmos::Clear();
    const Vector3 falling = Feet();
    movement->DrawGizmosSelected();
    Frames(150);
    ASSERT_TRUE(movement->_grounded);
    const Vector3 standing = Feet();
    movement->DrawGizmosSelected();

    const auto& spheres = Engine::Gizmos::DrawnSpheres();
    // One sphere for each explicit call and none from the frames in between. It also has to stop
    // the test on a mismatch, because the loop indexes two entries.
    ASSERT_EQ(spheres.size(), 2u);
    // In drawing order: red at the falling position, green at the standing one.
    const std::pair<Vector3, Engine::Color> expected[] = {{falling, {1, 0, 0, 0.35f}},
                                                          {standing, {0, 1, 0, 0.35f}}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto& [feet, color] = expected[i];
        EXPECT_FLOAT_EQ(spheres[i].centre.x, feet.x);
        EXPECT_FLOAT_EQ(spheres[i].centre.y, feet.y + 0.2f);
        EXPECT_FLOAT_EQ(spheres[i].centre.z, feet.z);
        EXPECT_FLOAT_EQ(spheres[i].radius, 0.5f);
        EXPECT_FLOAT_EQ(spheres[i].color.r, color.r);
        EXPECT_FLOAT_EQ(spheres[i].color.g, color.g);
        EXPECT_FLOAT_EQ(spheres[i].color.b, color.b);
        EXPECT_FLOAT_EQ(spheres[i].color.a, color.a);
    }
    // The list is shared beyond this test, so it is left empty for the next one.
    Engine::Gizmos::Clear();
    EXPECT_TRUE(Engine::Gizmos::DrawnSpheres().empty());
}

TEST_F(ThirdPersonControllerTest, AWallStopsTheWalk) {
    Box("Wall", {0, 1, 5}, {10, 2, 1});  // its near face at z = 4.5
    MakeCharacter();
    inputs->move = {0, 1};
    // Four seconds at up to 4 units per second would carry it well past the wall, so ending in
    // front of it is the wall's doing.
    Frames(200);
    // The capsule's centre stays a radius away from the near face at 4.5; 0.05 is tolerance.
    EXPECT_LT(Feet().z, 4.5f - body->Radius() + 0.05f);
    EXPECT_GT(Feet().z, 3.5f) << "it walked up to the wall";
    EXPECT_NEAR(Feet().x, 0.0f, 0.01f);
}

TEST_F(ThirdPersonControllerTest, FallingOutOfTheWorldPutsItBackAtItsStart) {
    // The floor reaches 20 units from its centre along x and z, so at 30 there is nothing
    // underneath.
    MakeCharacter({30, 0, 30});                            // beside the floor
    // Done after the character has started, so the start rotation is still 0 and the 45 degrees
    // have to be undone by the return.
    movement->GetTransform()->SetEulerAngles({0, 45, 0});  // turned since it started
    bool fell = false;
    // Ends on the first frame below the limit. The cap of 400 frames turns a character that never
    // falls into a failure, not an endless loop.
    for (int i = 0; i < 400 && !fell; ++i) {
        Frames(1);
        fell = Feet().y < ThirdPersonController::OutOfWorldHeight;
    }
    ASSERT_TRUE(fell);
    // Put back one frame later, facing as it started; it keeps falling from there with nothing below.
    bool back = false;
    for (int i = 0; i < 3 && !back; ++i) {
        Frames(1);
        // A threshold and not the exact start height, because the character may already be falling
        // again when it is observed.
        back = Feet().y > -5.0f;
    }
    ASSERT_TRUE(back);
    EXPECT_FLOAT_EQ(Feet().x, 30.0f);
    EXPECT_FLOAT_EQ(Feet().z, 30.0f);
    EXPECT_NEAR(movement->GetTransform()->EulerAngles().y, 0.0f, 1e-3f);
    EXPECT_TRUE(movement->Enabled());
    const float returned = Feet().y;
    // Still lower after one more frame: the return leaves the controller running and gravity
    // acting.
    Frames(1);
    EXPECT_LT(Feet().y, returned);
}

TEST_F(ThirdPersonControllerTest, TheSpeedEffectIsOnWhileTheSpeedReachesItsThreshold) {
    // Walk 4, the effect from 6 on; a buff raises the speed to 8.
    auto environment = std::make_shared<PropertiesTests::PropertiesEnvironmentDouble>();
    // Replaces the properties prepared in SetUp, including the speeds set there, and has to come
    // before MakeCharacter, which passes the object to the movement.
    properties = std::make_shared<Core::Gameplay::Properties::PlayerPropertiesController>(
        Core::Gameplay::Properties::PlayerPropertiesController::Dependencies{
            std::make_shared<Gameplay::Player::PlayerInfo>(), nullptr, environment, environment->screens});
    MakeCharacter();
    auto* effect =
        movement->GetGameObject()->AddComponent<Gameplay::CharacterControl::CharacterSpeedEffect>();
    std::vector<std::string> switched;
    // Both callbacks write to one list, so the order of switching is recorded as well as the
    // number of switches.
    effect->_onActivate = {[&] { switched.push_back("on"); }};
    effect->_onDeactivate = {[&] { switched.push_back("off"); }};
    movement->_characterSpeedEffect = effect;
    inputs->move = {0, 1};
    Frames(60);
    EXPECT_FALSE(movement->IsSpeedEffectActive()) << "walking";
    properties->Speed().SetValue(8.0f);
    Frames(60);
    EXPECT_NEAR(movement->CurrentSpeed().Value(), 8.0f, 1e-3f);
    EXPECT_TRUE(movement->IsSpeedEffectActive()) << "running fast";
    inputs->move = {};
    Frames(60);
    EXPECT_FALSE(movement->IsSpeedEffectActive()) << "standing";
    // The speed passes 6 once on its way from 4 to 8 and once on its way down to 0. The many
    // frames spent on either side must not repeat a callback.
    EXPECT_EQ(switched, (std::vector<std::string>{"on", "off"})) << "once per change";
}

TEST_F(ThirdPersonControllerTest, TheCameraRecentersWhileWalkingAndNeverSwingsRoundWalkingBack) {
    MakeCharacter();
    auto* camera = Engine::GameObject::Create("Follow")->AddComponent<Engine::VirtualCamera>();
    auto& aim = camera->AddPovAim();
    movement->_virtualCamera = camera;
    movement->_cameraRecentering._horizontalRecenteringTime = 4.0f;
    Engine::Object::Destroy(movement);
    Frames(1);
    // The new controller has its camera assigned before the frame in which it starts, which is
    // when it makes itself the aim's source of look axes.
    movement = inputs->GetGameObject()->AddComponent<ThirdPersonController>();
    movement->_playerPropertiesController = properties;
    movement->_virtualCamera = camera;
    Frames(1);
    EXPECT_EQ(aim.InputAxisProvider, movement) << "the aim reads the controller's look axes";
    EXPECT_FALSE(aim.HorizontalRecentering.enabled) << "standing";

    inputs->move = {0, 1};
    Frames(100);
    EXPECT_NEAR(movement->CamSpeed(), WalkSpeed, 0.01f);
    EXPECT_TRUE(aim.HorizontalRecentering.enabled);
    EXPECT_TRUE(aim.VerticalRecentering.enabled);
    // The time grows as the walk gets slower: 4 x 4 / 4 = 4 s at full speed, and a camera speed of
    // 2 would give 8 s.
    EXPECT_NEAR(aim.HorizontalRecentering.recenteringTime, 4.0f * WalkSpeed / movement->CamSpeed(), 1e-4f)
        << "at full speed the configured time";
    EXPECT_FLOAT_EQ(aim.HorizontalRecentering.waitTime, 0.0f);

    inputs->move = {0, 0.2f};
    Frames(100);
    EXPECT_GT(aim.VerticalRecentering.recenteringTime, 4.0f) << "slower walk, longer recentering";

    // Only the horizontal axis stops. Recentering it behind a character that walks towards the
    // camera would swing the view round; the vertical axis carries no such risk and stays on.
    inputs->move = {0, -1};
    Frames(5);
    EXPECT_FALSE(aim.HorizontalRecentering.enabled) << "walking towards the camera";
    EXPECT_TRUE(aim.VerticalRecentering.enabled);
    // The boundary case: with equal parts sideways and back, the walk does not count as backwards.
    inputs->move = {-0.7071f, -0.7071f};
    Frames(5);
    EXPECT_TRUE(aim.HorizontalRecentering.enabled) << "as much sideways as back is not backwards";

    inputs->move = {};
    Frames(2);
    EXPECT_FALSE(aim.HorizontalRecentering.enabled);
    EXPECT_FALSE(aim.VerticalRecentering.enabled);
}

// The provider sits on an object of its own and passes the controller's values through; with no
// controller assigned it answers 0.
TEST_F(ThirdPersonControllerTest, AProviderOnTheCameraForwardsTheLookAxes) {
    MakeCharacter();
    auto* other = Engine::GameObject::Create("Other")
                      ->AddComponent<Gameplay::CharacterControl::ThirdPersonControllerInputProvider>();
    EXPECT_FLOAT_EQ(other->GetAxisValue(0), 0.0f) << "no controller";
    other->ThirdPersonController = movement;
    inputs->look = {3, -2};
    Frames(1);
    // 3 x 0.02 = 0.06 for the horizontal axis and -2 x 0.02 = -0.04 for the vertical one.
    EXPECT_FLOAT_EQ(other->GetAxisValue(0), 3 * Dt);
    EXPECT_FLOAT_EQ(other->GetAxisValue(1), -2 * Dt);
}

// A look input, the axis asked for, and the value expected after one frame.
struct AxisCase {
    std::string name;
    Vector2 look;
    int axis;
    float value;
};

TEST_F(ThirdPersonControllerTest, LooksWithTheLookInputScaledByTheFrameTime) {
    MakeCharacter();
    // Axis 0 is horizontal and other numbers give the vertical value, so axis 5 with a look of -3
    // yields -0.06. The input (0.05, 0.05) is only about 0.07 long and is dropped to exactly 0.
    const std::vector<AxisCase> cases = {
        {"horizontal", {2, 1}, 0, 2 * Dt},
        {"vertical", {2, 1}, 1, 1 * Dt},
        {"any other axis is vertical", {2, -3}, 5, -3 * Dt},
        {"below the threshold", {0.05f, 0.05f}, 0, 0.0f},
        {"none", {}, 1, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        inputs->look = c.look;
        // The value is read after a frame has run with the new look. Each case overwrites the
        // previous input, so one character serves them all.
        Frames(1);
        EXPECT_FLOAT_EQ(movement->GetAxisValue(c.axis), c.value);
    }
}

// Without the engine fixture the test needs a runtime of its own, created before the first game
// object and alive until the end. With no location character assigned, the controller reports its
// own position and ignores placement.
TEST(PlayerCharacterControllerTest, PlacesAndReportsItsLocationCharacter) {
    Engine::Runtime runtime;
    auto* root = Engine::GameObject::Create("Player");
    root->GetTransform()->SetPosition({1, 0, 1});
    auto* character = root->AddComponent<PlayerCharacterController>();
    EXPECT_EQ(character->LocationCharacterPosition(), Vector3(1, 0, 1)) << "its own without one";
    character->SetCharacterTransform({5, 5, 5}, {0, 90, 0});
    EXPECT_EQ(root->GetTransform()->Position(), Vector3(1, 0, 1)) << "nothing to place";

    // A child of a root standing at (1, 0, 1), which makes world and local coordinates differ.
    auto* shown = Engine::GameObject::Create("LocationCharacter", root->GetTransform());
    character->locationCharacter = shown;
    character->SetCharacterTransform({-2, 1, 7}, {0, 270, 0});
    // The placement is in world space: had (-2, 1, 7) been taken as local, the child would stand
    // at (-1, 1, 8).
    EXPECT_EQ(shown->GetTransform()->Position(), Vector3(-2, 1, 7));
    EXPECT_NEAR(shown->GetTransform()->EulerAngles().y, 270.0f, 1e-3f);
    EXPECT_EQ(character->LocationCharacterPosition(), Vector3(-2, 1, 7));
    character->SetlocationCharacterActive(false);
    EXPECT_FALSE(shown->ActiveSelf());
    character->SetlocationCharacterActive(true);
    EXPECT_TRUE(shown->ActiveSelf());
}

}  // namespace
}  // namespace CoreTests
