/*
 * Builds the list of login services and hands each one the providers it needs. The list has the
 * same five entries on every device: a missing Google, Facebook or sign-in provider does not
 * shorten it, but makes IsLoginAvailable false for the service concerned.
 */
#include "Meta/Authentication/Services/LoginServices.h"

#include "Meta/Authentication/Services/LoginFromDeviceID.h"
#include "Meta/Authentication/Services/LoginFromWalletConnect.h"
#include "Meta/Authentication/Services/LoginSocialApple.h"
#include "Meta/Authentication/Services/LoginSocialFacebook.h"
#include "Meta/Authentication/Services/LoginSocialGoogle.h"
#include "Meta/Authentication/Services/NetworkManagerLoginServer.h"

namespace Meta::Authentication::Services {

std::vector<std::shared_ptr<IAuthenticationService>> CreateLoginServices(
    LoginServicesDependencies dependencies) {
    // The first four services share this one object, whether it was given or is made here.
    auto server = dependencies.server ? dependencies.server : std::make_shared<NetworkManagerLoginServer>();
    return {
        std::make_shared<LoginSocialApple>(server),
        std::make_shared<LoginSocialGoogle>(server, dependencies.googleSignIn, dependencies.signInService),
        std::make_shared<LoginSocialFacebook>(server, dependencies.facebook, dependencies.signInService),
        std::make_shared<LoginFromDeviceID>(server),
        std::make_shared<LoginFromWalletConnect>(std::move(dependencies.createImportAccountFlow)),
    };
}

}  // namespace Meta::Authentication::Services
