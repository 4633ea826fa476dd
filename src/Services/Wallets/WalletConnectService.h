#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Event.h"
#include "Services/Wallets/IWalletConnectionClient.h"
#include "Services/Wallets/IWalletService.h"

namespace Services::Wallets {

// The wallet link over a wallet-connection client. The connection view is opened and closed once per run
// (the client needs it before any other view); then Connect shows the chosen wallet app, the remembered
// recent one, or the wallet search. Main thread.
class WalletConnectService final : public IWalletService {
public:
    static constexpr double SignTimeoutSeconds = 60.0;

    WalletConnectService(std::shared_ptr<IWalletConnectionClient> client,
                         IWalletConnectionClient::Settings settings);

    bool IsConnected() const override;
    std::string Address() const override { return _account ? _account->address : std::string(); }
    std::string ChainId() const override { return _account ? _account->chainId : std::string(); }
    void SetSearchKey(std::string searchKey) override;
    const std::string& SearchKey() const { return _searchKey; }
    Tasks::Task<void> Initialize() override;
    void Connect() override;
    // Waits at most SignTimeoutSeconds of scaled frame time.
    Tasks::Task<std::string> Sign(std::string message) override;
    Tasks::Task<void> Disconnect() override;
    void Dispose() override;

private:
    Tasks::Task<void> OpenConnectPopup();
    void SetConnectedAccount();

    std::shared_ptr<IWalletConnectionClient> _client;
    IWalletConnectionClient::Settings _settings;
    std::optional<IWalletConnectionClient::Account> _account;
    std::string _searchKey;
    bool _connectInitialized = false;
    Engine::Subscription _connected, _disconnected, _changed;
};

}  // namespace Services::Wallets
