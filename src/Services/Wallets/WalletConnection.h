#pragma once

#include <functional>

namespace Services::Wallets {

// The platform's wallet-connection client, process-wide. App shuts it down when it is disposed; the wallet
// subsystem installs the shutdown of the client it starts. Main thread.
class WalletConnection {
public:
    static void SetShutdownHandler(std::function<void()> handler);
    // Runs the installed shutdown, if any; nothing otherwise.
    static void Shutdown();
};

}  // namespace Services::Wallets
