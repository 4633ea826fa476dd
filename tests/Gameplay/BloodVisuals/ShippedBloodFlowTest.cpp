// The client's own HUD panel "PlayerInfoPanel" from the shipped catalogue, played by the screen manager's
// blood-flow service: the effect fades in and out on the frame loop.

#include <gtest/gtest.h>

#include <memory>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Transition/TransitionsGroup.h"
#include "Engine/UI/Canvas.h"
#include "Gameplay/BloodVisuals/BloodFlowAnimationView.h"
#include "Gameplay/BloodVisuals/IBloodFlowAnimationsService.h"
#include "Gameplay/Location/UI/PlayerInfoPanel.h"
#include "UI/Doubles/ShippedUIFixture.h"

namespace BloodVisualsTests {
namespace {

using Gameplay::BloodVisuals::CounterAnimationData;
using Gameplay::Location::UI::PlayerInfoPanel;

// Adds nothing to the shipped-UI fixture; the separate type gives these tests their own suite
// name.
class ShippedBloodFlowTest : public UITests::ShippedUIFixture {
protected:
};

TEST_F(ShippedBloodFlowTest, TheHealFlowOfTheShippedPanelFadesInAndOutOnTheFrameLoop) {
    auto& service = *shipped->ui->BloodFlowAnimationsService();
    // The same data is accepted further down, so this refusal comes from the panel not having been
    // fetched, not from the values.
    EXPECT_FALSE(service.ShowHealAnimation(CounterAnimationData(0.0f, 10, 5, 0.5f))) << "no panel yet";

    auto* panel = shipped->ui->GetUiElement<PlayerInfoPanel>(PlayerInfoPanel::Id, true);
    ASSERT_NE(panel, nullptr);
    panel->Show();
    auto* view = panel->BloodFlowHealAnimation();
    ASSERT_NE(view, nullptr);
    // The view hands out its transition through a more general type; the cast is needed to read
    // the group's progress.
    auto* transition = dynamic_cast<Core::Transition::TransitionsGroup*>(view->transitionsGroup.Get());
    ASSERT_NE(transition, nullptr);
    auto* canvasGroup = view->GetGameObject()->GetComponent<Engine::CanvasGroup>();
    ASSERT_NE(canvasGroup, nullptr);
    EXPECT_FALSE(view->GetGameObject()->ActiveSelf());

    ASSERT_TRUE(service.ShowHealAnimation(CounterAnimationData(0.0f, 10, 5, 0.5f)));
    // Checked through the whole hierarchy, so it holds only because the panel was shown before the
    // flow was started.
    EXPECT_TRUE(view->GetGameObject()->ActiveInHierarchy());
    // 3 x 0.05 s = 0.15 s, inside the fade-in; the next three frames bring it to its end at 0.3 s
    // at the latest.
    Frames(3, 0.05f);
    EXPECT_GT(transition->Progress(), 0.0f);
    EXPECT_LT(transition->Progress(), 1.0f) << "fades in over its show time";
    Frames(3, 0.05f);  // 0.3 s
    EXPECT_FLOAT_EQ(transition->Progress(), 1.0f);
    EXPECT_FLOAT_EQ(canvasGroup->Alpha(), 1.0f);
    EXPECT_TRUE(view->AnimationPlaying());

    Frames(6, 0.05f);  // 0.6 s: stopped at 0.5 s, fading out
    EXPECT_FALSE(view->AnimationPlaying());
    EXPECT_LT(transition->Progress(), 1.0f);
    // Playing ends before the fade-out does: the object has to stay active until the progress is
    // back at 0, or the fade would be cut short.
    EXPECT_TRUE(view->GetGameObject()->ActiveSelf());
    Frames(6, 0.05f);
    EXPECT_FLOAT_EQ(transition->Progress(), 0.0f);
    EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(log->Lines(Engine::LogType::Error).empty());
}

}  // namespace
}  // namespace BloodVisualsTests
