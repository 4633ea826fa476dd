#pragma once

#include "Core/IDisposable.h"

namespace Meta::NetworkManager {

// The game-server interface (App::NetworkManager()). The server API subsystem builds it out; App only
// disposes it, after the app services: Dispose cancels the operations still awaited and closes the
// transports.
class NetworkManager : public Core::IDisposable {
public:
    ~NetworkManager() override = default;
};

}  // namespace Meta::NetworkManager
