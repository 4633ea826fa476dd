#pragma once

#include <string>
#include <utility>

#include "Tasks/Task.h"

namespace Meta::Authentication::Services {

enum class SignInProvider { Google, Facebook };

// A provider's credential for the sign-in service. Its tokens are secrets: never log them.
struct SignInCredential {
    SignInProvider Provider = SignInProvider::Google;
    std::string IdToken;
    std::string AccessToken;

    static SignInCredential Google(std::string idToken, std::string accessToken) {
        return {SignInProvider::Google, std::move(idToken), std::move(accessToken)};
    }
    static SignInCredential Facebook(std::string accessToken) {
        return {SignInProvider::Facebook, {}, std::move(accessToken)};
    }
};

// The sign-in service that turns a provider's credential into the identity token the game server's
// sign-in accepts. Main thread. Implemented by the platform's provider glue; the headless client has none.
class ISignInService {
public:
    virtual ~ISignInService() = default;

    // Signs in with the credential; fails when the service refuses it.
    virtual Tasks::Task<void> SignInWithCredentialAsync(SignInCredential credential) = 0;
    // The identity token of the signed-in user (a secret); fails when nobody is signed in.
    virtual Tasks::Task<std::string> GetIdTokenAsync(bool forceRefresh) = 0;
};

}  // namespace Meta::Authentication::Services
