#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Tasks/Task.h"

namespace Meta::Authentication::Services {

struct GoogleSignInConfiguration {
    bool RequestIdToken = false;
    std::string WebClientId;
};

struct GoogleSignInUser {
    std::string IdToken;  // a secret: never log it
};

// Why a Google sign-in did not give a user.
enum class GoogleSignInStatusCode {
    Canceled,  // the player closed the sign-in
    Interrupted,
    InvalidAccount,
    SignInRequired,
    NetworkError,
    InternalError,
    DeveloperError,
    Error,
};

std::string_view ToString(GoogleSignInStatusCode status);

// A Google sign-in that ended without a user.
class GoogleSignInException : public std::runtime_error {
public:
    GoogleSignInException(GoogleSignInStatusCode status, const std::string& message)
        : std::runtime_error(message), _status(status) {}
    GoogleSignInStatusCode Status() const { return _status; }

private:
    GoogleSignInStatusCode _status;
};

// The platform's Google sign-in, as the Google login service uses it. Main thread. Implemented by the
// platform's provider glue; the headless client has none.
class IGoogleSignIn {
public:
    virtual ~IGoogleSignIn() = default;

    // Absent until set.
    virtual std::optional<GoogleSignInConfiguration> Configuration() const = 0;
    virtual void SetConfiguration(GoogleSignInConfiguration configuration) = 0;
    // Completes with the signed-in user, or fails with GoogleSignInException (Canceled when the player
    // closed the sign-in).
    virtual Tasks::Task<GoogleSignInUser> SignIn() = 0;
    virtual void SignOut() = 0;
};

}  // namespace Meta::Authentication::Services
