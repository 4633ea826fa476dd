// The shipped "LocationDialoguePopup": the reveal timing, the answers' letters, prices and fade, the
// speaker and its sounds, taps through the popup's tap area and the analytics events.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Core/Patterns/ServiceLocator.h"
#include "Engine/GameObject.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/SkeletonGraphic.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Location/Dialog/ActorVisual/ActorVisualBase.h"
#include "Gameplay/Location/Dialog/Price/DialogPrice.h"
#include "Gameplay/Location/Dialog/UI/DialogPopupFixture.h"
#include "Gameplay/Location/Dialog/UI/LocationDialogPopupView.h"
#include "Services/Analytics/IAnalyticManager.h"
#include "Support/AnalyticManagerDoubleBase.h"
#include "UI/Doubles/ShippedUIFixture.h"
#include "UI/UIElements/TextRevealExtensions.h"
#include "UI/uGUIManager/UIManager.h"

namespace DialogPopupTests {
namespace {

using Core::Media::SoundId;

// Records sound ids in the order they were sent. They are kept as ints so they can be compared
// with plain lists of numbers.
class SoundListener final : public Core::MessageSystem::IMessageListener<Core::Media::PlaySoundMessage> {
public:
    // The sounds of the view, without the empty ones.
    void OnMessage(const Core::Media::PlaySoundMessage& message) override {
        if (message.SoundIdValue() != SoundId::None)
            sounds.push_back(static_cast<int>(message.SoundIdValue()));
    }
    // Hands over what came in since the last call, which lets a test check one step at a time. The
    // clear is needed because a moved-from vector has no guaranteed contents.
    std::vector<int> Take() {
        auto taken = std::move(sounds);
        sounds.clear();
        return taken;
    }
    std::vector<int> sounds;
};

// "<event> <parameter>=<value>" per event.
class AnalyticRecorder final : public AnalyticsTest::AnalyticManagerDoubleBase {
public:
    // Turns an event into one line of text, for example "dialogue_start dialogue_id=tut_intro".
    // Several parameters follow in the order the container gives them.
    void FireEvent(Services::Analytics::AnalyticEventId eventId,
                   const Services::Analytics::AnalyticParameters& parameters = {}) override {
        std::string line = Services::Analytics::GetEventName(eventId);
        for (const auto& [id, value] : parameters)
            line +=
                " " + Services::Analytics::GetParameterName(id) + "=" + Services::Analytics::ValueText(value);
        events.push_back(line);
    }
    std::vector<std::string> events;
};

// Opens the real popup over a SmallDialog. The localization double in the dialog supplies the line
// counts, while the texts map supplies the words the view draws.
class LocationDialogPopupViewTest : public UITests::ShippedUIFixture {
protected:
    void SetUp() override {
        ShippedUIFixture::SetUp();
        // The lambda looks into texts at the time of each translation, so a test may fill the map
        // after SetUp. It has to do so before the line is drawn, which already happens in Open.
        Engine::Localize::SetTranslator([this](const std::string& term) -> std::optional<std::string> {
            const auto it = texts.find(term);
            if (it == texts.end()) return std::nullopt;
            return it->second;
        });
        // The bus is given a raw pointer to a member of the fixture, so TearDown has to take it
        // off again before the fixture is destroyed.
        Core::App::MessageBus()->Subscribe(&listener);
    }
    void TearDown() override {
        // Done before the base teardown, while the bus may still exist. The check is for tests
        // that took the app down themselves.
        if (auto bus = Core::App::MessageBus()) bus->Unsubscribe(&listener);
        ShippedUIFixture::TearDown();
    }

