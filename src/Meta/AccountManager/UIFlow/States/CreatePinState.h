#pragma once

#include <optional>
#include <string>

#include "Meta/AccountManager/UIFlow/States/BaseValidatedInputState.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Meta::AccountManager::UIFlow::States {

// Asks for the PIN of the account being set up: the fourth digit makes it the login's temporary PIN
// (AccountManager::SetTempPin), shows the correct feedback and requests "OnCompleted".
class CreatePinState : public BaseValidatedInputState {
public:
    static constexpr const char* PinTitleCreateKey = "account/pin_create_title_new_account";
    static constexpr const char* PinDescriptionKey = "account/pin_create_description";

    CreatePinState() = default;
    explicit CreatePinState(bool withBackButton) { useBackButton = withBackButton; }

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    Tasks::Task<void> Confirm() override;
};

// A new PIN chosen on its own, outside a flow: GetResult shows the keypad and gives the four digits, or
// nullopt after back or a cancelled token.
class CreateNewPinState : public BaseValidatedInputState {
public:
    static constexpr const char* PinTitleKey = "account/pin_create_title";
    static constexpr const char* PinDescriptionKey = "account/pin_create_description";

    Tasks::Task<std::optional<std::string>> GetResult(Tasks::CancellationToken token);

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    Tasks::Task<void> Confirm() override;
    void Back() override;

private:
    std::optional<bool> result;
    std::string newPin;
};

}  // namespace Meta::AccountManager::UIFlow::States
