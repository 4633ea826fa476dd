/*
 * Exercises the PIN keypad through its public methods: typing, the row of dots, feedback after a
 * right or wrong PIN, the forgotten-PIN button and the image switcher. Tests open the screen by
 * entering a CreateNewPinState and close it through the state's OnExit, so showing and hiding take
 * the route the flow uses. The results are read as sprite names through the fixture's helpers, and
 * delays are driven with Pass instead of real waiting.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Meta/AccountManager/UIComponents/PinScreenFixture.h"
#include "Meta/AccountManager/UIFlow/States/CreatePinState.h"
#include "Tasks/Cancellation.h"

namespace PinScreenTests {
namespace {

using Strings = std::vector<std::string>;

// Adds a state and its token source to the keypad fixture; the same state object is entered again
// when a test reopens the screen.
class PinInputScreenTest : public PinScreenFixture {
protected:
    // Opens the keypad as the PIN states do (a state without checks of its own).
    PinInputScreen* Open() {
        // Entering has to finish at once, without a frame. The check is an EXPECT because
        // googletest's ASSERT macros cannot be used in a function that returns a value.
        auto entry = state.OnEnter(source.Token());
        EXPECT_TRUE(entry.IsCompleted());
        return PinScreen();
    }
    Tasks::CancellationTokenSource source;
    Meta::AccountManager::UIFlow::States::CreateNewPinState state;
};

TEST_F(PinInputScreenTest, KeysTypeAtMostFourDigitsAndOnlyWhileInteractable) {
    auto* screen = Open();
    struct Step {
        const char* name;
        bool interactable;
        std::function<void()> press;
        const char* expected;
    };
    // The steps run in order on one screen, and each starts from the PIN the previous one left.
    const std::vector<Step> steps{
        {"a digit", true, [&] { screen->AddDigit(7); }, "7"},
        {"three more", true, [&] { Type("012"); }, "7012"},
        {"a fifth digit", true, [&] { screen->AddDigit(5); }, "7012"},
        {"delete", true, [&] { screen->RemoveLastDigit(); }, "701"},
        {"a digit while locked", false, [&] { screen->AddDigit(9); }, "701"},
        {"delete while locked", false, [&] { screen->RemoveLastDigit(); }, "701"},
        {"delete everything and once more", true,
         [&] {
             // Only three digits are left, so the fourth delete meets an empty PIN and must leave
             // it empty.
             for (int i = 0; i < 4; ++i) screen->RemoveLastDigit();
         },
         ""},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // The lock is set before each press, so a locked step shows that the key is ignored and
        // the PIN kept.
        screen->SetIsInteractable(step.interactable);
        step.press();
        EXPECT_EQ(screen->PinModel().Value(), step.expected);
    }
}

TEST_F(PinInputScreenTest, EachShowingMakesFourFreshDotsThatFollowThePin) {
    auto* screen = Open();
    ASSERT_EQ(screen->PinPoints().size(), 4u);
    EXPECT_EQ(screen->PinPointsParent.Get()->ChildCount(), 4u);
    // Until the first change a dot keeps its template's look.
    EXPECT_EQ(DotSprites(), (Strings{"template", "template", "template", "template"}));
    screen->AddDigit(1);
    EXPECT_EQ(DotSprites(), (Strings{"full", "empty", "empty", "empty"}));
    screen->AddDigit(2);
    screen->AddDigit(3);
    EXPECT_EQ(DotSprites(), (Strings{"full", "full", "full", "empty"}));
    // A wrong verdict overrides all four dots, including the one without a digit. Setting it back
    // to true returns them to what the PIN says, three full and one empty.
    screen->IsCorrectPinModel().SetValue(false);
    EXPECT_EQ(DotSprites(), (Strings{"incorrect", "incorrect", "incorrect", "incorrect"}));
    screen->IsCorrectPinModel().SetValue(true);
    EXPECT_EQ(DotSprites(), (Strings{"full", "full", "full", "empty"}));

    auto exit = state.OnExit(source.Token());
    ASSERT_TRUE(exit.IsCompleted());
    Frames(1);
    auto again = Open();
    // Shown again: empty PIN, four new dots and nothing else under the row.
    EXPECT_EQ(again->PinModel().Value(), "");
    EXPECT_EQ(again->PinPoints().size(), 4u);
    // This would read 8 if the dots of the first showing were still under the row.
    EXPECT_EQ(again->PinPointsParent.Get()->ChildCount(), 4u);
    // The indexes start again at 0 and do not run on from the earlier dots.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(again->PinPoints()[i].Get()->IconIndex(), static_cast<int>(i));
}

TEST_F(PinInputScreenTest, TheIncorrectFeedbackLocksShowsTheErrorThenClearsThePin) {
    auto* screen = Open();
    screen->SetIsInteractable(false);
    // The lock holds back the keys only; the model still takes a value set directly.
    screen->PinModel().SetValue("123");
    screen->SetIsInteractable(true);
    auto feedback = screen->SetIncorrectAndWaitDelay(500);
    EXPECT_FALSE(screen->IsInteractable());
    EXPECT_TRUE(screen->IsErrorMessageActive());
    EXPECT_EQ(SwitcherSprites(), "incorrect/incorrect");
    EXPECT_EQ(DotSprites(), (Strings{"incorrect", "incorrect", "incorrect", "incorrect"}));
    // A key pressed during the feedback is dropped, so the PIN stays 123 until the delay ends.
    screen->AddDigit(4);
    EXPECT_EQ(screen->PinModel().Value(), "123");
    // After 400 ms of the 500 the task is still pending, and 200 ms more take it past the end. The
    // two checks bracket the delay instead of relying on its exact frame.
    Pass(std::chrono::milliseconds(400));
    EXPECT_FALSE(feedback.IsCompleted());
    Pass(std::chrono::milliseconds(200));
    ASSERT_TRUE(feedback.IsCompleted());
    EXPECT_EQ(screen->PinModel().Value(), "");
    EXPECT_TRUE(screen->IsInteractable());
    EXPECT_FALSE(screen->IsErrorMessageActive());
    EXPECT_EQ(SwitcherSprites(), "normal/normal");
    // The dots are empty rather than template, because clearing the PIN has redrawn them.
    EXPECT_EQ(DotSprites(), (Strings{"empty", "empty", "empty", "empty"}));
}

TEST_F(PinInputScreenTest, TheCorrectFeedbackLocksForTheDelayAndKeepsTheCorrectLook) {
    auto* screen = Open();
    auto feedback = screen->SetCorrectAndWaitDelay(500);
    EXPECT_FALSE(screen->IsInteractable());
    EXPECT_EQ(SwitcherSprites(), "correct/correct");
    Pass(std::chrono::milliseconds(400));
    EXPECT_FALSE(feedback.IsCompleted());
    Pass(std::chrono::milliseconds(200));
    ASSERT_TRUE(feedback.IsCompleted());
    EXPECT_TRUE(screen->IsInteractable());
    // Unlike the incorrect feedback, the look is not reset when the delay ends; only the lock is
    // lifted.
    EXPECT_EQ(SwitcherSprites(), "correct/correct");
}

TEST_F(PinInputScreenTest, TheForgottenPinButtonIsHeardOnlyWhileTheScreenIsShown) {
    auto* screen = Open();
    screen->SetForgotPinPanelActive(true);
    int clicks = 0;
    // The subscription is made once and outlives hiding: the press after reopening is counted
    // without subscribing again.
    auto heard = screen->onForgotPinClicked.Subscribe([&] { ++clicks; });
    screen->forgotPinButton.Get()->Press();
    EXPECT_EQ(clicks, 1);
    auto exit = state.OnExit(source.Token());
    ASSERT_TRUE(exit.IsCompleted());
    // The screen has been left, so this press must not reach the subscriber and the count stays at
    // 1.
    screen->forgotPinButton.Get()->Press();
    EXPECT_EQ(clicks, 1);
    Open();
    screen->SetForgotPinPanelActive(true);
    screen->forgotPinButton.Get()->Press();
    EXPECT_EQ(clicks, 2);
}

TEST_F(PinInputScreenTest, TheImageSwitcherShowsTheSpriteOfEachStateAndNormalForAnyOther) {
    auto* switcher = Open()->pinBackgroundStateSwitcher.Get();
    const std::vector<std::pair<int, std::string>> cases{
        {0, "normal"}, {1, "correct"}, {2, "incorrect"}, {3, "normal"}, {-1, "normal"}};
    for (const auto& [value, sprite] : cases) {
        SCOPED_TRACE(value);
        // Starting from incorrect keeps a leftover sprite from passing the check: otherwise -1
        // could succeed on the normal sprite that 3 had left.
        switcher->SetState(ImageState::Incorrect);
        switcher->SetState(static_cast<ImageState>(value));
        EXPECT_EQ(SpriteName(switcher->icon.Get()), sprite);
    }
}

}  // namespace
}  // namespace PinScreenTests
