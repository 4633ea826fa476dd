/*
 * Drives the PIN creation and confirmation states through the keypad screen, with typed digits and
 * simulated time. The states are used in two ways: the account pair keeps its PIN in the shared
 * account data and reports to a flow by transition keys, while the new-PIN pair hands its outcome
 * back through GetResult. In both, the fourth digit ends the input and the outcome follows after a
 * short delay, so the tests type first and then let 600 ms pass. The last test joins the account
 * pair in a real flow.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Flow/BaseFlow.h"
#include "Meta/AccountManager/UIComponents/PinScreenFixture.h"
#include "Meta/AccountManager/UIFlow/States/ConfirmPinState.h"
#include "Meta/AccountManager/UIFlow/States/CreatePinState.h"
#include "Tasks/Cancellation.h"

namespace PinScreenTests {
namespace {

using Meta::AccountManager::UIFlow::States::ConfirmNewPinState;
using Meta::AccountManager::UIFlow::States::ConfirmPinState;
using Meta::AccountManager::UIFlow::States::CreateNewPinState;
using Meta::AccountManager::UIFlow::States::CreatePinState;
using std::chrono::milliseconds;
using Strings = std::vector<std::string>;

class PinCreationStatesTest : public PinScreenFixture {
protected:
    template <class State>
    void Enter(State& state) {
        // Subscribed before the entry so that no key is lost. Tests that call GetResult or run a
        // flow do not come through here.
        requests =
            state.OnTransitionRequested.Subscribe([this](const std::string& key) { keys.push_back(key); });
        auto entry = state.OnEnter(source.Token());
        EXPECT_TRUE(entry.IsCompleted());
    }
    // Compares localization terms, not translated text, so the checks do not depend on a language.
    std::pair<std::string, std::string> Texts() {
        return {PinScreen()->TitleLocalize()->Term(), PinScreen()->DescriptionLocalize()->Term()};
    }

    Tasks::CancellationTokenSource source;
    Engine::Subscription requests;
    Strings keys;
};

TEST_F(PinCreationStatesTest, EveryStateShowsItsTextsWithoutTheForgottenPinPanel) {
    using Texts_ = std::pair<std::string, std::string>;
    CreatePinState create;
    ConfirmPinState confirm;
    CreateNewPinState createNew;
    // This state is given the PIN to match when it is built, whereas ConfirmPinState compares with
    // the temporary PIN of the account.
    ConfirmNewPinState confirmNew("1234");
    struct Case {
        const char* name;
        Meta::AccountManager::UIFlow::States::BaseValidatedInputState* state;
        Texts_ texts;
    };
    const std::vector<Case> cases{
        {"create", &create, {"account/pin_create_title_new_account", "account/pin_create_description"}},
        {"confirm", &confirm, {"account/pin_confirm_title_new_account", "account/pin_confirm_description"}},
        {"create new", &createNew, {"account/pin_create_title", "account/pin_create_description"}},
        {"confirm new", &confirmNew, {"account/pin_confirm_title", "account/pin_confirm_description"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Enter(*c.state);
        EXPECT_EQ(Texts(), c.texts);
        EXPECT_FALSE(PinScreen()->forgotPinStateObject.Get()->ActiveSelf());
        ASSERT_NE(BackButton(), nullptr);
        EXPECT_TRUE(BackButton()->IsVisible());
        // All four states use the same keypad screen, so each is left before the next is entered.
        auto exit = c.state->OnExit(source.Token());
        ASSERT_TRUE(exit.IsCompleted());
    }
    CreatePinState withoutBack(false);
    EXPECT_FALSE(withoutBack.UseBackButton());
}

TEST_F(PinCreationStatesTest, CreateTakesThePinOnTheFourthDigitAsTheTemporaryPin) {
    CreatePinState create;
    Enter(create);
    // Three digits must store nothing. The fourth stores the PIN at once, locks the keypad and
    // starts the delay, and the transition key comes after that delay.
    Type("864");
    EXPECT_EQ(pinAccount->TempPin(), std::nullopt);
    Type("2");
    EXPECT_EQ(pinAccount->TempPin(), std::optional<std::string>("8642"));
    EXPECT_FALSE(PinScreen()->IsInteractable());
    EXPECT_TRUE(keys.empty());
    Pass(milliseconds(600));
    EXPECT_EQ(keys, (Strings{"OnCompleted"}));
}

TEST_F(PinCreationStatesTest, ConfirmAcceptsOnlyTheTemporaryPinAndLetsThePlayerTryAgain) {
    pinAccount->SetTempPin("8642");
    ConfirmPinState confirm;
    Enter(confirm);
    EXPECT_EQ(PinScreen()->ErrorMessageLocalize()->Term(), "account/pin_enter_error");
    // Six wrong tries in a row, each followed by the delay that empties the input and unlocks the
    // keypad. Typing again before it has passed would meet a locked screen.
    for (int attempt = 0; attempt < 6; ++attempt) {
        SCOPED_TRACE(attempt);
        Type("8643");
        EXPECT_TRUE(PinScreen()->IsErrorMessageActive());
        EXPECT_EQ(DotSprites(), (Strings{"incorrect", "incorrect", "incorrect", "incorrect"}));
        Pass(milliseconds(600));
        EXPECT_EQ(PinScreen()->PinModel().Value(), "");
        EXPECT_EQ(DotSprites(), (Strings{"empty", "empty", "empty", "empty"}));
        EXPECT_TRUE(PinScreen()->IsInteractable());
    }
    EXPECT_TRUE(keys.empty());
    Type("8642");
    EXPECT_TRUE(keys.empty());
    Pass(milliseconds(600));
    // The confirmation ends with its own key, not the "OnCompleted" of the creation state, so a
    // flow has to wire the two differently.
    EXPECT_EQ(keys, (Strings{"OnAccountCompleted"}));
    // Mismatches are neither counted nor blocked.
    EXPECT_EQ(AccountPrefsManager::PinInputsCount(), 0);
}

TEST_F(PinCreationStatesTest, TheNewPinPairGivesItsResultThroughGetResult) {
    struct Case {
        const char* name;
        std::string typed;  // empty: the back button
        std::optional<std::string> created;
        bool confirmed;
    };
    const std::vector<Case> cases{
        {"typed", "4711", "4711", true},
        {"back", "", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto create = std::make_shared<CreateNewPinState>();
        auto created = create->GetResult(source.Token());
        // GetResult shows the keypad by itself. The frame lets it open before digits are typed or
        // the back button is pressed.
        Frames(1);
        ASSERT_TRUE(PinScreen()->IsVisible());
        if (c.typed.empty()) {
            BackButton()->Button()->Press();
        } else {
            Type(c.typed);
        }
        Pass(milliseconds(600));
        ASSERT_TRUE(created.IsCompleted());
        // Typing gives the PIN itself, and going back gives no value instead of an empty string.
        EXPECT_EQ(created.Result(), c.created);
        // Neither asks the flow for anything.
        EXPECT_TRUE(keys.empty());
        // The screen closes after the result is there, so it gets one more frame.
        Frames(1);
        EXPECT_FALSE(PinScreen()->IsVisible());

        auto confirm = std::make_shared<ConfirmNewPinState>("4711");
        auto confirmed = confirm->GetResult(source.Token());
        Frames(1);
        if (c.typed.empty()) {
            BackButton()->Button()->Press();
        } else {
            // A mismatch does not end the task with false: the input is emptied and the task stays
            // pending until the right PIN or the back button.
            Type("4712");
            Pass(milliseconds(600));
            EXPECT_FALSE(confirmed.IsCompleted());
            EXPECT_EQ(PinScreen()->PinModel().Value(), "");
            Type(c.typed);
        }
        Pass(milliseconds(600));
        ASSERT_TRUE(confirmed.IsCompleted());
        EXPECT_EQ(confirmed.Result(), c.confirmed);
        Frames(1);
        EXPECT_FALSE(PinScreen()->IsVisible());
    }
}

TEST_F(PinCreationStatesTest, ACancelledTokenEndsGetResultAndLeavesTheKeypadOpen) {
    auto create = std::make_shared<CreateNewPinState>();
    auto created = create->GetResult(source.Token());
    Frames(2);
    // Cancelling gives the same empty result as the back button, but the screen is left open,
    // whereas a normal end hides it.
    source.Cancel();
    Frames(2);
    ASSERT_TRUE(created.IsCompleted());
    EXPECT_EQ(created.Result(), std::nullopt);
    EXPECT_TRUE(PinScreen()->IsVisible());

    // The first source is already cancelled, so the second half needs one of its own.
    Tasks::CancellationTokenSource other;
    auto confirm = std::make_shared<ConfirmNewPinState>("4711");
    auto confirmed = confirm->GetResult(other.Token());
    Frames(1);
    other.Cancel();
    // Even the matching PIN gives false once the token is cancelled.
    Type("4711");
    Pass(milliseconds(600));
    ASSERT_TRUE(confirmed.IsCompleted());
    EXPECT_FALSE(confirmed.Result());
}

TEST_F(PinCreationStatesTest, TheLoginFlowGoesFromCreateToConfirmToTheAccountStep) {
    auto flow = std::make_shared<Core::Flow::BaseFlow>(source.Token());
    auto create = flow->CreateState<CreatePinState>();
    auto confirm = flow->CreateState<ConfirmPinState>();
    auto done = flow->CreateState<AccountFlowTests::StandInAccountInfoState>();
    // The keys must match what the states request, "OnCompleted" from the creation and
    // "OnAccountCompleted" from the confirmation.
    create->AddTransition("OnCompleted", confirm);
    confirm->AddTransition("OnAccountCompleted", done);
    flow->SetEntryState(create);
    flow->Run();
    Type("1357");
    Pass(milliseconds(600));
    ASSERT_EQ(flow->CurrentState(), confirm);
    // The same digits in another order are refused, and the flow stays on the confirmation. The
    // PIN from the creation step is kept, so typing it next still succeeds.
    Type("1375");
    Pass(milliseconds(600));
    ASSERT_EQ(flow->CurrentState(), confirm);
    Type("1357");
    Pass(milliseconds(600));
    EXPECT_EQ(flow->CurrentState(), done);
    EXPECT_EQ(pinAccount->TempPin(), std::optional<std::string>("1357"));
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u)
        << ::testing::PrintToString(log->Lines(Engine::LogType::Error));
}

}  // namespace
}  // namespace PinScreenTests
