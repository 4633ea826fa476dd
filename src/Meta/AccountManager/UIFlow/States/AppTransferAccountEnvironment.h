#pragma once

#include <memory>
#include <string>

#include "Meta/AccountManager/UIFlow/States/ITransferAccountEnvironment.h"

namespace UI::uGUIManager {
class LoadingPopupViewModel;
}

namespace Meta::AccountManager::UIFlow::States {

// The transfer's environment in the running app: App's screens, account manager and network manager, the
// account's preferences and the local save.
class AppTransferAccountEnvironment final : public ITransferAccountEnvironment {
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
