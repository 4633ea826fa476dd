/*
 * Checks the loading screen's progress bar and background pieces, and the blackout's timer and
 * opacity, by showing both through the UI manager and advancing time with Frames(count, seconds).
 * SetUp registers a builder for each view, and the ShowLoading and ShowBlackout helpers pack their
 * arguments into a view model and show the view with it. Several tests keep the pointer from the
 * first show and read it after a later one, so they count on the manager handing out the same view
 * again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Interfaces/UI/BlackoutPopupView.h"
#include "UI/Doubles/UIManagerFixture.h"
#include "UI/UIElements/ProgressBar.h"
#include "UI/uGUIManager/LoadingPopupView.h"

namespace UITests {
namespace {

using Gameplay::GameplayFlow::UI::BlackoutPopupView;
using Gameplay::GameplayFlow::UI::BlackoutPopupViewModel;
using UI::uGUIManager::LoadingPopupView;
using UI::uGUIManager::LoadingPopupViewModel;
using Mode = LoadingPopupViewModel::BackgroundMode;

// The two screens as their assets lay them out: the loading screen with one background piece per mode.
class LoadingAndBlackoutScreensTest : public UIManagerFixture {
protected:
    void SetUp() override {
        UIManagerFixture::SetUp();
        assets->RegisterElement<LoadingPopupView>("LoadingPopupView", [](LoadingPopupView& view) {
            auto* root = view.GetGameObject()->GetTransform();
            auto* label = Engine::GameObject::Create<Engine::RectTransform>("text", root);
            label->AddComponent<Engine::Text>();
            view.loadingTextLocalize = label->AddComponent<Engine::Localize>();
            view.loadingBar = Engine::GameObject::Create<Engine::RectTransform>("bar", root)
                                  ->AddComponent<UI::UIElements::ProgressBar>();
            view.loadingBarText = Engine::GameObject::Create<Engine::RectTransform>("barText", root)
                                      ->AddComponent<Engine::Text>();
            // One visual per single mode, in the order transparent, image, black. The mode test
            // reads stateVisuals by position, so a change of order here must be made in its table
            // too.
            for (auto [mode, name] : {std::pair{Mode::Transparent, "transparent"},
                                      std::pair{Mode::Image, "image"}, std::pair{Mode::Black, "black"}}) {
                Core::UI::Drawers::UIContentStateVisual<Mode> visual;
                visual._states = mode;
                // One object per visual is enough, since the mode test looks at index 0 only.
                visual._stateObjects = {Engine::GameObject::Create(name, root)};
                view.stateVisuals.push_back(std::move(visual));
            }
        });
        assets->RegisterElement<BlackoutPopupView>(
            BlackoutPopupViewModel::ViewId, [](BlackoutPopupView& view) {
                // The blackout's opacity lands on this group, where the tests read it back through
                // Alpha().
                view._background =
                    Engine::GameObject::Create<Engine::RectTransform>("black", view.GetTransform())
                        ->AddComponent<Engine::CanvasGroup>();
            });
    }

    // The bar runs towards progressEnd over progressTime seconds. progressStart reaches the view
    // model, yet the bar still begins at 0.
    LoadingPopupView* ShowLoading(float progressStart, float progressEnd, float progressTime,
                                  Mode mode = Mode::Black) {
        return ui->ViewShow<LoadingPopupView, LoadingPopupViewModel>(
            "LoadingPopupView",
            std::make_shared<LoadingPopupViewModel>(LoadingPopupViewModel::LoadingLocationTextKey, mode,
                                                    nullptr, progressStart, progressEnd, progressTime));
    }
    // The time is in milliseconds while Frames takes seconds, so 650 here is 0.65 there.
    BlackoutPopupView* ShowBlackout(int miliseconds, float alpha = 1.0f) {
        return ui->ViewShow<BlackoutPopupView, BlackoutPopupViewModel>(
            BlackoutPopupViewModel::ViewId, std::make_shared<BlackoutPopupViewModel>(miliseconds, alpha));
    }
    static float Bar(const LoadingPopupView* view) { return view->LoadingBar()->CurrentProgress(); }
};

TEST_F(LoadingAndBlackoutScreensTest, TheBarMovesFromZeroWhateverTheStartAndEachShowEmptiesIt) {
    auto* view = ShowLoading(0.7f, 1.0f, 2.0f);
    EXPECT_EQ(view->loadingTextLocalize->ShownText(), "loading_location");
    EXPECT_FLOAT_EQ(Bar(view), 0.0f);
    Frames(2, 0.5f);
    EXPECT_NEAR(Bar(view), 0.5f, 1e-3f);  // 1 of 2 s towards 1, from 0 and not from 0.7

    // A download wrote its own progress; the next show starts clean.
    view->LoadingBarText()->SetText("12 / 40 MB");
    ui->ViewHide(view);
    ShowLoading(0.0f, 1.0f, 3.0f);
    // No frame has passed since the show, so the bar and its text must be emptied by the show
    // itself and not by the first update.
    EXPECT_FLOAT_EQ(Bar(view), 0.0f);
    EXPECT_EQ(view->LoadingBarText()->GetText(), "");
}

TEST_F(LoadingAndBlackoutScreensTest, HidingWhileTheBarMovesStopsItAtTheEndNotWhereItGot) {
    auto* view = ShowLoading(0.0f, 0.8f, 4.0f);
    Frames(2, 0.5f);
    // 1 of 4 s towards 0.8: 0.8 * 1 / 4 = 0.2.
    EXPECT_NEAR(Bar(view), 0.2f, 1e-3f);
    ui->ViewHide(view);
    EXPECT_FLOAT_EQ(Bar(view), 0.8f);
    // Two more seconds would bring a progress that still ran to 0.8 * 3 / 4 = 0.6, so a bar that
    // stays at 0.8 shows that hiding ended it.
    Frames(4, 0.5f);
    EXPECT_FLOAT_EQ(Bar(view), 0.8f);
}

TEST_F(LoadingAndBlackoutScreensTest, ADownloadCleansTheBarAndThenRestartsTheVirtualProgress) {
    auto* view = ShowLoading(0.0f, 1.0f, 2.0f);
    Frames(1, 0.5f);
    view->CleanLoadingProgress();
    EXPECT_FLOAT_EQ(Bar(view), 0.0f);
    view->LoadingBar()->SetProgress(0.6f);
    view->LoadingBarText()->SetText("24 / 40 MB");
    // The virtual progress had 1.5 of its 2 s left when it was cleaned, so it would overwrite the
    // 0.6 during this second if it still ran.
    Frames(2, 0.5f);
    EXPECT_FLOAT_EQ(Bar(view), 0.6f);  // the virtual progress no longer moves it

    view->CleanLoadingProgress();
    EXPECT_EQ(view->LoadingBarText()->GetText(), "");
    view->StartVirtualProgress();
    Frames(1, 0.5f);
    // Restarted from 0 over the same 2 s: 0.5 / 2 = 0.25. Had it resumed after the half second
    // already spent, the bar would stand at 0.5.
    EXPECT_NEAR(Bar(view), 0.25f, 1e-3f);
}

TEST_F(LoadingAndBlackoutScreensTest, TheModeShowsItsBackgroundPiecesAndHidesTheOthers) {
    struct Case {
        Mode mode;
        std::vector<bool> shown;  // transparent, image, black
    };
    // Modes combine as flags: the last row asks for Image and Black together and expects both
    // pieces, with the transparent one hidden.
    const std::vector<Case> cases = {
        {Mode::Transparent, {true, false, false}},
        {Mode::Image, {false, true, false}},
        {Mode::Black, {false, false, true}},
        {Mode::Image | Mode::Black, {false, true, true}},
    };
    for (const auto& c : cases) {
        // Nothing hides the view between rounds, so each show must also switch off the pieces that
        // the previous mode left active.
        auto* view = ShowLoading(0.0f, 1.0f, 3.0f, c.mode);
        std::vector<bool> shown;
        for (const auto& visual : view->stateVisuals) shown.push_back(visual._stateObjects[0]->ActiveSelf());
        EXPECT_EQ(shown, c.shown) << static_cast<int>(c.mode);
    }
}

TEST_F(LoadingAndBlackoutScreensTest, ABlackoutTimesOnlyFromOneMillisecondAndSetsItsOpacity) {
    struct Case {
        int miliseconds;
        bool timed;
    };
    // Both sides of the limit: 0 and -5 give a Time of 0 and no timer, while 1 and 650 keep their
    // value and start one.
    for (const auto& c : {Case{0, false}, Case{-5, false}, Case{1, true}, Case{650, true}}) {
        auto* view = ShowBlackout(c.miliseconds, 0.75f);
        EXPECT_EQ(view->Target()->Time.count(), c.timed ? c.miliseconds : 0) << c.miliseconds;
        EXPECT_EQ(view->IsTimerRunning(), c.timed) << c.miliseconds;
        EXPECT_FLOAT_EQ(view->_background->Alpha(), 0.75f);
        ui->ViewHide(view);
    }
}

TEST_F(LoadingAndBlackoutScreensTest, ABlackoutClosesItselfWhenItsTimeIsUp) {
    auto* view = ShowBlackout(650);
    // 3 * 0.2 = 0.6 s is still short of 0.65 s; the fourth frame reaches 0.8 s and closes the
    // view.
    Frames(3, 0.2f);
    EXPECT_TRUE(view->IsVisible());
    Frames(1, 0.2f);
    EXPECT_FALSE(view->IsVisible());
}

TEST_F(LoadingAndBlackoutScreensTest, AHiddenBlackoutDoesNotCloseItselfLater) {
    auto* view = ShowBlackout(650);
    Frames(1, 0.2f);
    ui->ViewHide(view);
    EXPECT_FALSE(view->IsTimerRunning());
    // Shown again to stay until its user hides it: the first time running out must not close it.
    ShowBlackout(0);
    // 2 s is far more than the 0.45 s the first blackout had left, so a timer that survived the
    // hide would close the view here.
    Frames(10, 0.2f);
    EXPECT_TRUE(view->IsVisible());
}

TEST_F(LoadingAndBlackoutScreensTest, ANewBlackoutRestartsOrStopsTheTimer) {
    auto* view = ShowBlackout(650);
    Frames(2, 0.2f);
    ShowBlackout(650);  // 0.65 s again from here
    // 0.6 s since the second show. The first timer had only 0.25 s left and would have closed the
    // view by the second of these frames.
    Frames(3, 0.2f);
    EXPECT_TRUE(view->IsVisible());
    Frames(1, 0.2f);
    EXPECT_FALSE(view->IsVisible());

    ShowBlackout(650);
    Frames(1, 0.2f);
    // A show without a time has to stop the timer that is already running, not merely skip
    // starting its own.
    ShowBlackout(0);
    Frames(10, 0.2f);
    EXPECT_TRUE(view->IsVisible());
    EXPECT_FALSE(view->IsTimerRunning());
}

}  // namespace
}  // namespace UITests
