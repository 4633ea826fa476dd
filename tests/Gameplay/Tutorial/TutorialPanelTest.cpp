/*
 * Drives tutorial panels through whole tours inside a stepped test engine and checks what they
 * leave behind. A fixture builds a small area of screens, a list with three items and a panel
 * wired to its own children, and hands out steps with tooltips. Playing a tour moves some of those
 * objects to other parents and switches others on or off, so the tests compare parents, sibling
 * indices and active flags before, during and after it. A recording panel also logs its hooks in
 * call order, and can throw from the last one. The tests end tours by button, by call, by
 * disabling the panel and by stepping past the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/UI/UIElement.h"
#include "Engine/Application.h"
#include "Engine/CapturingLogSink.h"
#include "Engine/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Gameplay/Tutorial/UI/QuestsPopupTutorial.h"
#include "Gameplay/Tutorial/UI/TutorialPanel.h"

namespace {

using Gameplay::Tutorial::UI::TutorialPanel;
using Gameplay::Tutorial::UI::TutorialTooltip;
using Gameplay::Tutorial::UI::TutorialViewStepConfig;

// Adds nothing to the base config; it only gives the panel template a step type of its own.
struct Step : TutorialViewStepConfig {};

// Records its hooks; can be told to fail while closing.
class RecordingPanel final : public TutorialPanel<Step> {
public:
    // One entry per hook call, oldest first. The show and hide entries carry the step's name, so
    // one comparison covers both the order and the step passed in.
    std::vector<std::string> hooks;
    // Read after "close" has been recorded, so the hook shows up in the list even when it throws.
    bool failOnClose = false;

protected:
    void OnPlay() override { hooks.push_back("play"); }
    void OnShowTutorialStep(Step& step) override { hooks.push_back("show " + step.Name); }
    void OnHideLastTutorialStep(Step& step) override { hooks.push_back("hide " + step.Name); }
    void OnCloseTutorial() override {
        hooks.push_back("close");
        if (failOnClose) throw std::runtime_error("hook broke");
    }
};

// A screen of the area.
class Screen final : public Core::UI::UIElement {};

// A null parent makes a root object. The RectTransform given here is what the cast in Rect()
// relies on.
Engine::GameObject* Child(Engine::GameObject* parent, const std::string& name) {
    return Engine::GameObject::Create<Engine::RectTransform>(name, parent ? parent->GetTransform() : nullptr);
}
// The cast is unchecked: pass only objects made by Child(). One created without a RectTransform,
// like "TheApp", must not come here.
Engine::RectTransform* Rect(Engine::GameObject* object) {
    return static_cast<Engine::RectTransform*>(object->GetTransform());
}
// Reads the button's own flag, not whether its parents are active, so it also answers for buttons
// inside a tooltip that is still hidden. An empty reference counts as not shown.
bool Shown(const Engine::Ref<Engine::Button>& button) {
    return button.Get() != nullptr && button->GetGameObject()->ActiveSelf();
}

// An area root with two screens; the panel lives in the second one, beside a list whose items it lifts.
class TutorialPanelTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A running app: its lifetime token tells a panel whether the application is shutting down.
        app = Engine::GameObject::Create("TheApp")->AddComponent<Core::App>();
        app->SetAutorun(false);
        runtime->Step(0.02f);
        area = Child(nullptr, "Area");
        Child(area, "OtherScreen")->AddComponent<Screen>();
        screen = Child(area, "Screen");
        screen->AddComponent<Screen>();
        // A screen after the panel's own one. Without it, a lift to just above "Screen" could not
        // be told from a lift to the end of the area.
        Child(area, "ScreenAbove")->AddComponent<Screen>();
        list = Child(screen, "List");
        for (const char* name : {"a", "b", "c"}) items.push_back(Child(list, name));
        panelObject = Child(screen, "Panel");
        // The panel stays inactive until its references are set, so it is first enabled with all
        // of them in place.
        panelObject->SetActive(false);
        panel = panelObject->AddComponent<RecordingPanel>();
        background = Child(panelObject, "Background");
        highlight = Child(panelObject, "Highlighted");
        moved = Child(panelObject, "Moved");
        // Keeps "Moved" from being the last of these children, so putting it back at the end
        // instead of at its old index would be noticed.
        Child(panelObject, "AfterMoved");
        panel->tutorialBackground = background;
        panel->highlightedElementRoot = Rect(highlight);
        panel->rootTransform = Rect(panelObject);
        panel->transformToMove = Rect(moved);
        panelObject->SetActive(true);
    }

    // A step with a tooltip of three buttons.
    Step MakeStep(const std::string& name, bool nextAvailable = true) {
        Step step;
        step.Name = name;
        step.NextButtonAvailable = nextAvailable;
        auto* object = Child(panelObject, "Tooltip " + name);
        auto* tooltip = object->AddComponent<TutorialTooltip>();
        tooltip->previousButton = Child(object, "Previous")->AddComponent<Engine::Button>();
        tooltip->nextButton = Child(object, "Next")->AddComponent<Engine::Button>();
        tooltip->closeButton = Child(object, "Close")->AddComponent<Engine::Button>();
        // Hidden from the start, so a tooltip found active later was shown by the panel.
        object->SetActive(false);
        // The step refers to the tooltip rather than containing it, so copies of a step share one
        // tooltip. Tests can keep their own copy and still reach the buttons of the step in the
        // panel.
        step.TutorialTooltip = tooltip;
        return step;
    }

    // Plain pointers to engine objects; nothing in this fixture deletes them. SetUp fills them
    // anew for each test.
    Core::App* app = nullptr;
    Engine::GameObject* area = nullptr;
    Engine::GameObject* screen = nullptr;
    Engine::GameObject* list = nullptr;
    // In list order, so an item's position here is also its original sibling index: a is 0, b is
    // 1, c is 2.
    std::vector<Engine::GameObject*> items;
    Engine::GameObject* panelObject = nullptr;
    RecordingPanel* panel = nullptr;
    Engine::GameObject* background = nullptr;
    Engine::GameObject* highlight = nullptr;
    Engine::GameObject* moved = nullptr;
};

TEST_F(TutorialPanelTest, TooltipButtonsFollowThePositionAndTheNextFlag) {
    struct Case {
        const char* name;
        // One flag per step; the buttons rows must match it in number, because the check loop uses
        // a row's index to pick the step.
        std::vector<bool> nextAvailable;
        // per step: previous, next, close
        std::vector<std::vector<bool>> buttons;
    };
    // Previous needs an earlier step. Next needs a later step and the flag. Close needs the last
    // step and the flag, so a single step without the flag has no button at all, while the middle
    // of three steps without it keeps only previous.
    const std::vector<Case> cases = {
        {"one step with next", {true}, {{false, false, true}}},
        {"one step without next", {false}, {{false, false, false}}},
        {"three steps", {true, true, true}, {{false, true, false}, {true, true, false}, {true, false, true}}},
        {"three steps, the middle without next",
         {true, false, true},
         {{false, true, false}, {true, false, false}, {true, false, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        panel->steps.clear();
        for (std::size_t i = 0; i < c.nextAvailable.size(); ++i)
            panel->steps.push_back(MakeStep(std::to_string(i), c.nextAvailable[i]));
        panel->Play(nullptr);
        // All tooltips are checked while the tour is still on step 0, so Play must have set up the
        // later ones too, not just the one on display.
        for (std::size_t i = 0; i < c.buttons.size(); ++i) {
            auto* tooltip = panel->steps[i].TutorialTooltip.Get();
            EXPECT_EQ(tooltip->Index(), static_cast<int>(i));
            EXPECT_EQ(Shown(tooltip->previousButton), c.buttons[i][0]) << "previous of " << i;
            EXPECT_EQ(Shown(tooltip->nextButton), c.buttons[i][1]) << "next of " << i;
            EXPECT_EQ(Shown(tooltip->closeButton), c.buttons[i][2]) << "close of " << i;
        }
        // Ends the tour before the next case replaces the steps.
        panel->ForceCloseTutorial();
        EXPECT_FALSE(panel->IsTutorialActive());
    }
}

TEST_F(TutorialPanelTest, StepsLiftTheirElementsAndClosingPutsEverythingBack) {
    auto first = MakeStep("first");
    // Listed as c then a, against their order in the list, so putting them back must not depend on
    // the order of the entries.
    first.TransformsToHighlight = {Rect(items[2]), Rect(items[0])};
    // The item b is disabled by this step and highlighted by the next one, so leaving the first
    // step has to enable it again.
    first.ObjectsToDisable = {items[1]};
    auto second = MakeStep("second");
    second.TransformsToHighlight = {Rect(items[1])};
    panel->steps = {first, second};
    bool finished = false;
    // Taken before Play, which moves the object to another parent.
    const auto movedIndex = moved->GetTransform()->GetSiblingIndex();

    panel->Play([&finished] { finished = true; });
    EXPECT_TRUE(panel->IsTutorialActive());
    EXPECT_TRUE(background->ActiveSelf());
    EXPECT_TRUE(first.TutorialTooltip->GetGameObject()->ActiveSelf());
    EXPECT_EQ(items[0]->GetTransform()->Parent(), highlight->GetTransform());
    EXPECT_EQ(items[2]->GetTransform()->Parent(), highlight->GetTransform());
    EXPECT_FALSE(items[1]->ActiveSelf());
    // Lifted to the end of the screen's area, above every screen there.
    EXPECT_EQ(moved->GetTransform()->Parent(), area->GetTransform());
    // The area then holds three screens and the moved object, which gets index 3 of 4 children.
    EXPECT_EQ(moved->GetTransform()->GetSiblingIndex(), area->GetTransform()->ChildCount() - 1);

    // The tooltip's next button goes on; its previous button comes back.
    first.TutorialTooltip->nextButton->OnClick().Invoke();
    EXPECT_EQ(panel->CurrentTutorialStep(), 1);
    EXPECT_TRUE(items[1]->ActiveSelf());
    EXPECT_EQ(items[0]->GetTransform()->Parent(), list->GetTransform());
    EXPECT_EQ(items[1]->GetTransform()->Parent(), highlight->GetTransform());
    EXPECT_FALSE(first.TutorialTooltip->GetGameObject()->ActiveSelf());
    // Invoke runs the button's listeners directly, with no pointer input involved.
    second.TutorialTooltip->previousButton->OnClick().Invoke();
    EXPECT_EQ(panel->CurrentTutorialStep(), 0);
    panel->PlayPreviousStep();
    EXPECT_EQ(panel->CurrentTutorialStep(), 0) << "no step before the first";

    // Back to the second step, the last one, whose tooltip has the close button.
    panel->PlayNextStep();
    second.TutorialTooltip->closeButton->OnClick().Invoke();
    EXPECT_TRUE(finished);
    EXPECT_FALSE(panel->IsTutorialActive());
    EXPECT_FALSE(background->ActiveSelf());
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->GetTransform()->Parent(), list->GetTransform()) << items[i]->Name();
        EXPECT_EQ(items[i]->GetTransform()->GetSiblingIndex(), i) << items[i]->Name();
    }
    EXPECT_EQ(moved->GetTransform()->Parent(), panelObject->GetTransform());
    EXPECT_EQ(moved->GetTransform()->GetSiblingIndex(), movedIndex);
    // The first step is shown before the play hook runs. The refused move before the first step
    // adds no entry, and closing hides the current step before its own hook.
    EXPECT_EQ(panel->hooks,
              (std::vector<std::string>{"show first", "play", "hide first", "show second", "hide second",
                                        "show first", "hide first", "show second", "hide second", "close"}));
}

TEST_F(TutorialPanelTest, AnEmptyHighlightEntryIsLoggedAndTheOthersStillGoBack) {
    auto step = MakeStep("gap");
    // The gap sits between two valid entries, so the item after it shows whether the panel carries
    // on past the empty one.
    step.TransformsToHighlight = {Rect(items[0]), Engine::Ref<Engine::RectTransform>(), Rect(items[2])};
    panel->steps = {step};
    panel->Play(nullptr);
    // The message names the panel's object and the step, here "Panel" and "gap".
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "TransformsToHighlight is null on Panel:gap"));
    EXPECT_EQ(items[2]->GetTransform()->Parent(), highlight->GetTransform());
    panel->ForceCloseTutorial();
    EXPECT_EQ(items[0]->GetTransform()->Parent(), list->GetTransform());
    EXPECT_EQ(items[2]->GetTransform()->Parent(), list->GetTransform());
    EXPECT_EQ(items[2]->GetTransform()->GetSiblingIndex(), 2u);
}

TEST_F(TutorialPanelTest, PlayAsyncEndsAfterItsCallbackAlsoWhenClosingFails) {
    for (const bool fail : {false, true}) {
        SCOPED_TRACE(fail ? "a failing close hook" : "a plain close");
        // Each pass must see only its own messages, since the last check also expects the error to
        // be absent.
        log->Clear();
        panel->steps = {MakeStep("only")};
        panel->failOnClose = fail;
        std::vector<std::string> order;
        auto play = panel->PlayAsync([&order] { order.push_back("callback"); });
        EXPECT_FALSE(play.IsCompleted());
        panel->PlayNextStep();  // past the last step: closes
        ASSERT_TRUE(play.IsCompleted()) << "the awaiting tutorial is never left hanging";
        EXPECT_EQ(order, std::vector<std::string>{"callback"});
        EXPECT_FALSE(panel->IsTutorialActive());
        EXPECT_FALSE(background->ActiveSelf());
        // The exception from the hook does not reach the caller of PlayNextStep. It ends up in the
        // log with its text, and by then the callback has run and the background is hidden.
        EXPECT_EQ(log->Contains(Engine::LogType::Error, "CloseTutorial catch exception hook broke"), fail);
    }
}

TEST_F(TutorialPanelTest, DisablingThePanelDuringATourClosesIt) {
    auto skip = Child(panelObject, "Skip")->AddComponent<Engine::Button>();
    panel->skipTutorialButton = skip;
    panel->steps = {MakeStep("one"), MakeStep("two")};
    int finished = 0;
    panel->Play([&finished] { ++finished; });
    EXPECT_TRUE(skip->GetGameObject()->ActiveSelf());
    panelObject->SetActive(false);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(panel->IsTutorialActive());
    EXPECT_FALSE(skip->GetGameObject()->ActiveSelf());
    // Enabling and disabling again with no tour running must not call the finish callback a second
    // time.
    panelObject->SetActive(true);
    panelObject->SetActive(false);
    EXPECT_EQ(finished, 1) << "no tour, nothing to close";

    // The skip button closes a tour too.
    panelObject->SetActive(true);
    panel->Play([&finished] { ++finished; });
    skip->OnClick().Invoke();
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(panel->IsTutorialActive());

    // While the application shuts down, a tour is left as it is.
    panel->Play([&finished] { ++finished; });
    // Confirms that the token was not cancelled before Quit, so the earlier closes happened in a
    // running application.
    ASSERT_FALSE(Core::App::AppCancelationToken().IsCancellationRequested());
    Engine::Application::Quit();
    runtime->Step(0.02f);
    ASSERT_TRUE(Core::App::AppCancelationToken().IsCancellationRequested());
    panelObject->SetActive(false);
    // The count stays at 2 although a third tour was started: disabling the panel now skips the
    // close that it performed above.
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(panel->IsTutorialActive());
}

TEST_F(TutorialPanelTest, TheQuestsTourShowsTheSideQuestPlaceholderOnlyWithoutSideQuests) {
    auto* object = Child(screen, "QuestsTour");
    auto* tour = object->AddComponent<Gameplay::Tutorial::UI::QuestsPopupTutorial>();
    auto* fake = Child(object, "SideQuestFake");
    // Hidden first, so that finding it active after Play is the tour's doing.
    fake->SetActive(false);
    tour->_sideQuestFake = fake;
    Gameplay::Tutorial::UI::QuestsPopupTutorialStep step;
    step.Name = "quests";
    // This step has no tooltip and the tour has no background or highlight root assigned; Play and
    // closing must cope with that.
    tour->steps = {step};
    tour->Play(nullptr);
    EXPECT_TRUE(fake->ActiveSelf()) << "no side quest listed";
    tour->ForceCloseTutorial();
    EXPECT_FALSE(fake->ActiveSelf());
}

}  // namespace
