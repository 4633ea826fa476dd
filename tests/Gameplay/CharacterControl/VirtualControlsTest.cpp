// The on-screen controls: the joystick's and touch zone's maths, the visibility setting, the reset message,
// the look sensitivity, and the input blocked by a screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Core/Settings/SettingsManager.h"
#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/PlayerPrefs.h"
#include "Engine/UI/RectTransform.h"
#include "Gameplay/CharacterControl/CharacterControllerPanel.h"
#include "Gameplay/CharacterControl/CharacterInputs.h"
#include "Gameplay/CharacterControl/UIVirtualControls.h"
#include "Support/TempDir.h"
#include "UI/Doubles/UITestCanvas.h"
#include "UI/uGUIManager/UIManager.h"

namespace CoreTests {
namespace {

using Engine::Vector2;
using Gameplay::CharacterControl::CharacterControllerPanel;
using Gameplay::CharacterControl::CharacterInputs;
using Gameplay::CharacterControl::ControllerPanelState;
using Gameplay::CharacterControl::MouseLookControl;
using Gameplay::CharacterControl::ResetMovementInputMessage;
using Gameplay::CharacterControl::UICanvasControllerInput;
using Gameplay::CharacterControl::UIVirtualButton;
using Gameplay::CharacterControl::UIVirtualJoystick;
using Gameplay::CharacterControl::UIVirtualTouchZone;

// One row of the joystick table: the drag offset, the base's half size and the options go in, and
// `output` and `knob` are what must come out. The knob stays in the units of the offset, so
// neither the multiplier nor the inversion may show up in it.
struct OutputCase {
    std::string name;
    Vector2 offset;
    Vector2 halfSize;
    float multiplier;
    bool invertX;
    bool invertY;
    Vector2 output;
    Vector2 knob;
};

// The clamp radius is the half width alone, while each axis of the output is divided by its own
// half size. An offset of (300, 400) has length 500, so it shrinks to (60, 80) on a radius of 100
// and gives (0.6, 0.8). On the tall base, (0, 150) is clamped to 100 and then divided by 200,
// which gives only 0.5.
TEST(UIVirtualJoystickMathsTest, TheOutputIsTheClampedOffsetOverTheHalfSize) {
    const std::vector<OutputCase> cases = {
        {"inside the circle", {30, 20}, {100, 100}, 1, false, false, {0.3f, 0.2f}, {30, 20}},
        {"to the edge on the right", {100, 0}, {100, 100}, 1, false, false, {1, 0}, {100, 0}},
        {"far beyond is clamped to the circle",
         {300, 400},
         {100, 100},
         1,
         false,
         false,
         {0.6f, 0.8f},
         {60, 80}},
        {"the half width is the radius of a tall base",
         {0, 150},
         {100, 200},
         1,
         false,
         false,
         {0, 0.5f},
         {0, 100}},
        {"scaled", {50, 0}, {100, 100}, 2, false, false, {1, 0}, {50, 0}},
        {"inverted axes, the knob is not", {50, -20}, {100, 100}, 1, true, true, {-0.5f, 0.2f}, {50, -20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vector2 knob;
        const Vector2 output =
            UIVirtualJoystick::Output(c.offset, c.halfSize, c.multiplier, c.invertX, c.invertY, &knob);
        EXPECT_NEAR(output.x, c.output.x, 1e-5f);
        EXPECT_NEAR(output.y, c.output.y, 1e-5f);
        // The knob is tens of units long where the output stays around one, so its tolerance is
        // ten times wider.
        EXPECT_NEAR(knob.x, c.knob.x, 1e-4f);
        EXPECT_NEAR(knob.y, c.knob.y, 1e-4f);
    }
}

// The width grows linearly from 200 to 600 and the strength stops counting at 1: 0.5 gives 200 +
// 0.5 * 400 = 400, while 2 gives the same 600 as 1. The angle is measured from straight up and
// counter-clockwise is positive, so a drag to the right is -90.
TEST(UIVirtualJoystickMathsTest, TheGlowWidensWithTheStrengthAndTheArrowPointsAlongTheDrag) {
    EXPECT_FLOAT_EQ(UIVirtualJoystick::GlowWidth({0, 0}), 200.0f);
    EXPECT_FLOAT_EQ(UIVirtualJoystick::GlowWidth({0.5f, 0}), 400.0f);
    EXPECT_FLOAT_EQ(UIVirtualJoystick::GlowWidth({0, 1}), 600.0f);
    EXPECT_FLOAT_EQ(UIVirtualJoystick::GlowWidth({2, 0}), 600.0f);
    EXPECT_NEAR(UIVirtualJoystick::ArrowAngle({1, 0}), -90.0f, 1e-4f);
    EXPECT_NEAR(UIVirtualJoystick::ArrowAngle({0, 1}), 0.0f, 1e-4f);
    EXPECT_NEAR(UIVirtualJoystick::ArrowAngle({-1, 0}), 90.0f, 1e-4f);
}

// A joystick on a 800 x 800 area with a 200 x 200 base, writing into a character input through the canvas
// sink; the app's bus and settings are real.
class VirtualControlsTest : public EngineFixture {
protected:
    // The preferences path is set before the settings manager is created, so any preference it
    // touches lands in this test's temporary directory. The bus is also registered before a test
    // adds a joystick, which has to find it to hear the reset message.
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::PlayerPrefs::SetFilePath((dir.Path() / "prefs.sqlite").string());
        bus = std::make_shared<Core::MessageSystem::MessageBus>();
        Core::App::SetMessageBus(bus);
        settings = std::make_shared<Core::Settings::SettingsManager>();
        Core::App::SetSettingsManager(settings);
        inputs = Engine::GameObject::Create("Player")->AddComponent<CharacterInputs>();
    }
    // The base teardown goes first, because components may still send output while it disables
    // them, and the fixture's own pointers keep the settings alive until then. The preferences are
    // closed here, before the member `dir` is destroyed together with the file's directory.
    void TearDown() override {
        EngineFixture::TearDown();
        settings.reset();
        Engine::PlayerPrefs::Close();
        Engine::PlayerPrefs::SetFilePath("");
    }

    // Naming RectTransform as the template argument makes it the object's transform, and the
    // static_cast relies on that. A null parent puts the rect at the root.
    static Engine::RectTransform* Rect(const char* name, Engine::Transform* parent, Vector2 size) {
        auto* rect = static_cast<Engine::RectTransform*>(
            Engine::GameObject::Create<Engine::RectTransform>(name, parent)->GetTransform());
        rect->SetSizeDelta(size);
        return rect;
    }

    // The base is 200 wide, so its half size is 100 and a drag of 100 units means full strength in
    // the tests below. All links are filled before the single frame at the end, so the joystick's
    // first frame already sees them.
    void MakeJoystick() {
        auto* area = Rect("Area", nullptr, {800, 800});
        auto* base = Rect("Base", area, {200, 200});
        joystick = area->GetGameObject()->AddComponent<UIVirtualJoystick>();
        joystick->containerRect = area;
        joystick->joystickRect = base;
        joystick->handleRect = Rect("Handle", base, {50, 50});
        joystick->joystickTargetPoint = Rect("Arrow", base, {10, 10});
        joystick->joystickTargetGlow = Rect("Glow", base, {200, 30});
        sink = area->GetGameObject()->AddComponent<UICanvasControllerInput>();
        sink->characterInputs = inputs;
        // The list is shared with the handler, which holds its own copy of the pointer, so an
        // output sent late in the teardown still has a live vector to go to. `Release` lets the
        // subscription outlast the temporary handle that `Subscribe` returns.
        outputs = std::make_shared<std::vector<Vector2>>();
        joystick->joystickOutputEvent
            .Subscribe([sink = sink, outputs = outputs](Vector2 v) {
                outputs->push_back(v);
                sink->VirtualMoveInput(v);
            })
            .Release();
        Frames(1);
    }

    // Finger 0 is the default; a test that needs a second finger changes `pointerId` on the
    // result.
    static Engine::PointerEventData Touch(Vector2 at) {
        Engine::PointerEventData data;
        data.pointerId = 0;
        data.position = at;
        return data;
    }

    TestSupport::TempDir dir;
    std::shared_ptr<Core::MessageSystem::MessageBus> bus;
    std::shared_ptr<Core::Settings::SettingsManager> settings;
    CharacterInputs* inputs = nullptr;
    UIVirtualJoystick* joystick = nullptr;
    UICanvasControllerInput* sink = nullptr;
    std::shared_ptr<std::vector<Vector2>> outputs;
};

// Follows one touch from press to release. The expectations build on each other: every drag is
// measured from the point of the press, not from the previous drag.
TEST_F(VirtualControlsTest, ThePressPlacesTheBaseAndTheDragMovesTheCharacterInput) {
    MakeJoystick();
    joystick->OnDrag(Touch({10, 10}));
    EXPECT_TRUE(outputs->empty()) << "a drag without a press is ignored";

    // The press moves the base under the finger and sends a single zero, so the offset starts at
    // nothing wherever the finger lands.
    joystick->OnPointerDown(Touch({100, 50}));
    auto* base = joystick->joystickRect.Get();
    EXPECT_EQ(base->LocalPosition(), Engine::Vector3(100, 50, 0));
    ASSERT_EQ(outputs->size(), 1u);
    EXPECT_EQ(outputs->back(), Vector2(0, 0));
    EXPECT_FLOAT_EQ(joystick->joystickTargetGlow.Get()->SizeDelta().x, 200.0f) << "no strength yet";

    // The offset is 200 - 100 = 100, the whole half size, so the output is 1 and the glow is 200 +
    // 400 = 600. The arrow's -90 reads back as 270 because the Euler angle comes back as a
    // positive turn.
    joystick->OnDrag(Touch({200, 50}));
    EXPECT_NEAR(inputs->move.x, 1.0f, 1e-5f);
    EXPECT_NEAR(inputs->move.y, 0.0f, 1e-5f);
    EXPECT_NEAR(joystick->joystickTargetPoint.Get()->LocalEulerAngles().z, 270.0f, 1e-3f) << "-90 degrees";
    EXPECT_FLOAT_EQ(joystick->joystickTargetGlow.Get()->SizeDelta().x, 600.0f);
    EXPECT_EQ(joystick->handleRect.Get()->AnchoredPosition(), Vector2(100, 0));

    // An offset of (0, 500) is cut to the radius of 100, for the knob as well as for the output.
    joystick->OnDrag(Touch({100, 550}));
    EXPECT_NEAR(inputs->move.y, 1.0f, 1e-5f) << "clamped to the circle";
    EXPECT_NEAR(joystick->handleRect.Get()->AnchoredPosition().y, 100.0f, 1e-4f);

    // Letting go has to send a zero through the same event; otherwise the character input would
    // keep its last move and the character would walk on.
    joystick->OnPointerUp(Touch({100, 550}));
    EXPECT_FALSE(joystick->IsDragging());
    EXPECT_EQ(inputs->move, Vector2(0, 0));
    EXPECT_EQ(joystick->handleRect.Get()->AnchoredPosition(), Vector2(0, 0));
}

// The second `SetEnabled(true)` must not add another subscription to the bus. A duplicate would
// show as an extra zero in `outputs`.
TEST_F(VirtualControlsTest, TheResetMessageLetsTheJoystickGoAndAnEnableTwiceSubscribesOnce) {
    MakeJoystick();
    joystick->SetEnabled(false);
    joystick->SetEnabled(true);
    joystick->SetEnabled(true);
    joystick->OnPointerDown(Touch({100, 100}));
    joystick->OnDrag(Touch({150, 100}));
    ASSERT_NEAR(inputs->move.x, 0.5f, 1e-5f);
    // Drops the outputs of the press and the drag, so that the list holds only what the message
    // causes.
    outputs->clear();
    bus->SendMessage(ResetMovementInputMessage());
    EXPECT_EQ(*outputs, std::vector<Vector2>{Vector2(0, 0)}) << "one release, not two";
    EXPECT_EQ(inputs->move, Vector2(0, 0));
    EXPECT_FALSE(joystick->IsDragging());
}

// The same joystick goes through all rows, and the last one returns to zero to cover hiding a base
// that was shown. No frame runs between the change and the check, so the setting must take effect
// at once.
TEST_F(VirtualControlsTest, TheVisibilitySettingShowsTheBaseAboveZero) {
    MakeJoystick();
    auto* base = joystick->joystickRect.Get()->GetGameObject();
    const std::vector<std::pair<float, bool>> cases = {
        {0.0f, false}, {0.5f, true}, {1.0f, true}, {0.0f, false}};
    for (const auto& [value, active] : cases) {
        settings->joystickEnabled.value.SetValue(value);
        EXPECT_EQ(base->ActiveSelf(), active) << value;
    }
}

// Each axis has its own factor: (1, 1) becomes (8, 4) by default. With X set to 2, (1.5, -1)
// becomes (3, -4), the Y factor of 4 being untouched.
TEST_F(VirtualControlsTest, TheLookIsScaledByTheSensitivitySettings) {
    MakeJoystick();
    sink->VirtualLookInput({1, 1});
    EXPECT_EQ(inputs->look, Vector2(8, 4)) << "the defaults";
    settings->sensivityX.value.SetValue(2.0f);
    sink->VirtualLookInput({1.5f, -1});
    EXPECT_EQ(inputs->look, Vector2(3, -4));
    sink->VirtualJumpInput(true);
    EXPECT_TRUE(inputs->jump);

    // `move` has not been written in this test, so it would turn to (1, 1) if the call still
    // reached the old link.
    sink->characterInputs = nullptr;
    sink->VirtualMoveInput({1, 1});
    EXPECT_EQ(inputs->move, Vector2(0, 0)) << "nothing linked: ignored";
}

// Unlike the joystick, the zone sends from its frame update and not from the drag itself, so each
// expectation needs a `Frames(1)` first. What it sends is the distance since the previous frame,
// not since the press.
TEST_F(VirtualControlsTest, TheTouchZoneSendsTheFingersMovementOfEachFrame) {
    auto* area = Rect("Zone", nullptr, {800, 800});
    auto* zone = area->GetGameObject()->AddComponent<UIVirtualTouchZone>();
    zone->containerRect = area;
    zone->ignoreRect = Rect("Button", area, {100, 100});
    zone->magnitudeMultiplierX = 2.0f;
    zone->invertYOutputValue = true;
    // Declared before the subscription and so destroyed after it, which keeps the handler's
    // reference valid for as long as it can be called.
    std::vector<Vector2> sent;
    // Held until the end of the test: the zone sends a last zero when the teardown disables it.
    const auto subscription = zone->touchZoneOutputEvent.Subscribe([&](Vector2 v) { sent.push_back(v); });
    Frames(1);
    sent.clear();

    // The point (10, 10) lies inside the 100 x 100 ignored rect at the centre of the area, so the
    // press leaves no trace in the stored positions.
    zone->OnPointerDown(Touch({10, 10}));
    EXPECT_EQ(zone->lastPointerPosition, Vector2(0, 0)) << "over the ignored part";
    zone->OnPointerDown(Touch({200, 200}));
    // The finger moves by (10, -5): X is doubled to 20 and the inverted Y becomes 5.
    zone->OnDrag(Touch({210, 195}));
    Frames(1);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), Vector2(20, 5));
    Frames(1);
    EXPECT_EQ(sent.back(), Vector2(0, 0)) << "the finger rests";
    // If finger 4 were accepted, its distance from (210, 195) would go out as (180, -105).
    auto other = Touch({300, 300});
    other.pointerId = 4;
    zone->OnDrag(other);
    Frames(1);
    EXPECT_EQ(sent.back(), Vector2(0, 0)) << "another finger";
    zone->OnPointerUp(Touch({210, 195}));
    EXPECT_EQ(zone->currentPointerPosition, Vector2(0, 0));
}

// The children and the input are linked before the first frame, because the panel removes its
// mouse look object when it starts.
TEST_F(VirtualControlsTest, ThePanelStatesAndItsLink) {
    auto* object = Engine::GameObject::Create("Panel");
    auto* panel = object->AddComponent<CharacterControllerPanel>();
    panel->joystickMove = Engine::GameObject::Create("Move", object->GetTransform());
    panel->joystickLook = Engine::GameObject::Create("Look", object->GetTransform());
    panel->mouseLook = Engine::GameObject::Create("Mouse", object->GetTransform());
    panel->controllerInput = object->AddComponent<UICanvasControllerInput>();
    Frames(1);
    EXPECT_EQ(panel->mouseLook.Get(), nullptr) << "removed when the panel starts";
    EXPECT_FALSE(panel->IsBlock());
    struct Case {
        ControllerPanelState state;
        bool move;
        bool look;
    };
    // The panel is reused from state to state, so each call has to set both joysticks and may not
    // rely on what the previous state left.
    for (const Case c : {Case{ControllerPanelState::Disabled, false, false},
                         Case{ControllerPanelState::LookOnly, false, true},
                         Case{ControllerPanelState::LookAndMove, true, true}}) {
        panel->SetupController(c.state);
        EXPECT_EQ(panel->joystickMove.Get()->ActiveSelf(), c.move) << static_cast<int>(c.state);
        EXPECT_EQ(panel->joystickLook.Get()->ActiveSelf(), c.look) << static_cast<int>(c.state);
    }
    panel->LinkInputs(inputs);
    EXPECT_EQ(panel->controllerInput->characterInputs, inputs);
    panel->LinkInputs(nullptr);
    EXPECT_EQ(panel->LinkedInputs(), nullptr);
}

// The press and the release share one event with a flag, while the click has its own. The exact
// list shows that a release alone does not count as a click: "click" appears once, after
// `OnPointerClick`.
TEST_F(VirtualControlsTest, AButtonReportsItsPressReleaseAndClick) {
    auto* button = Engine::GameObject::Create("Jump")->AddComponent<UIVirtualButton>();
    std::vector<std::string> seen;
    (void)button->buttonStateOutputEvent.Subscribe([&](bool held) { seen.push_back(held ? "down" : "up"); })
        .Release();
    (void)button->buttonClickOutputEvent.Subscribe([&] { seen.push_back("click"); }).Release();
    auto* sink = button->GetGameObject()->AddComponent<UICanvasControllerInput>();
    sink->characterInputs = inputs;
    (void)button->buttonStateOutputEvent.Subscribe([sink](bool held) { sink->VirtualJumpInput(held); })
        .Release();
    Engine::PointerEventData touch;
    button->OnPointerDown(touch);
    EXPECT_TRUE(inputs->Jump());
    button->OnPointerUp(touch);
    button->OnPointerClick(touch);
    EXPECT_FALSE(inputs->Jump());
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(VirtualControlsTest, TheMouseLookLocksThePointerAndSendsTheAxesUntilTheExitKey) {
    auto* object = Engine::GameObject::Create("MouseLook");
    // The object is inactive while the component is added and set up, so the zero sent on enabling
    // reaches the subscriber below instead of going out before it exists.
    object->SetActive(false);
    auto* control = object->AddComponent<MouseLookControl>();
    control->magnitudeMultiplierX = 2.0f;
    control->invertYOutputValue = true;
    std::vector<Vector2> sent;
    (void)control->outputEvent.Subscribe([&](Vector2 v) { sent.push_back(v); }).Release();
    object->SetActive(true);
    EXPECT_TRUE(control->ActiveControls()) << "enabling activates it";
    EXPECT_EQ(Engine::Cursor::LockState(), Engine::CursorLockMode::Locked);
    ASSERT_EQ(sent, (std::vector<Vector2>{{0, 0}}));

    struct Step {
        const char* name;
        float x, y;
        Vector2 output;
    };
    // With X doubled and Y inverted, (1.5, 0.5) becomes (3, -0.5) and (-1, -2) becomes (-2, 2).
    for (const Step step : {Step{"the axes scaled and inverted", 1.5f, 0.5f, {3.0f, -0.5f}},
                            Step{"the other way", -1.0f, -2.0f, {-2.0f, 2.0f}}}) {
        Engine::Input::QueueAxis("Mouse X", step.x);
        Engine::Input::QueueAxis("Mouse Y", step.y);
        Frames(1);
        ASSERT_FALSE(sent.empty()) << step.name;
        EXPECT_EQ(sent.back(), step.output) << step.name;
    }

    sent.clear();
    // The key and an axis arrive in the same frame, and the exit wins: the movement is dropped and
    // only the zero that stops the look goes out.
    Engine::Input::QueueKeyDown(Engine::KeyCode::Q);
    Engine::Input::QueueAxis("Mouse X", 1.0f);
    Frames(1);
    EXPECT_FALSE(control->ActiveControls());
    EXPECT_EQ(Engine::Cursor::LockState(), Engine::CursorLockMode::None);
    EXPECT_EQ(sent, (std::vector<Vector2>{{0, 0}})) << "only the zero of the release";
    Engine::Input::QueueAxis("Mouse X", 1.0f);
    Frames(1);
    EXPECT_EQ(sent.size(), 1u) << "inactive: nothing goes out";

    control->SetActiveState(false);
    EXPECT_EQ(sent.size(), 1u) << "an unchanged state sends nothing";
    control->OnPointerDown(Engine::PointerEventData{});
    EXPECT_TRUE(control->ActiveControls()) << "a press activates it again";
    // Destroyed here rather than left to the teardown, since the handler refers to the local
    // `sent`. The control is active again at this point, so the check covers giving the pointer
    // back on destruction.
    Engine::Object::Destroy(object);
    Frames(1);
    EXPECT_EQ(Engine::Cursor::LockState(), Engine::CursorLockMode::None) << "destroyed: the pointer is free";
}

TEST_F(VirtualControlsTest, TheMouseLookSendsZeroWhileAScreenBlocksInput) {
    UITests::UITestCanvas canvas;
    auto ui = std::make_shared<UI::uGUIManager::UIManager>();
    Core::App::SetUIManager(ui);
    auto* object = Engine::GameObject::Create("MouseLook");
    auto* control = object->AddComponent<MouseLookControl>();
    // The object is active when the component is added, so the control is already on, and its
    // first zero went out before `sent` was subscribed.
    ASSERT_TRUE(control->ActiveControls());
    std::vector<Vector2> sent;
    (void)control->outputEvent.Subscribe([&](Vector2 v) { sent.push_back(v); }).Release();

    ui->SetIsInputBlockedByUI(true);
    Engine::Input::QueueAxis("Mouse X", 1.0f);
    Frames(1);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), Vector2{}) << "blocked: the zero vector, not the axes";
    EXPECT_TRUE(control->ActiveControls()) << "blocking does not release the pointer";

    // Once the block is lifted the axes flow again without a new press, with the default
    // multiplier of 1 and no inversion.
    ui->SetIsInputBlockedByUI(false);
    Engine::Input::QueueAxis("Mouse X", 1.0f);
    Frames(1);
    EXPECT_EQ(sent.back(), (Vector2{1.0f, 0.0f}));
    Engine::Object::Destroy(object);  // its release still reaches `sent`
    Frames(1);
}

}  // namespace
}  // namespace CoreTests
