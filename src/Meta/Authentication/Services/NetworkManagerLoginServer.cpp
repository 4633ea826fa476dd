/*
 * Passes each call on to the game network manager that the source gives at that moment. The
 * manager is not cached, so a replaced one is used from the next call on.
 */
#include "Meta/Authentication/Services/NetworkManagerLoginServer.h"

#include <stdexcept>

#include "Core/App.h"
#include "Meta/AccountManager/INetworkDataProvider.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Meta/NetworkManager/WebRequestHandler.h"

namespace Meta::Authentication::Services {

NetworkManagerLoginServer::NetworkManagerLoginServer(Source source) : _source(std::move(source)) {
    if (!_source) {
        _source = [] { return Core::App::GameNetwork(); };
    }
}

// In the link coroutines the exception is carried by their task; from HostUrl and WebRequests it
// goes straight to the caller.
std::shared_ptr<NetworkManager::GameNetworkManager> NetworkManagerLoginServer::Require() const {
    auto manager = _source();
    if (!manager) throw std::logic_error("NetworkManagerLoginServer: there is no game network manager");
    return manager;
}

std::string NetworkManagerLoginServer::HostUrl() const {
    return Require()->NetworkDataProvider().HostUrl();
}

std::shared_ptr<NetworkManager::WebRequestHandler> NetworkManagerLoginServer::WebRequests() {
    // Gives shared ownership: the pointer from Require goes at the end of this statement, and the
    // handler must outlast the caller's request.
    return Require()->GetWebRequestHandler().shared_from_this();
}

Tasks::Task<void> NetworkManagerLoginServer::LinkDeviceId(std::string deviceId) {
    // The manager stays alive for the whole call.
    auto manager = Require();
    auto link = manager->LinkDeviceId(std::move(deviceId));
    co_await std::move(link);
}

Tasks::Task<void> NetworkManagerLoginServer::LinkAuthId(std::string idToken) {
    auto manager = Require();
    auto link = manager->LinkAuthId(std::move(idToken));
    co_await std::move(link);
}

}  // namespace Meta::Authentication::Services
