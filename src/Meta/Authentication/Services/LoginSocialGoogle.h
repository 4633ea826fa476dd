#pragma once

#include "Meta/Authentication/Services/LoginSocialBase.h"

namespace Meta::Authentication::Services {

class IGoogleSignIn;
class ISignInService;

// Google sign-in ("gogl"): the Google identity token, exchanged at the sign-in service. Main thread.
class LoginSocialGoogle final : public LoginSocialBase {
public:
    static constexpr const char* ServiceCode = "gogl";
    // The web client id of the game's project with the Google sign-in.
    static constexpr const char* WebClientId = "rivuruv-client.apps.googleusercontent.com";

    // Without a Google sign-in or a sign-in service the method is not available on this device.
    LoginSocialGoogle(std::shared_ptr<ILoginServer> server, std::shared_ptr<IGoogleSignIn> googleSignIn,
                      std::shared_ptr<ISignInService> signInService);

    AccountManager::LoginMethod LoginMethod() const override {
        return AccountManager::LoginMethod::SocialGoogle;
    }
    std::string Code() const override { return ServiceCode; }
    bool IsLoginAvailable() const override;
    // Forgets the linked identity and signs out of Google; true.
    Tasks::Task<bool> Logout(Tasks::CancellationToken token) override;
    // Configures the Google sign-in when it has no configuration, signs in, exchanges the user's identity
    // token at the sign-in service and gives the service's identity token. Every failure is logged and
    // gives (false, "").
    Tasks::Task<ResolvedToken> TryResolveLoginToken(Tasks::CancellationToken token) override;

protected:
    const char* ServiceName() const override { return "LoginSocialGoogle"; }

private:
    std::shared_ptr<IGoogleSignIn> _googleSignIn;
    std::shared_ptr<ISignInService> _signInService;
};

}  // namespace Meta::Authentication::Services
