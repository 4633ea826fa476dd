#include "Meta/Authentication/Services/LoginServices.h"

#include <utility>

#include "Meta/AccountManager/UIFlow/ImportAccount/ImportAccountFlow.h"
#include "Meta/Authentication/AuthenticationManager.h"

namespace Meta::Authentication {

// The platform's services in their registration order (Apple, Google, Facebook, device id, external
// wallet). The headless client has no social providers: those methods report themselves unavailable; the
// external wallet links through the account import flow.
std::vector<std::shared_ptr<IAuthenticationService>> CreateLoginServices() {
    Services::LoginServicesDependencies dependencies;
    dependencies.createImportAccountFlow =
        AccountManager::UIFlow::ImportAccount::ImportAccountFlow::Factory();
    return Services::CreateLoginServices(std::move(dependencies));
}

}  // namespace Meta::Authentication
