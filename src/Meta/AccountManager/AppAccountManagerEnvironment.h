#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Meta/AccountManager/IAccountManagerEnvironment.h"

namespace Meta::AccountManager {

// The account manager's environment in the running app: App's message bus, screens, network
// manager and login services, and the account module configuration's login flow. A service the app
// has not made is skipped (an event goes nowhere, a step has nothing to do).
class AppAccountManagerEnvironment final : public IAccountManagerEnvironment {
public:
    // The online room's leave comes from the app's composition root (the rooms live in the gameplay, above
    // this layer); without it there is no room to leave.
    using LeaveRoom = std::function<Tasks::Task<void>()>;
    AppAccountManagerEnvironment() = default;
    explicit AppAccountManagerEnvironment(LeaveRoom leaveRoomIfInRoom)
        : _leaveRoomIfInRoom(std::move(leaveRoomIfInRoom)) {}

    void SendLoginCompletedMessage() override;
    std::string OperatingSystem() const override;
    std::shared_ptr<Core::Flow::BaseFlow> BuildLoginFlow() override;
    void ShowLoginFailedPopup(std::function<void()> onRetry) override;

    Tasks::Task<NetworkManager::WebRequestResult> GetAppMinVersion(std::string key) override;
    std::string AppVersion() const override;
    Tasks::Task<void> Wait(std::chrono::milliseconds pause, Tasks::CancellationToken token) override;
    void ShowUpdateAppPopup() override;

    Tasks::Task<void> LeaveRoomIfInRoom() override;
    Tasks::Task<void> ResetPushTokenIfReady() override;
    Tasks::Task<void> DisconnectWallet() override;
    Tasks::Task<void> LogoutLoginServices(Tasks::CancellationToken token) override;
    Tasks::Task<void> DeleteAccountOnServer() override;
    Tasks::Task<void> CloseSocket() override;
    void ForgetSharedConfigRoot() override;
    void RemovePlayerAvatar() override;
    void HideSettingsWindow() override;
    void LeaveGameplay() override;
    void HideVisibleScreens() override;

    Tasks::Task<bool> TransferProgressToNewAccount(
        Services::Wallets::WalletService service,
        std::shared_ptr<const Network::Ethereum::EthereumAccount> account, std::string address) override;
    Tasks::Task<bool> AuthorizeWithPin(std::string pin) override;

private:
    LeaveRoom _leaveRoomIfInRoom;
};

}  // namespace Meta::AccountManager
