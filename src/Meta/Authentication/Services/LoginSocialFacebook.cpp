/*
 * Turns a Facebook login into an identity token in up to four waits, one after another: SDK
 * initialisation, the login itself, the credential exchange and the fetch of the identity token.
 * The SDK reports the first two through callbacks, which a TaskCompletionSource turns into tasks
 * that the coroutine can await. Cancellation is tested after each wait, so a cancelled login
 * starts no further step. GenerateNonce and HashNonce are separate helpers without state.
 */
#include "Meta/Authentication/Services/LoginSocialFacebook.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

#include "Engine/Debug.h"
#include "Meta/Authentication/Services/IFacebookSdk.h"
#include "Meta/Authentication/Services/ISignInService.h"
#include "Tasks/TaskCompletionSource.h"

namespace Meta::Authentication::Services {

using Engine::Debug;

const std::vector<std::string> LoginSocialFacebook::Permissions{"public_profile"};

LoginSocialFacebook::LoginSocialFacebook(std::shared_ptr<ILoginServer> server,
                                         std::shared_ptr<IFacebookSdk> facebook,
                                         std::shared_ptr<ISignInService> signInService)
    : LoginSocialBase(std::move(server)),
      _facebook(std::move(facebook)),
      _signInService(std::move(signInService)) {}

// Both are needed: the Facebook access token only serves to get the identity token from the
// sign-in service.
bool LoginSocialFacebook::IsLoginAvailable() const {
    return _facebook && _signInService;
}

Tasks::Task<bool> LoginSocialFacebook::Logout(Tasks::CancellationToken) {
    SetAuthId(std::nullopt);
    // LogOut is reached only on an initialised SDK; SetAuthId has already told its listeners by
    // then.
    if (_facebook && _facebook->IsInitialized()) _facebook->LogOut();
    co_return true;
}

Tasks::Task<LoginSocialBase::ResolvedToken> LoginSocialFacebook::TryResolveLoginToken(
    Tasks::CancellationToken token) {
    auto self = shared_from_this();
    const ResolvedToken none{false, std::string()};
    // The inherited Login does not ask IsLoginAvailable first, so the null pointers must be caught
    // here.
    if (!_facebook || !_signInService) {
        Debug::LogError("LoginSocialFacebook there is no Facebook sign-in on this device");
        co_return none;
    }
    if (!_facebook->IsInitialized()) {
        Tasks::TaskCompletionSource<> initialized;
        _facebook->Init([initialized]() mutable { initialized.TrySetResult(); });
        auto ready = initialized.Task();
        co_await std::move(ready);
        if (token.IsCancellationRequested()) co_return none;
    }

    _facebook->ActivateApp();
    // Shared with the callback, which may come after this frame has gone.
    auto accessToken = std::make_shared<std::string>();
    Debug::Log("LoginSocialFacebook Login");
    Tasks::TaskCompletionSource<bool> loggedIn;
    // A weak pointer, so that a pending callback does not keep the SDK alive; if the SDK has gone,
    // the login counts as failed.
    std::weak_ptr<IFacebookSdk> facebook = _facebook;
    _facebook->LogInWithReadPermissions(
        Permissions, [loggedIn, accessToken, facebook](const FacebookLoginResult& result) mutable {
            const auto sdk = facebook.lock();
            const auto current = sdk ? sdk->CurrentAccessToken() : std::nullopt;
            // Tested before the cancelled flag: without an access token there is nothing to
            // exchange, whatever result says.
            if (!current) {
                loggedIn.TrySetResult(false);
                return;
            }
            *accessToken = current->TokenString;
            Debug::Log("LoginSocialFacebook UserId: " + current->UserId);
            // Set last: the access token must be filled in before the waiting coroutine can go on
            // and read it.
            loggedIn.TrySetResult(!result.Cancelled);
        });
    auto login = loggedIn.Task();
    const bool success = co_await std::move(login);
    if (token.IsCancellationRequested() || !success) co_return none;

    auto exchange = _signInService->SignInWithCredentialAsync(SignInCredential::Facebook(*accessToken));
    co_await std::move(exchange);
    if (token.IsCancellationRequested()) co_return none;

    auto idToken = _signInService->GetIdTokenAsync(false);
    std::string identityToken = co_await std::move(idToken);
    if (token.IsCancellationRequested()) co_return none;
    co_return ResolvedToken{true, std::move(identityToken)};
}

std::string LoginSocialFacebook::GenerateNonce(int length) {
    if (length < 0) throw std::invalid_argument("LoginSocialFacebook GenerateNonce: negative length");
    constexpr unsigned alphabet = 62;
    // The largest multiple of 62 below 256: bytes from it up would favour the first characters.
    constexpr unsigned limit = 256 - 256 % alphabet;
    std::string nonce;
    nonce.reserve(static_cast<std::size_t>(length));
    std::array<unsigned char, 64> pool{};
    // Starts at the end, so that the first pass fills the pool; 64 bytes are drawn at once and
    // again whenever they are used up.
    std::size_t next = pool.size();
    while (nonce.size() < static_cast<std::size_t>(length)) {
        if (next == pool.size()) {
            if (RAND_bytes(pool.data(), static_cast<int>(pool.size())) != 1)
                throw std::runtime_error("LoginSocialFacebook GenerateNonce: no random bytes");
            next = 0;
        }
        const unsigned byte = pool[next++];
        // limit is 256 - 8 = 248, which gives each character four byte values. Byte 200 gives 200
        // % 62 = 14, an 'o'; byte 250 is dropped and the loop takes another.
        if (byte < limit) nonce += chars[byte % alphabet];
    }
    return nonce;
}

std::string LoginSocialFacebook::HashNonce(const std::string& nonce) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (EVP_Digest(nonce.data(), nonce.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("LoginSocialFacebook HashNonce: SHA-256 failed");
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(size * 2);
    for (unsigned int i = 0; i < size; ++i) {
        // High half first: byte 0xa7 gives 'a', then '7'.
        hex += digits[digest[i] >> 4];
        hex += digits[digest[i] & 15];
    }
    return hex;
}

}  // namespace Meta::Authentication::Services
