#pragma once
// The progress calls' environment in the running app: App::AnalyticManager, the account save, the UI
// manager's toast and "InfoPopup", and the localization service for the toast's text.

#include "Meta/NetworkManager/Handlers/IPlayerProgressEnvironment.h"

namespace Meta::NetworkManager {

class AppPlayerProgressEnvironment final : public IPlayerProgressEnvironment {
public:
    void FireGetProgress(const std::string& loginMethod) override;
    std::string AccountReferrer() override;
    void SetAccountReferrer(const std::string& referrer) override;
    // Without a UI manager the toast and the popup are logged as errors and not shown.
    void ShowToast(const std::string& term, float seconds) override;
    void ShowInfoPopup(const std::string& titleKey, const std::string& textKey, const std::string& buttonKey,
                       std::int32_t width, bool closeOnBackground) override;
    // AccountManager::ProcessOnWalletBanned of App::AccountManager() (logged as an error without one).
    void ProcessOnWalletBanned() override;
};

}  // namespace Meta::NetworkManager
