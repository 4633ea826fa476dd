// The blood-flow animations on the HUD panel "PlayerInfoPanel": which view plays, its effect objects, the
// stop timer and the counter's delay on the frame loop, and the rectangle that follows the target.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Screen.h"
#include "Engine/UI/RectTransform.h"
#include "Gameplay/BloodVisuals/BloodFlowAnimationView.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Lobby/StatsDrawers/CounterAnimations.h"
#include "Gameplay/Location/UI/BloodFlowAnimationsService.h"
#include "Gameplay/Location/UI/PlayerInfoPanel.h"
#include "Gameplay/NewBattle/INewBattleManager.h"
#include "Support/NewBattleManagerDoubleBase.h"
#include "UI/Doubles/ManualTransition.h"
#include "UI/Doubles/UIManagerFixture.h"

namespace BloodVisualsTests {
namespace {

using Gameplay::BloodVisuals::BloodFlowAnimationsService;
using Gameplay::BloodVisuals::BloodFlowAnimationView;
using Gameplay::BloodVisuals::BloodTargetData;
using Gameplay::BloodVisuals::CounterAnimationData;
using Gameplay::GameplayFlow::GameplayServices;
using Gameplay::Location::UI::PlayerInfoPanel;
using UITests::ManualTransition;

using Play = std::tuple<std::int32_t, std::int32_t, float>;

// Records what the blood counter is asked to count.
class CounterDouble final : public Gameplay::Lobby::StatsDrawers::CounterAnimations {
public:
    // Only notes the arguments; no number runs on screen. A play therefore appears in the list in
    // the very frame in which it is requested.
    void PlayAnimation(std::int32_t from, std::int32_t to, float animationDuration) override {
        plays.emplace_back(from, to, animationDuration);
    }
    std::vector<Play> plays;
};

class BattleManagerDouble final : public TestSupport::NewBattleManagerDoubleBase {
public:
    // Gives null until a test sets view, which stands for a battle that has no lifesteal view yet.
    BloodFlowAnimationView* LifestealBloodFlowAnimation() const override { return view.Get(); }
    Engine::Ref<BloodFlowAnimationView> view;
};

// Creates the object with a RectTransform in place of a plain Transform. MakeView depends on this
// when it casts the transform of "Flow".
Engine::GameObject* Child(Engine::Transform* parent, const std::string& name) {
    return Engine::GameObject::Create<Engine::RectTransform>(name, parent);
}

// A view as the screen asset has it: hidden, a manual transition, two effect objects, the rectangle to
// stretch with its 3D element.
BloodFlowAnimationView* MakeView(Engine::Transform* parent, const std::string& name) {
    auto* object = Child(parent, name);
    auto* view = object->AddComponent<BloodFlowAnimationView>();
    // This transition ends only when a test calls Finish, so the time between the start and the
    // end of a hide can be examined.
    view->transitionsGroup = object->AddComponent<ManualTransition>();
    for (const char* vfx : {"Vfx0", "Vfx1"}) view->vfxes.emplace_back(Child(object->GetTransform(), vfx));
    auto* rect = Child(object->GetTransform(), "Flow");
    view->transformToControl = static_cast<Engine::RectTransform*>(rect->GetTransform());
    auto* element = rect->AddComponent<Core::UI::UIElement3D>();
    element->rectTransform = view->transformToControl;
    element->elementTransform = Child(rect->GetTransform(), "Drop")->GetTransform();
    view->uiElement = element;
    // Switched off last, once everything is wired, so a view seen active in a test was activated
    // by a play.
    object->SetActive(false);
    return view;
}

class BloodFlowAnimationsTest : public UITests::UIManagerFixture {
protected:
    void SetUp() override {
        UIManagerFixture::SetUp();
        // Only registers how the panel is built. It is made when OpenPanel asks for it, which lets
        // the first test check that the service itself never creates it.
        assets->RegisterElement<PlayerInfoPanel>(
            PlayerInfoPanel::Id,
            [](PlayerInfoPanel& panel) {
                auto* root = panel.GetGameObject()->GetTransform();
                panel.bloodCounterAnimations = Child(root, "BloodCounter")->AddComponent<CounterDouble>();
                panel.bloodFlowAnimation = MakeView(root, "BloodFlow");
                panel.bloodFlowHealAnimation = MakeView(root, "BloodFlowHeal");
                panel.bloodFlowRivuruvSenseAnimation = MakeView(root, "BloodFlowSense");
            },
            Core::UI::UIElement::UiGroup::Game);
        cameraObject = Engine::GameObject::Create("Camera");
        camera = cameraObject->AddComponent<Engine::Camera>();
    }
    void TearDown() override {
        // The gameplay services and the screen size are global. The lifesteal test creates the
        // former and the stretching test changes the latter, so both are put back after each test,
        // before the base fixture goes.
        GameplayServices::Deinitialize();
        Engine::Screen::SetSize(1920.0f, 1080.0f);
        UIManagerFixture::TearDown();
    }

