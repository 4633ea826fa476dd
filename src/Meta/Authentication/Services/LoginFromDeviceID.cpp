/*
 * Signs in, links and logs out with the device's identifier, keeping the linked identity in memory
 * only. Login and linking both go through the login server, over an HTTPS request and a socket
 * command respectively. Neither stores an identity here: that changes only through SetAuthId,
 * which Logout also uses.
 */
#include "Meta/Authentication/Services/LoginFromDeviceID.h"

#include <stdexcept>

#include "Engine/Net/WebRequest.h"
#include "Engine/SystemInfo.h"
#include "Meta/Authentication/Services/ILoginServer.h"
#include "Meta/Authentication/Services/SignInAnswer.h"
#include "Meta/NetworkManager/WebAddress.h"
#include "Meta/NetworkManager/WebRequestHandler.h"

namespace Meta::Authentication::Services {

using AccountManager::LoginResponse;

LoginFromDeviceID::LoginFromDeviceID(std::shared_ptr<ILoginServer> server) : _server(std::move(server)) {
    if (!_server) throw std::invalid_argument("LoginFromDeviceID needs a login server");
}

std::string LoginFromDeviceID::host() const {
    return _server->HostUrl();
}

std::string LoginFromDeviceID::id() {
    return Engine::SystemInfo::DeviceUniqueIdentifier();
}

Tasks::Task<LoginResponse> LoginFromDeviceID::Login(Tasks::CancellationToken token) {
    // Keeps the service alive across the await, even if its owner drops it meanwhile.
    auto self = shared_from_this();
    // Escaped, so that a set identifier cannot add to the query; the engine's own (hex digits) is unchanged.
    const std::string address = host() + "/signin/anonymously?id=" + NetworkManager::EscapeDataString(id());
    auto web = _server->WebRequests();
    auto sending =
        web->TrySendWebRequestWithAttempts([address] { return Engine::Net::WebRequest::Get(address); },
                                           SignInAttempts, std::nullopt, true, SignInTimeoutSeconds);
    const auto result = co_await std::move(sending);
    // Cancellation is looked at only here, so a cancelled login still waits for its request and
    // attempts to end.
    token.ThrowIfCancellationRequested();
    co_return SignInAnswer(result, ServiceCode, "LoginFromDeviceID");
}

Tasks::Task<bool> LoginFromDeviceID::Logout(Tasks::CancellationToken) {
    SetAuthId(std::nullopt);
    co_return true;
}

Tasks::Task<bool> LoginFromDeviceID::LinkLoginMethod(Tasks::CancellationToken token) {
    auto self = shared_from_this();
    auto link = _server->LinkDeviceId(id());
    co_await std::move(link);
    // The link command has already succeeded by now, so false here means cancelled, not unlinked.
    co_return !token.IsCancellationRequested();
}

void LoginFromDeviceID::SetAuthId(std::optional<std::string> value) {
    // Must be read before the move below. Both nullopt and "" give false, though "" is still
    // stored as the identity.
    _isLogined = value && !value->empty();
    _authId = std::move(value);
    OnLoginStateChanged.Invoke();
}

}  // namespace Meta::Authentication::Services
