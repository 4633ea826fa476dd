#pragma once

#include <optional>
#include <string>

#include "Engine/Event.h"
#include "Meta/AccountManager/LoginMethod.h"
#include "Meta/AccountManager/Results/LoginResponse.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Meta::Authentication {

// One way of signing in (device id, a social provider, an external wallet), driven by the authentication
// manager. Main thread. Implemented by the login services (Meta/Authentication/Services).
class IAuthenticationService {
public:
    virtual ~IAuthenticationService() = default;

    // Raised whenever the service's auth id is set.
    Engine::Event<> OnLoginStateChanged;

    virtual AccountManager::LoginMethod LoginMethod() const = 0;
    // The prefix of this service's auth ids ("anon", "gogl" ...; empty for the external wallet).
    virtual std::string Code() const = 0;
    // The linked identity ("<code>:<identity>"), or nullopt.
    virtual std::optional<std::string> AuthId() const = 0;
    virtual bool IsLogined() const = 0;
    virtual bool IsLoginAvailable() const = 0;
    virtual bool IsLogoutAvailable() const = 0;

    // LoginResponse::Failure() when the sign-in fails; ends with Tasks::OperationCanceledException when
    // token is cancelled.
    virtual Tasks::Task<AccountManager::LoginResponse> Login(Tasks::CancellationToken token) = 0;
    virtual Tasks::Task<bool> Logout(Tasks::CancellationToken token) = 0;
    // Links this method to the signed-in account on the server; true when it was linked.
    virtual Tasks::Task<bool> LinkLoginMethod(Tasks::CancellationToken token) = 0;
    virtual void SetAuthId(std::optional<std::string> value) = 0;
};

}  // namespace Meta::Authentication
