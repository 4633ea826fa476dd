#include "Meta/Authentication/AuthenticationManager.h"

namespace Meta::Authentication {

// The five services of Meta/Authentication/Services are registered here, in this order: LoginSocialApple,
// LoginSocialGoogle, LoginSocialFacebook, LoginFromDeviceID, LoginFromWalletConnect. Until they are
// built the manager starts without services: every method then reports itself unavailable.
std::vector<std::shared_ptr<IAuthenticationService>> CreateLoginServices() {
    return {};
}

}  // namespace Meta::Authentication
