#pragma once

#include <map>
#include <memory>

#include "Meta/Authentication/IAuthenticationManager.h"
#include "Meta/Authentication/ILoginService.h"
#include "Tasks/Cancellation.h"

namespace Meta::Authentication {

// The login services by login method; last of the six app services. Main thread.
class AuthenticationManager final : public IAuthenticationManager {
public:
    AuthenticationManager() = default;
    ~AuthenticationManager() override;

    // Creates the lifetime token and registers the login services this platform offers (the headless
    // client has no device or social provider of its own; providers add theirs with RegisterLoginService).
    void Initialize();
    // Sets (or replaces) the service of method.
    void RegisterLoginService(AccountManager::LoginMethod method, std::shared_ptr<ILoginService> service);
    bool HasLoginService(AccountManager::LoginMethod method) const { return _loginServices.contains(method); }

    // Fails (at co_await) with std::out_of_range naming the method when no service is registered for it.
    // A service that fails is logged and gives LoginResponse::Failure(); a cancelled login (Dispose) ends
    // with Tasks::OperationCanceledException.
    Tasks::Task<AccountManager::LoginResponse> Login(AccountManager::LoginMethod method) override;

    // Cancels the logins under way and forgets the services.
    void Dispose() override;

private:
    std::map<AccountManager::LoginMethod, std::shared_ptr<ILoginService>> _loginServices;
    std::unique_ptr<Tasks::CancellationTokenSource> _lifetime;
};

}  // namespace Meta::Authentication
