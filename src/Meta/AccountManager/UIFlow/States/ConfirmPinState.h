#pragma once

#include <optional>
#include <string>
#include <utility>

#include "Meta/AccountManager/UIFlow/States/BaseValidatedInputState.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Meta::AccountManager::UIFlow::States {

// Asks for the new PIN again: four digits equal to the login's temporary PIN (AccountManager::TempPin)
// get the correct feedback and request "OnAccountCompleted"; any other four digits get the incorrect
// feedback ("account/pin_enter_error") and a new try, without limit.
class ConfirmPinState : public BaseValidatedInputState {
public:
    static constexpr const char* PinTitleCreateKey = "account/pin_confirm_title_new_account";
    static constexpr const char* PinDescriptionKey = "account/pin_confirm_description";
    static constexpr const char* PinErrorKey = "account/pin_enter_error";

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    Tasks::Task<void> ValidateInputAsync(std::string input) override;
    Tasks::Task<void> Confirm() override;
};

// A new PIN typed again on its own, outside a flow: GetResult is true once the PIN given to the
// constructor was typed; false after back or a cancelled token. A mismatch shows the incorrect feedback.
class ConfirmNewPinState : public BaseValidatedInputState {
public:
    static constexpr const char* PinTitleKey = "account/pin_confirm_title";
    static constexpr const char* PinDescriptionKey = "account/pin_confirm_description";

    explicit ConfirmNewPinState(std::string pinToMatch) : newPin(std::move(pinToMatch)) {}

    Tasks::Task<bool> GetResult(Tasks::CancellationToken token);

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    Tasks::Task<void> ValidateInputAsync(std::string input) override;
    Tasks::Task<void> Confirm() override;
    void Back() override;

private:
    std::string newPin;
    std::optional<bool> result;
};

}  // namespace Meta::AccountManager::UIFlow::States
