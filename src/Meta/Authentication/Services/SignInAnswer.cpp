/*
 * Turns the game server's answer into a login response: a failed request ends at once, and
 * otherwise the two tokens from the cookies decide between success and failure.
 */
#include "Meta/Authentication/Services/SignInAnswer.h"

#include "Engine/Debug.h"
#include "Meta/NetworkManager/WebRequestResult.h"
#include "Utils/NetworkUtils.h"

namespace Meta::Authentication::Services {

AccountManager::LoginResponse SignInAnswer(const NetworkManager::WebRequestResult& result,
                                           const std::string& serviceCode, std::string_view service) {
    if (!result.success || !result.request) return AccountManager::LoginResponse::Failure();
    const auto cookies = result.request->GetResponseHeader("Set-Cookie");
    // Only SignInTokensError is turned into a failure; other exceptions reach the caller.
    try {
        auto [access, refresh] = Utils::NetworkUtils::ExtractTokens(cookies.value_or(""));
        // A missing body does not fail the login: the wallet address is then empty.
        return AccountManager::LoginResponse(true, std::move(access), std::move(refresh),
                                             result.text.value_or(""), serviceCode);
    } catch (const Utils::SignInTokensError& e) {
        Engine::Debug::LogError(std::string(service) + " sign-in failed: " + e.what());
    }
    return AccountManager::LoginResponse::Failure();
}

}  // namespace Meta::Authentication::Services
