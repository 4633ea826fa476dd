#pragma once

#include <functional>

namespace Services::Wallets {

// The platform's wallet-connection client, process-wide. App shuts it down when it is disposed; a platform
// layer that starts such a client installs its shutdown. The headless client starts none (WalletManager has
// no wallet-connection client), so nothing is installed and the shutdown does nothing. Main thread.
class WalletConnection {
public:
    static void SetShutdownHandler(std::function<void()> handler);
    // Runs the installed shutdown, if any; nothing otherwise.
    static void Shutdown();
};

}  // namespace Services::Wallets