    PlayerInfoPanel* OpenPanel() {
        auto* panel = ui->GetUiElement<PlayerInfoPanel>(PlayerInfoPanel::Id, true);
        panel->Show();
        return panel;
    }
    const std::vector<Play>& CounterPlays(PlayerInfoPanel* panel) {
        // The cast is valid because the registration in SetUp gives each panel a CounterDouble.
        return static_cast<CounterDouble*>(panel->BloodCounterAnimations())->plays;
    }
    BloodTargetData Target(Engine::Vector3 position = {}) { return {position, camera}; }
    // Both conditions are needed: during a hide the object is still active although its transition
    // no longer counts as visible.
    static bool Shown(BloodFlowAnimationView* view) {
        return view->GetGameObject()->ActiveSelf() && view->transitionsGroup->IsVisible();
    }
    // Completes the pending transition by hand. After a hide this is the moment at which the view
    // deactivates its object.
    static void FinishTransition(BloodFlowAnimationView* view) {
        static_cast<ManualTransition*>(view->transitionsGroup.Get())->Finish();
    }
    // Lists the active state in the order of vfxes, so {true, false} means that the first effect
    // object is in use.
    static std::vector<bool> Effects(BloodFlowAnimationView* view) {
        std::vector<bool> active;
        for (const auto& vfx : view->vfxes) active.push_back(vfx->ActiveSelf());
        return active;
    }

