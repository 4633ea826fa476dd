#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Meta/Authentication/IAuthenticationService.h"

namespace Meta::Authentication::Services {

class ILoginServer;

// A social sign-in: the provider signs the player in, the sign-in service turns its credential into an
// identity token, and the game server's sign-in turns that into the game's tokens. Main thread.
class LoginSocialBase : public IAuthenticationService, public std::enable_shared_from_this<LoginSocialBase> {
public:
    // (success, identity token); the token is a secret.
    using ResolvedToken = std::pair<bool, std::string>;

    std::optional<std::string> AuthId() const override { return _authId; }
    bool IsLogined() const override { return _isLogined; }
    bool IsLoginAvailable() const override { return true; }
    bool IsLogoutAvailable() const override { return true; }

    // Resolves the identity token, then POSTs it as a JSON string to host + "/signin/firebase", at most
    // 5 attempts (a 401 ends them), 30 s each. Failure when the provider gives no token (no request is
    // made), when no attempt succeeds or the answer lacks a token cookie. OperationCanceledException when
    // token is cancelled once a wait ends.
    Tasks::Task<AccountManager::LoginResponse> Login(Tasks::CancellationToken token) override;
    // Resolves the identity token and sends NetworkManager.LinkAuthId with it: false when no token was
    // resolved or token was cancelled meanwhile. A server refusal fails the task (ExceptionWithCode).
    Tasks::Task<bool> LinkLoginMethod(Tasks::CancellationToken token) override;
    // Stores value, IsLogined = value is not empty, raises OnLoginStateChanged (every call).
    void SetAuthId(std::optional<std::string> value) override;

    // (false, "") when the provider fails, the player cancels or token is cancelled after a wait.
    virtual Tasks::Task<ResolvedToken> TryResolveLoginToken(Tasks::CancellationToken token) = 0;

protected:
    // Throws std::invalid_argument without a server.
    explicit LoginSocialBase(std::shared_ptr<ILoginServer> server);

    // The name of log lines ("LoginSocialGoogle" ...).
    virtual const char* ServiceName() const = 0;

private:
    std::shared_ptr<ILoginServer> _server;
    std::optional<std::string> _authId;
    bool _isLogined = false;
};

}  // namespace Meta::Authentication::Services
