#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Meta/AccountManager/UIFlow/IImportAccountFlow.h"
#include "Meta/Authentication/IAuthenticationService.h"

namespace Meta::Authentication::Services {

// The external wallet: it never signs in here (the wallet signs in through the connection's signed
// sign-in); it links a wallet by running the account import flow. Its state is the saved account's
// wallet. Main thread.
class LoginFromWalletConnect final : public IAuthenticationService,
                                     public std::enable_shared_from_this<LoginFromWalletConnect> {
public:
    // An empty factory leaves the wallet link without a flow: it fails.
    explicit LoginFromWalletConnect(AccountManager::UIFlow::ImportAccountFlowFactory createImportAccountFlow);

    AccountManager::LoginMethod LoginMethod() const override {
        return AccountManager::LoginMethod::WalletConnect;
    }
    std::string Code() const override { return std::string(); }
    // The saved wallet address.
    std::optional<std::string> AuthId() const override;
    // The saved wallet address is a real one.
    bool IsLogined() const override;
    bool IsLoginAvailable() const override { return true; }
    bool IsLogoutAvailable() const override { return false; }

    // Logs the error line and gives LoginResponse::Failure().
    Tasks::Task<AccountManager::LoginResponse> Login(Tasks::CancellationToken token) override;
    // Logs the error line and gives false.
    Tasks::Task<bool> Logout(Tasks::CancellationToken token) override;
    // Runs a new import flow on App::AppCancelationToken(). Its completion sends LoginCompletedMessage on
    // App::MessageBus(), shows the imported popup and gives true; a stop without completion gives false.
    // Either way the stop clears the account manager's temporary data and PIN. False when token is
    // cancelled by then.
    Tasks::Task<bool> LinkLoginMethod(Tasks::CancellationToken token) override;
    // Nothing: the saved account holds this state.
    void SetAuthId(std::optional<std::string>) override {}

private:
    AccountManager::UIFlow::ImportAccountFlowFactory _createImportAccountFlow;
};

}  // namespace Meta::Authentication::Services
