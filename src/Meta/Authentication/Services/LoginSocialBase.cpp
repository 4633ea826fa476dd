/*
 * Runs the part that the social sign-ins have in common. Login and LinkLoginMethod both start with
 * the derived class's TryResolveLoginToken; Login then posts the token and lets SignInAnswer read
 * the answer, while LinkLoginMethod passes it to the server's LinkAuthId. Neither stores the
 * linked identity: that comes in through SetAuthId.
 */
#include "Meta/Authentication/Services/LoginSocialBase.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Engine/Net/WebRequest.h"
#include "Meta/Authentication/Services/ILoginServer.h"
#include "Meta/Authentication/Services/SignInAnswer.h"
#include "Meta/NetworkManager/WebRequestHandler.h"

namespace Meta::Authentication::Services {

using AccountManager::LoginResponse;

LoginSocialBase::LoginSocialBase(std::shared_ptr<ILoginServer> server) : _server(std::move(server)) {
    if (!_server) throw std::invalid_argument("a social login service needs a login server");
}

Tasks::Task<LoginResponse> LoginSocialBase::Login(Tasks::CancellationToken token) {
    // The coroutine holds only a raw this; self keeps the service alive over the waits. The
    // service must be owned by a shared_ptr, or shared_from_this throws std::bad_weak_ptr.
    auto self = shared_from_this();
    auto resolving = TryResolveLoginToken(token);
    auto [resolved, identityToken] = co_await std::move(resolving);
    // Comes before the test of resolved, because a cancelled resolve also gives false: the caller
    // gets the exception and not a Failure.
    token.ThrowIfCancellationRequested();
    if (!resolved) co_return LoginResponse::Failure();

    const std::string address = _server->HostUrl() + "/signin/firebase";
    // A JSON string written by the library, so that quotes and backslashes in the token stay inside it.
    const std::string body = nlohmann::json(identityToken).dump();
    auto web = _server->WebRequests();
    auto sending = web->TrySendWebRequestWithAttempts(
        [address, body] { return Engine::Net::WebRequest::Post(address, body, "application/json"); },
        SignInAttempts, std::nullopt, true, SignInTimeoutSeconds);
    const auto result = co_await std::move(sending);
    token.ThrowIfCancellationRequested();
    co_return SignInAnswer(result, Code(), ServiceName());
}

Tasks::Task<bool> LoginSocialBase::LinkLoginMethod(Tasks::CancellationToken token) {
    auto self = shared_from_this();
    auto resolving = TryResolveLoginToken(token);
    auto [resolved, identityToken] = co_await std::move(resolving);
    if (!resolved || token.IsCancellationRequested()) co_return false;
    auto link = _server->LinkAuthId(std::move(identityToken));
    co_await std::move(link);
    co_return !token.IsCancellationRequested();
}

void LoginSocialBase::SetAuthId(std::optional<std::string> value) {
    // Read before value is moved from on the next line. An empty string counts as not logged in,
    // though AuthId then holds it.
    _isLogined = value && !value->empty();
    _authId = std::move(value);
    OnLoginStateChanged.Invoke();
}

}  // namespace Meta::Authentication::Services
