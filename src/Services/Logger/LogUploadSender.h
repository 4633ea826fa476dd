#pragma once

#include <memory>

#include "Engine/Net/WebRequest.h"

namespace Services::Logger {

// The HTTPS transport of the log upload, trusting Meta::NetworkManager::TlsSettings (the certificate and
// the host name are checked). Throws std::runtime_error when the trust settings cannot be loaded.
std::shared_ptr<Engine::Net::IWebRequestSender> MakeLogUploadSender();

}  // namespace Services::Logger
