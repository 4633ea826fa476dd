/*
 * Holds one sign-in's outcome as plain values that the constructor moves into place. Failure gives
 * the unsuccessful form with empty texts, so Success is the field that tells the two apart, not
 * whether a token is empty.
 */
#pragma once

#include <string>
#include <utility>

namespace Meta::AccountManager {

// The outcome of one sign-in. Tokens are secrets: never log them.
struct LoginResponse {
    LoginResponse(bool success, std::string accessToken, std::string refreshToken, std::string walletAddress,
                  std::string serviceCode)
        : Success(success),
          AccessToken(std::move(accessToken)),
          RefreshToken(std::move(refreshToken)),
          WalletAddress(std::move(walletAddress)),
          ServiceCode(std::move(serviceCode)) {}

    static LoginResponse Failure() { return LoginResponse(false, "", "", "", ""); }

    bool Success;
    std::string AccessToken;
    std::string RefreshToken;
    std::string WalletAddress;
    std::string ServiceCode;
};

}  // namespace Meta::AccountManager
