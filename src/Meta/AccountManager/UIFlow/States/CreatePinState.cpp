/*
 * Takes a first PIN from the keypad in two variants. The base class calls Confirm once four
 * characters are typed, and each variant keeps the PIN before the feedback plays. CreatePinState
 * gives it to the account manager and moves the flow on. CreateNewPinState holds it in a member
 * until GetResult, polling each frame, returns it.
 */
#include "Meta/AccountManager/UIFlow/States/CreatePinState.h"

#include <utility>

#include "Core/App.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Tasks/Waits.h"

namespace Meta::AccountManager::UIFlow::States {

namespace {

constexpr std::int32_t FeedbackDelayInMs = 500;

void SetTexts(UIComponents::PinInputScreen* screen, const char* title, const char* description) {
    if (screen == nullptr) return;
    if (auto* text = screen->TitleLocalize()) text->SetTerm(title);
    if (auto* text = screen->DescriptionLocalize()) text->SetTerm(description);
}

}  // namespace

Tasks::Task<void> CreatePinState::OnEnter(Tasks::CancellationToken token) {
    auto baseEnter = BaseValidatedInputState::OnEnter(token);
    co_await std::move(baseEnter);
    if (token.IsCancellationRequested()) co_return;
    SetTexts(pinInputScreen.Get(), PinTitleCreateKey, PinDescriptionKey);
}

Tasks::Task<void> CreatePinState::Confirm() {
    // Confirm receives no text, so the PIN is read back from the keypad's model. Without a keypad
    // nothing is confirmed.
    auto* screen = pinInputScreen.Get();
    if (screen == nullptr) co_return;
    Core::App::RequireAccountManager()->SetTempPin(screen->PinModel().Value());
    // Taken before the wait, because the state itself may be gone when the feedback ends.
    const auto alive = LifeToken();
    auto feedback = screen->SetCorrectAndWaitDelay(FeedbackDelayInMs);
    co_await std::move(feedback);
    if (alive.expired()) co_return;
    // The qualified call runs the base version, which requests the transition; a plain Confirm
    // would enter this override again.
    BaseValidatedInputState::Confirm().Forget();
}

Tasks::Task<std::optional<std::string>> CreateNewPinState::GetResult(Tasks::CancellationToken token) {
    // Drops the answer of an earlier call so that the loop waits for a new one.
    result.reset();
    OnEnter(token).Forget();
    while (true) {
        if (token.IsCancellationRequested()) co_return std::nullopt;
        if (result.has_value()) break;
        co_await Tasks::NextFrame();
    }
    OnExit(token).Forget();
    // A result of true means that newPin was filled by Confirm, and false means that Back was
    // chosen.
    if (*result) co_return newPin;
    co_return std::nullopt;
}

Tasks::Task<void> CreateNewPinState::OnEnter(Tasks::CancellationToken token) {
    auto baseEnter = BaseValidatedInputState::OnEnter(token);
    co_await std::move(baseEnter);
    if (token.IsCancellationRequested()) co_return;
    SetTexts(pinInputScreen.Get(), PinTitleKey, PinDescriptionKey);
}

Tasks::Task<void> CreateNewPinState::Confirm() {
    auto* screen = pinInputScreen.Get();
    if (screen == nullptr) co_return;
    newPin = screen->PinModel().Value();
    const auto alive = LifeToken();
    auto feedback = screen->SetCorrectAndWaitDelay(FeedbackDelayInMs);
    co_await std::move(feedback);
    if (alive.expired()) co_return;
    // Set last, so GetResult cannot return before the PIN is stored and the feedback has finished.
    result = true;
}

void CreateNewPinState::Back() {
    // Ends the polling in GetResult instead of requesting a flow transition.
    result = false;
}

}  // namespace Meta::AccountManager::UIFlow::States
