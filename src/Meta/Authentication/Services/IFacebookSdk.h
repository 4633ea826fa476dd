#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Meta::Authentication::Services {

struct FacebookAccessToken {
    std::string TokenString;  // a secret: never log it
    std::string UserId;
};

struct FacebookLoginResult {
    bool Cancelled = false;
};

// The platform's Facebook SDK, as the Facebook login service uses it. Callbacks come on the main thread.
// Implemented by the platform's provider glue; the headless client has none.
class IFacebookSdk {
public:
    virtual ~IFacebookSdk() = default;

    virtual bool IsInitialized() const = 0;
    // onInitComplete is called once the SDK is ready.
    virtual void Init(std::function<void()> onInitComplete) = 0;
    virtual void ActivateApp() = 0;
    // callback is called once the login ends, successful or not.
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const FacebookLoginResult&)> callback) = 0;
    // The token of the logged-in user; absent when nobody is logged in.
    virtual std::optional<FacebookAccessToken> CurrentAccessToken() const = 0;
    virtual void LogOut() = 0;
};

}  // namespace Meta::Authentication::Services