    LocationDialogPopupView* Open(SmallDialog& dialog,
                                  DialogsViewOptionsClientConfig options = SmallDialog::Options()) {
        // The fixture keeps the model too, so a test can look at it after the popup has closed.
        // The next Open replaces it.
        model = dialog.Open(options);
        return shipped->ui->ViewShow<LocationDialogPopupView, LocationDialogPopupViewModel>(
            LocationDialogPopupViewModel::ViewId, model);
    }
    static void Tap(LocationDialogPopupView& view) { view.closeButtons.front()->Press(); }
    // Steps frames of dt until done holds (at most seconds), giving the seconds it took.
    template <class Done>
    float Until(Done done, float seconds, float dt = 0.0005f) {
        // The condition is tested before each step, so one that already holds gives 0. Running out
        // of time is no failure here: the caller sees it in the returned time or in its next
        // check. A condition that is always false makes this a plain wait.
        float elapsed = 0.0f;
        while (!done() && elapsed < seconds) {
            runtime->Step(dt);
            elapsed += dt;
        }
        return elapsed;
    }
    static Engine::Text* LineText(LocationDialogPopupView& view) {
        return view._popupText->GetGameObject()->GetComponent<Engine::Text>();
    }
    static std::vector<DialogAnswerView*> Answers(LocationDialogPopupView& view) {
        std::vector<DialogAnswerView*> answers;
        // An item of another type would become null here rather than be left out, so the positions
        // match those in the collection.
        for (auto* item : view._answersCollection->Items())
            answers.push_back(dynamic_cast<DialogAnswerView*>(item));
        return answers;
    }

