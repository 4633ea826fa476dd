#pragma once

#include <memory>
#include <string>

#include "Tasks/Task.h"

namespace UI::uGUIManager {
class LoadingPopupViewModel;
}

namespace Meta::AccountManager::UIFlow::States {

// What the transfer of an account to a connected external wallet reaches: the loading overlay, the
// account manager's transfer, the local save, the wallet's NFTs, the VIP status and the progress. The
// app's is TransferAccountAppEnvironment; tests give doubles. Main thread; a task fails with the failure
// of the service it reaches.
class ITransferAccountEnvironment {
public:
    virtual ~ITransferAccountEnvironment() = default;

    // "loading" over a transparent background.
    virtual void ShowLoading() = 0;
    virtual void HideLoading() = 0;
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

class TransferAccountAppEnvironment final : public ITransferAccountEnvironment {
public:
    void ShowLoading() override;
    void HideLoading() override;
    Tasks::Task<void> Wait(int milliseconds) override;
    std::string SavedWalletAddress() const override;
    Tasks::Task<bool> TransferProgressToNewWallet() override;
    void MigrateLocalSave(const std::string& fromAddress, const std::string& toAddress) override;
    Tasks::Task<void> SynchronizeWalletNfts() override;
    Tasks::Task<void> CheckVip() override;
    Tasks::Task<void> RefreshPlayerProgress() override;
    Tasks::Task<void> DisconnectWallet() override;
    void ShowTransferError() override;

private:
    std::shared_ptr<::UI::uGUIManager::LoadingPopupViewModel> _loading;
};

}  // namespace Meta::AccountManager::UIFlow::States