    // Takes no panel or battle; it has to find them itself at each call, so a test may open or
    // register them later.
    BloodFlowAnimationsService service;
    Engine::GameObject* cameraObject = nullptr;
    Engine::Camera* camera = nullptr;
};

TEST_F(BloodFlowAnimationsTest, WithoutThePanelOnScreenNothingPlaysAndThePanelIsNotMade) {
    const CounterAnimationData counter(0.0f, 1, 2, 1.0f);
    EXPECT_FALSE(
        service.ShowFlowRewardFromTargetAnimation({{"currency_blooddrop", 5}}, 1.0f, Target(), counter));
    EXPECT_FALSE(service.ShowHealAnimation(counter));
    EXPECT_FALSE(service.ShowRivuruvSenseAnimation(counter));
    // These 1.25 s exceed the duration of 1 s and the counter has no delay, so a late start would
    // show up as a created panel.
    Frames(5, 0.25f);
    EXPECT_TRUE(assets->created.empty());
}

TEST_F(BloodFlowAnimationsTest, ARewardFlowLastsTheCountersDurationAndStartsTheCounterAfterItsDelay) {
    auto* panel = OpenPanel();
    auto* view = panel->BloodFlowAnimation();
    ASSERT_FALSE(view->GetGameObject()->ActiveSelf());

    // The reward list and the first duration do not change what is shown.
    EXPECT_TRUE(service.ShowFlowRewardFromTargetAnimation({{"currency_blooddrop", 20}}, 9.0f, Target(),
                                                          CounterAnimationData(0.5f, 10, 30, 1.0f)));
    EXPECT_TRUE(Shown(view));
    EXPECT_TRUE(view->AnimationPlaying());
    // Of the two durations given, 9 and 1, the one in the counter data decides.
    EXPECT_FLOAT_EQ(view->AnimationDuration(), 1.0f);
    EXPECT_EQ(Effects(view), (std::vector<bool>{true, false}));
    EXPECT_FALSE(panel->BloodFlowHealAnimation()->GetGameObject()->ActiveSelf());

    // 0.25 s is still inside the counter's delay of 0.5 s. The next look, at 0.75 s, is clearly
    // past it, so the result does not hang on what happens exactly at the limit.
    Frames(1, 0.25f);
    EXPECT_TRUE(CounterPlays(panel).empty());
    Frames(2, 0.25f);  // 0.75 s
    EXPECT_EQ(CounterPlays(panel), (std::vector<Play>{{10, 30, 1.0f}}));
    EXPECT_TRUE(view->AnimationPlaying());

    // The duration of 1 s is over, so the stop timer has begun the hide, but the object stays
    // active until the transition ends.
    Frames(2, 0.25f);  // 1.25 s
    EXPECT_FALSE(view->AnimationPlaying());
    EXPECT_FALSE(view->transitionsGroup->IsVisible());
    EXPECT_TRUE(view->GetGameObject()->ActiveSelf()) << "deactivated only when the hide has finished";
    FinishTransition(view);
    EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
    EXPECT_EQ(CounterPlays(panel).size(), 1u);
}

TEST_F(BloodFlowAnimationsTest, ConsecutivePlaysTakeTheEffectObjectsInTurn) {
    auto* view = OpenPanel()->BloodFlowHealAnimation();
    // With two effect objects the third play comes round to the first again.
    const std::vector<std::vector<bool>> expected{{true, false}, {false, true}, {true, false}};
    for (std::size_t play = 0; play < expected.size(); ++play) {
        ASSERT_TRUE(service.ShowHealAnimation(CounterAnimationData(0.0f, 0, 1, 0.5f)));
        EXPECT_EQ(Effects(view), expected[play]) << "play " << play;
        // 0.75 s outlasts the duration of 0.5 s. Finishing the hide as well lets the next play
        // start from a view that is fully off.
        Frames(3, 0.25f);
        FinishTransition(view);
        EXPECT_FALSE(view->GetGameObject()->ActiveSelf()) << "play " << play;
    }
}

TEST_F(BloodFlowAnimationsTest, ANewPlayCancelsTheOldStopTimerWhileTheOldCounterStillPlays) {
    auto* panel = OpenPanel();
    auto* view = panel->BloodFlowRivuruvSenseAnimation();
    // The first play is due to count at 0.25 s and to stop at 0.5 s. The second starts at 0.25 s,
    // so it counts at 0.75 s and stops at 1.25 s.
    ASSERT_TRUE(service.ShowRivuruvSenseAnimation(CounterAnimationData(0.25f, 1, 2, 0.5f)));
    Frames(1, 0.25f);
    ASSERT_TRUE(service.ShowRivuruvSenseAnimation(CounterAnimationData(0.5f, 3, 4, 1.0f)));
    EXPECT_TRUE(Shown(view));

    // The first play's counter has run, but its stop must not: a timer left from it would cut the
    // second play short after a quarter of a second.
    Frames(1, 0.25f);  // 0.5 s: the first play would have ended here
    EXPECT_TRUE(view->AnimationPlaying());
    EXPECT_EQ(CounterPlays(panel), (std::vector<Play>{{1, 2, 0.5f}}));
    Frames(1, 0.25f);  // 0.75 s
    EXPECT_EQ(CounterPlays(panel), (std::vector<Play>{{1, 2, 0.5f}, {3, 4, 1.0f}}));
    EXPECT_TRUE(view->AnimationPlaying());
    Frames(2, 0.25f);  // 1.25 s: one second after the second play
    EXPECT_FALSE(view->AnimationPlaying());
}

TEST_F(BloodFlowAnimationsTest, TheFlowStretchesFromItsAnchorCornerToTheTargetsScreenPointEveryFrame) {
    // On a screen of 200 by 100 a point turns into easy fractions: (50, 25) is 0.25 of the width
    // and 0.25 of the height.
    Engine::Screen::SetSize(200.0f, 100.0f);
    cameraObject->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* view = OpenPanel()->BloodFlowAnimation();
    auto* rect = view->transformToControl.Get();
    // Each value starts different from what is expected later, so the checks show which ones the
    // view writes and which it leaves alone.
    rect->SetAnchorMin({0.1f, 0.2f});
    rect->SetAnchorMax({0.9f, 0.8f});
    rect->SetSizeDelta({30.0f, 40.0f});
    rect->SetAnchoredPosition({5.0f, 6.0f});

    // The offset (0, -0.25, 0) is added to the target: its screen point is (50, 25), a quarter of each side.
    ASSERT_TRUE(service.ShowFlowRewardFromTargetAnimation({}, 1.0f, Target({50.0f, 25.25f, 0.0f}),
                                                          CounterAnimationData(0.0f, 0, 0, 2.0f)));
    Frames(1);
    // Only the right and bottom edges follow the target. The left edge at 0.1 and the top edge at
    // 0.8 keep their anchors, so the upper left corner stays fixed.
    EXPECT_FLOAT_EQ(rect->AnchorMax().x, 0.25f);
    EXPECT_FLOAT_EQ(rect->AnchorMax().y, 0.8f);
    EXPECT_FLOAT_EQ(rect->AnchorMin().x, 0.1f);
    EXPECT_FLOAT_EQ(rect->AnchorMin().y, 0.25f);
    // With size delta and anchored position at zero the rectangle fills exactly the area between
    // its anchors. The old 30 by 40 would make it reach past the target.
    EXPECT_FLOAT_EQ(rect->SizeDelta().x, 0.0f);
    EXPECT_FLOAT_EQ(rect->SizeDelta().y, 0.0f);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 0.0f);

