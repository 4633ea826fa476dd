/*
 * Holds one process-wide CA file path behind a mutex and builds TLS client contexts from it; a
 * context takes the path current when it is made.
 */
#include "Meta/NetworkManager/TlsSettings.h"

#include <mutex>

#include "Meta/NetworkManager/TlsContext.h"

namespace Meta::NetworkManager {

namespace {

std::mutex& SettingsMutex() {
    static std::mutex mutex;
    return mutex;
}

std::string& CaFileValue() {
    static std::string value;
    return value;
}

}  // namespace

void TlsSettings::SetCaFile(std::string path) {
    std::lock_guard lock(SettingsMutex());
    CaFileValue() = std::move(path);
}

std::string TlsSettings::CaFile() {
    std::lock_guard lock(SettingsMutex());
    // Returns a copy made under the lock, so a later SetCaFile cannot change the caller's string.
    return CaFileValue();
}

std::shared_ptr<boost::asio::ssl::context> MakeClientContext() {
    auto context = std::make_shared<boost::asio::ssl::context>(boost::asio::ssl::context::tls_client);
    ConfigureClientContext(*context, TlsSettings::CaFile());
    return context;
}

}  // namespace Meta::NetworkManager
