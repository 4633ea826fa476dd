#pragma once

#include "Core/Flow/UIState.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Meta::AccountManager::UIFlow::States {

// The question before a guest account is made ("GenericDialog"): its no button plays as guest
// ("OnGuestAccount" once the device-id account is saved), its yes button links an account
// ("OnLoginRequired"), closing it goes back ("OnReturned"). Main thread.
class GuestLoginState : public Core::Flow::UIState {
public:
    static constexpr const char* DialogId = "GenericDialog";
    static constexpr const char* TitleTerm = "account/dialog_login_guest_title";

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    Tasks::Task<void> OnExit(Tasks::CancellationToken token) override;

    void Back();
    void LinkAccount();
    // Fires "login_method_done" = "guest" and starts OnPlayAsGuestAsync.
    void OnPlayAsGuest();
    // Saves the guest (device-id) account, waits a frame and requests "OnGuestAccount".
    Tasks::Task<void> OnPlayAsGuestAsync();
};

}  // namespace Meta::AccountManager::UIFlow::States