    std::map<std::string, std::string> texts;
    SoundListener listener;
    std::shared_ptr<LocationDialogPopupViewModel> model;
};

// Measures two moments from the drawing of the line: when the tenth character shows, and when the
// reveal counts as over, one character step later.
TEST_F(LocationDialogPopupViewTest, TheLineIsRevealedCharByCharWithPausesAfterSentenceEnds) {
    struct Case {
        const char* text;
        float charsPerSecond;
        float allShown;  // seconds after the line is drawn
        float ends;
    };
    const float step = 1.0f / 45.0f;
    // At 45 characters a second a step is about 0.022 seconds, so ten characters take 0.222 and
    // the end comes at 0.244. A full stop inside the text adds 0.15, giving 0.372 for all ten,
    // while one at the very end adds nothing. At 20 a second the step is 0.05.
    const std::vector<Case> cases{
        {"abcdefghij", 45.0f, 10 * step, 11 * step},
        {"abcd.fghij", 45.0f, 10 * step + 0.15f, 11 * step + 0.15f},
        {"abcdefghi.", 45.0f, 10 * step, 11 * step},
        {"abcdefghij", 0.0f, 10 * step, 11 * step},  // invalid speed: the default
        {"abcdefghij", 20.0f, 0.5f, 0.55f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.charsPerSecond));
        texts["intro_1"] = c.text;
        SmallDialog dialog;
        auto& intro = dialog.Speech("intro");
        dialog.First(intro);
        auto options = SmallDialog::Options();
        options.CharsPerSecond = c.charsPerSecond;
        auto* view = Open(dialog, options);
        auto* text = LineText(*view);
        EXPECT_EQ(text->GetText(), c.text);
        EXPECT_TRUE(model->IsTextAnimating());
        // Each text has exactly ten characters, so one threshold fits all the cases. The steps of
        // half a millisecond are far finer than the tolerance of 0.008.
        const float allShown = Until([&] { return text->MaxVisibleCharacters() >= 10; }, 2.0f);
        EXPECT_NEAR(allShown, c.allShown, 0.008f);
        EXPECT_TRUE(model->IsTextAnimating()) << "one more step follows the last character";
        // The second wait starts where the first stopped, so the sum is again counted from the
        // drawing of the line.
        const float ends = allShown + Until([&] { return !model->IsTextAnimating(); }, 2.0f);
        EXPECT_NEAR(ends, c.ends, 0.008f);
        // The limit is lifted at the end rather than left at the text's length.
        EXPECT_EQ(text->MaxVisibleCharacters(), UI::UIElements::TextRevealExtensions::NoLimit);
        if (c.charsPerSecond <= 0.0f) EXPECT_TRUE(log->Contains("Invalid charsPerSecond: 0, using default"));
        // The reveal is over and the speech has one line, so this tap closes the popup before the
        // next case opens it with another dialog.
        Tap(*view);
        EXPECT_EQ(*dialog.closes, 1);
    }
}

TEST_F(LocationDialogPopupViewTest, AnswersFadeInAfterTheirDelayAndArePressableOnlyAtTheEnd) {
    SmallDialog dialog;
    auto& ask = dialog.Speech("ask");
    dialog.Answer(ask, "Yes", 10.0f);
    // Placed between the two visible answers to show that an invisible one uses up no letter: the
    // answers after it still go on with B.
    dialog.Answer(ask, "Hidden", 5.0f);
    dialog.Answer(ask, "No", 20.0f);
    dialog.First(ask);
    dialog.manager->states["Hidden"] = DialogAnswerState::Invisible;
    texts["ask_1"] = "Will you help?";
    auto* view = Open(dialog);
    auto* group = view->_answersCanvasGroup.Get();

    const auto answers = Answers(*view);
    ASSERT_EQ(answers.size(), 2u) << "the invisible answer is left out";
    EXPECT_EQ(answers[0]->letterText->GetText(), "A");
    EXPECT_EQ(answers[1]->letterText->GetText(), "B");
    EXPECT_EQ(answers[0]->title->Term(), "answer/Yes");
    EXPECT_EQ(answers[1]->title->Term(), "answer/No");

    // The delay counts from the drawing of the line, not from the end of the reveal. With 0.5
    // seconds of delay and 0.5 of fade, 0.75 gives an alpha near (0.75 - 0.5) / 0.5 = 0.5, and
    // 0.97 gives about 0.94.
    struct Moment {
        float at;  // seconds after the line was drawn
        float minAlpha, maxAlpha;
        bool interactable;
    };
    float now = 0.0f;
    for (const auto& m : std::vector<Moment>{{0.45f, 0.0f, 0.0f, false},
                                             {0.75f, 0.4f, 0.6f, false},
                                             {0.97f, 0.85f, 1.0f, false},
                                             {1.05f, 1.0f, 1.0f, true}}) {
        SCOPED_TRACE(m.at);
        // Waits for the rest of the time up to this moment. Adding the time really stepped keeps
        // the small overshoot of one wait from building up over the next.
        now += Until([&] { return false; }, m.at - now, 0.01f);
        EXPECT_GE(group->Alpha(), m.minAlpha);
        EXPECT_LE(group->Alpha(), m.maxAlpha);
        EXPECT_EQ(group->Interactable(), m.interactable);
        if (!m.interactable) {
            // Pressed even when the answers are nearly opaque at 0.97, since being visible must
            // not be enough to make a pick.
            answers[1]->selectButton->Press();
            EXPECT_TRUE(dialog.manager->applies.empty()) << "not pressable during the fade";
        }
    }
    answers[1]->selectButton->Press();
    EXPECT_EQ(dialog.manager->AppliedNodes(), std::vector<std::string>{"No"});
}

TEST_F(LocationDialogPopupViewTest, ATapLateInTheRevealShowsTheWholeLineAndTheAnswersAtOnce) {
    SmallDialog dialog;
    auto& ask = dialog.Speech("ask");
    dialog.Answer(ask, "Yes", 0.0f);
    dialog.First(ask);
    texts["ask_1"] = std::string(100, 'x');  // over two seconds of reveal
    auto* view = Open(dialog);
    auto* text = LineText(*view);

    Until([] { return false; }, 0.3f, 0.01f);
    Tap(*view);
    EXPECT_LT(text->MaxVisibleCharacters(), 100) << "within the first half second a tap does nothing";
    EXPECT_TRUE(model->IsTextAnimating());

    // Brings the total to about 0.6 seconds: past the half second in which taps are ignored, but
    // well before the reveal would end by itself.
    Until([] { return false; }, 0.3f, 0.01f);
    Tap(*view);
    EXPECT_FALSE(model->IsTextAnimating());
    // Skipping the text also skips the answers' delay and fade, so they can be pressed in the same
    // frame.
    EXPECT_EQ(view->_answersCanvasGroup->Alpha(), 1.0f);
    EXPECT_TRUE(view->_answersCanvasGroup->Interactable());
    // The model stops animating at once, but the text's limit is lifted by the reveal's own next
    // step. The wait of 0.03 seconds covers one step of 1/45, about 0.022.
    Until([&] { return text->MaxVisibleCharacters() == UI::UIElements::TextRevealExtensions::NoLimit; },
          0.03f);
    EXPECT_EQ(text->MaxVisibleCharacters(), UI::UIElements::TextRevealExtensions::NoLimit)
        << "the whole line within one step";
    Answers(*view).front()->selectButton->Press();
    EXPECT_EQ(dialog.manager->AppliedNodes(), std::vector<std::string>{"Yes"});
}

TEST_F(LocationDialogPopupViewTest, PagingRevealsEachNewLineFromItsStart) {
    SmallDialog dialog;
    auto& intro = dialog.Speech("intro", "2");
    dialog.First(intro);
    texts["intro_1"] = std::string(60, 'a');
    texts["intro_2"] = std::string(60, 'b');
    auto* view = Open(dialog);
    auto* text = LineText(*view);
    // Sixty characters take about 1.3 seconds, so after 0.6 the reveal is still running and a tap
    // may already skip it.
    Until([] { return false; }, 0.6f, 0.01f);
    Tap(*view);  // skips
    Tap(*view);  // pages before the skipped reveal reached the end of its step
    EXPECT_EQ(text->GetText(), std::string(60, 'b'));
    // The skipped reveal of the first line ends after the second began: the second stays a reveal.
    Until([] { return false; }, 0.1f, 0.01f);
    // A late end of the first reveal must not stop the animation of the second or lift its limit.
    // In 0.1 seconds only about four of the sixty characters are due.
    EXPECT_TRUE(model->IsTextAnimating());
    EXPECT_LT(text->MaxVisibleCharacters(), 60);
}

// The client quitting while a line is revealed: the teardown ends the reveal's wait, which is no fault.
TEST_F(LocationDialogPopupViewTest, ATeardownDuringARevealEndsItWithoutAWarning) {
    SmallDialog dialog;
    auto& intro = dialog.Speech("intro");
    dialog.First(intro);
    texts["intro_1"] = std::string(100, 'a');
    auto* view = Open(dialog);
    Until([] { return false; }, 0.2f, 0.01f);
    // Makes sure the reveal is really under way, with about nine of the hundred characters shown.
    // Otherwise the teardown would have nothing to interrupt.
    ASSERT_LT(LineText(*view)->MaxVisibleCharacters(), 100);
    // The app and its popup go first, while the engine still runs, and the runtime follows.
    // TearDown later has to cope with both being gone.
    shipped.reset();
    runtime.reset();
    // Comparing with an empty list, rather than checking the size, prints the unexpected lines
    // when this fails.
    EXPECT_EQ(log->Lines(Engine::LogType::Warning), std::vector<std::string>{});
    EXPECT_EQ(log->Lines(Engine::LogType::Error), std::vector<std::string>{});
}

TEST_F(LocationDialogPopupViewTest, TheSpeakerShowsANameAndAnAvatarOnlyWithAName) {
    struct Case {
        const char* name;
        const char* avatar;
        bool hasActor;
        bool nameShown, avatarShown;
    };
    // The third case has an avatar but no name, and both parts stay hidden. In the last one the
    // speech names no actor at all, although "barman" is still in the config.
    const std::vector<Case> cases{
        {"location/barman", "avatar_barman", true, true, true},
        {"location/barman", "", true, true, false},
        {"", "avatar_barman", true, false, false},
        {"", "", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "|" + c.avatar);
        SmallDialog dialog;
        auto& intro = dialog.Speech("intro", "1", c.hasActor ? "barman" : "");
        dialog.First(intro);
        dialog.AddActor("barman", c.name, c.avatar);
        auto* view = Open(dialog);
        EXPECT_EQ(view->_dialogActorNameContainer->ActiveSelf(), c.nameShown);
        EXPECT_EQ(view->_dialogActorAvatarContainer->ActiveSelf(), c.avatarShown);
        if (c.nameShown) EXPECT_EQ(view->_dialogActorName->Term(), c.name);
        // A tap during the reveal would not close the popup, so the line is allowed to finish.
        // Closing it, and giving it two frames after that, readies the popup for the next case.
        Until([&] { return !model->IsTextAnimating(); }, 1.0f, 0.01f);
        Tap(*view);
        Frames(2);
    }
}

TEST_F(LocationDialogPopupViewTest, SoundsFollowTheSpeakerAndTheLine) {
    SmallDialog dialog;
    auto& first = dialog.Speech("first", "2", "barman");
    // One entry per line of the speech. None on the first line leaves the actor's own speech sound
    // in place, while 150 on the second is played instead of it.
    first.TextData.SoundIds = {SoundId::None, static_cast<SoundId>(150)};
    auto& second = dialog.Speech("second", "1", "maid");
    dialog.First(first);
    SmallDialog::Link(first.NextDialog(), second);
    dialog.AddActor("barman", "location/barman", "");
    dialog.AddActor("maid", "location/maid", "");
    auto& actors = dialog.config->_dialogActorsData;
    // The actors are in the order they were added: barman with ids from 101 and maid with ids from
    // 201, so each recorded number tells whose sound it was.
    actors[0]._showSound = static_cast<SoundId>(101);
    actors[0]._speechSound = static_cast<SoundId>(102);
    actors[0]._hideSound = static_cast<SoundId>(103);
    actors[1]._showSound = static_cast<SoundId>(201);
    actors[1]._speechSound = static_cast<SoundId>(202);
    actors[1]._hideSound = static_cast<SoundId>(203);
    const int stop = static_cast<int>(SoundId::StopDialog);
    // The screen object is made (and hides itself) before the dialog.
    shipped->ui->GetUiElement<LocationDialogPopupView>(LocationDialogPopupViewModel::ViewId, true);
    // Throws away what the making of the screen object sent, so the first step sees the sounds of
    // the dialog alone.
    listener.Take();

    auto* view = Open(dialog);
    struct Step {
        const char* what;
        std::vector<int> sounds;
    };
    // A stop goes out before each show or speech sound, so a new one does not overlap the last.
    // The second line brings no show sound, as the actor stays the same. A change of actor plays
    // the old one's hide sound, 103, before the new one's 201 and 202.
    const std::vector<Step> steps{
        {"the first actor's first line", {stop, 101, stop, 102}},
        {"the same actor, a line with its own sound", {stop, 150}},
        {"another actor", {103, stop, 201, stop, 202}},
        {"closing", {stop, 203}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].what);
        if (i > 0) {
            // Without this wait the tap would be ignored or would only skip the reveal, and the
            // step would record the wrong sounds.
            Until([&] { return !model->IsTextAnimating(); }, 1.0f, 0.01f);
            Tap(*view);
        }
        EXPECT_EQ(listener.Take(), steps[i].sounds);
    }
    EXPECT_EQ(*dialog.closes, 1);
}

