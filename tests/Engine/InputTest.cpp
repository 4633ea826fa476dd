/*
 * Checks that queued mouse, axis and key input becomes readable through the static getters once
 * the runtime steps a frame, and that touch simulation turns the left mouse button into a touch. A
 * test queues events, calls Frame() and then reads, and that order is part of what is tested. The
 * tables carry state from row to row, so a row's expected values depend on the rows before it.
 * Simulation and touch device sit behind static calls, which is why the fixture resets them after
 * each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Input.h"
#include "Engine/Runtime.h"
#include "Engine/Touchscreen.h"

namespace {

using Engine::Input;
using Engine::Vector2;
using Engine::InputSystem::TouchPhase;
using Engine::InputSystem::Touchscreen;
using Engine::InputSystem::TouchSimulation;

class InputTest : public ::testing::Test {
protected:
    // Runs while runtime is still alive, since the fixture's members are destroyed afterwards.
    // Remove() is needed besides Disable(), which leaves a device made by Touchscreen::Add() in
    // place.
    void TearDown() override {
        TouchSimulation::Disable();
        Touchscreen::Remove();
    }
    void Frame() { runtime.Step(0.02f); }
    Engine::Runtime runtime;
};

TEST_F(InputTest, AButtonIsHeldFromItsPressToItsRelease) {
    enum Action { Down, Up, Move, DownAndUp, Nothing };
    // The down and up flags last one frame, held spans the frames between them. In row 5 press and
    // release fall into the same frame: both edges are reported, while held already shows the
    // released state.
    const struct {
        Action action;
        Vector2 at;
        bool down, held, up;
    } frames[] = {
        {Down, {10, 20}, true, true, false},  {Nothing, {}, false, true, false},
        {Move, {30, 40}, false, true, false}, {Up, {50, 60}, false, false, true},
        {Nothing, {}, false, false, false},   {DownAndUp, {70, 80}, true, false, true},
        {Nothing, {}, false, false, false},
    };
    // Last queued position. A Nothing row keeps it, so row 1 still expects (10, 20) from row 0.
    Vector2 mouse{};
    for (const auto& f : frames) {
        if (f.action == Down || f.action == DownAndUp) Input::QueueMouseButtonDown(1, f.at);
        if (f.action == Up || f.action == DownAndUp) Input::QueueMouseButtonUp(1, f.at);
        if (f.action == Move) Input::QueueMouseMove(f.at);
        if (f.action != Nothing) mouse = f.at;
        Frame();
        // Row index by pointer difference, which needs f to be a reference into the array and not
        // a copy.
        const auto step = std::to_string(&f - frames);
        EXPECT_EQ(Input::GetMouseButtonDown(1), f.down) << step;
        EXPECT_EQ(Input::GetMouseButton(1), f.held) << step;
        EXPECT_EQ(Input::GetMouseButtonUp(1), f.up) << step;
        EXPECT_FALSE(Input::GetMouseButton(0)) << step;
        EXPECT_FLOAT_EQ(Input::MousePosition().x, mouse.x) << step;
        EXPECT_FLOAT_EQ(Input::MousePosition().y, mouse.y) << step;
    }
    // The queue call itself rejects the button number, so no frame has to pass before the error
    // shows.
    EXPECT_THROW(Input::QueueMouseButtonDown(3, {}), std::invalid_argument);
    EXPECT_THROW(Input::QueueMouseButtonUp(-1, {}), std::invalid_argument);
}

TEST_F(InputTest, AxesAndKeysHoldForTheFrameTheyWereQueuedFor) {
    Input::QueueAxis("Mouse X", 0.5f);
    // Replaces the 0.5 queued above instead of adding to it: the frame reads -2, not -1.5.
    Input::QueueAxis("Mouse X", -2.0f);
    Input::QueueAxis("Mouse Y", 3.0f);
    Input::QueueKeyDown(Engine::KeyCode::Q);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f) << "not before the next frame";
    EXPECT_FALSE(Input::GetKeyDown(Engine::KeyCode::Q));
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), -2.0f) << "the last value queued";
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 3.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_TRUE(Input::GetKeyDown(Engine::KeyCode::Q));
    EXPECT_FALSE(Input::GetKeyDown(Engine::KeyCode::Escape));
    Frame();
    // Nothing was queued for this second frame, so the axis drops back to 0 and the key press is
    // over.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_FALSE(Input::GetKeyDown(Engine::KeyCode::Q));
}

TEST_F(InputTest, SimulatedTouchFollowsTheLeftButtonThroughItsPhases) {
    TouchSimulation::Enable();
    Input::QueueMouseMove({5, 5});
    Frame();
    EXPECT_EQ(Touchscreen::Current(), nullptr) << "no device before the mouse is pressed";

    enum Action { Down, Up, Move, Nothing };
    // After the release in row 4 the slot keeps its last position (150, 70) with phase None, and
    // the move to (300, 300) in row 6, made with no button pressed, leaves it there. Row 7 keeps
    // the button down for the check after the loop.
    const struct {
        Action action;
        Vector2 at;
        TouchPhase phase;
        Vector2 position;
    } frames[] = {
        {Down, {100, 50}, TouchPhase::Began, {100, 50}}, {Nothing, {}, TouchPhase::Stationary, {100, 50}},
        {Move, {140, 60}, TouchPhase::Moved, {140, 60}}, {Nothing, {}, TouchPhase::Stationary, {140, 60}},
        {Up, {150, 70}, TouchPhase::Ended, {150, 70}},   {Nothing, {}, TouchPhase::None, {150, 70}},
        {Move, {300, 300}, TouchPhase::None, {150, 70}}, {Down, {10, 10}, TouchPhase::Began, {10, 10}},
    };
    for (const auto& f : frames) {
        if (f.action == Down) Input::QueueMouseButtonDown(0, f.at);
        if (f.action == Up) Input::QueueMouseButtonUp(0, f.at);
        if (f.action == Move) Input::QueueMouseMove(f.at);
        Frame();
        const auto step = std::to_string(&f - frames);
        auto* screen = Touchscreen::Current();
        // Fatal, like the size check below, because the lines that follow dereference screen and
        // index its slots.
        ASSERT_NE(screen, nullptr) << step;
        EXPECT_TRUE(screen->IsSimulated());
        ASSERT_EQ(screen->Touches().size(), TouchSimulation::SimulatedSlots);
        EXPECT_EQ(screen->Touches()[0].phase, f.phase) << step;
        EXPECT_FLOAT_EQ(screen->Touches()[0].position.x, f.position.x) << step;
        EXPECT_FLOAT_EQ(screen->Touches()[0].position.y, f.position.y) << step;
        EXPECT_EQ(screen->Touches()[1].phase, TouchPhase::None) << step;
    }
    Input::QueueMouseButtonDown(1, {10, 10});
    Frame();
    EXPECT_EQ(Touchscreen::Current()->Touches()[0].phase, TouchPhase::Stationary)
        << "only the left button touches";

    TouchSimulation::Disable();
    EXPECT_EQ(Touchscreen::Current(), nullptr) << "disabling takes the simulated device away";
}

TEST_F(InputTest, SimulationLeavesAPlatformTouchScreenAlone) {
    auto& screen = Touchscreen::Add(2);
    screen.SetTouch(0, {7, 8}, TouchPhase::Moved);
    TouchSimulation::Enable();
    Input::QueueMouseButtonDown(0, {100, 100});
    Frame();
    // Compares addresses: the simulation must neither replace the device nor write the mouse press
    // at (100, 100) into its slot 0, which stays at x = 7.
    ASSERT_EQ(Touchscreen::Current(), &screen);
    EXPECT_FALSE(screen.IsSimulated());
    EXPECT_EQ(screen.Touches()[0].phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(screen.Touches()[0].position.x, 7.0f);
    TouchSimulation::Disable();
    EXPECT_EQ(Touchscreen::Current(), &screen);

    // With the platform device gone, the press below would bring up a simulated one if Disable()
    // had not taken effect.
    Touchscreen::Remove();
    Input::QueueMouseButtonDown(0, {100, 100});
    Frame();
    EXPECT_EQ(Touchscreen::Current(), nullptr) << "a disabled simulation adds nothing";
}

}  // namespace
