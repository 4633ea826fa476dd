#pragma once

#include "Meta/Authentication/Services/LoginSocialBase.h"

namespace Meta::Authentication::Services {

// Apple sign-in ("appl"): declared for the linked ids the server lists, never offered on this platform.
class LoginSocialApple final : public LoginSocialBase {
public:
    static constexpr const char* ServiceCode = "appl";

    explicit LoginSocialApple(std::shared_ptr<ILoginServer> server) : LoginSocialBase(std::move(server)) {}

    AccountManager::LoginMethod LoginMethod() const override {
        return AccountManager::LoginMethod::SocialApple;
    }
    std::string Code() const override { return ServiceCode; }
    bool IsLoginAvailable() const override { return false; }
    // Forgets the linked identity; true.
    Tasks::Task<bool> Logout(Tasks::CancellationToken token) override;
    // One frame, then (false, "").
    Tasks::Task<ResolvedToken> TryResolveLoginToken(Tasks::CancellationToken token) override;

protected:
    const char* ServiceName() const override { return "LoginSocialApple"; }
};

}  // namespace Meta::Authentication::Services
