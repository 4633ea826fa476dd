#pragma once
// The progress calls' environment in the running app: the account save, the UI manager's toast and the
// localization service for the toast's text.

#include "Meta/NetworkManager/Handlers/IPlayerProgressEnvironment.h"

namespace Meta::NetworkManager {

class AppPlayerProgressEnvironment final : public IPlayerProgressEnvironment {
public:
    std::string AccountReferrer() override;
    void SetAccountReferrer(const std::string& referrer) override;
    // AccountManager::ProcessOnWalletBanned of App::AccountManager() (logged as an error without one).
    void ProcessOnWalletBanned() override;
};

}  // namespace Meta::NetworkManager
