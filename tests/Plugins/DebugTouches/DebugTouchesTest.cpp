/*
 * Puts touches straight into the slots of a touch screen and checks that the overlay's markers
 * follow them. The fixture switches the simulation off, builds the overlay while inactive and then
 * enables it; a test adds the screen, sets slots by index and runs a frame before looking at the
 * markers. Marker i stands for slot i, and the slot's phase is the index of its sprite.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Engine/Touchscreen.h"
#include "Engine/UI/RectTransform.h"
#include "Plugins/DebugTouches/DebugTouches.h"

namespace UITests {
namespace {

using Engine::InputSystem::TouchPhase;
using Engine::InputSystem::Touchscreen;

class DebugTouchesTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Off before the overlay exists, so that the first test can put an enabled simulation down
        // to the overlay.
        Engine::InputSystem::TouchSimulation::Disable();
        auto* object = Engine::GameObject::Create<Engine::RectTransform>("touches");
        object->SetActive(false);
        overlay = object->AddComponent<Plugins::DebugTouches::DebugTouches>();
        for (int i = 0; i < 3; ++i) {
            markers.push_back(
                Engine::GameObject::Create<Engine::RectTransform>("marker", object->GetTransform())
                    ->AddComponent<Engine::Image>());
            overlay->touchIndicators.emplace_back(markers.back());
        }
        // An empty fourth indicator: the frames of both tests run with this gap in the list.
        overlay->touchIndicators.emplace_back(nullptr);
        for (int phase = 0; phase < 6; ++phase)
            sprites.push_back(std::make_shared<Engine::Sprite>("phase", Engine::Rect{0, 0, 4, 4},
                                                               Engine::Vector2{0.5f, 0.5f}));
        overlay->touchSprites = sprites;
        object->SetActive(true);
    }
    // Screen and simulation are static state and have to be gone before the next test, above all
    // for the one that expects no touch screen.
    void TearDown() override {
        Touchscreen::Remove();
        Engine::InputSystem::TouchSimulation::Disable();
        EngineFixture::TearDown();
    }

    Plugins::DebugTouches::DebugTouches* overlay = nullptr;
    // Same order as the overlay's indicators, without the empty fourth one.
    std::vector<Engine::Image*> markers;
    // The overlay works on a list of its own, so a test can clear an entry there and restore it
    // from here.
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
};

// No screen is added here, so the markers have no slot to follow.
TEST_F(DebugTouchesTest, EnablingSwitchesTouchSimulationOnAndNoTouchScreenHidesEveryMarker) {
    EXPECT_TRUE(Engine::InputSystem::TouchSimulation::IsEnabled());
    Frames(1);
    for (auto* marker : markers) EXPECT_FALSE(marker->Enabled());
}

TEST_F(DebugTouchesTest, MarkersFollowTheirSlotsWithThePhaseSprite) {
    // Two slots for three markers: the third marker has to stay hidden whatever the slots hold.
    auto& screen = Touchscreen::Add(2);
    screen.SetTouch(0, {120.0f, 340.0f}, TouchPhase::Moved);
    screen.SetTouch(1, {5.0f, 6.0f}, TouchPhase::None);
    // Phase none is index 0. With that sprite gone, slot 1 has nothing to show although its
    // position is set.
    overlay->touchSprites[0] = nullptr;
    Frames(1);
    EXPECT_TRUE(markers[0]->Enabled());
    EXPECT_EQ(markers[0]->GetSprite(), sprites[2]);
    EXPECT_FLOAT_EQ(markers[0]->GetTransform()->Position().x, 120.0f);
    EXPECT_FLOAT_EQ(markers[0]->GetTransform()->Position().y, 340.0f);
    EXPECT_FALSE(markers[1]->Enabled());  // idle slot without a sprite for phase none
    EXPECT_FALSE(markers[2]->Enabled());  // no third slot

    // With a sprite for phase none the idle slot 1 is shown after all: the sprite decides, not
    // whether a finger is down. Slot 0 goes from sprite 2 (moved) to sprite 3 (ended).
    overlay->touchSprites[0] = sprites[0];
    screen.SetTouch(0, {120.0f, 340.0f}, TouchPhase::Ended);
    Frames(1);
    EXPECT_EQ(markers[0]->GetSprite(), sprites[3]);
    EXPECT_TRUE(markers[1]->Enabled());
    EXPECT_EQ(markers[1]->GetSprite(), sprites[0]);
}

}  // namespace
}  // namespace UITests
