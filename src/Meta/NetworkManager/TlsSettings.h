#pragma once

#include <string>

namespace Meta::NetworkManager {

// Trust settings of every TLS link to the game server (HTTPS and WebSocket). Set once at start-up
// (the client's --ca-file) before the first connection; read when a client context is made.
// Thread-safe.
class TlsSettings {
public:
    // Path of a PEM file with the certificates to trust; empty means the system's trust store.
    static void SetCaFile(std::string path);
    static std::string CaFile();
};

}  // namespace Meta::NetworkManager
