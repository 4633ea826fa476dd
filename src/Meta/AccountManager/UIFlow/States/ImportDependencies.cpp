/*
 * Collects the services that the import states use, turning an unregistered one into a null
 * pointer so that each user tests for null instead of catching exceptions.
 */
#include "Meta/AccountManager/UIFlow/States/ImportDependencies.h"

#include <stdexcept>

#include "Core/App.h"
#include "Meta/Authentication/IAuthenticationManager.h"
#include "Services/Analytics/IAnalyticManager.h"
#include "Services/Wallets/IWalletManager.h"

namespace Meta::AccountManager::UIFlow::States {

namespace {

// A service that is not registered counts as missing.
template <class F>
auto Optional(F get) -> decltype(get()) {
    // Only std::out_of_range means "not registered"; any other exception from the getter passes
    // through to the caller.
    try {
        return get();
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

}  // namespace

ImportDependencies ImportDependencies::FromApp() {
    ImportDependencies services;
    // Each service is looked up on its own, so one that is missing does not stop the others from
    // being filled in.
    services.analytics = Optional([] { return Core::App::AnalyticManager(); });
    services.wallets = Optional([] { return Core::App::WalletManager(); });
    services.authentication = Optional([] { return Core::App::AuthenticationManager(); });
    return services;
}

void ImportDependencies::FireLoginMethod(const std::string& value) const {
    if (!analytics) return;
    analytics->FireEvent(Services::Analytics::AnalyticEventId::LoginMethod,
                         {{Services::Analytics::AnaliticParameterId::LoginMethod, value}});
}

}  // namespace Meta::AccountManager::UIFlow::States
