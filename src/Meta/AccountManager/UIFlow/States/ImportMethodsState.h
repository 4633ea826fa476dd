#pragma once

#include <memory>

#include "Core/Flow/UIState.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Meta/AccountManager/LoginMethod.h"
#include "Meta/AccountManager/UIComponents/ImportMethodsScreen.h"
#include "Meta/AccountManager/UIFlow/States/ImportDependencies.h"
#include "Services/Wallets/WalletService.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Meta::AccountManager::UIFlow::States {

// The choice of import methods on "ImportMethodsScreen": back ("OnReturned"), play as guest
// ("OnGuestAccount"), a social sign-in ("OnImportLoginMethod" once it succeeded) or an external wallet
// ("OnImportSideWallet" when the wallet reports its connected account). One wallet or social request runs
// at a time: others are ignored until it ends, however it ends. ImportWalletsOnly offers only the wallets
// (the account import flow). Nothing is done on entry or exit once the token is cancelled. Main thread;
// App::UIManager() and App::AccountManager() must exist on entry.
class ImportMethodsState : public Core::Flow::UIState {
public:
    // services: the wallets, the social sign-in and the analytics (the login flow's registry and the import
    // flow give App's); any of them may be missing.
    explicit ImportMethodsState(ImportDependencies services);
    ~ImportMethodsState() override;

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    Tasks::Task<void> OnExit(Tasks::CancellationToken token) override;

    // Set by the account import flow: only the external wallets are offered.
    bool ImportWalletsOnly() const { return _importWalletsOnly; }
    void SetImportWalletsOnly(bool value) { _importWalletsOnly = value; }
    bool IsImportRequested() const { return _isImportRequested; }

    void OnReturn();
    void OnPlayAsGuest();
    void OnImportWallet(::Services::Wallets::WalletService service);
    void OnLoginMethod(Meta::AccountManager::LoginMethod method);
    // Ignored while a request runs and when only wallets are offered (the import flow has no key entry).
    void OnPlayByWalletId();
    void OnAccountChanged();

    // Nothing while a request runs; a failure reaches the caller after the request flag is cleared.
    Tasks::Task<void> ImportWallet(::Services::Wallets::WalletService service);
    Tasks::Task<void> LoginMethod(Meta::AccountManager::LoginMethod method);

private:
    void Detach();

    bool _importWalletsOnly = false;
    Engine::Ref<UIComponents::ImportMethodsScreen> _importMethodsScreen;
    bool _isImportRequested = false;
    std::unique_ptr<Tasks::CancellationTokenSource> _cancellationTokenSource;
    ImportDependencies _services;
    std::shared_ptr<::Services::Wallets::IWalletManager> _attachedWallet;
    Engine::Subscription _return;
    Engine::Subscription _guest;
    Engine::Subscription _wallet;
    Engine::Subscription _social;
    Engine::Subscription _walletId;
    Engine::Subscription _accountChanged;
};

}  // namespace Meta::AccountManager::UIFlow::States
