#pragma once
// What the account, progress and economy calls need of the app around them besides the shared screen
// operations: the referrer saved before login and the account layer's answer to a banned wallet. The app's
// own form is AppPlayerProgressEnvironment (account save, account manager). Main thread.

#include <string>

namespace Meta::NetworkManager {

class IPlayerProgressEnvironment {
public:
    virtual ~IPlayerProgressEnvironment() = default;

    // The referrer wallet saved before login; empty when none.
    virtual std::string AccountReferrer() = 0;
    virtual void SetAccountReferrer(const std::string& referrer) = 0;
    // Starts the account layer's flow for a banned wallet (its popup and the return to the login) without
    // waiting for it.
    virtual void ProcessOnWalletBanned() = 0;
};

}  // namespace Meta::NetworkManager
