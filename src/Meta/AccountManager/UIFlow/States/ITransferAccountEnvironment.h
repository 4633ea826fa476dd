#pragma once

#include <string>

#include "Tasks/Task.h"

namespace Meta::AccountManager::UIFlow::States {

// What the transfer of an account to a connected external wallet reaches besides the shared screen
// operations (its loading overlay): the account manager's transfer, the local save, the wallet's NFTs, the
// VIP status and the progress. The app's is AppTransferAccountEnvironment; tests give doubles. Main thread; a
// task fails with the failure of the service it reaches.
class ITransferAccountEnvironment {
public:
    virtual ~ITransferAccountEnvironment() = default;

    virtual Tasks::Task<void> Wait(int milliseconds) = 0;
    virtual std::string SavedWalletAddress() const = 0;
    virtual Tasks::Task<bool> TransferProgressToNewWallet() = 0;
    virtual void MigrateLocalSave(const std::string& fromAddress, const std::string& toAddress) = 0;
    virtual Tasks::Task<void> SynchronizeWalletNfts() = 0;
    virtual Tasks::Task<void> CheckVip() = 0;
    virtual Tasks::Task<void> RefreshPlayerProgress() = 0;
    virtual Tasks::Task<void> DisconnectWallet() = 0;
    // The account manager's popup of a wallet that could not be imported.
    virtual void ShowTransferError() = 0;
};

}  // namespace Meta::AccountManager::UIFlow::States
