/*
 * Forwards the steps of an account transfer to the app's services. The services are looked up
 * through Core::App at the time of the call, so the object can be created before they exist. The
 * only state it keeps is the loading popup's model, handed from ShowLoading to HideLoading.
 */
#include "Meta/AccountManager/UIFlow/States/TransferAccountEnvironment.h"

#include <chrono>
#include <stdexcept>

#include "Core/App.h"
#include "Gameplay/Saving/SavingManager.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Tasks/Waits.h"
#include "UI/uGUIManager/LoadingManager.h"
#include "UI/uGUIManager/UIManager.h"

namespace Meta::AccountManager::UIFlow::States {

namespace {

std::shared_ptr<NetworkManager::GameNetworkManager> Network() {
    return Core::App::RequireGameNetwork();
}

}  // namespace

void TransferAccountAppEnvironment::ShowLoading() {
    // The returned model is the handle HideLoading needs; there is room for one, so the calls
    // should come in pairs.
    _loading = Core::App::RequireUIManager()->LoadingManager().ShowLoading(
        "loading", ::UI::uGUIManager::LoadingPopupViewModel::BackgroundMode::Transparent, nullptr);
}

void TransferAccountAppEnvironment::HideLoading() {
    // Moving the handle out first leaves _loading null, so a second call does nothing. A missing
    // UI manager is accepted here, unlike in ShowLoading.
    auto loading = std::move(_loading);
    if (auto ui = Core::App::UIManager(); ui && loading) ui->LoadingManager().HideLoading(loading);
}

Tasks::Task<void> TransferAccountAppEnvironment::Wait(int milliseconds) {
    co_await Tasks::Delay(std::chrono::milliseconds(milliseconds), Tasks::DelayType::DeltaTime);
}

std::string TransferAccountAppEnvironment::SavedWalletAddress() const {
    // No saved address is reported as an empty string.
    return AccountPrefsManager::WalletAddress().value_or("");
}

Tasks::Task<bool> TransferAccountAppEnvironment::TransferProgressToNewWallet() {
    auto account = Core::App::RequireAccountManager();
    co_return co_await account->TransferProgressToNewWalletAsync();
}

void TransferAccountAppEnvironment::MigrateLocalSave(const std::string& fromAddress,
                                                     const std::string& toAddress) {
    Gameplay::Saving::SavingManager::Migrate(fromAddress, toAddress);
}

Tasks::Task<void> TransferAccountAppEnvironment::SynchronizeWalletNfts() {
    // The shared pointer stays in the coroutine's frame and keeps the network manager alive across
    // the await.
    auto network = Network();
    co_await network->SynchronizeWalletNftsAsync();
}

Tasks::Task<void> TransferAccountAppEnvironment::CheckVip() {
    auto network = Network();
    co_await network->CheckVip();
}

Tasks::Task<void> TransferAccountAppEnvironment::RefreshPlayerProgress() {
    co_await AccountPrefsManager::RefreshPlayerProgressDtoAsync();
}

// The external wallet link has no disconnection yet.
Tasks::Task<void> TransferAccountAppEnvironment::DisconnectWallet() {
    // Makes the function a coroutine that finishes without work, so a caller can await it like the
    // other steps.
    co_return;
}

void TransferAccountAppEnvironment::ShowTransferError() {
    Core::App::RequireAccountManager()->ShowImportAccountError();
}

}  // namespace Meta::AccountManager::UIFlow::States
