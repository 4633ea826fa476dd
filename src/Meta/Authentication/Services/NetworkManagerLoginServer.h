#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Meta/Authentication/Services/ILoginServer.h"

namespace Meta::NetworkManager {
class GameNetworkManager;
}

namespace Meta::Authentication::Services {

// The login server over a game network manager, looked up at every use: the authentication manager is
// made before the network manager, and outlives a replaced one.
class NetworkManagerLoginServer final : public ILoginServer {
public:
    using Source = std::function<std::shared_ptr<NetworkManager::GameNetworkManager>()>;

    // An empty source means App::NetworkManager(). A source that gives nothing makes every operation
    // throw std::logic_error.
    explicit NetworkManagerLoginServer(Source source = {});

    std::string HostUrl() const override;
    std::shared_ptr<NetworkManager::WebRequestHandler> WebRequests() override;
    Tasks::Task<void> LinkDeviceId(std::string deviceId) override;
    Tasks::Task<void> LinkAuthId(std::string idToken) override;

private:
    std::shared_ptr<NetworkManager::GameNetworkManager> Require() const;

    Source _source;
};

}  // namespace Meta::Authentication::Services
