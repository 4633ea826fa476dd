/*
 * Drives the PIN keypad through ValidatePinState, with typed digits, a clock the tests move and
 * saved preferences, and checks what the player sees and what is stored. Enter builds a new state
 * and Exit leaves it, while the failure count and the time of the last failure live in
 * AccountPrefsManager and so carry over from one entry to the next. Together these two values
 * decide whether a failure adds to a run and whether the keypad is blocked. The last tests use the
 * same check outside the flow, where the PIN is handed to a callback or a task instead of being
 * kept in the account's temporary data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Engine/Clock.h"
#include "Engine/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Meta/AccountManager/Intro/LoadAccountScreen.h"
#include "Meta/AccountManager/UIComponents/PinScreenFixture.h"
#include "Meta/AccountManager/UIFlow/States/ValidatePinState.h"
#include "Tasks/Cancellation.h"
#include "UI/UIElements/Popups/StandardPopups.h"

namespace PinScreenTests {
namespace {

using Meta::AccountManager::UIFlow::States::ValidatePinEntry;
using Meta::AccountManager::UIFlow::States::ValidatePinState;
using std::chrono::milliseconds;
using std::chrono::seconds;

// Ticks of the saved attempt time for a UTC instant.
std::int64_t SavedTicks(Engine::Clock::TimePoint utc) {
    return std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
               utc.time_since_epoch())
               .count() +
           621'355'968'000'000'000;
}

class ValidatePinStateTest : public PinScreenFixture {
protected:
    // The base SetUp comes first because the dialog is registered in the assets it prepares.
    // Without the registration, ForgetPin would have no dialog to confirm.
    void SetUp() override {
        PinScreenFixture::SetUp();
        assets->RegisterElement<UI::UIElements::Popups::DialogPopupView>(
            ValidatePinState::ForgotPinDialogId, nullptr, Core::UI::UIElement::UiGroup::Popup);
    }

    // Each call replaces the state and its subscription, but keys keeps growing, so a test that
    // enters more than once has to clear it or expect the older entries. The entry has to finish
    // without a frame being pumped.
    std::shared_ptr<ValidatePinState> Enter() {
        state = std::make_shared<ValidatePinState>();
        requests =
            state->OnTransitionRequested.Subscribe([this](const std::string& key) { keys.push_back(key); });
        auto entry = state->OnEnter(source.Token());
        EXPECT_TRUE(entry.IsCompleted());
        return state;
    }
    // The state object is kept after the exit, so its Result can still be read.
    void Exit() {
        auto exit = state->OnExit(source.Token());
        EXPECT_TRUE(exit.IsCompleted());
    }
    // A wrong PIN and the end of its feedback.
    void Fail() {
        // The failure is counted on the fourth digit, before the 600 ms pass. Each call therefore
        // leaves the clock 0.6 s after the failure it made, which matters when a test works out
        // the time left.
        Type("1111");
        Pass(milliseconds(600));
    }
    // The forgotten-PIN button and its dialog's yes.
    void ForgetPin() {
        // The click on yes is handled at once; what follows from it may need frames, which the
        // caller pumps.
        PinScreen()->forgotPinButton.Get()->Press();
        ui->GetUiElement<UI::UIElements::Popups::DialogPopupView>(ValidatePinState::ForgotPinDialogId, false)
            ->Target()
            ->ProcessClickYes();
    }
    // A wrong PIN also locks the keypad and shows a message while its feedback lasts, so only the
    // message key tells a block from an ordinary failure.
    bool Blocked() {
        return !PinScreen()->IsInteractable() && PinScreen()->IsErrorMessageActive() &&
               ErrorTerm() == ValidatePinState::PinBlockedKey;
    }

    Tasks::CancellationTokenSource source;
    std::shared_ptr<ValidatePinState> state;
    Engine::Subscription requests;
    std::vector<std::string> keys;
};

TEST_F(ValidatePinStateTest, EntrySetsTheTextsAndTheForgottenPinPanel) {
    Enter();
    EXPECT_EQ(PinScreen()->TitleLocalize()->Term(), "account/pin_enter_title");
    EXPECT_EQ(PinScreen()->DescriptionLocalize()->Term(), "account/pin_enter_description");
    EXPECT_TRUE(PinScreen()->forgotPinStateObject.Get()->ActiveSelf());
    EXPECT_FALSE(PinScreen()->IsErrorMessageActive());
    EXPECT_TRUE(PinScreen()->IsInteractable());
}

TEST_F(ValidatePinStateTest, TheRightPinIsTakenOnTheFourthDigitAfterTheCorrectFeedback) {
    // With 4 failures saved just now, one more would be the fifth and block the keypad. The count
    // of 1 after the later failure therefore proves that the right PIN ended the run.
    AccountPrefsManager::SetPinInputsCount(4);
    AccountPrefsManager::SetPinInputAttemptDate(SavedTicks(Engine::Clock::UtcNow()));
    Enter();
    Type("258");
    EXPECT_TRUE(pinAccount->tried.empty());
    Type("0");
    EXPECT_EQ(pinAccount->tried, (std::vector<std::string>{"2580"}));
    // The PIN is already accepted here, but the transition waits for the feedback to end.
    EXPECT_TRUE(keys.empty());
    Pass(milliseconds(600));
    EXPECT_EQ(keys, (std::vector<std::string>{"OnCompleted"}));
    // The result has three values: true for a right PIN, false for leaving without one, and
    // nothing while the entry is still open.
    EXPECT_EQ(state->Result(), std::optional<bool>(true));
    EXPECT_EQ(pinAccount->TempPin(), std::optional<std::string>("2580"));
    EXPECT_EQ(AccountPrefsManager::PinInputAttemptDate(), 0);
    // The count stays, but the reset time makes the next failure the first of a new run.
    EXPECT_EQ(AccountPrefsManager::PinInputsCount(), 4);
    Exit();
    Enter();
    Fail();
    EXPECT_EQ(AccountPrefsManager::PinInputsCount(), 1);
    EXPECT_FALSE(Blocked());
}

TEST_F(ValidatePinStateTest, AWrongPinIsCountedShownAndCleared) {
    Enter();
    Type("1111");
    // The count and the time are saved as soon as the PIN is refused, not when the feedback ends,
    // so leaving the screen early does not lose the failure.
    EXPECT_EQ(AccountPrefsManager::PinInputsCount(), 1);
    EXPECT_EQ(AccountPrefsManager::PinInputAttemptDate(), SavedTicks(Engine::Clock::UtcNow()));
    EXPECT_EQ(ErrorTerm(), "account/pin_enter_error");
    EXPECT_TRUE(PinScreen()->IsErrorMessageActive());
    EXPECT_FALSE(PinScreen()->IsInteractable());
    Pass(milliseconds(600));
    EXPECT_EQ(PinScreen()->PinModel().Value(), "");
    EXPECT_TRUE(PinScreen()->IsInteractable());
    EXPECT_FALSE(PinScreen()->IsErrorMessageActive());
    EXPECT_TRUE(keys.empty());
    // A wrong PIN does not end the entry, so the result stays undecided and the player can type
    // again.
    EXPECT_EQ(state->Result(), std::nullopt);
    // No log line tells of the failure, and no line holds a PIN.
    for (const auto& line : log->Lines()) {
        EXPECT_EQ(line.find("1111"), std::string::npos) << line;
        EXPECT_EQ(line.find("2580"), std::string::npos) << line;
    }
}

TEST_F(ValidatePinStateTest, FailuresCountOnlyWithinSixtySecondsOfThePreviousOne) {
    struct Case {
        const char* name;
        milliseconds gap;
        int countAfter;
    };
    // Each case starts from 2 saved failures. A gap of up to and including 60 s gives 2 + 1 = 3,
    // while 60.1 s starts over at 1.
    const std::vector<Case> cases{{"right after", milliseconds(0), 3},
                                  {"at exactly 60 s", seconds(60), 3},
                                  {"after 60.1 s", milliseconds(60'100), 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AccountPrefsManager::SetPinInputsCount(2);
        AccountPrefsManager::SetPinInputAttemptDate(SavedTicks(Engine::Clock::UtcNow()));
        // The saved time is taken before the clock moves, so the gap is what lies between that
        // time and the digits typed below.
        Engine::Clock::AdvanceBy(c.gap);
        Enter();
        Fail();
        EXPECT_EQ(AccountPrefsManager::PinInputsCount(), c.countAfter);
        Exit();
    }
}

TEST_F(ValidatePinStateTest, TheFifthFailureBlocksForSixtySecondsWithTheTimer) {
    Enter();
    // The failures are about 10.6 s apart, 0.6 s of feedback and a 10 s pause, so each falls
    // within 60 s of the one before and the count reaches 4 without a block.
    for (int i = 0; i < 4; ++i) {
        Fail();
        Pass(seconds(10));
    }
    EXPECT_FALSE(Blocked());
    Type("1111");
    EXPECT_EQ(AccountPrefsManager::PinInputsCount(), 5);
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(TimerText(), "1:00");
    // Keys do nothing while blocked.
    PinScreen()->AddDigit(2);
    EXPECT_EQ(PinScreen()->PinModel().Value(), "");
    Pass(seconds(30));
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(TimerText(), "0:30");
    // This makes 59 s since the fifth failure, still blocked; the next 2 s make 61 s, which is
    // past the limit.
    Pass(seconds(29));
    EXPECT_TRUE(Blocked());
    Pass(seconds(2));
    EXPECT_FALSE(Blocked());
    EXPECT_TRUE(PinScreen()->IsInteractable());
    EXPECT_FALSE(PinScreen()->IsErrorMessageActive());
    EXPECT_EQ(ErrorTerm(), "");
    // The block is over: the next failure starts a new run.
    Fail();
    EXPECT_EQ(AccountPrefsManager::PinInputsCount(), 1);
    EXPECT_FALSE(Blocked());
    // And the right PIN still opens the account.
    Type("2580");
    Pass(milliseconds(600));
    EXPECT_EQ(keys, (std::vector<std::string>{"OnCompleted"}));
}

TEST_F(ValidatePinStateTest, ASavedBlockShowsAtOnceWithWhatIsLeftAndHoldsAtExactlySixtySeconds) {
    struct Case {
        const char* name;
        milliseconds sinceLastFailure;  // negative: the saved time lies ahead (clock set back)
        bool blocked;
        const char* timer;
    };
    // The time left is 60 s minus the time since the failure, rounded up to whole seconds: 60 -
    // 20.5 = 39.5 shows as 0:40. At exactly 60 s nothing is left, yet the block still holds. A
    // saved time 30 s ahead gives 60 + 30 = 90 s, shown as 1:30, so setting the clock back
    // lengthens the wait.
    const std::vector<Case> cases{
        {"20.5 s after", milliseconds(20'500), true, "0:40"},
        {"exactly 60 s after", seconds(60), true, "0:00"},
        {"60.001 s after", milliseconds(60'001), false, ""},
        {"30 s ahead", milliseconds(-30'000), true, "1:30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AccountPrefsManager::SetPinInputsCount(5);
        AccountPrefsManager::SetPinInputAttemptDate(SavedTicks(Engine::Clock::UtcNow() - c.sinceLastFailure));
        Enter();
        EXPECT_EQ(Blocked(), c.blocked);
        if (c.blocked) EXPECT_EQ(TimerText(), c.timer);
        // The exit has to unlock the keypad and clear the message even though the block is still
        // saved, because the screen is used again by the next entry.
        Exit();
        EXPECT_TRUE(PinScreen()->IsInteractable());
        EXPECT_EQ(ErrorTerm(), "");
    }
    // Blocked at exactly 60 s, the entry frees itself once the clock moves on.
    AccountPrefsManager::SetPinInputsCount(5);
    AccountPrefsManager::SetPinInputAttemptDate(SavedTicks(Engine::Clock::UtcNow() - seconds(60)));
    Enter();
    ASSERT_TRUE(Blocked());
    Frames(3);
    EXPECT_TRUE(Blocked());
    Pass(milliseconds(200));
    EXPECT_FALSE(Blocked());
}

TEST_F(ValidatePinStateTest, ABlockSurvivesARestartOfTheApplication) {
    Enter();
    for (int i = 0; i < 5; ++i) Fail();
    ASSERT_TRUE(Blocked());
    Exit();
    Pass(seconds(15));
    // A new run reads the save back from the preferences file.
    AccountPrefsManager::Deinitialize();
    AccountPrefsManager::Initialize();
    Enter();
    EXPECT_TRUE(Blocked());
    // The last failure lies 15.6 s back, 0.6 s of feedback plus the 15 s pause, and the 44.4 s
    // left are rounded up.
    EXPECT_EQ(TimerText(), "0:45");
}

TEST_F(ValidatePinStateTest, BackAndTheForgottenPinGiveNoPin) {
    Enter();
    BackButton()->Button()->Press();
    EXPECT_EQ(keys, (std::vector<std::string>{"OnReturned"}));
    EXPECT_EQ(state->Result(), std::optional<bool>(false));
    Exit();

    Enter();
    PinScreen()->forgotPinButton.Get()->Press();
    auto* dialog =
        ui->GetUiElement<UI::UIElements::Popups::DialogPopupView>(ValidatePinState::ForgotPinDialogId, false);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsVisible());
    auto model = dialog->Target();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->iconType, UI::UIElements::PopupHeaderIconType::Info);
    EXPECT_TRUE(model->visibleYesButton && model->visibleNoButton);
    // Opening the dialog decides nothing yet; only its yes turns the result to false.
    EXPECT_EQ(state->Result(), std::nullopt);
    model->ProcessClickYes();
    // The steps after the confirmation run over several frames, so their effects are checked only
    // after these.
    Frames(10);
    EXPECT_TRUE(pinAccount->IsPinForgotten());
    EXPECT_EQ(state->Result(), std::optional<bool>(false));
    EXPECT_TRUE(log->Contains(Engine::LogType::Log, "OnForgotPinConfirmClicked isPinForgotten"));
    // The return to the login ran: the account save of this device is gone.
    EXPECT_NE(std::find(environment->journal.begin(), environment->journal.end(), "HideLoading"),
              environment->journal.end());
}

// The PIN is still being stretched when the player leaves the keypad: the check is dropped, and its late
// result, right or wrong, neither opens the account nor counts a failure.
TEST_F(ValidatePinStateTest, LeavingTheKeypadDuringACheckDropsItsLateResult) {
    struct Case {
        const char* name;
        const char* typed;
        std::function<void()> leave;
        std::vector<std::string> keys;
    };
    const std::vector<Case> cases{
        {"back, the right PIN", "2580", [this] { BackButton()->Button()->Press(); }, {"OnReturned"}},
        {"back, a wrong PIN", "1111", [this] { BackButton()->Button()->Press(); }, {"OnReturned"}},
        {"the forgotten PIN, the right PIN", "2580", [this] { ForgetPin(); }, {}},
        {"the state's exit, the right PIN", "2580", [this] { Exit(); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so what an earlier case left in the keys, the checks, the
        // temporary PIN and the count is reset first.
        keys.clear();
        pinAccount->checks.clear();
        pinAccount->SetTempPin("");
        AccountPrefsManager::SetPinInputsCount(0);
        // While this is set, the check stays pending until TrySetResult. It has to be in place
        // before the fourth digit is typed, since that digit starts the check.
        pinAccount->stretching.emplace();
        Enter();
        Type(c.typed);
        ASSERT_EQ(pinAccount->checks.size(), 1u);
        EXPECT_FALSE(pinAccount->checks[0].IsCancellationRequested());
        c.leave();
        // The token is cancelled by the act of leaving itself, before the check ends and without a
        // frame in between.
        EXPECT_TRUE(pinAccount->checks[0].IsCancellationRequested());
        // The check now ends after the player has left, and the 600 ms give a late result time to
        // show any effect.
        pinAccount->stretching->TrySetResult();
        Pass(milliseconds(600));
        EXPECT_EQ(keys, c.keys);
        // Back and the forgotten PIN give false, while a bare exit may leave the result empty, so
        // the test only rules out true.
        EXPECT_NE(state->Result(), std::optional<bool>(true));
        EXPECT_EQ(pinAccount->TempPin(), std::nullopt);
        EXPECT_EQ(AccountPrefsManager::PinInputsCount(), 0);
        EXPECT_NE(ErrorTerm(), ValidatePinState::PinErrorKey);
        pinAccount->stretching.reset();
        Exit();
    }
}

TEST_F(ValidatePinStateTest, StandaloneTheEntryGivesThePinWithoutTouchingTheTemporaryData) {
    struct Case {
        const char* name;
        std::function<void()> act;
        std::optional<std::string> pin;
    };
    const std::vector<Case> cases{
        {"the right PIN", [this] { Type("2580"); }, "2580"},
        {"the forgotten-PIN way out", [this] { ForgetPin(); }, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ValidatePinEntry entry;
        std::vector<std::optional<std::string>> answers;
        // The prompt opens the keypad over the next frame and calls back with the PIN, or with
        // nothing when the player gives up. Exactly one answer is expected in both cases, and the
        // keypad is hidden by then.
        entry.ValidatePin([&](std::optional<std::string> pin) { answers.push_back(std::move(pin)); },
                          source.Token());
        Frames(1);
        ASSERT_NE(PinScreen(), nullptr);
        EXPECT_TRUE(PinScreen()->IsVisible());
        // The prompt of the connection has no back button.
        EXPECT_EQ(BackButton(), nullptr);
        c.act();
        Pass(milliseconds(700));
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0], c.pin);
        EXPECT_FALSE(PinScreen()->IsVisible());
        // Inside the flow a right PIN is kept as the temporary PIN; here the caller alone receives
        // it.
        EXPECT_EQ(pinAccount->TempPin(), std::nullopt);
    }
    for (const auto& line : log->Lines()) EXPECT_EQ(line.find("2580"), std::string::npos) << line;
}

// Cancelling ends the wait with no PIN but does not hide the keypad, unlike an answer given by the
// player.
TEST_F(ValidatePinStateTest, StandaloneACancelledTokenGivesNoPinAndLeavesTheKeypadOpen) {
    auto standalone = std::make_shared<ValidatePinState>(false);
    auto waiting = standalone->ValidatePin(source.Token());
    Frames(2);
    EXPECT_FALSE(waiting.IsCompleted());
    source.Cancel();
    Frames(2);
    ASSERT_TRUE(waiting.IsCompleted());
    EXPECT_EQ(waiting.Result(), std::nullopt);
    EXPECT_TRUE(PinScreen()->IsVisible());
}

// The connection's prompt hides the loading bar of the account loading screen while the keypad is up and
// shows it again afterwards; without a visible loading screen there is nothing to hide or bring back.
TEST_F(ValidatePinStateTest, StandaloneTheEntryHidesTheLoadingContainerOfAShownLoadAccountScreen) {
    using Meta::AccountManager::LoadAccountScreen;
    assets->RegisterElement<LoadAccountScreen>(LoadAccountScreen::ScreenId, [](LoadAccountScreen& screen) {
        screen.loadingContainer = Engine::GameObject::Create<Engine::RectTransform>(
            "LoadingContainer", screen.GetGameObject()->GetTransform());
    });
    ValidatePinEntry entry;
    // No screen yet.
    EXPECT_FALSE(entry.HideLoadingContainerIfVisible());
    auto* screen = ui->GetUiElement<LoadAccountScreen>(LoadAccountScreen::ScreenId, true);
    ASSERT_NE(screen, nullptr);
    // Made but not shown.
    EXPECT_FALSE(entry.HideLoadingContainerIfVisible());
    screen->Show();
    Frames(1);
    ASSERT_TRUE(screen->IsLoadingContainerShown());
    EXPECT_TRUE(entry.HideLoadingContainerIfVisible());
    // Only the container goes; the screen around it stays visible.
    EXPECT_FALSE(screen->IsLoadingContainerShown());
    EXPECT_TRUE(screen->IsVisible());
    entry.ShowLoadingContainer();
    EXPECT_TRUE(screen->IsLoadingContainerShown());
}

}  // namespace
}  // namespace PinScreenTests