TEST_F(LocationDialogPopupViewTest, AnAnswerShowsItsStateWhetherItWasChosenAndItsBloodPrice) {
    SmallDialog dialog;
    auto& ask = dialog.Speech("ask");
    dialog.Answer(ask, "Free", 0.0f);
    auto& paid = dialog.Answer(ask, "Paid", 10.0f);
    paid.Prices.push_back(std::make_shared<DialogBloodPrice>(5));
    dialog.Answer(ask, "Locked", 20.0f);
    dialog.First(ask);
    dialog.manager->states["Locked"] = DialogAnswerState::Unavailable;
    // The double matches used answers by path, so "Paid" is the one that counts as chosen before.
    dialog.manager->usedPaths.insert(paid.Path());
    auto* view = Open(dialog);

    struct Look {
        bool active, chosen, paid;
        const char* price;
    };
    // In the order the answers were added: Free, Paid, Locked. An answer without a price still has
    // the text "0", but its paid mark is off.
    const std::vector<Look> looks{
        {true, false, false, "0"}, {true, true, true, "5"}, {false, false, false, "0"}};
    const auto answers = Answers(*view);
    ASSERT_EQ(answers.size(), looks.size());
    for (std::size_t i = 0; i < looks.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(answers[i]->activeState->IsVisible(), looks[i].active);
        // The newState object is expected to show for the answer that was already used, not for
        // the untouched ones.
        EXPECT_EQ(answers[i]->newState->IsVisible(), looks[i].chosen);
        EXPECT_EQ(answers[i]->paidStates.front()->ActiveSelf(), looks[i].paid);
        EXPECT_EQ(answers[i]->bloodPrice->GetText(), looks[i].price);
    }
    // A locked answer can be pressed; the manager refuses it.
    view->SkipAnimation();
    // Possible right after opening because the skip above passed over the delay and the fade. The
    // view does not hold back a locked answer; the press reaches the manager like any other.
    answers[2]->selectButton->Press();
    EXPECT_EQ(dialog.manager->AppliedNodes(), std::vector<std::string>{"Locked"});
}

