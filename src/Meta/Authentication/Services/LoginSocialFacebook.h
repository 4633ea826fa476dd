#pragma once

#include <string>
#include <vector>

#include "Meta/Authentication/Services/LoginSocialBase.h"

namespace Meta::Authentication::Services {

class IFacebookSdk;
class ISignInService;

// Facebook sign-in ("face"): the Facebook access token, exchanged at the sign-in service. Main thread.
class LoginSocialFacebook final : public LoginSocialBase {
public:
    static constexpr const char* ServiceCode = "face";
    static const std::vector<std::string> Permissions;
    static constexpr const char* chars = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

    // Without the Facebook SDK or a sign-in service the method is not available on this device.
    LoginSocialFacebook(std::shared_ptr<ILoginServer> server, std::shared_ptr<IFacebookSdk> facebook,
                        std::shared_ptr<ISignInService> signInService);

    AccountManager::LoginMethod LoginMethod() const override {
        return AccountManager::LoginMethod::SocialFacebook;
    }
    std::string Code() const override { return ServiceCode; }
    bool IsLoginAvailable() const override;
    // Forgets the linked identity and, when the SDK is initialised, logs out of Facebook; true.
    Tasks::Task<bool> Logout(Tasks::CancellationToken token) override;
    // Initialises the SDK when needed, logs in with Permissions, exchanges the access token at the sign-in
    // service and gives the service's identity token. A login without a current access token or marked
    // cancelled, and a cancelled token after a wait, give (false, ""); failures of the sign-in service
    // pass to the caller.
    Tasks::Task<ResolvedToken> TryResolveLoginToken(Tasks::CancellationToken token) override;

    // `length` characters of chars, each uniformly random (from OpenSSL's generator). Throws
    // std::invalid_argument for a negative length.
    static std::string GenerateNonce(int length);
    // The SHA-256 of the UTF-8 bytes of nonce, 64 lower-case hex digits.
    static std::string HashNonce(const std::string& nonce);

protected:
    const char* ServiceName() const override { return "LoginSocialFacebook"; }

private:
    std::shared_ptr<IFacebookSdk> _facebook;
    std::shared_ptr<ISignInService> _signInService;
};

}  // namespace Meta::Authentication::Services
