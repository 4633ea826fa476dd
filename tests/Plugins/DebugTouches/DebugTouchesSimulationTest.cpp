/*
 * Drives the touch-marker overlay with queued mouse events alone and checks, one frame at a time,
 * which sprite its single marker shows and where. Enabling the overlay is what switches the
 * simulation on; each queued event then becomes a simulated touch in the next frame, its phase
 * picks the sprite by index and its position moves the marker. The rows of the frame table build
 * on one another, so their order matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/Touchscreen.h"
#include "Engine/UI/RectTransform.h"
#include "Plugins/DebugTouches/DebugTouches.h"

namespace UITests {
namespace {

// The overlay with the touch simulation it switches on: the mouse alone makes the marker.
class DebugTouchesSimulationTest : public CoreTests::EngineFixture {
protected:
    // The simulation and the touch screen are reached through static calls rather than through
    // scene objects, so they are undone here lest they carry over into the next test.
    void TearDown() override {
        Engine::InputSystem::TouchSimulation::Disable();
        Engine::InputSystem::Touchscreen::Remove();
        EngineFixture::TearDown();
    }
};

TEST_F(DebugTouchesSimulationTest, TheMouseMovesTheFirstMarkerThroughThePhaseSprites) {
    auto* object = Engine::GameObject::Create<Engine::RectTransform>("touches");
    // Inactive until the indicators and sprites are set, so that the overlay is first enabled with
    // both lists filled.
    object->SetActive(false);
    auto* overlay = object->AddComponent<Plugins::DebugTouches::DebugTouches>();
    auto* marker = Engine::GameObject::Create<Engine::RectTransform>("marker", object->GetTransform())
                       ->AddComponent<Engine::Image>();
    overlay->touchIndicators.emplace_back(marker);
    // The index is the phase number. The loop starts at 1, so entry 0 stays null, and that hides
    // the marker while there is no touch.
    std::vector<std::shared_ptr<Engine::Sprite>> sprites(6);
    for (int phase = 1; phase < 6; ++phase)
        sprites[phase] =
            std::make_shared<Engine::Sprite>("phase", Engine::Rect{0, 0, 4, 4}, Engine::Vector2{0.5f, 0.5f});
    overlay->touchSprites = sprites;  // none for the idle phase
    object->SetActive(true);

    enum Action { Down, Up, Move, Nothing };
    // The button pressed in row 1 is still held in row 3, so a frame without input shows sprite 5
    // at the old point (140, 60). The release in row 4 still shows sprite 3 at (150, 70); the
    // marker goes one frame later.
    const struct {
        Action action;
        Engine::Vector2 at;
        int sprite;  // -1: hidden
        Engine::Vector2 position;
    } frames[] = {
        {Nothing, {}, -1, {}},       {Down, {100, 50}, 1, {100, 50}}, {Move, {140, 60}, 2, {140, 60}},
        {Nothing, {}, 5, {140, 60}}, {Up, {150, 70}, 3, {150, 70}},   {Nothing, {}, -1, {}},
    };
    for (const auto& f : frames) {
        if (f.action == Down) Engine::Input::QueueMouseButtonDown(0, f.at);
        if (f.action == Up) Engine::Input::QueueMouseButtonUp(0, f.at);
        if (f.action == Move) Engine::Input::QueueMouseMove(f.at);
        Frames(1);
        // A row index by pointer difference; it works because f is a reference into frames, not a
        // copy.
        const auto step = &f - frames;
        EXPECT_EQ(marker->Enabled(), f.sprite >= 0) << step;
        if (f.sprite < 0) continue;
        EXPECT_EQ(marker->GetSprite(), sprites[static_cast<std::size_t>(f.sprite)]) << step;
        EXPECT_FLOAT_EQ(marker->GetTransform()->Position().x, f.position.x) << step;
        EXPECT_FLOAT_EQ(marker->GetTransform()->Position().y, f.position.y) << step;
    }
}

}  // namespace
}  // namespace UITests
