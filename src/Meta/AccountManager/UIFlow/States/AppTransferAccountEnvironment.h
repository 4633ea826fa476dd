#pragma once

#include <memory>
#include <string>

#include "Meta/AccountManager/UIFlow/States/ITransferAccountEnvironment.h"

namespace Meta::AccountManager::UIFlow::States {

// The transfer's environment in the running app: App's account manager and network manager, the
// account's preferences and the local save.
class AppTransferAccountEnvironment final : public ITransferAccountEnvironment {
public:
    Tasks::Task<void> Wait(int milliseconds) override;
    std::string SavedWalletAddress() const override;
    Tasks::Task<bool> TransferProgressToNewWallet() override;
    void MigrateLocalSave(const std::string& fromAddress, const std::string& toAddress) override;
    Tasks::Task<void> SynchronizeWalletNfts() override;
    Tasks::Task<void> CheckVip() override;
    Tasks::Task<void> RefreshPlayerProgress() override;
    Tasks::Task<void> DisconnectWallet() override;
    void ShowTransferError() override;
};

}  // namespace Meta::AccountManager::UIFlow::States
