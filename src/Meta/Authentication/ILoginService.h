#pragma once

#include "Meta/AccountManager/Results/LoginResponse.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Meta::Authentication {

// One way of signing in (device id, a social provider, a wallet connection), registered with the
// authentication manager under its login method. Implemented by the account subsystem's providers.
class ILoginService {
public:
    virtual ~ILoginService() = default;
    // LoginResponse::Failure() when the provider is unavailable or refuses; ends early when token is
    // cancelled.
    virtual Tasks::Task<AccountManager::LoginResponse> Login(Tasks::CancellationToken token) = 0;
};

}  // namespace Meta::Authentication
