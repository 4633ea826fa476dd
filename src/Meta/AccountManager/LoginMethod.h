#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Meta::AccountManager {

// How an account signs in; None is the wallet sign-in with the account's own key or an external wallet.
enum class LoginMethod {
    None = 0,
    SocialApple = 1,
    SocialGoogle = 2,
    SocialFacebook = 3,
    DeviceID = 4,
    WalletConnect = 5,
    WalletID = 6
};

// One method's row: its member name (as log lines write it) and, for a method that has a login service,
// the prefix of that service's auth ids ("<code>:<identity>"; the external wallet's is empty).
struct LoginMethodInfo {
    LoginMethod Method;
    std::string_view Name;
    std::optional<std::string_view> Code;
};

inline constexpr std::array<LoginMethodInfo, 7> LoginMethods{{
    {LoginMethod::None, "None", std::nullopt},
    {LoginMethod::SocialApple, "SocialApple", "appl"},
    {LoginMethod::SocialGoogle, "SocialGoogle", "gogl"},
    {LoginMethod::SocialFacebook, "SocialFacebook", "face"},
    {LoginMethod::DeviceID, "DeviceID", "anon"},
    {LoginMethod::WalletConnect, "WalletConnect", ""},
    {LoginMethod::WalletID, "WalletID", std::nullopt},
}};

// The code the server connection's signed-wallet sign-in puts into its LoginResponse; no service has it.
inline constexpr std::string_view WalletServiceCode = "wallet";

// The member name; "unknown" for a value outside the enumeration.
inline std::string_view LoginMethodName(LoginMethod method) {
    for (const auto& row : LoginMethods)
        if (row.Method == method) return row.Name;
    return "unknown";
}

// The auth id prefix of the method's service; nullopt for None, WalletID and values outside the table.
inline std::optional<std::string_view> LoginMethodCode(LoginMethod method) {
    for (const auto& row : LoginMethods)
        if (row.Method == method) return row.Code;
    return std::nullopt;
}

}  // namespace Meta::AccountManager
