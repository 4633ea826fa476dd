// The conversation without its view: paging, taps, answers, variable-changing speeches and completion.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Gameplay/Location/Dialog/Runtime/DialogRuntime.h"
#include "Gameplay/Location/Dialog/UI/DialogPopupFixture.h"

namespace DialogPopupTests {
namespace {

// The base supplies Frames, which moves engine time on. No popup exists here, so the tests do by
// hand what the view would do, such as starting the text animation.
class LocationDialogPopupViewModelTest : public CoreTests::EngineFixture {
protected:
    SmallDialog dialog;
};

// Each tap should move on by one line, then to the linked speech, and the tap after the last line
// should close the dialog and complete the wait with true.
TEST_F(LocationDialogPopupViewModelTest, PagesThroughTheLinesOfEachSpeechThenCloses) {
    struct Case {
        std::optional<std::string> lines;  // the translation of the text id; none: no translation
        std::vector<std::string> keys;
    };
    // Spaces around the number are accepted. A word, a missing translation and zero all fall back
    // to a single line, so a speech is not skipped because of a bad count.
    const std::vector<Case> cases{
        {"3", {"intro_1", "intro_2", "intro_3", "bye_1"}},
        {" 2 ", {"intro_1", "intro_2", "bye_1"}},
        {"three", {"intro_1", "bye_1"}},
        {std::nullopt, {"intro_1", "bye_1"}},
        {"0", {"intro_1", "bye_1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.value_or("(none)"));
        SmallDialog fresh;
        auto& intro = fresh.Speech("intro", c.lines);
        auto& bye = fresh.Speech("bye");
        fresh.First(intro);
        SmallDialog::Link(intro.NextDialog(), bye);
        auto model = fresh.Open();
        // The first key is taken before any tap, since the opening line is current as soon as the
        // model exists.
        std::vector<std::string> keys{model->CurrentText()};
        // The limit of ten taps keeps a dialog that fails to close from looping for ever. The
        // longest case needs four: two to reach intro_3, one for bye_1 and one to close.
        for (int i = 0; i < 10 && *fresh.closes == 0; ++i) {
            model->ProcessClickClose();
            // The closing tap shows no new line, so no key is recorded for it.
            if (*fresh.closes == 0) keys.push_back(model->CurrentText());
        }
        EXPECT_EQ(keys, c.keys);
        EXPECT_EQ(*fresh.closes, 1);
        EXPECT_EQ(fresh.Completion(), std::optional<bool>(true));
    }
}

// Both speeches share one counter, so the total tells how many lines ran actions: five lines are
// shown and four of them count, the opening line being the exception.
TEST_F(LocationDialogPopupViewModelTest, SpeechActionsRunOnEveryLineButTheFirstLineOfTheDialog) {
    auto runs = std::make_shared<int>(0);
    auto& intro = dialog.Speech("intro", "3");
    intro.Actions.push_back(std::make_shared<CountingAction>(runs));
    auto& next = dialog.Speech("next", "2");
    next.Actions.push_back(std::make_shared<CountingAction>(runs));
    dialog.First(intro);
    SmallDialog::Link(intro.NextDialog(), next);
    auto model = dialog.Open();

    struct Step {
        std::string key;
        int speechIndex;
        int runs;
    };
    // The index is not yet back at zero on arrival at a new speech: next_1 still sees 2, left over
    // from intro_3, and next_2 then sees 1. The actions of next run on its first line too, as it
    // is not the first of the dialog.
    const std::vector<Step> steps{
        {"intro_1", 0, 0}, {"intro_2", 1, 1}, {"intro_3", 2, 2}, {"next_1", 2, 3}, {"next_2", 1, 4}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].key);
        // The first step checks the state right after opening, so the taps begin with the second
        // one.
        if (i > 0) model->ProcessClickClose();
        EXPECT_EQ(model->CurrentText(), steps[i].key);
        EXPECT_EQ(model->DialogContext().CurrentSpeechIndex, steps[i].speechIndex);
        EXPECT_EQ(*runs, steps[i].runs);
    }
}

// A reveal goes through two phases: for the first half second taps do nothing, after that a tap
// ends the reveal but stays on the line.
TEST_F(LocationDialogPopupViewModelTest, ATapDuringTheRevealIsIgnoredAtFirstThenOnlySkipsIt) {
    struct Case {
        float tapAfter;
        bool skips;
    };
    // The values 0.48 and 0.52 lie one frame of 0.02 seconds on either side of the half-second
    // limit.
    for (const auto& c : std::vector<Case>{{0.2f, false}, {0.48f, false}, {0.52f, true}, {1.5f, true}}) {
        SCOPED_TRACE(c.tapAfter);
        SmallDialog fresh;
        auto& intro = fresh.Speech("intro", "2");
        fresh.First(intro);
        auto model = fresh.Open();
        // Nothing draws the line in this test, so the reveal has to be started explicitly. Without
        // it the tap would page at once.
        model->StartTextAnimation();
        // Turns seconds into frames of 0.02 seconds. Adding 0.5 before the cast rounds to the
        // nearest frame, so 0.48 gives 24 and 0.52 gives 26 even if the float quotient falls just
        // short.
        Frames(static_cast<int>(c.tapAfter / 0.02f + 0.5f));
        EXPECT_EQ(model->CanSkipAnimation(), c.skips);
        model->ProcessClickClose();
        EXPECT_EQ(model->IsTextAnimating(), !c.skips);
        EXPECT_EQ(model->CurrentText(), "intro_1") << "a tap during the reveal never pages";
        // The ignored tap leaves the reveal running, so another one would not page either and the
        // rest applies only to the skipped cases.
        if (!c.skips) continue;
        model->ProcessClickClose();
        EXPECT_EQ(model->CurrentText(), "intro_2") << "the next tap pages on";
    }
}

TEST_F(LocationDialogPopupViewModelTest, AnswersWaitForAPickAndOneApplyRunsAtATime) {
    auto& ask = dialog.Speech("ask");
    auto& yes = dialog.Answer(ask, "Yes", 200.0f);
    auto& no = dialog.Answer(ask, "No", 100.0f);
    auto& thanks = dialog.Speech("thanks");
    dialog.First(ask);
    SmallDialog::Link(yes.NextDialog(), thanks);
    dialog.Finish(no.NextDialog());
    // An invisible answer still counts among the node's options below; it is not removed from the
    // list.
    dialog.manager->states["No"] = DialogAnswerState::Invisible;
    auto model = dialog.Open();

    EXPECT_TRUE(model->IsAnswersAvailable());
    EXPECT_FALSE(model->IsNextAvailable());
    EXPECT_FALSE(model->IsCloseAvailable());
    model->ProcessClickClose();
    EXPECT_EQ(model->CurrentText(), "ask_1") << "taps do not lead past the answers";
    EXPECT_EQ(*dialog.closes, 0);

    // Refers into the current node, so it is used only while "ask" is current.
    const auto& options = model->CurrentNode()->NextOptions;
    ASSERT_EQ(options.size(), 2u);
    // Finds the option by its node, so the test does not depend on the order in which the options
    // are listed.
    const auto* yesOption = options[1]->Node == &yes ? options[1] : options[0];
    model->ProcessSelectAnswer(yesOption);
    // Made while the first apply is unanswered, so it must not reach the manager.
    model->ProcessSelectAnswer(yesOption);
    EXPECT_EQ(dialog.manager->AppliedNodes(), std::vector<std::string>{"Yes"}) << "a second pick waits";

    // Refused (a declined price): the answers stay and may be picked again.
    dialog.manager->Answer(false);
    EXPECT_EQ(model->CurrentText(), "ask_1");
    EXPECT_TRUE(model->IsAnswersAvailable());
    model->ProcessSelectAnswer(yesOption);
    // The refused entry is already spent, so this answers the second pick, and the dialog moves on
    // to "thanks".
    dialog.manager->Answer(true);
    EXPECT_EQ(model->CurrentText(), "thanks_1");
    // Accepting an answer is not the end of the dialog: "thanks" is still showing, so the caller
    // goes on waiting.
    EXPECT_EQ(dialog.Completion(), std::nullopt);
}

// Completing the wait and closing the popup are separate: the wait ends when the finishing answer
// is accepted, while the popup stays open if the answer also leads to a speech.
TEST_F(LocationDialogPopupViewModelTest, AFinishingAnswerCompletesTheWaitAndClosesOnce) {
    struct Case {
        const char* name;
        bool nextSpeech;  // the answer also leads to a speech
        int closes;
    };
    // With the finish alone the popup closes on acceptance. With a speech as well the close count
    // is still 0 at that point, and a tap on "after" brings it to 1.
    for (const auto& c : std::vector<Case>{{"finish only", false, 1}, {"finish and a speech", true, 0}}) {
        SCOPED_TRACE(c.name);
        SmallDialog fresh;
        auto& ask = fresh.Speech("ask");
        auto& bye = fresh.Answer(ask, "Bye", 0.0f);
        fresh.First(ask);
        fresh.Finish(bye.NextDialog());
        if (c.nextSpeech) SmallDialog::Link(bye.NextDialog(), fresh.Speech("after"));
        auto model = fresh.Open();
        model->ProcessSelectAnswer(model->CurrentNode()->NextOptions.front());
        EXPECT_EQ(fresh.Completion(), std::nullopt) << "nothing before the manager answers";
        fresh.manager->Answer(true);
        EXPECT_EQ(fresh.Completion(), std::optional<bool>(true));
        EXPECT_EQ(*fresh.closes, c.closes);
        // Two taps cover both cases. One of them closes the popup if "after" is still open, and
        // any left over must not run the callback again.
        model->ProcessClickClose();
        model->ProcessClickClose();
        EXPECT_EQ(*fresh.closes, 1) << "the close callback runs once";
    }
}

// Invisible answers must not trap the player: with none to pick, the speech behaves like the last
// one, and a tap ends the dialog with true.
TEST_F(LocationDialogPopupViewModelTest, ASpeechWhoseAnswersAreAllInvisibleMayBeClosed) {
    auto& ask = dialog.Speech("ask");
    dialog.Answer(ask, "Secret", 0.0f);
    dialog.Answer(ask, "Hidden", 10.0f);
    dialog.First(ask);
    dialog.manager->states = {{"Secret", DialogAnswerState::Invisible},
                              {"Hidden", DialogAnswerState::Invisible}};
    auto model = dialog.Open();
    EXPECT_FALSE(model->IsAnswersAvailable());
    EXPECT_TRUE(model->IsCloseAvailable());
    model->ProcessClickClose();
    EXPECT_EQ(*dialog.closes, 1);
    EXPECT_EQ(dialog.Completion(), std::optional<bool>(true));
}

// A speech that changes a variable needs the manager's consent before the dialog moves on. Whether
// it also leads to the finish decides if it is shown first.
TEST_F(LocationDialogPopupViewModelTest, VariableChangingSpeechesGoThroughTheManager) {
    struct Case {
        const char* name;
        bool finishBound;               // the variable speech also leads to the finish node
        std::vector<std::string> keys;  // after tapping past "hello"
        int closes;
    };
    const std::vector<Case> cases{
        // Reached from another speech: applied at once, its own text is never shown.
        {"applied on arrival", false, {"after_1"}, 0},
        // Leading to the finish: shown, applied when passed, then the dialog ends there.
        {"finish-bound", true, {"vars_1"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SmallDialog fresh;
        auto& hello = fresh.Speech("hello");
        auto& vars = fresh.Speech("vars");
        SmallDialog::ChangesVariable(vars);
        auto& after = fresh.Speech("after");
        fresh.First(hello);
        SmallDialog::Link(hello.NextDialog(), vars);
        SmallDialog::Link(vars.NextDialog(), after);
        // The finish is linked after the speech "after", so the case also shows that the finish
        // wins over a next speech linked before it.
        if (c.finishBound) fresh.Finish(vars.NextDialog());
        auto model = fresh.Open();

        model->ProcessClickClose();
        if (!c.finishBound) {
            // The tap on "hello" has already sent "vars" to the manager, and the dialog moves on
            // to "after" once that apply is accepted.
            EXPECT_EQ(fresh.manager->AppliedNodes(), std::vector<std::string>{"vars"});
            fresh.manager->Answer(true);
            EXPECT_EQ(model->CurrentText(), c.keys.front());
            EXPECT_EQ(*fresh.closes, c.closes);
            continue;
        }
        EXPECT_TRUE(fresh.manager->applies.empty()) << "a finish-bound one is shown first";
        EXPECT_EQ(model->CurrentText(), c.keys.front());
        model->ProcessClickClose();
        // The tap that passes the shown speech sends it to the manager instead of closing the
        // popup. This must hold before the next step, which needs a waiting apply to refuse.
        ASSERT_EQ(fresh.manager->AppliedNodes(), std::vector<std::string>{"vars"});
        // Refused: the same speech is tried again by the next tap.
        fresh.manager->Answer(false);
        EXPECT_EQ(*fresh.closes, 0);
        model->ProcessClickClose();
        EXPECT_EQ(fresh.manager->AppliedNodes(), (std::vector<std::string>{"vars", "vars"}));
        fresh.manager->Answer(true);
        EXPECT_EQ(*fresh.closes, c.closes) << "the dialog ends instead of coming back to the speech";
        EXPECT_EQ(fresh.Completion(), std::optional<bool>(true));
    }
}

// Whoever opened the dialog waits on the completion, so a hide has to end that wait, either at
// once or through the apply still in flight.
TEST_F(LocationDialogPopupViewModelTest, AHideBeforeTheEndReleasesTheWaitingCaller) {
    auto& ask = dialog.Speech("ask");
    auto& go = dialog.Answer(ask, "Go", 0.0f);
    dialog.First(ask);
    dialog.Finish(go.NextDialog());

    // Hidden from outside with nothing in flight: the wait ends with false.
    {
        auto model = dialog.Open();
        model->OnHide();
        EXPECT_EQ(dialog.Completion(), std::optional<bool>(false));
    }
    // Hidden while a finishing answer is applied (it travels): its own outcome completes the wait.
    for (bool accepted : {true, false}) {
        SCOPED_TRACE(accepted);
        SmallDialog fresh;
        auto& question = fresh.Speech("ask");
        auto& travel = fresh.Answer(question, "Go", 0.0f);
        fresh.First(question);
        fresh.Finish(travel.NextDialog());
        auto model = fresh.Open();
        model->ProcessSelectAnswer(model->CurrentNode()->NextOptions.front());
        // The finishing answer is with the manager at this moment. Completing with false here
        // would report a failure before the outcome is known.
        model->OnHide();
        EXPECT_EQ(fresh.Completion(), std::nullopt);
        // The callback still has to work after the hide: it passes the manager's result on, true
        // or false, as the result of the wait.
        fresh.manager->Answer(accepted);
        EXPECT_EQ(fresh.Completion(), std::optional<bool>(accepted));
    }
}

TEST_F(LocationDialogPopupViewModelTest, TheFirstSpeechIsTheFirstLinkedOneWhoseConditionsHold) {
    // Stays false for the whole test, so "locked" is passed over although it is linked first.
    auto closed = std::make_shared<bool>(false);
    auto& locked = dialog.Speech("locked");
    locked.Conditions.push_back(std::make_shared<FlagCondition>(closed));
    auto& open = dialog.Speech("open");
    dialog.First(locked);
    dialog.First(open);
    dialog.AddActor("barman", "location/barman", "");
    open.TextData.DialogActor = "barman";
    auto model = dialog.Open();
    EXPECT_EQ(model->CurrentText(), "open_1");
    // Made of the group id and the dialog id, "tut" and "intro", joined by an underscore.
    EXPECT_EQ(model->AnalyticId(), "tut_intro");
    ASSERT_NE(model->CurrentActor(), nullptr);
    EXPECT_EQ(model->CurrentActor()->id(), "barman");
    EXPECT_EQ(model->DialogContext().LocationId, "location1");

    SmallDialog unknown;
    auto request = unknown.Request();
    // The group exists but has no such dialog. The constructor is expected to throw instead of
    // giving a model without a current speech.
    request.dialogId = "missing";
    EXPECT_THROW(
        LocationDialogPopupViewModel(std::move(request), SmallDialog::Options(), unknown.localization),
        std::invalid_argument);
}

}  // namespace
}  // namespace DialogPopupTests
