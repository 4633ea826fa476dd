#pragma once

// The Boost part of the TLS settings; include only from .cpp files.

#include <memory>

#include "Engine/Net/Tls.h"

namespace Meta::NetworkManager {

using Engine::Net::ConfigureClientContext;
using Engine::Net::SetPeerHost;

// A fresh client context configured with TlsSettings::CaFile(). Throws std::runtime_error when the CA
// file cannot be loaded.
std::shared_ptr<boost::asio::ssl::context> MakeClientContext();

}  // namespace Meta::NetworkManager
