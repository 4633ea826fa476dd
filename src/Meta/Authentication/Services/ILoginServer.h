#pragma once

#include <memory>
#include <string>

#include "Tasks/Task.h"

namespace Meta::NetworkManager {
class WebRequestHandler;
}

namespace Meta::Authentication::Services {

// The game server as the login services reach it: the selected address, the HTTPS client and the two
// link commands. Implemented over the app's network manager (NetworkManagerLoginServer). Main thread.
class ILoginServer {
public:
    virtual ~ILoginServer() = default;

    // "https://" + the selected host.
    virtual std::string HostUrl() const = 0;
    // The HTTPS client of the game server; never null (throws std::logic_error when there is none).
    virtual std::shared_ptr<NetworkManager::WebRequestHandler> WebRequests() = 0;
    // Links the device identifier / the identity token to the signed-in account over the game socket. A
    // refusal of the server fails the task with ExceptionWithCode.
    virtual Tasks::Task<void> LinkDeviceId(std::string deviceId) = 0;
    virtual Tasks::Task<void> LinkAuthId(std::string idToken) = 0;
};

}  // namespace Meta::Authentication::Services
