#pragma once

#include <chrono>
#include <memory>

#include "Core/Flow/UIState.h"
#include "Engine/Event.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Core::UI {
class IScreenOperations;
}

namespace Meta::AccountManager::UIFlow::States {

class IAccountInfoEnvironment;

// The last state of the login flow: from the saved (and unlocked) account to gameplay. Behind the account
// loading screen it loads the configuration root, signs in and authorises the socket, moves an old guest
// account to a device-id account, loads the progress and what depends on it, the A/B tests and the
// general asset bundles, and completes the login flow. An expected failure ends on a popup whose button
// goes back in the flow ("OnReturned") or offers the log-out; an unexpected exception ends in the login
// error popup and a restarted login; a cancellation leaves the loading screen up. Main thread.
class AccountInfoState : public Core::Flow::UIState {
public:
    static constexpr float ProgressTime = 3.0f;
    static constexpr const char* LoginFailedPopupId = "LoginFailedPopup";
    static constexpr const char* LogoutDialogPopupId = "LogoutDialogPopupView";
    // A sign-in stopped by a store that another program blocks (Engine::StoreInUse) goes back and is tried
    // again by itself after this pause, without the login error popup: the app shows the busy store's.
    static constexpr std::chrono::milliseconds StoreInUseRetryPause{1000};

    // The app's are AppAccountInfoEnvironment and App::ScreenOperations(). Throws std::invalid_argument
    // without either.
    AccountInfoState(std::shared_ptr<IAccountInfoEnvironment> environment,
                     std::shared_ptr<Core::UI::IScreenOperations> screens);
    ~AccountInfoState() override;

    // Raised when the state completes the login flow.
    Engine::Event<> OnComplete;

    // Reports "account info started", clears the shop caches, shows the intro, opens the loading screen
    // and runs ProcessAccountAsync; reports "account info completed" afterwards, also after a failure.
    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    // Hides the intro and closes the loading screen.
    Tasks::Task<void> OnExit(Tasks::CancellationToken token) override;

    // The loading sequence. Never fails: an exception is logged ("{state} ProcessAccountAsync catch error
    // {message}\n{stack}") and ends it in the login error popup and the restart of the login (the
    // account manager's); a cancelled token ends it silently after the await that saw it.
    Tasks::Task<void> ProcessAccountAsync(Tasks::CancellationToken token);
    // Moves a saved guest account to a device-id account with its own wallet; true when there was none
    // or it succeeded. A failing step shows the migration error popup (false without it once cancelled).
    Tasks::Task<bool> InternalGuestMigration(Tasks::CancellationToken token);
    // Loads the progress into the account save and what depends on it; failures reach the caller.
    Tasks::Task<void> GetPlayerProgress(Tasks::CancellationToken token);

    void CompleteFlow();
    // Requests "OnReturned".
    void Back();
    // Asks whether to log out: yes returns to the login, no and closing go Back.
    void Logout();
    void ShowAccountMigrationDone();
    // Closing it goes Back.
    void ShowAccountMigrationError();

private:
    void ShowLoginFailed(const char* text, const char* button, void (AccountInfoState::*onClose)());

    std::shared_ptr<IAccountInfoEnvironment> _environment;
    std::shared_ptr<Core::UI::IScreenOperations> _screens;
};

}  // namespace Meta::AccountManager::UIFlow::States
