/*
 * Checks that the sense button panel, its group toggle and the tutorial popup show what their
 * models say. The panel tests share a scripted sense and a quest service, both registered before
 * the panel is built. They change the sense or raise a quest update and then read objects, timer,
 * transitions and animator at once, without stepping frames. Input goes the other way, from button
 * and toggle to the sense, until the panel hides. The popup tests bind a hand-built view to a view
 * model, turn its pages and compare the view after each turn.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/Animator.h"
#include "Engine/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Toggle.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Location/UI/RivuruvSense/IRivuruvSenseManager.h"
#include "Gameplay/Location/UI/RivuruvSense/RivuruvSenseTutorialPopup.h"
#include "Gameplay/Location/UI/RivuruvSense/SenseButtonPanel.h"
#include "Gameplay/Location/UI/RivuruvSense/SenseGroupVisibilityToggle.h"
#include "Gameplay/Progression/ProgressionDoubles.h"
#include "Gameplay/RivuruvSense/SenseDoubles.h"
#include "UI/Doubles/ManualTransition.h"
#include "Utils/AnimatorHashes.h"

namespace SenseHudTests {
namespace {

using Gameplay::Location::UI::RivuruvSenseTutorialPopupView;
using Gameplay::Location::UI::RivuruvSenseTutorialPopupViewModel;
using Gameplay::Location::UI::ScreenRect;
using Gameplay::Location::UI::SenseButtonPanel;
using Gameplay::Location::UI::SenseGroupVisibilityToggle;
using Gameplay::RivuruvSense::SenseState;
using Gameplay::Taggable::TagNames;

using SenseTests::ScriptedSense;

// Builds the panel by hand with one object for each thing it switches. The tests set the sense up
// first and then call Show(), since the panel takes its first look from the sense.
class SenseHudTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The services come before the panel, so the sense and the quests can already be found
        // when it is built and shown.
        Gameplay::GameplayFlow::GameplayServices::InitializeEmpty();
        auto& services = Gameplay::GameplayFlow::GameplayServices::Instance()->Services();
        services.Register<Gameplay::RivuruvSense::IRivuruvSenseManager>(sense);
        services.Register<Gameplay::Progression::Quest::IQuestService>(quests);

        auto* root = Engine::GameObject::Create("SensePanel");
        // Kept inactive while the fields below are filled, so the panel is not active with only
        // half its parts.
        root->SetActive(false);
        panel = root->AddComponent<SenseButtonPanel>();
        panel->container = Engine::GameObject::Create("container", root->GetTransform());
        panel->button =
            Engine::GameObject::Create("button", root->GetTransform())->AddComponent<Engine::Button>();
        panel->timer = Engine::GameObject::Create("timer", root->GetTransform())
                           ->AddComponent<UI::UIElements::UITimer>();
        // One object in each of the four lists is enough, as Looks() reads only the first of each.
        for (auto* list : {&panel->stateActiveObjects, &panel->statePassiveObjects, &panel->stateVipActive,
                           &panel->stateVipPassive})
            list->push_back(Engine::GameObject::Create("look", root->GetTransform()));
        transition = root->AddComponent<UITests::ManualTransition>();
        panel->activeTransition = transition;
        animator = root->AddComponent<Engine::Animator>();
        // The parameter must exist for the trigger that the panel sets and Triggered() reads by
        // its hash.
        animator->AddParameter("show", Engine::AnimatorControllerParameterType::Trigger);
        panel->animator = animator;
        auto* toggleObject = Engine::GameObject::Create("toggle", root->GetTransform());
        toggle = toggleObject->AddComponent<SenseGroupVisibilityToggle>();
        // The toggle stands for the blood group; the tests follow that tag in the sense's
        // visibility.
        toggle->_controlledTag = TagNames::Blood;
        toggle->_stateToggle = toggleObject->AddComponent<Engine::Toggle>();
        toggleTransition = toggleObject->AddComponent<UITests::ManualTransition>();
        toggle->_stateTransition = toggleTransition;
        panel->settingToggles.push_back(toggle);
    }

    void TearDown() override {
        // The services are a static instance, so they are taken down here and do not reach the
        // next test.
        Gameplay::GameplayFlow::GameplayServices::Deinitialize();
        EngineFixture::TearDown();
    }

    // Which of the four looks is on: paid on, paid off, VIP on, VIP off.
    std::vector<bool> Looks() const {
        return {panel->stateActiveObjects[0]->ActiveSelf(), panel->statePassiveObjects[0]->ActiveSelf(),
                panel->stateVipActive[0]->ActiveSelf(), panel->stateVipPassive[0]->ActiveSelf()};
    }
    // Reads the trigger as a flag. It tells that the animation was asked for, not how often, so a
    // test must reset it before looking for a second request.
    bool Triggered() { return animator->GetBool(Utils::AnimatorHashes::ShowTrigger); }

    // The same object is registered as a service, so what a test changes here is what the panel
    // sees.
    std::shared_ptr<ScriptedSense> sense = std::make_shared<ScriptedSense>();
    std::shared_ptr<ProgressionTests::FakeQuestService> quests =
        std::make_shared<ProgressionTests::FakeQuestService>();
    SenseButtonPanel* panel = nullptr;
    UITests::ManualTransition* transition = nullptr;
    UITests::ManualTransition* toggleTransition = nullptr;
    Engine::Animator* animator = nullptr;
    SenseGroupVisibilityToggle* toggle = nullptr;
};

TEST_F(SenseHudTest, TheLooksTheRunningTransitionAndTheTimerFollowTheSense) {
    // The expected looks stand in the order of Looks(); running is expected of the transition and
    // the timer alike.
    struct Case {
        SenseState state;
        bool vip, paused;
        std::vector<bool> looks;
        bool running;
    };
    // Switching on and switching off both wear the active look, and only Passive wears the passive
    // one. Running is true outside Passive unless the sense is paused: the third case is Active
    // but paused, so the look stays on while transition and timer stop.
    const Case cases[] = {
        {SenseState::Passive, false, false, {false, true, false, false}, false},
        {SenseState::OnActivation, false, false, {true, false, false, false}, true},
        {SenseState::Active, false, true, {true, false, false, false}, false},
        {SenseState::OnDeActivation, false, false, {true, false, false, false}, true},
        {SenseState::Passive, true, false, {false, false, false, true}, false},
        {SenseState::Active, true, false, {false, false, true, false}, true},
    };
    panel->Show();
    // The panel is shown once and the cases follow one another, so each also checks the change
    // from the state before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.state) << c.vip << c.paused);
        // Written straight to the fields before Set(), so they are in place when the change of
        // state makes the panel update.
        sense->vip = c.vip;
        sense->paused = c.paused;
        sense->Set(c.state);
        EXPECT_EQ(Looks(), c.looks);
        EXPECT_EQ(transition->IsVisible(), c.running);
        EXPECT_EQ(panel->timer->IsCounting(), c.running);
    }
}

TEST_F(SenseHudTest, TheTimerStartedWhenSwitchingOnKeepsRunningIntoTheActiveState) {
    panel->Show();
    sense->Set(SenseState::OnActivation);
    ASSERT_TRUE(panel->timer->IsCounting());
    panel->timer->StopTimer();  // a restart would show as counting again
    sense->Set(SenseState::Active);
    // Still stopped, so entering Active did not start the timer a second time.
    EXPECT_FALSE(panel->timer->IsCounting());
    sense->SetPaused(true);
    EXPECT_FALSE(panel->timer->IsCounting());
    // The timer was already stopped by hand, so the transition is what shows the effect of the
    // pause.
    EXPECT_FALSE(transition->IsVisible());
    // Set before the pause ends, because the timer takes its time when it restarts.
    sense->timeLeft = std::chrono::seconds(30);
    sense->SetPaused(false);  // restarts from the time kept
    EXPECT_TRUE(panel->timer->IsCounting());
    EXPECT_TRUE(transition->IsVisible());
}

TEST_F(SenseHudTest, TheContainerShowsWhenTheSenseBecomesAvailableAndPlaysTheAnimationOnce) {
    // Set before Show(), so the panel opens with its container off.
    sense->available = false;
    panel->Show();
    EXPECT_FALSE(panel->container->ActiveSelf());
    EXPECT_FALSE(Triggered());

    auto quest = std::make_shared<ProgressionTests::FakeQuest>("unlock");
    // Changing the field tells the panel nothing; it looks again only when a completed quest is
    // reported.
    sense->available = true;
    quest->completed = false;
    quests->OnQuestUpdated.Invoke(*quest);  // not completed: not looked at
    EXPECT_FALSE(panel->container->ActiveSelf());
    quest->completed = true;
    quests->OnQuestUpdated.Invoke(*quest);
    EXPECT_TRUE(panel->container->ActiveSelf());
    EXPECT_TRUE(Triggered());
    // Cleared by hand, so that a second request for the animation would be seen.
    animator->ResetTrigger(Utils::AnimatorHashes::ShowTrigger);
    // The same update again: the container is already on, so nothing is played.
    quests->OnQuestUpdated.Invoke(*quest);
    EXPECT_FALSE(Triggered());
}

TEST_F(SenseHudTest, ForcingTheAnimationWorksOnlyWhileTheSenseIsOff) {
    panel->Show();
    sense->Set(SenseState::Active);
    panel->ForceTriggerAnimation();
    // Shows two things: the forced call was ignored while the sense is active, and Show() had not
    // set the trigger either.
    EXPECT_FALSE(Triggered());
    sense->Set(SenseState::Passive);
    panel->ForceTriggerAnimation();
    EXPECT_TRUE(Triggered());
}

TEST_F(SenseHudTest, TheButtonActivatesAndTheTogglesSwitchGroupsUntilThePanelHides) {
    // The toggle takes its first position from the sense when the panel shows, so the group is
    // hidden beforehand.
    sense->visibility[TagNames::Blood] = false;
    panel->Show();
    EXPECT_FALSE(toggle->_stateToggle->IsOn());
    EXPECT_FALSE(toggleTransition->IsVisible());
    panel->button->OnClick().Invoke();
    EXPECT_EQ(sense->activations, 1);

    // Turning the toggle writes through to the sense and also shows the toggle's own transition.
    toggle->_stateToggle->SetIsOn(true);
    EXPECT_TRUE(sense->IsGroupVisible(TagNames::Blood));
    EXPECT_TRUE(toggleTransition->IsVisible());

    // Hiding has to cut both connections. If the button were still connected the activations would
    // reach 2, and the toggle would hide the blood group.
    panel->Hide();
    panel->button->OnClick().Invoke();
    toggle->_stateToggle->SetIsOn(false);
    EXPECT_EQ(sense->activations, 1);
    EXPECT_TRUE(sense->IsGroupVisible(TagNames::Blood));
}

TEST_F(SenseHudTest, TheButtonRectangleIsMeasuredFromTheTopLeft) {
    struct Case {
        Engine::Vector3 bottomLeft, topRight;
        float height;
        ScreenRect expected;
    };
    // The corners count y upwards from the bottom of the screen, the result counts downwards from
    // the top. In the first case the top edge is 1080 - 70 = 1010, the width 110 - 10 = 100 and
    // the height 70 - 20 = 50. In the second the button reaches the top of the screen, so y is
    // 1080 - 1080 = 0.
    const Case cases[] = {
        {{10, 20, 0}, {110, 70, 0}, 1080, {10, 1010, 100, 50}},
        {{0, 0, 0}, {50, 1080, 0}, 1080, {0, 0, 50, 1080}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SenseButtonPanel::ButtonRect(c.bottomLeft, c.topRight, c.height), c.expected);
}

// Builds a popup view with the given number of pages, each with values that tell it apart from the
// others. It needs no services, unlike the panel tests.
class TutorialPopupTest : public CoreTests::EngineFixture {
protected:
    RivuruvSenseTutorialPopupView* MakeView(int pages) {
        auto* object = Engine::GameObject::Create("RivuruvSenseTutorialPopupView");
        auto* view = object->AddComponent<RivuruvSenseTutorialPopupView>();
        view->tutorialText = object->AddComponent<Engine::Localize>();
        view->stepIconGroup = Engine::GameObject::Create("icon group", object->GetTransform());
        view->stepIcon = view->stepIconGroup->AddComponent<Engine::Image>();
        auto* tinted =
            Engine::GameObject::Create("tinted", object->GetTransform())->AddComponent<Engine::Image>();
        // The alpha of 0.5 differs from the 1.0 in every page's colour, so a page that overwrote
        // it would be noticed.
        tinted->SetColor({1, 1, 1, 0.5f});
        view->imagesToSwitchColors.push_back(tinted);
        view->previousEnabledObjects.push_back(Engine::GameObject::Create("prev", object->GetTransform()));
        view->nextEnabledObjects.push_back(Engine::GameObject::Create("next", object->GetTransform()));
        view->previousButton =
            Engine::GameObject::Create("prevButton", object->GetTransform())->AddComponent<Engine::Button>();
        view->nextButton =
            Engine::GameObject::Create("nextButton", object->GetTransform())->AddComponent<Engine::Button>();
        // The page number goes into the text and the red channel: page 2 gets "tutorial/page2" and
        // red 0.2. Only page 1 has a sprite, so the icon group must go on and off again while
        // paging.
        for (int i = 0; i < pages; ++i)
            view->tutorialSteps.push_back(
                {"tutorial/page" + std::to_string(i),
                 {0.1f * i, 0.2f, 0.3f, 1.0f},
                 "pic",
                 i == 1 ? std::make_shared<Engine::Sprite>("step", Engine::Rect{}, Engine::Vector2{}, 100.0f,
                                                           nullptr)
                        : nullptr});
        return view;
    }
};

TEST_F(TutorialPopupTest, PagesMoveBothWaysAndTheControlsFollowThePage) {
    auto* view = MakeView(3);
    auto model = std::make_shared<RivuruvSenseTutorialPopupViewModel>(nullptr);
    // Binding alone fills the view with page 0; the first check runs before any page is turned.
    view->Bind(model);
    struct Expect {
        int page;
        bool previous, next, icon;
    };
    // Compares the model's page with everything in the view that depends on it. Each arrow's
    // object and its button must agree, so both are checked against the same flag.
    auto check = [&](Expect e) {
        SCOPED_TRACE(e.page);
        EXPECT_EQ(model->CurrentPage(), e.page);
        EXPECT_EQ(view->tutorialText->Term(), "tutorial/page" + std::to_string(e.page));
        EXPECT_EQ(view->previousEnabledObjects[0]->ActiveSelf(), e.previous);
        EXPECT_EQ(view->nextEnabledObjects[0]->ActiveSelf(), e.next);
        EXPECT_EQ(view->previousButton->IsInteractable(), e.previous);
        EXPECT_EQ(view->nextButton->IsInteractable(), e.next);
        EXPECT_EQ(view->stepIconGroup->ActiveSelf(), e.icon);
        const auto color = view->imagesToSwitchColors[0]->GetColor();
        EXPECT_FLOAT_EQ(color.r, 0.1f * e.page);
        EXPECT_FLOAT_EQ(color.a, 0.5f);  // the image keeps its own alpha
    };
    check({0, false, true, false});
    // Going back from page 0 throws and leaves the page as it was, since the next call leads to
    // page 1.
    EXPECT_THROW(model->PreviousPage(), std::logic_error);
    model->NextPage();
    check({1, true, true, true});
    model->NextPage();
    // On the last of three pages only the way back is open, and the icon is gone again.
    check({2, true, false, false});
    // Going back must restore page 1 in full, icon included.
    model->PreviousPage();
    check({1, true, true, true});
}

TEST_F(TutorialPopupTest, AOnePageTutorialDisablesBothMoves) {
    // The only page is the first and the last at once, so neither direction is open.
    auto* view = MakeView(1);
    auto model = std::make_shared<RivuruvSenseTutorialPopupViewModel>(nullptr);
    view->Bind(model);
    EXPECT_FALSE(view->previousButton->IsInteractable());
    EXPECT_FALSE(view->nextButton->IsInteractable());
    // Caught by hand because the exact text of the error is checked.
    try {
        model->PreviousPage();
        FAIL() << "no error on the first page";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Can't switch to previous page");
    }
}

}  // namespace
}  // namespace SenseHudTests
