/*
 * Drives a button that reads queued touches and mouse presses itself, by position, against its own
 * rectangle and a list of rectangles to ignore. Each test queues input, runs a frame so that the
 * button handles it, and reads the click counter. SetUp centres a 200 by 200 area and a 40 by 40
 * ignored panel on the origin, so one point can lie in both.
 */
#include <gtest/gtest.h>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "UI/UIElements/UINonBlockingButton.h"

namespace UITests {
namespace {

using Engine::Vector2;

class NonBlockingButtonTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        canvas = Engine::GameObject::Create<Engine::RectTransform>("canvas");
        canvas->AddComponent<Engine::Canvas>();
        auto* area = Engine::GameObject::Create<Engine::RectTransform>("area", canvas->GetTransform());
        Rect(area)->SetSizeDelta({200.0f, 200.0f});  // -100..100 around the origin
        button = area->AddComponent<UI::UIElements::UINonBlockingButton>();
        button->_rectTransform = Rect(area);
        button->Callback().AddListener([this] { ++clicks; });
        panel = Engine::GameObject::Create<Engine::RectTransform>("panel", canvas->GetTransform());
        Rect(panel)->SetSizeDelta({40.0f, 40.0f});  // -20..20
        button->AddIgnoreRect(Rect(panel));
        // Tests queue input only after this frame, when the button is already running.
        Frames(1);  // the button starts
    }
    // The cast is unchecked, so it holds only for objects created with a RectTransform, as the
    // ones here are.
    static Engine::RectTransform* Rect(Engine::GameObject* object) {
        return static_cast<Engine::RectTransform*>(object->GetTransform());
    }
    static void Tap(Vector2 at) { Engine::Input::QueueTouch({0, at, Engine::TouchPhase::Began}); }

    Engine::GameObject* canvas = nullptr;
    Engine::GameObject* panel = nullptr;
    UI::UIElements::UINonBlockingButton* button = nullptr;
    int clicks = 0;
};

TEST_F(NonBlockingButtonTest, ATapInsideAnActiveIgnoreRectangleDoesNothing) {
    // The point lies inside the area and inside the panel's -20..20, so only the ignore list can
    // hold the click back. Once the panel is inactive the same tap counts.
    Tap({10.0f, 10.0f});
    Frames(1);
    EXPECT_EQ(clicks, 0);
    panel->SetActive(false);
    Tap({10.0f, 10.0f});
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(NonBlockingButtonTest, OnlyBeganTouchesAndPressesInsideTheAreaCount) {
    // Two inputs that must not count share this frame: a touch inside the area in the wrong phase,
    // and a began touch at x 150, beyond the edge at 100.
    Engine::Input::QueueTouch({0, {50.0f, 50.0f}, Engine::TouchPhase::Moved});
    Tap({150.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(clicks, 0);
    Tap({50.0f, 50.0f});
    Engine::Input::QueueMouseButtonDown(0, {50.0f, 50.0f});  // one tap reported both ways: twice
    Frames(1);
    EXPECT_EQ(clicks, 2);
    Frames(1);  // input lasts one frame
    EXPECT_EQ(clicks, 2);
}

TEST_F(NonBlockingButtonTest, ACameraCanvasIsSeenThroughItsCamera) {
    auto* eye = Engine::GameObject::Create("eye");
    eye->GetTransform()->SetPosition({500.0f, 0.0f, -10.0f});
    auto* camera = eye->AddComponent<Engine::Camera>();
    auto* ui = canvas->GetComponent<Engine::Canvas>();
    ui->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
    ui->SetWorldCamera(camera);
    // The canvas changed after the button had started, so the button is switched off and on to go
    // through its enabling again with the new camera.
    button->SetEnabled(false);
    button->SetEnabled(true);
    Tap({50.0f, 50.0f});
    Frames(1);
    EXPECT_EQ(clicks, 0);
    // With the camera at x 500, screen x -450 lands on 50 in the world, inside the area, while the
    // earlier tap at 50 landed on 550, far outside.
    Tap({-450.0f, 50.0f});
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(NonBlockingButtonTest, IgnoreRectanglesAreAddedOnceAndRemovedWhenPresent) {
    auto* other = Engine::GameObject::Create<Engine::RectTransform>("other", canvas->GetTransform());
    // SetUp has already added the panel, so this repeat must leave one entry; with the other
    // rectangle that makes two.
    button->AddIgnoreRect(Rect(panel));
    button->AddIgnoreRect(Rect(other));
    EXPECT_EQ(button->IgnoreRects().size(), 2u);
    button->RemoveIgnoreRect(Rect(panel));
    // Removing a rectangle that is no longer listed must be harmless and must leave the other
    // entry alone.
    button->RemoveIgnoreRect(Rect(panel));
    ASSERT_EQ(button->IgnoreRects().size(), 1u);
    EXPECT_EQ(button->IgnoreRects()[0].Get(), Rect(other));
}

}  // namespace
}  // namespace UITests
