/*
 * Connects the progress calls to the app's account objects. Referrer reads and writes go to static
 * preference calls and need no account manager; a wallet ban looks the manager up anew each time.
 */
#include "Meta/NetworkManager/Handlers/AppPlayerProgressEnvironment.h"

#include "Core/App.h"
#include "Engine/Debug.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/AccountPrefsManager.h"

namespace Meta::NetworkManager {

std::string AppPlayerProgressEnvironment::AccountReferrer() {
    return AccountManager::AccountPrefsManager::AccountReferrer();
}

void AppPlayerProgressEnvironment::SetAccountReferrer(const std::string& referrer) {
    AccountManager::AccountPrefsManager::SetAccountReferrer(referrer);
}

void AppPlayerProgressEnvironment::ProcessOnWalletBanned() {
    auto account = Core::App::AccountManager();
    // Without a manager the call ends after logging, with no exception for the caller.
    if (!account) {
        Engine::Debug::LogError("PlayerProgressHandler the wallet is banned and there is no account manager");
        return;
    }
    account->ProcessOnWalletBanned();
}

}  // namespace Meta::NetworkManager
