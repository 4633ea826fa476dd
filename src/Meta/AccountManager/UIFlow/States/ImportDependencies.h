#pragma once

// The app services that the import states take in their constructors: analytics, the external wallets
// and the social sign-in. FromApp() reads them from App (any of them may be missing) for the login flow's
// registry and the import flow's factory; tests hand in their own.

#include <memory>
#include <string>

namespace Services::Analytics {
class IAnalyticManager;
}
namespace Services::Wallets {
class IWalletManager;
}
namespace Meta::Authentication {
class IAuthenticationManager;
}

namespace Meta::AccountManager::UIFlow::States {

struct ImportDependencies {
    std::shared_ptr<Services::Analytics::IAnalyticManager> analytics;
    std::shared_ptr<Services::Wallets::IWalletManager> wallets;
    std::shared_ptr<Authentication::IAuthenticationManager> authentication;

    static ImportDependencies FromApp();

    // The analytics event LoginMethod with its parameter LoginMethod = value; nothing without analytics.
    void FireLoginMethod(const std::string& value) const;
};

}  // namespace Meta::AccountManager::UIFlow::States
