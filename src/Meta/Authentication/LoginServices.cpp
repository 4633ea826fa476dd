#include "Meta/Authentication/Services/LoginServices.h"

#include "Meta/Authentication/AuthenticationManager.h"

namespace Meta::Authentication {

// The platform's services in their registration order (Apple, Google, Facebook, device id, external
// wallet). The headless client has no social providers: those methods report themselves unavailable.
std::vector<std::shared_ptr<IAuthenticationService>> CreateLoginServices() {
    return Services::CreateLoginServices({});
}

}  // namespace Meta::Authentication