TEST_F(LocationDialogPopupViewTest, TheDialogStartAndEndAreReportedAndAHideReleasesTheCaller) {
    auto analytics = std::make_shared<AnalyticRecorder>();
    ASSERT_NE(shipped->app->Services(), nullptr);
    // Registered before Open, because the start event is sent while the popup opens.
    shipped->app->Services()->Register<Services::Analytics::IAnalyticManager>(analytics);
    SmallDialog dialog;
    auto& intro = dialog.Speech("intro", "3");
    dialog.First(intro);
    auto* view = Open(dialog);
    EXPECT_EQ(model->DialogContext().PopupTransform, view->GetTransform());
    EXPECT_TRUE(view->_canvasGroup->Interactable());
    EXPECT_EQ(analytics->events, std::vector<std::string>{"dialogue_start dialogue_id=tut_intro"});
    // Hidden from outside on the first of three lines, so the dialog has not reached its end.
    shipped->ui->ViewHide(view);
    Frames(2);
    EXPECT_FALSE(view->_canvasGroup->Interactable());
    EXPECT_FALSE(view->_canvasGroup->BlocksRaycasts());
    // The end is reported once even though the dialog was cut short, so each start has its
    // matching end.
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"dialogue_start dialogue_id=tut_intro",
                                                           "dialogue_end dialogue_id=tut_intro"}));
    EXPECT_EQ(dialog.Completion(), std::optional<bool>(false)) << "the caller does not wait for ever";
    // The close callback belongs to a dialog that ends by itself. A hide from outside releases the
    // waiting caller without running it.
    EXPECT_EQ(*dialog.closes, 0);
}

