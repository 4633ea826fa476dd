#pragma once
// What the account, progress and economy calls need of the app around them: the analytics event of the
// progress load, the referrer saved before login, a toast, the info popup and the account layer's answer to
// a banned wallet. The app's own form is
// AppPlayerProgressEnvironment (analytics manager, account save, UI manager, localization). Main thread.

#include <cstdint>
#include <string>

namespace Meta::NetworkManager {

class IPlayerProgressEnvironment {
public:
    virtual ~IPlayerProgressEnvironment() = default;

    // Fires the analytics event GetProgress with LoginMethod = loginMethod ("get" or "new").
    virtual void FireGetProgress(const std::string& loginMethod) = 0;
    // The referrer wallet saved before login; empty when none.
    virtual std::string AccountReferrer() = 0;
    virtual void SetAccountReferrer(const std::string& referrer) = 0;
    // Shows the translation of term as a toast for the given seconds, not queued.
    virtual void ShowToast(const std::string& term, float seconds) = 0;
    // Shows "InfoPopup" with the Info header icon, localization keys for its texts and no close callback.
    virtual void ShowInfoPopup(const std::string& titleKey, const std::string& textKey,
                               const std::string& buttonKey, std::int32_t width, bool closeOnBackground) = 0;
    // Starts the account layer's flow for a banned wallet (its popup and the return to the login) without
    // waiting for it.
    virtual void ProcessOnWalletBanned() = 0;
};

}  // namespace Meta::NetworkManager
