// Kept apart from the log service: the TLS headers do not mix with the UI namespace.
#include "Services/Logger/LogUploadSender.h"

#include "Engine/Net/HttpsWebRequestSender.h"
#include "Meta/NetworkManager/TlsContext.h"

namespace Services::Logger {

std::shared_ptr<Engine::Net::IWebRequestSender> MakeLogUploadSender() {
    return std::make_shared<Engine::Net::HttpsWebRequestSender>(Meta::NetworkManager::MakeClientContext());
}

}  // namespace Services::Logger
