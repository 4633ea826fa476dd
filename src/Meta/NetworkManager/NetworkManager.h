#pragma once

#include <string>

#include "Core/IDisposable.h"
#include "Network/GameShared/Config/SharedConfigRootResult.h"
#include "Tasks/Task.h"

namespace Meta::NetworkManager {

// The game-server interface (App::NetworkManager()). The server API subsystem builds it out; App only
// disposes it, after the app services: Dispose cancels the operations still awaited and closes the
// transports. Main thread.
class NetworkManager : public Core::IDisposable {
public:
    ~NetworkManager() override = default;

    // Sends the device type and the language code of language (an exact name of the shared language
    // enumeration; any other name gives English) and completes when the server answers. Fails with the
    // server's or the transport's error.
    virtual Tasks::Task<void> SetUserDeviceSettingsAsync(const std::string& language) = 0;
    // The configuration root of the selected host: a download that succeeded since the start is handed out
    // again, otherwise it is downloaded (IsSuccessful false without data when every attempt failed).
    // Exceptions reach the caller.
    virtual Tasks::Task<GameShared::Config::SharedConfigRootResult> GetSharedConfigRoot() = 0;
};

}  // namespace Meta::NetworkManager
