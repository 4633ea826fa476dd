#pragma once

#include <memory>
#include <vector>

#include "Meta/AccountManager/UIFlow/IImportAccountFlow.h"
#include "Meta/Authentication/IAuthenticationService.h"

namespace Meta::Authentication::Services {

class ILoginServer;
class IGoogleSignIn;
class IFacebookSdk;
class ISignInService;

// What the five login services need.
struct LoginServicesDependencies {
    // The game server; nullptr means the app's network manager (NetworkManagerLoginServer), looked up at
    // each use.
    std::shared_ptr<ILoginServer> server;
    // The platform's providers; a missing one makes its methods unavailable on this device (the headless
    // client has none). The sign-in service serves both social methods.
    std::shared_ptr<IGoogleSignIn> googleSignIn;
    std::shared_ptr<IFacebookSdk> facebook;
    std::shared_ptr<ISignInService> signInService;
    // Makes the account import flow for the wallet link; empty: the wallet link fails.
    AccountManager::UIFlow::ImportAccountFlowFactory createImportAccountFlow;
};

// The login services in the authentication manager's registration order: LoginSocialApple,
// LoginSocialGoogle, LoginSocialFacebook, LoginFromDeviceID, LoginFromWalletConnect.
std::vector<std::shared_ptr<IAuthenticationService>> CreateLoginServices(
    LoginServicesDependencies dependencies);

}  // namespace Meta::Authentication::Services
