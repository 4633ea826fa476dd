#pragma once

#include "Core/IDisposable.h"
#include "Meta/AccountManager/LoginMethod.h"
#include "Meta/AccountManager/Results/LoginResponse.h"
#include "Tasks/Task.h"

namespace Meta::Authentication {

// Every way an account can sign in; last of the six app services. Implemented by the account subsystem
// (AuthenticationManager).
class IAuthenticationManager : public Core::IDisposable {
public:
    // Signs in with the registered service of the method (device id, social providers, wallet
    // connection); LoginResponse::Failure() when the service is unavailable or fails. A method without
    // a registered service throws.
    virtual Tasks::Task<AccountManager::LoginResponse> Login(AccountManager::LoginMethod method) = 0;
};

}  // namespace Meta::Authentication
