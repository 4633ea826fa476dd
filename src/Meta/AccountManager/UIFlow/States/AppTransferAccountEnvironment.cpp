/*
 * Carries out the account transfer's requests on the app's managers and the saved account, and
 * keeps no data of its own. Managers are looked up through App at each call, and a coroutine holds
 * its manager in a local until the await ends.
 */
#include "Meta/AccountManager/UIFlow/States/AppTransferAccountEnvironment.h"

#include <chrono>
#include <stdexcept>

#include "Core/App.h"
#include "Gameplay/Saving/SavingManager.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Services/Wallets/IWalletManager.h"
#include "Tasks/Waits.h"

namespace Meta::AccountManager::UIFlow::States {

namespace {

std::shared_ptr<NetworkManager::GameNetworkManager> Network() {
    return Core::App::RequireGameNetwork();
}

}  // namespace

// Takes no token, so a caller cannot cut the pause short.
Tasks::Task<void> AppTransferAccountEnvironment::Wait(int milliseconds) {
    co_await Tasks::Delay(std::chrono::milliseconds(milliseconds), Tasks::DelayType::DeltaTime);
}

std::string AppTransferAccountEnvironment::SavedWalletAddress() const {
    // An account without a saved address gives an empty string, so callers need no optional.
    return AccountPrefsManager::WalletAddress().value_or("");
}

Tasks::Task<bool> AppTransferAccountEnvironment::TransferProgressToNewWallet() {
    auto account = Core::App::RequireAccountManager();
    co_return co_await account->TransferProgressToNewWalletAsync();
}

void AppTransferAccountEnvironment::MigrateLocalSave(const std::string& fromAddress,
                                                     const std::string& toAddress) {
    // Moves the save right away, whereas the account info environment defers its move until the
    // saving manager is initialised.
    Gameplay::Saving::SavingManager::Migrate(fromAddress, toAddress);
}

// The wallet link keeps the server's answer (whether rewards may be offered).
Tasks::Task<void> AppTransferAccountEnvironment::SynchronizeWalletNfts() {
    // The wallet manager comes first; the network manager is asked directly when there is none.
    if (auto wallet = Core::App::WalletManager()) {
        co_await wallet->TrySynchronizeWalletNfts();
        co_return;
    }
    auto network = Network();
    co_await network->SynchronizeWalletNftsAsync();
}

Tasks::Task<void> AppTransferAccountEnvironment::CheckVip() {
    auto network = Network();
    co_await network->CheckVip();
}

Tasks::Task<void> AppTransferAccountEnvironment::RefreshPlayerProgress() {
    // Refreshes the progress in the saved account itself, so nothing is returned to the caller.
    co_await AccountPrefsManager::RefreshPlayerProgressDtoAsync();
}

// The external wallet link has no disconnection yet.
Tasks::Task<void> AppTransferAccountEnvironment::DisconnectWallet() {
    // Without a wallet manager the task completes at once.
    if (auto wallet = Core::App::WalletManager()) co_await wallet->Disconect();
}

void AppTransferAccountEnvironment::ShowTransferError() {
    Core::App::RequireAccountManager()->ShowImportAccountError();
}

}  // namespace Meta::AccountManager::UIFlow::States
