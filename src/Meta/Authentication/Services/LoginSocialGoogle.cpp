/*
 * Signs the player in with Google and trades the Google token for the sign-in service's identity
 * token. TryResolveLoginToken makes sure of a configuration, signs in, exchanges the credential
 * and fetches the identity token, testing for cancellation after each wait. Exceptions derived
 * from std::exception end there as "no token", so the inherited Login answers with a failure and
 * does not pass them on.
 */
#include "Meta/Authentication/Services/LoginSocialGoogle.h"

#include <exception>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Meta/Authentication/Services/IGoogleSignIn.h"
#include "Meta/Authentication/Services/ISignInService.h"

namespace Meta::Authentication::Services {

using Engine::Debug;

std::string_view ToString(GoogleSignInStatusCode status) {
    switch (status) {
        case GoogleSignInStatusCode::Canceled:
            return "Canceled";
        case GoogleSignInStatusCode::Interrupted:
            return "Interrupted";
        case GoogleSignInStatusCode::InvalidAccount:
            return "InvalidAccount";
        case GoogleSignInStatusCode::SignInRequired:
            return "SignInRequired";
        case GoogleSignInStatusCode::NetworkError:
            return "NetworkError";
        case GoogleSignInStatusCode::InternalError:
            return "InternalError";
        case GoogleSignInStatusCode::DeveloperError:
            return "DeveloperError";
        case GoogleSignInStatusCode::Error:
            return "Error";
    }
    // The switch has no default, so compilers can warn about an enumerator without a case; a value
    // outside the enumeration ends here.
    return "Error";
}

LoginSocialGoogle::LoginSocialGoogle(std::shared_ptr<ILoginServer> server,
                                     std::shared_ptr<IGoogleSignIn> googleSignIn,
                                     std::shared_ptr<ISignInService> signInService)
    : LoginSocialBase(std::move(server)),
      _googleSignIn(std::move(googleSignIn)),
      _signInService(std::move(signInService)) {}

bool LoginSocialGoogle::IsLoginAvailable() const {
    return _googleSignIn && _signInService;
}

Tasks::Task<bool> LoginSocialGoogle::Logout(Tasks::CancellationToken) {
    // The identity is cleared even where there is no Google sign-in to sign out of.
    SetAuthId(std::nullopt);
    if (_googleSignIn) _googleSignIn->SignOut();
    co_return true;
}

Tasks::Task<LoginSocialBase::ResolvedToken> LoginSocialGoogle::TryResolveLoginToken(
    Tasks::CancellationToken token) {
    auto self = shared_from_this();
    const ResolvedToken none{false, std::string()};
    if (!_googleSignIn || !_signInService) {
        Debug::LogError("LoginSocialGoogle there is no Google sign-in on this device");
        co_return none;
    }
    try {
        // An existing configuration is kept; one is set only when there is none, so later logins
        // reuse it.
        if (!_googleSignIn->Configuration()) {
            Debug::Log("LoginSocialGoogle creates a new configuration");
            _googleSignIn->SetConfiguration(GoogleSignInConfiguration{true, WebClientId});
        }
        // Asks again, since only the provider can tell whether it took the configuration; SignIn
        // is not called without one.
        if (!_googleSignIn->Configuration()) {
            Debug::LogError("LoginSocialGoogle configuration is missing");
            co_return none;
        }

        Debug::Log("LoginSocialGoogle SignIn");
        auto signingIn = _googleSignIn->SignIn();
        const GoogleSignInUser user = co_await std::move(signingIn);
        if (token.IsCancellationRequested()) co_return none;

        Debug::Log("LoginSocialGoogle create credential");
        auto exchange = _signInService->SignInWithCredentialAsync(SignInCredential::Google(user.IdToken, ""));
        co_await std::move(exchange);
        if (token.IsCancellationRequested()) co_return none;

        auto idToken = _signInService->GetIdTokenAsync(false);
        std::string identityToken = co_await std::move(idToken);
        if (token.IsCancellationRequested()) co_return none;
        co_return ResolvedToken{true, std::move(identityToken)};
    } catch (const GoogleSignInException& e) {
        // Goes to the plain log with its status, for example Canceled; other exceptions are logged
        // as errors with a stack trace.
        Debug::Log(
            Engine::Format("LoginSocialGoogle catch exception: {0}\n{1}", e.what(), ToString(e.Status())));
    } catch (const std::exception& e) {
        Debug::LogError(std::string("LoginSocialGoogle catch exception: ") + e.what() + "\n" +
                        Engine::StackTrace());
    }
    // Reached only from the two handlers; every path through the try block has returned by then.
    co_return none;
}

}  // namespace Meta::Authentication::Services
