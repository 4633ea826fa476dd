#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Meta/Authentication/IAuthenticationService.h"

namespace Meta::Authentication::Services {

class ILoginServer;

// Signs in with the device's own identifier ("anon"). Main thread.
class LoginFromDeviceID final : public IAuthenticationService,
                                public std::enable_shared_from_this<LoginFromDeviceID> {
public:
    static constexpr const char* ServiceCode = "anon";

    // Throws std::invalid_argument without a server.
    explicit LoginFromDeviceID(std::shared_ptr<ILoginServer> server);

    AccountManager::LoginMethod LoginMethod() const override { return AccountManager::LoginMethod::DeviceID; }
    std::string Code() const override { return ServiceCode; }
    std::optional<std::string> AuthId() const override { return _authId; }
    bool IsLogined() const override { return _isLogined; }
    bool IsLoginAvailable() const override { return true; }
    bool IsLogoutAvailable() const override { return true; }

    // GET host + "/signin/anonymously?id=" + id, at most 5 attempts (a 401 ends them), 30 s each.
    // Failure when no attempt succeeds or the answer lacks a token cookie; the server's status is not
    // reported. OperationCanceledException when token is cancelled once the request ends.
    Tasks::Task<AccountManager::LoginResponse> Login(Tasks::CancellationToken token) override;
    // Forgets the linked identity; true.
    Tasks::Task<bool> Logout(Tasks::CancellationToken token) override;
    // NetworkManager.LinkDeviceId(id); true unless token was cancelled meanwhile. A server refusal
    // fails the task (ExceptionWithCode).
    Tasks::Task<bool> LinkLoginMethod(Tasks::CancellationToken token) override;
    // Stores value, IsLogined = value is not empty, raises OnLoginStateChanged (every call).
    void SetAuthId(std::optional<std::string> value) override;

    // The selected server address ("https://" + host).
    std::string host() const;
    // The device's unique identifier as the engine reports it.
    static std::string id();

private:
    std::shared_ptr<ILoginServer> _server;
    std::optional<std::string> _authId;
    bool _isLogined = false;
};

}  // namespace Meta::Authentication::Services
