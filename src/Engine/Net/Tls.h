#pragma once

// TLS client set-up shared by the HTTPS and WebSocket transports; include only from .cpp files.

#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <string>

namespace Engine::Net {

// Configures a client context: TLS 1.2 or later, the peer is always verified, against the CA file
// when one is given, else against the system's trust store. Throws std::runtime_error when the CA
// file cannot be loaded.
void ConfigureClientContext(boost::asio::ssl::context& context, const std::string& caFile);

// Sets the server name (SNI) and the name the peer's certificate must carry for one connection.
// An IP address is matched against the certificate's IP entries and is not sent as SNI.
// Call before the handshake. Throws std::runtime_error when OpenSSL refuses the name.
void SetPeerHost(SSL* ssl, const std::string& host);

template <class NextLayer>
void SetPeerHost(boost::asio::ssl::stream<NextLayer>& stream, const std::string& host) {
    SetPeerHost(stream.native_handle(), host);
}

}  // namespace Engine::Net
