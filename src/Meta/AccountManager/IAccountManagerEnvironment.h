#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "Meta/NetworkManager/WebRequestResult.h"
#include "Services/Wallets/WalletService.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Core::Flow {
class BaseFlow;
}
namespace Network::Ethereum {
class EthereumAccount;
}

namespace Meta::AccountManager {

// What the account manager reaches outside itself besides the shared screen operations: the message bus,
// the login flow, the server calls, the screens and the gameplay services. AppAccountManagerEnvironment is
// the app's; tests give doubles. Main thread; the tasks fail with the failure of the service they reach.
class IAccountManagerEnvironment {
public:
    virtual ~IAccountManagerEnvironment() = default;

    virtual void SendLoginCompletedMessage() = 0;
    // The device's operating system, as the analytics of the login report it.
    virtual std::string OperatingSystem() const = 0;

    // Builds the login flow of the account module configuration with the app lifetime token, without
    // running it; nullptr when there is no flow to run (the login then waits for CompleteLoginFlow).
    virtual std::shared_ptr<Core::Flow::BaseFlow> BuildLoginFlow() = 0;
    // The login error popup ("LoginFailedPopup") of a login flow that failed in a state; its button
    // runs onRetry.
    virtual void ShowLoginFailedPopup(std::function<void()> onRetry) = 0;

    // ---- the minimum version check ----
    virtual Tasks::Task<NetworkManager::WebRequestResult> GetAppMinVersion(std::string key) = 0;
    virtual std::string AppVersion() const = 0;
    // Completes after the pause (game time); OperationCanceledException when token is cancelled.
    virtual Tasks::Task<void> Wait(std::chrono::milliseconds pause, Tasks::CancellationToken token) = 0;
    virtual void ShowUpdateAppPopup() = 0;

    // ---- the return to the login, in its order ----
    // Leaves the online room without the active-PvP check when the gameplay services are up and in one.
    virtual Tasks::Task<void> LeaveRoomIfInRoom() = 0;
    // Asks the server to forget the push token while the server connection is ready.
    virtual Tasks::Task<void> ResetPushTokenIfReady() = 0;
    virtual Tasks::Task<void> DisconnectWallet() = 0;
    virtual Tasks::Task<void> LogoutLoginServices(Tasks::CancellationToken token) = 0;
    virtual Tasks::Task<void> DeleteAccountOnServer() = 0;
    // Closes the socket and keeps the connection for the next login.
    virtual Tasks::Task<void> CloseSocket() = 0;
    virtual void ForgetSharedConfigRoot() = 0;
    // Removes the cached avatar pictures and sends AvatarRefreshedMessage.
    virtual void RemovePlayerAvatar() = 0;
    virtual void HideSettingsWindow() = 0;
    virtual void LeaveGameplay() = 0;
    virtual void HideVisibleScreens() = 0;

    // ---- the transfer to another wallet ----
    virtual Tasks::Task<bool> TransferProgressToNewAccount(
        Services::Wallets::WalletService service,
        std::shared_ptr<const Network::Ethereum::EthereumAccount> account, std::string address) = 0;
    virtual Tasks::Task<bool> AuthorizeWithPin(std::string pin) = 0;
};

}  // namespace Meta::AccountManager