// Needs no popup: the portrait is built by hand on a runtime of its own.
TEST(ActorVisualTest, TheSkeletalPortraitStartsThenIdlesAndFinishesOnHide) {
    Engine::Runtime runtime;
    auto* object = Engine::GameObject::Create("Portrait");
    auto* visual = object->AddComponent<SkeletonActorVisualBase>();
    auto* graphic = object->AddComponent<Engine::SkeletonGraphic>();
    visual->_skeletonGraphic = graphic;
    // Reads track 0 anew on each call and lists its entries in order, with " loop" added to the
    // looping ones.
    auto names = [&] {
        std::vector<std::string> track;
        for (const auto& entry : graphic->AnimationState().Track(0))
            track.push_back(entry.animation + (entry.loop ? " loop" : ""));
        return track;
    };
    visual->Show();
    // A second Show must not queue the animations again or restart them.
    visual->Show();
    EXPECT_EQ(names(), (std::vector<std::string>{"start", "idle loop"}));
    // Replaces what was queued: the looping idle is gone and "finish" is the only entry. The
    // repeated Hide below leaves it that way.
    visual->Hide();
    EXPECT_EQ(names(), std::vector<std::string>{"finish"});
    visual->Hide();
    EXPECT_EQ(names(), std::vector<std::string>{"finish"});
    // The object is destroyed by hand while the local runtime is still alive.
    Engine::Object::DestroyImmediate(object);
}

}  // namespace
}  // namespace DialogPopupTests