    // The camera moves: the next frame follows.
    cameraObject->GetTransform()->SetPosition({-50.0f, -25.0f, -10.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(rect->AnchorMax().x, 0.5f);
    EXPECT_FLOAT_EQ(rect->AnchorMin().y, 0.5f);

    // Once stopped it no longer follows.
    Frames(110);
    ASSERT_FALSE(view->AnimationPlaying());
    cameraObject->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(rect->AnchorMax().x, 0.5f);
}

TEST_F(BloodFlowAnimationsTest, HealAndSenseFlowsHaveNoTargetAndCountTheBlood) {
    struct Case {
        const char* name;
        // A std::function can hold a member function directly and takes the service as its first
        // argument, so both animations run through the same steps.
        std::function<bool(BloodFlowAnimationsService&, const CounterAnimationData&)> show;
        BloodFlowAnimationView* (PlayerInfoPanel::*view)() const;
    };
    const std::vector<Case> cases{
        {"heal", &BloodFlowAnimationsService::ShowHealAnimation, &PlayerInfoPanel::BloodFlowHealAnimation},
        {"sense", &BloodFlowAnimationsService::ShowRivuruvSenseAnimation,
         &PlayerInfoPanel::BloodFlowRivuruvSenseAnimation},
    };
    auto* panel = OpenPanel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* view = (panel->*c.view)();
        auto* rect = view->transformToControl.Get();
        // This anchor would be overwritten if a target were followed. It must still be 0.9 after
        // two frames of playing.
        rect->SetAnchorMax({0.9f, 0.8f});
        // Both cases count on the same counter, so the list already holds one play when the second
        // case begins.
        const std::size_t before = CounterPlays(panel).size();
        // The range runs downwards, from 40 to 35, and has to reach the counter unchanged.
        ASSERT_TRUE(c.show(service, CounterAnimationData(0.0f, 40, 35, 1.0f)));
        EXPECT_TRUE(Shown(view));
        EXPECT_FALSE(panel->BloodFlowAnimation()->GetGameObject()->ActiveSelf());
        Frames(2, 0.25f);
        EXPECT_FLOAT_EQ(rect->AnchorMax().x, 0.9f);
        ASSERT_EQ(CounterPlays(panel).size(), before + 1);
        EXPECT_EQ(CounterPlays(panel).back(), (Play{40, 35, 1.0f}));
        // This brings the case to 1.25 s, past its duration of 1 s.
        Frames(3, 0.25f);
        EXPECT_FALSE(view->AnimationPlaying());
    }
}

TEST_F(BloodFlowAnimationsTest, LifestealPlaysOnTheRunningBattlesViewWithoutTheCounter) {
    auto* panel = OpenPanel();
    // The service has to refuse at each missing link: first without gameplay services, then with a
    // battle manager that has no view. The open panel does not stand in for either.
    EXPECT_FALSE(service.ShowFlowLifestealAnimation(1.0f, Target())) << "no gameplay session";

    GameplayServices::InitializeEmpty();
    auto battles = std::make_shared<BattleManagerDouble>();
    GameplayServices::Instance()->Services().Register<Gameplay::NewBattle::INewBattleManager>(battles);
    EXPECT_FALSE(service.ShowFlowLifestealAnimation(1.0f, Target())) << "no battle view";

    auto* battleScreen = Engine::GameObject::Create<Engine::RectTransform>("NewBattleUI");
    // The view hangs under a screen of its own, outside the panel, as it comes from the battle
    // manager.
    battles->view = MakeView(battleScreen->GetTransform(), "LifestealBloodFlow");
    // There is no counter data here, so the duration passed in, 0.5 s, is the one that counts. The
    // view must have stopped by 0.75 s.
    ASSERT_TRUE(service.ShowFlowLifestealAnimation(0.5f, Target()));
    EXPECT_TRUE(Shown(battles->view.Get()));
    Frames(3, 0.25f);
    EXPECT_FALSE(battles->view->AnimationPlaying());
    EXPECT_TRUE(CounterPlays(panel).empty());
}

TEST_F(BloodFlowAnimationsTest, AViewDestroyedWhilePlayingLeavesItsTimersBehind) {
    auto* panel = OpenPanel();
    auto* view = panel->BloodFlowAnimation();
    ASSERT_TRUE(service.ShowFlowRewardFromTargetAnimation({}, 1.0f, Target(),
                                                          CounterAnimationData(0.5f, 1, 9, 1.0f)));
    // At this point the counter is due at 0.5 s and the stop at 1 s. The 2 s that follow pass
    // both, so each timer comes due without its view.
    Engine::Object::Destroy(view->GetGameObject());
    Frames(8, 0.25f);
    EXPECT_TRUE(CounterPlays(panel).empty());
    // The panel is still open but its view is gone, and the service reports this as false instead
    // of playing.
    EXPECT_FALSE(service.ShowFlowRewardFromTargetAnimation({}, 1.0f, Target(), CounterAnimationData()));
    EXPECT_TRUE(log->Lines(Engine::LogType::Error).empty());
}

TEST_F(BloodFlowAnimationsTest, AViewThatOutlivesItsPanelStartsNoCounter) {
    auto* panel = OpenPanel();
    auto* view = panel->BloodFlowHealAnimation();
    auto* counter = static_cast<CounterDouble*>(panel->BloodCounterAnimations());
    // The view and the counter are kept; only the panel that gave the view its counter goes.
    auto* elsewhere = Engine::GameObject::Create<Engine::RectTransform>("Elsewhere");
    // Destroying an object takes its children along, so both are moved out from under the panel
    // first.
    view->GetGameObject()->GetTransform()->SetParent(elsewhere->GetTransform());
    counter->GetGameObject()->GetTransform()->SetParent(elsewhere->GetTransform());
    Engine::Object::Destroy(panel->GetGameObject());
    Frames(1);

    // Called on the view itself, since the service reaches it only through the panel. nullopt
    // means that no target is followed.
    view->PlayAnimation(0.5f, std::nullopt, CounterAnimationData(0.25f, 1, 9, 0.5f));
    EXPECT_TRUE(Shown(view));
    // One second passes both the counter's delay of 0.25 s and the duration of 0.5 s. The view
    // stops as usual, and as the counter object still exists, its empty list shows that it was not
    // asked to count.
    Frames(4, 0.25f);
    EXPECT_FALSE(view->AnimationPlaying());
    EXPECT_TRUE(counter->plays.empty());
    EXPECT_TRUE(log->Lines(Engine::LogType::Error).empty());
}

}  // namespace
}  // namespace BloodVisualsTests
