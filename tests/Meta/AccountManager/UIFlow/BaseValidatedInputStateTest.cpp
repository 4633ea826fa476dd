/*
 * Tests the PIN entry that the login's PIN states share: which inputs are validated, when a
 * transition key is requested, and what entry and exit show and hide. Most tests type on the
 * fixture's keypad, while a probe state records the inputs and a subscription gathers the
 * requested keys in a list. That list and the probe's record are then compared with the expected
 * values. The later tests put the state in a running flow, and set two concrete PIN states against
 * an account whose PIN the test chooses.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Flow/BaseFlow.h"
#include "Core/UI/AppScreenOperations.h"
#include "Engine/PlayerPrefs.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/AppAccountManagerEnvironment.h"
#include "Meta/AccountManager/Saves/IProtectedCredentialStore.h"
#include "Meta/AccountManager/UIFlow/AccountFlowFixture.h"
#include "Meta/AccountManager/UIFlow/AccountFlowTransitionNames.h"
#include "Meta/AccountManager/UIFlow/States/BaseValidatedInputState.h"
#include "Meta/AccountManager/UIFlow/States/ConfirmPinState.h"
#include "Meta/AccountManager/UIFlow/States/ValidatePinState.h"
#include "Support/InMemoryCredentialStore.h"
#include "Support/TempDir.h"
#include "Tasks/Cancellation.h"

namespace AccountFlowTests {
namespace {

using Meta::AccountManager::UIFlow::States::BaseValidatedInputState;

// A PIN state that records what it validates and the keys it requests.
class ProbePinState : public BaseValidatedInputState {
public:
    void Set(bool withBackButton, bool withForgotPin) {
        useBackButton = withBackButton;
        showForgotPinPanel = withForgotPin;
    }
    // Records the input and then leaves the decision to the base class. The push has to come
    // first, because the string is moved into the base call and its content can't be relied on
    // afterwards.
    Tasks::Task<void> ValidateInputAsync(std::string input) override {
        validated.push_back(input);
        auto base = BaseValidatedInputState::ValidateInputAsync(std::move(input));
        co_await std::move(base);
    }

    std::vector<std::string> validated;
};

class BaseValidatedInputStateTest : public AccountFlowFixture {
protected:
    // Subscribes before entering, so a key requested during the entry itself would be recorded
    // too. The entry must have finished when OnEnter returns, without a frame passing, which lets
    // the tests type at once.
    std::shared_ptr<ProbePinState> Enter(bool withBackButton = true, bool withForgotPin = false) {
        auto state = std::make_shared<ProbePinState>();
        state->Set(withBackButton, withForgotPin);
        requests =
            state->OnTransitionRequested.Subscribe([this](const std::string& key) { keys.push_back(key); });
        auto entry = state->OnEnter(source.Token());
        EXPECT_TRUE(entry.IsCompleted());
        return state;
    }
    void Type(const std::string& digits) {
        // Subtracting '0' turns a character into its number, '7' into 7, so the string may hold
        // digits only.
        for (const char digit : digits) PinScreen()->AddDigit(digit - '0');
    }

    // Its token goes to entries, exits and flows; cancelling it before Enter hands the state a
    // token that is already cancelled.
    Tasks::CancellationTokenSource source;
    Engine::Subscription requests;
    std::vector<std::string> keys;
};

TEST_F(BaseValidatedInputStateTest, EveryChangeIsValidatedAndFourCharactersConfirm) {
    auto state = Enter();
    Type("123");
    // The whole text typed so far is validated each time, not the newest digit alone.
    EXPECT_EQ(state->validated, (std::vector<std::string>{"1", "12", "123"}));
    EXPECT_TRUE(keys.empty());
    Type("4");
    EXPECT_EQ(keys, (std::vector<std::string>{"OnCompleted"}));
    // Deleting a digit validates the three left; the next digit confirms again.
    PinScreen()->RemoveLastDigit();
    EXPECT_EQ(state->validated.back(), "123");
    // The count is still the one from "1234": validating the three digits left requested nothing.
    EXPECT_EQ(keys.size(), 1u);
    Type("9");
    EXPECT_EQ(state->validated.back(), "1239");
    EXPECT_EQ(keys, (std::vector<std::string>{"OnCompleted", "OnCompleted"}));
}

TEST_F(BaseValidatedInputStateTest, ValidationConfirmsExactlyFourCharacters) {
    // Length alone decides: "abcd" confirms although it has no digit, and "12345" is too long.
    // ValidateInputAsync is called directly here, because Type can only produce digits.
    const std::vector<std::pair<std::string, bool>> cases{{"", false},    {"1", false},   {"123", false},
                                                          {"1234", true}, {"abcd", true}, {"12345", false}};
    auto state = Enter();
    for (const auto& [input, confirms] : cases) {
        SCOPED_TRACE("'" + input + "'");
        // Without this the "abcd" case would still see the key of "1234" and count two.
        keys.clear();
        auto validation = state->ValidateInputAsync(input);
        ASSERT_TRUE(validation.IsCompleted());
        EXPECT_EQ(keys.size(), confirms ? 1u : 0u);
    }
}

TEST_F(BaseValidatedInputStateTest, EntryOpensTheKeypadWithTheBackButtonAndTheForgotPinPanelAsSet) {
    struct Case {
        bool withBackButton;
        bool withForgotPin;
    };
    // The two cases set the flags to opposite values, so swapping them anywhere on the way would
    // fail both.
    for (const auto& c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.withBackButton ? "with the back button" : "without the back button");
        keys.clear();
        auto state = Enter(c.withBackButton, c.withForgotPin);
        ASSERT_NE(PinScreen(), nullptr);
        EXPECT_TRUE(PinScreen()->IsVisible());
        EXPECT_EQ(PinScreen()->forgotPinStateObject.Get()->ActiveSelf(), c.withForgotPin);
        auto* back = BackButton();
        // A missing button and a hidden one both count as no back button.
        EXPECT_EQ(back != nullptr && back->IsVisible(), c.withBackButton);
        // In the second case a button that exists but is hidden is pressed as well, and must
        // request nothing.
        if (back != nullptr) back->Button()->Press();
        EXPECT_EQ(keys,
                  c.withBackButton ? std::vector<std::string>{"OnReturned"} : std::vector<std::string>{});

        auto exit = state->OnExit(source.Token());
        ASSERT_TRUE(exit.IsCompleted());
        EXPECT_FALSE(PinScreen()->IsVisible());
        if (back != nullptr) {
            EXPECT_FALSE(back->IsVisible());
            back->Button()->Press();
        }
        // Left: the keypad and the back button no longer reach the state.
        state->validated.clear();
        // Switched on again so that a keypad left without interaction can't be the reason why the
        // digit doesn't arrive.
        PinScreen()->SetIsInteractable(true);
        PinScreen()->AddDigit(1);
        EXPECT_TRUE(state->validated.empty());
        // The one key is from the press before the exit; the press after it must not add a second.
        EXPECT_EQ(keys.size(), c.withBackButton ? 1u : 0u);
    }
}

TEST_F(BaseValidatedInputStateTest, ACancelledTokenOpensNothing) {
    source.Cancel();
    auto state = Enter();
    // Null means that the keypad was not even created, which is stricter than hidden.
    EXPECT_EQ(PinScreen(), nullptr);
    EXPECT_EQ(BackButton(), nullptr);
}

TEST_F(BaseValidatedInputStateTest, InAFlowTheFourthDigitMovesOnAndBackReturns) {
    auto flow = std::make_shared<Core::Flow::BaseFlow>(source.Token());
    auto before = flow->CreateState<ProbePinState>();
    auto pin = flow->CreateState<ProbePinState>();
    auto after = flow->CreateState<ProbePinState>();
    // The neighbours get no back button, so the one pressed below is the middle state's, which
    // keeps its defaults.
    before->Set(false, false);
    after->Set(false, false);
    before->AddTransition("OnNext", pin);
    pin->AddTransition(Core::Flow::BaseFlow::OnCompletedStateKey, after);
    pin->AddTransition(Core::Flow::BaseFlow::ReturnToPreviousStateKey, before);
    flow->SetEntryState(before);
    flow->Run();
    before->RequestTransition("OnNext");
    ASSERT_EQ(flow->CurrentState(), pin);
    BackButton()->Button()->Press();
    EXPECT_EQ(flow->CurrentState(), before);
    // Enters the PIN state a second time, so typing is also tested after a return.
    before->RequestTransition("OnNext");
    Type("4321");
    EXPECT_EQ(flow->CurrentState(), after);
    // The last state has no back button, so leaving the PIN state must have hidden it.
    EXPECT_FALSE(BackButton()->IsVisible());
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u)
        << ::testing::PrintToString(log->Lines(Engine::LogType::Error));
}

// The login's PIN states as far as they are built: the confirmation needs the temporary PIN, the
// validation a PIN that decrypts the account (which the bare account manager never does).
class TempPinAccount : public Meta::AccountManager::AccountManager {
public:
    TempPinAccount()
        : AccountManager(std::make_shared<Meta::AccountManager::AppAccountManagerEnvironment>(),
                         std::make_shared<Core::UI::AppScreenOperations>()) {}
    std::optional<std::string> TempPin() const override { return pin; }
    // The check for a held PIN comes first, since reading an empty optional is undefined; with no
    // PIN held, no candidate matches.
    bool TryDecryptTempAccount(const std::string& candidate) override { return pin && candidate == *pin; }
    Tasks::Task<bool> TryDecryptTempAccountAsync(std::string candidate, Tasks::CancellationToken) override {
        co_return TryDecryptTempAccount(candidate);
    }
    // Changed by the test between cases, through the same object that is installed as the app's
    // account manager.
    std::optional<std::string> pin;
};

TEST_F(BaseValidatedInputStateTest, TheConfirmationAndTheValidationAcceptOnlyTheRightPin) {
    // The validation counts failures in the account save.
    TestSupport::TempDir dir;
    // The preferences file and the credential store are set before Initialize, so the account save
    // starts on this test's own storage.
    Engine::PlayerPrefs::SetFilePath((dir.Path() / "prefs.sqlite").string());
    Meta::AccountManager::Saves::SetCurrentCredentialStore(
        std::make_shared<TestSupport::InMemoryCredentialStore>());
    Meta::AccountManager::AccountPrefsManager::Deinitialize();
    Meta::AccountManager::AccountPrefsManager::Initialize();
    auto tempPin = std::make_shared<TempPinAccount>();
    Core::App::SetAccountManager(tempPin);
    struct Case {
        const char* name;
        std::optional<std::string> pin;
        const char* typed;
        // The right PIN gives a different key in each state: "OnAccountCompleted" from the
        // confirmation, "OnCompleted" from the validation.
        std::vector<std::string> confirmKeys;
        std::vector<std::string> validateKeys;
    };
    const std::vector<Case> cases{
        {"no PIN held", std::nullopt, "1234", {}, {}},
        {"another PIN", "1234", "4321", {}, {}},
        {"the PIN", "1234", "1234", {"OnAccountCompleted"}, {"OnCompleted"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tempPin->pin = c.pin;
        // New states for each case, so no input or feedback carries over. They are never entered;
        // only their validation runs.
        Meta::AccountManager::UIFlow::States::ConfirmPinState confirm;
        Meta::AccountManager::UIFlow::States::ValidatePinState validate;
        std::vector<std::string> confirmKeys;
        std::vector<std::string> validateKeys;
        auto a =
            confirm.OnTransitionRequested.Subscribe([&](const std::string& k) { confirmKeys.push_back(k); });
        auto b = validate.OnTransitionRequested.Subscribe(
            [&](const std::string& k) { validateKeys.push_back(k); });
        // Both validations start before any frame passes, so the same 30 frames serve for both.
        auto first = confirm.ValidateInputAsync(c.typed);
        auto second = validate.ValidateInputAsync(c.typed);
        // Either answer comes after its half-second feedback.
        Frames(30);
        ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
        Frames(1);
        EXPECT_EQ(confirmKeys, c.confirmKeys);
        EXPECT_EQ(validateKeys, c.validateKeys);
    }
    // Taken down in reverse order: the account save goes before the store and the file under it,
    // and the file is closed before the temporary folder is removed at the end of the scope.
    Meta::AccountManager::AccountPrefsManager::Deinitialize();
    Meta::AccountManager::Saves::SetCurrentCredentialStore(nullptr);
    Engine::PlayerPrefs::Close();
    Engine::PlayerPrefs::SetFilePath("");
}

}  // namespace
}  // namespace AccountFlowTests
