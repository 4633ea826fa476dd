#pragma once

#include <memory>

#include "Core/IDisposable.h"
#include "Engine/Event.h"
#include "Meta/AccountManager/LoginMethod.h"
#include "Meta/AccountManager/Results/LoginResponse.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Meta::Authentication {

// Every way an account can sign in: one login service per method, its sign-in, linking and unlinking it on
// the game server, and the linked identities brought up to date from the server. Stores nothing itself.
// App-wide service (App::AuthenticationManager()); main thread. Implemented by the account subsystem
// (AuthenticationManager).
class IAuthenticationManager : public Core::IDisposable {
public:
    // Raised when any service's linked identity was set.
    Engine::Event<> OnLoginStateChanged;

    // The method's service reports it; false for a method without a service.
    virtual bool IsLogined(AccountManager::LoginMethod method) const = 0;
    virtual bool IsLoginAvailable(AccountManager::LoginMethod method) const = 0;
    virtual bool IsLogoutAvailable(AccountManager::LoginMethod method) const = 0;

    // Signs in with the method's service. Never throws: any failure gives LoginResponse::Failure().
    virtual Tasks::Task<AccountManager::LoginResponse> Login(AccountManager::LoginMethod method) = 0;
    // Logs every logged-in service out, one after another. Failures reach the caller.
    virtual Tasks::Task<void> Logout(Tasks::CancellationToken token) = 0;
    // Sets every service's linked identity from the server's list. Failures reach the caller.
    virtual Tasks::Task<void> RefreshLoginMethods(Tasks::CancellationToken token) = 0;
    // True when the method was linked to the signed-in account (linking drops the device id).
    virtual Tasks::Task<bool> LinkLoginMethod(AccountManager::LoginMethod method,
                                              Tasks::CancellationToken token) = 0;
    // True when the method was unlinked; a method other than the device id only while another way in
    // remains, and after the player confirmed.
    virtual Tasks::Task<bool> RemoveLoginMethod(AccountManager::LoginMethod method,
                                                Tasks::CancellationToken token) = 0;
};

}  // namespace Meta::Authentication
