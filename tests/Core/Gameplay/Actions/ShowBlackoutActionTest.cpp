/*
 * Checks that ShowBlackoutAction opens the blackout popup through the UI manager and completes
 * without waiting for it to go away. The fixture registers the popup view with a background of its
 * own, the action is run on a door object, and the view is then fetched back from the manager to
 * inspect its time, alpha and visibility.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Core/Gameplay/Actions/ObjectActions.h"
#include "Engine/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Gameplay/Interfaces/UI/BlackoutPopupView.h"
#include "UI/Doubles/UIManagerFixture.h"

namespace UITests {
namespace {

using Core::Gameplay::Actions::ShowBlackoutAction;
using Gameplay::GameplayFlow::UI::BlackoutPopupView;
using Gameplay::GameplayFlow::UI::BlackoutPopupViewModel;

class ShowBlackoutActionTest : public UIManagerFixture {
protected:
    void SetUp() override {
        UIManagerFixture::SetUp();
        // The callback gives the view the background it needs, as no prefab fills that field here.
        // The test later reads the alpha from it.
        assets->RegisterElement<BlackoutPopupView>(
            BlackoutPopupViewModel::ViewId, [](BlackoutPopupView& view) {
                view._background =
                    Engine::GameObject::Create<Engine::RectTransform>("black", view.GetTransform())
                        ->AddComponent<Engine::CanvasGroup>();
            });
        holder = Engine::GameObject::Create("Door");
    }
    BlackoutPopupView* Blackout() {
        return ui->GetUiElement<BlackoutPopupView>(BlackoutPopupViewModel::ViewId, false);
    }

    Engine::GameObject* holder = nullptr;
};

TEST_F(ShowBlackoutActionTest, ShowsAFullBlackoutForItsTimeAndCompletesBeforeTheFade) {
    ShowBlackoutAction action;
    action.m_duration = 600;
    auto run = action.Execute(holder, {});
    EXPECT_TRUE(run.IsCompleted());

    auto* view = Blackout();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsVisible());
    EXPECT_EQ(view->Target()->Time.count(), 600);
    EXPECT_FLOAT_EQ(view->_background->Alpha(), 1.0f);
    EXPECT_TRUE(view->IsTimerRunning());

    // The duration is in milliseconds: after 0.4 s of 0.6 s the view must still be visible, and
    // after 0.8 s it must be gone.
    Frames(2, 0.2f);
    EXPECT_TRUE(view->IsVisible());
    Frames(2, 0.2f);
    EXPECT_FALSE(view->IsVisible());
}

TEST_F(ShowBlackoutActionTest, TheDefaultLastsOneSecondAndNoTimeFailsValidation) {
    ShowBlackoutAction action;
    EXPECT_EQ(action.m_duration, 1000);
    action.Validate(holder);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);

    action.m_duration = 0;
    action.Validate(holder);
    EXPECT_EQ(log->Lines(Engine::LogType::Error),
              (std::vector<std::string>{"[Door] ShowBlackoutAction: Value must not be 0"}));
}

TEST_F(ShowBlackoutActionTest, WithoutAScreenManagerTheRunFails) {
    // The missing manager does not make Execute throw; the task completes and the error comes out
    // of Result.
    Core::App::SetUIManager(nullptr);
    ShowBlackoutAction action;
    auto run = action.Execute(holder, {});
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_THROW(std::move(run).Result(), std::logic_error);
}

}  // namespace
}  // namespace UITests
