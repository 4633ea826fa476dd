/*
 * Compares a retyped PIN with the first one, in two variants on the same keypad. ConfirmPinState
 * takes the expected PIN from the account manager and answers with a flow transition.
 * ConfirmNewPinState gets it from its constructor and answers through a stored result that
 * GetResult polls. Both decide the match first, then play the feedback, and act only if the state
 * still exists afterwards.
 */
#include "Meta/AccountManager/UIFlow/States/ConfirmPinState.h"

#include <cstddef>
#include <optional>
#include <utility>

#include "Core/App.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/UIFlow/AccountFlowTransitionNames.h"
#include "Tasks/Waits.h"

namespace Meta::AccountManager::UIFlow::States {

namespace {

constexpr auto PinDigitsCount = static_cast<std::size_t>(AccountManager::PinDigitsCount);
constexpr std::int32_t FeedbackDelayInMs = 500;

void SetTexts(UIComponents::PinInputScreen* screen, const char* title, const char* description) {
    if (screen == nullptr) return;
    if (auto* text = screen->TitleLocalize()) text->SetTerm(title);
    if (auto* text = screen->DescriptionLocalize()) text->SetTerm(description);
}

// The correct or the incorrect feedback of the keypad, when it is open.
Tasks::Task<void> Feedback(UIComponents::PinInputScreen* screen, bool correct) {
    if (screen == nullptr) co_return;
    // Only the chosen branch is evaluated, so just one feedback is started.
    auto feedback = correct ? screen->SetCorrectAndWaitDelay(FeedbackDelayInMs)
                            : screen->SetIncorrectAndWaitDelay(FeedbackDelayInMs);
    co_await std::move(feedback);
}

}  // namespace

Tasks::Task<void> ConfirmPinState::OnEnter(Tasks::CancellationToken token) {
    auto baseEnter = BaseValidatedInputState::OnEnter(token);
    co_await std::move(baseEnter);
    if (token.IsCancellationRequested()) co_return;
    auto* screen = pinInputScreen.Get();
    SetTexts(screen, PinTitleCreateKey, PinDescriptionKey);
    if (screen != nullptr)
        if (auto* error = screen->ErrorMessageLocalize()) error->SetTerm(PinErrorKey);
}

Tasks::Task<void> ConfirmPinState::ValidateInputAsync(std::string input) {
    // A shorter text is still being typed and gets no feedback.
    if (input.size() < PinDigitsCount) co_return;
    // A missing account manager or an unset temporary PIN leaves nothing to compare with, which
    // counts as a mismatch. With a temporary PIN of 1234, typing 1235 also gives false.
    const auto account = Core::App::AccountManager();
    const auto expected = account ? account->TempPin() : std::nullopt;
    const bool matches = expected.has_value() && *expected == input;
    // The token is taken before the wait because the state may be destroyed during it. Afterwards
    // only locals may be read until the token has been checked.
    const auto alive = LifeToken();
    auto feedback = Feedback(pinInputScreen.Get(), matches);
    co_await std::move(feedback);
    if (matches && !alive.expired()) Confirm().Forget();
}

Tasks::Task<void> ConfirmPinState::Confirm() {
    RequestTransition(AccountFlowTransitionNames::OnAccountCompleted);
    co_return;
}

Tasks::Task<bool> ConfirmNewPinState::GetResult(Tasks::CancellationToken token) {
    // Clears the answer of an earlier call, which would otherwise end the loop at once.
    result.reset();
    OnEnter(token).Forget();
    // Looks once per frame for the answer that Confirm or Back leaves in result. Cancellation is
    // tested first, so it wins over an answer given in the same frame.
    while (true) {
        if (token.IsCancellationRequested()) co_return false;
        if (result.has_value()) break;
        co_await Tasks::NextFrame();
    }
    OnExit(token).Forget();
    co_return *result;
}

Tasks::Task<void> ConfirmNewPinState::OnEnter(Tasks::CancellationToken token) {
    auto baseEnter = BaseValidatedInputState::OnEnter(token);
    co_await std::move(baseEnter);
    if (token.IsCancellationRequested()) co_return;
    SetTexts(pinInputScreen.Get(), PinTitleKey, PinDescriptionKey);
}

Tasks::Task<void> ConfirmNewPinState::ValidateInputAsync(std::string input) {
    if (input.size() < PinDigitsCount) co_return;
    const bool matches = input == newPin;
    const auto alive = LifeToken();
    auto feedback = Feedback(pinInputScreen.Get(), matches);
    co_await std::move(feedback);
    if (matches && !alive.expired()) {
        auto confirm = Confirm();
        co_await std::move(confirm);
    }
}

Tasks::Task<void> ConfirmNewPinState::Confirm() {
    // Replaces the base's transition request: there is no flow to move, and GetResult picks the
    // value up on a later pass of its loop.
    result = true;
    co_return;
}

void ConfirmNewPinState::Back() {
    result = false;
}

}  // namespace Meta::AccountManager::UIFlow::States
