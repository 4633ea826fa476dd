#pragma once

#include <memory>
#include <string>

#include "Core/IDisposable.h"
#include "Meta/AccountManager/Results/HostOverrideResult.h"
#include "Meta/NetworkManager/ServerTime.h"
#include "Network/GameShared/Config/SharedConfigRootResult.h"
#include "Network/GameShared/User/Rpc/GetServerTimeResponse.h"
#include "Tasks/Task.h"

namespace Network::Ethereum {
class EthereumAccount;
}
namespace Services::Wallets {
enum class WalletService;
}

namespace Meta::NetworkManager {

namespace Messages {
class NetworkMessageManager;
}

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
    // Registers token with the server while the game-notifications setting is on; otherwise asks the
    // server to forget the device's token (the token is not sent). The token is never logged.
    virtual Tasks::Task<void> UpdatePushTokenAsync(std::string token) = 0;
    // The configuration root of the selected host: a download that succeeded since the start is handed out
    // again (the same result, not a copy), otherwise it is downloaded (IsSuccessful false without data
    // when every attempt failed). Never null. Exceptions reach the caller.
    virtual Tasks::Task<std::shared_ptr<const GameShared::Config::SharedConfigRootResult>>
    GetSharedConfigRoot() = 0;
    // ---- what the socket link uses (main thread) ----
    // Completes at once while the device reports internet reachability; otherwise shows the no-internet
    // popup and completes when reachability is back. No cancellation.
    virtual Tasks::Task<void> WaitForInternetReach() = 0;
    // Cancels a pending reconnection and a pending authorisation of the session. Never fails.
    virtual void CancelAwaitedOperations() = 0;
    // Races the configured hosts and makes the fastest the selected one.
    virtual Tasks::Task<void> SelectFastestHost(bool sendAnalitics) = 0;
    // Signs in as needed and opens the socket link; afterwards IsReady tells whether it is authorised.
    virtual Tasks::Task<void> TryAuthorizeAsync() = 0;
    // The push subscription point: made once, never replaced, outlives every reconnection.
    virtual Messages::NetworkMessageManager& NetworkMessageManager() = 0;

    // ---- what the HTTPS client and the server clock use (main thread) ----
    // The signature text of message: with WalletService::None the account's own key signs (fails
    // without an account); otherwise the external wallet signs.
    virtual Tasks::Task<std::string> Sign(Services::Wallets::WalletService service,
                                          std::shared_ptr<const Network::Ethereum::EthereumAccount> account,
                                          std::string message) = 0;
    // Makes newHost (an address with or without "https://") the selected host of the provider.
    virtual void OverrideHost(const std::string& newHost) = 0;
    // The server redirect of this build: successful with or without an override when the server answered,
    // unsuccessful when it did not. Does not throw for server failures.
    virtual Tasks::Task<AccountManager::HostOverrideResult> GetHostOverrideAsync() = 0;
    // Forgets the cached configuration root, so that the next request downloads it from the (new) host.
    virtual void ClearSharedConfigCash() = 0;
    // Asks the server for its clock.
    virtual Tasks::Task<GameShared::User::Rpc::GetServerTimeResponse> GetServerTime() = 0;

    // The server's clock, made with the manager and living as long as it.
    Meta::NetworkManager::ServerTime& ServerTime() { return _serverTime; }

private:
    Meta::NetworkManager::ServerTime _serverTime;
};

}  // namespace Meta::NetworkManager
