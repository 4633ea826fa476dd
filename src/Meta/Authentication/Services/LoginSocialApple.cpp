/*
 * Clears the linked identity on logout and answers every token request with "no token", so that
 * the inherited Login and LinkLoginMethod end without asking the server.
 */
#include "Meta/Authentication/Services/LoginSocialApple.h"

#include "Tasks/Waits.h"

namespace Meta::Authentication::Services {

Tasks::Task<bool> LoginSocialApple::Logout(Tasks::CancellationToken) {
    SetAuthId(std::nullopt);
    co_return true;
}

Tasks::Task<LoginSocialBase::ResolvedToken> LoginSocialApple::TryResolveLoginToken(Tasks::CancellationToken) {
    auto self = shared_from_this();
    co_await Tasks::NextFrame();
    co_return ResolvedToken{false, std::string()};
}

}  // namespace Meta::Authentication::Services
