#pragma once

#include <string>
#include <string_view>

#include "Meta/AccountManager/Results/LoginResponse.h"

namespace Meta::NetworkManager {
struct WebRequestResult;
}

namespace Meta::Authentication::Services {

// How often and how long the game server's HTTPS sign-ins are tried.
inline constexpr int SignInAttempts = 5;
inline constexpr int SignInTimeoutSeconds = 30;

// A game-server sign-in answer as a login response: both tokens from the "Set-Cookie" header by cookie
// name, the body as the wallet address, serviceCode as the service. LoginResponse::Failure() for a failed
// request and for an answer that lacks a token cookie; that is logged as an error under `service`,
// naming the missing cookie only.
AccountManager::LoginResponse SignInAnswer(const NetworkManager::WebRequestResult& result,
                                           const std::string& serviceCode, std::string_view service);

}  // namespace Meta::Authentication::Services
