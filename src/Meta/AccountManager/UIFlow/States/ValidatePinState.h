#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Engine/Event.h"
#include "Meta/AccountManager/IPinEntry.h"
#include "Meta/AccountManager/UIFlow/States/BaseValidatedInputState.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Meta::AccountManager::UIFlow::States {

// Asks for the saved account's PIN. Four digits that decrypt the account (AccountManager::
// TryDecryptTempAccountAsync; the keypad is still while the PIN is stretched) are accepted: correct feedback,
// the attempt time reset, the PIN kept (and put into the login's temporary data when SaveToTemp), then
// "OnCompleted". A wrong PIN is counted in the account save: five failures, each within 60 s of the previous
// one, block the keypad until 60 s after the last one (UTC clock; exactly 60 s still blocks), with the block
// timer. The forgotten-PIN panel offers a dialog whose yes returns to the login. A check still running when
// the player leaves (back, the forgotten-PIN way out, the state's exit) is dropped: its late result sets no
// account and counts no failure. Run on its own through ValidatePin. Main thread.
class ValidatePinState : public BaseValidatedInputState {
public:
    static constexpr const char* PinTitleKey = "account/pin_enter_title";
    static constexpr const char* PinDescriptionKey = "account/pin_enter_description";
    static constexpr const char* PinErrorKey = "account/pin_enter_error";
    static constexpr const char* PinBlockedKey = "account/pin_enter_blocked";
    static constexpr const char* ForgotPinDialogId = "PinForgotConfirmationDialogPopupView";
    static constexpr std::int32_t MaxPinInputAttempts = 5;
    static constexpr std::int32_t BlockDurationInSeconds = 60;

    ValidatePinState();
    explicit ValidatePinState(bool useBackButton);
    ~ValidatePinState() override;

    // Whether an accepted PIN also becomes the login's temporary PIN.
    bool SaveToTemp = true;

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    Tasks::Task<void> OnExit(Tasks::CancellationToken token) override;
    Tasks::Task<void> ValidateInputAsync(std::string input) override;
    // Gives up: no PIN, "OnReturned".
    void Back() override;

    // Shows the keypad and waits for the PIN: the accepted PIN, or nullopt when the player went back,
    // chose the forgotten-PIN way out, or the token was cancelled (then the keypad stays open).
    Tasks::Task<std::optional<std::string>> ValidatePin(Tasks::CancellationToken token);
    Tasks::Task<void> ValidatePin(std::function<void(std::optional<std::string>)> onComplete,
                                  Tasks::CancellationToken token);

    void DrawCurrentState();
    void ShowInputBlockedTimer();
    Tasks::Task<void> ValidateInputError();
    void OnForgotPinClicked();
    void OnForgotPinConfirmClicked();

    // No value while waiting; true once accepted; false after back or the forgotten-PIN way out.
    const std::optional<bool>& Result() const { return result; }
    // True while five failures in a row block the keypad.
    static bool IsInputBlocked();

protected:
    std::optional<bool> result;
    std::string pin;

private:
    // Seconds from the saved attempt time to now on the UTC clock (negative when it lies ahead).
    static double SecondsSinceLastAttempt();
    Tasks::Task<void> RedrawAfter(std::chrono::milliseconds delay, std::uint64_t generation);
    // Leaving the keypad (back, the forgotten-PIN way out, the state's exit) drops a check under way.
    void CancelCheck();

    Engine::Subscription _forgotPin;
    // The running check's, cancelled when the player leaves.
    Tasks::CancellationTokenSource _check;
    // Counts the block timers and the entries; a timer of an earlier one is ignored.
    std::uint64_t _generation = 0;
};

// The PIN prompt of the server connection's authorisation: a ValidatePinState without the back button
// and without the temporary data, run on its own; it stays alive until it has an outcome. The loading
// container hooks work on the account loading screen ("LoadAccountScreen") of the screen manager, when
// it exists; other hooks may be given instead.
class ValidatePinEntry : public IPinEntry {
public:
    ValidatePinEntry();
    ValidatePinEntry(std::function<bool()> hideLoadingContainerIfVisible,
                     std::function<void()> showLoadingContainer);

    void ValidatePin(std::function<void(std::optional<std::string>)> onComplete,
                     Tasks::CancellationToken token) override;
    bool HideLoadingContainerIfVisible() override;
    void ShowLoadingContainer() override;

private:
    std::function<bool()> _hideLoadingContainerIfVisible;
    std::function<void()> _showLoadingContainer;
};

}  // namespace Meta::AccountManager::UIFlow::States
