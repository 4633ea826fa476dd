#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/Input.h"
#include "Engine/Math.h"
#include "Engine/Screen.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectTransform.h"
#include "Gameplay/Tutorial/UI/TutorialPopup.h"
#include "UI/Doubles/ShippedUI.h"

namespace {

using Engine::Rect;
using Engine::Vector2;
using Gameplay::Tutorial::UI::TutorialPopupView;
using Gameplay::Tutorial::UI::TutorialPopupViewModel;

TEST(TutorialOverlaySkipAreaTest, TheAreaIsMeasuredFromTheTopLeftCorner) {
    struct Case {
        Vector2 point;  // from the bottom-left corner, as touches are
        bool inside;
    };
    // 100 px wide and 50 px high, its top-left corner 200 px from the left and 100 px from the top of a
    // 1000 px high screen: y from 850 (exclusive) to 900 (inclusive) from the bottom.
    const Rect area(200.0f, 100.0f, 100.0f, 50.0f);
    const std::vector<Case> cases = {
        {{250.0f, 875.0f}, true},  {{200.0f, 900.0f}, true},  {{299.9f, 850.1f}, true},
        {{300.0f, 875.0f}, false}, {{199.9f, 875.0f}, false}, {{250.0f, 850.0f}, false},
        {{250.0f, 900.1f}, false}, {{250.0f, 125.0f}, false},  // the same rectangle measured from the bottom
    };
    for (const auto& c : cases)
        EXPECT_EQ(TutorialPopupView::InsideSkipArea(area, c.point, 1000.0f), c.inside)
            << c.point.x << ", " << c.point.y;
}

class TutorialOverlayTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Screen::SetSize(1000.0f, 1000.0f);
        shipped = std::make_unique<UITests::ShippedUI>(*runtime);
        // The headless canvas does not follow the screen: lay it over the 1000 x 1000 px screen.
        auto* canvas = static_cast<Engine::RectTransform*>(shipped->ui->UIReferences().GetTransform());
        canvas->SetSizeDelta({1000.0f, 1000.0f});
        canvas->SetPosition({500.0f, 500.0f, 0.0f});
    }
    void TearDown() override {
        shipped.reset();
        Engine::Screen::SetSize(1920.0f, 1080.0f);
        EngineFixture::TearDown();
    }

    TutorialPopupView* Show(std::shared_ptr<TutorialPopupViewModel> model) {
        auto* view =
            shipped->ui->ViewShow<TutorialPopupView, TutorialPopupViewModel>(TutorialPopupView::Id, model);
        Frames(2);
        return view;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime->Step(0.02f);
    }
    void Tap(Vector2 at) {
        Engine::Input::QueueMouseMove(at);
        Frames(1);
        Engine::Input::QueueMouseButtonDown(0, at);
        Frames(1);
        Engine::Input::QueueMouseButtonUp(0, at);
        Frames(1);
    }
    // Whether the overlay is the topmost element under the point.
    bool OverlayTakes(Vector2 point, const TutorialPopupView& view) const {
        const auto hits = Engine::EventSystem::RaycastAll(point);
        if (hits.empty()) return false;
        auto* hit = hits.front().gameObject.Get();
        return hit != nullptr && hit->GetTransform()->Parent() == view.GetTransform();
    }

    std::unique_ptr<UITests::ShippedUI> shipped;
};

TEST_F(TutorialOverlayTest, TouchesInsideThePassThroughAreaReachTheScreenBelow) {
    int clicks = 0;
    // The sense button's rectangle: 100 x 100 px, 50 px from the left and 50 px from the top.
    auto model = std::make_shared<TutorialPopupViewModel>([&clicks] { ++clicks; },
                                                          Rect(50.0f, 50.0f, 100.0f, 100.0f), 5, false);
    auto* view = Show(model);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsVisible());
    EXPECT_FALSE(view->IsBlock()) << "the game's input stays on";

    const Vector2 inside{100.0f, 900.0f};
    const Vector2 outside{500.0f, 500.0f};
    EXPECT_FALSE(OverlayTakes(inside, *view));
    EXPECT_TRUE(OverlayTakes(outside, *view));
    EXPECT_FALSE(view->IsRaycastLocationValid(inside, nullptr));

    Tap(inside);
    EXPECT_EQ(clicks, 0) << "a tap in the area is not the overlay's";
    Tap(outside);
    EXPECT_EQ(clicks, 1);
}

TEST_F(TutorialOverlayTest, TheFullBlockerTakesEveryTouchAndBlocks) {
    auto* view = Show(std::make_shared<TutorialPopupViewModel>());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsBlock());
    for (const Vector2 point : {Vector2{1.0f, 1.0f}, Vector2{100.0f, 900.0f}, Vector2{999.0f, 999.0f}})
        EXPECT_TRUE(OverlayTakes(point, *view)) << point.x << ", " << point.y;
    Tap({100.0f, 900.0f});  // no click callback: nothing happens, nothing fails
    EXPECT_TRUE(view->IsVisible());
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);

    // A tap without a pass-through area runs the callback wherever it lands.
    int clicks = 0;
    shipped->ui->ViewHide(view);
    Frames(1);
    view = Show(std::make_shared<TutorialPopupViewModel>([&clicks] { ++clicks; }, std::nullopt, -1, true));
    Tap({100.0f, 900.0f});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
