#pragma once

// Base of the authentication manager doubles: no method has a service (the queries give false, linking
// and unlinking give false, logout and refresh do nothing), so each double only says how it signs in.

#include "Meta/Authentication/IAuthenticationManager.h"

namespace TestSupport {

class AuthenticationManagerDoubleBase : public Meta::Authentication::IAuthenticationManager {
public:
    bool IsLogined(Meta::AccountManager::LoginMethod) const override { return false; }
    bool IsLoginAvailable(Meta::AccountManager::LoginMethod) const override { return false; }
    bool IsLogoutAvailable(Meta::AccountManager::LoginMethod) const override { return false; }
    Tasks::Task<void> Logout(Tasks::CancellationToken) override { co_return; }
    Tasks::Task<void> RefreshLoginMethods(Tasks::CancellationToken) override { co_return; }
    Tasks::Task<bool> LinkLoginMethod(Meta::AccountManager::LoginMethod, Tasks::CancellationToken) override {
        co_return false;
    }
    Tasks::Task<bool> RemoveLoginMethod(Meta::AccountManager::LoginMethod,
                                        Tasks::CancellationToken) override {
        co_return false;
    }
};

}  // namespace TestSupport
