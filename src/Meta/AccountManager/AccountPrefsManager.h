#pragma once

#include <optional>
#include <string>

#include "Meta/AccountManager/LoginMethod.h"
#include "Services/Wallets/WalletService.h"

namespace Meta::AccountManager {

// The saved account's tokens. Until the account subsystem keeps them in the saved account record they
// live in memory for the run. Absent when nothing is stored. Thread-safe. Never log these values.
class AccountPrefsManager {
public:
    static std::optional<std::string> AccessToken();
    static void SetAccessToken(std::optional<std::string> token);
    static std::optional<std::string> RefreshToken();
    static void SetRefreshToken(std::optional<std::string> token);

    // The saved account's wallet address, how it signs in and which wallet signs for it (None / None /
    // false with no saved account).
    static std::optional<std::string> WalletAddress();
    static void SetWalletAddress(std::optional<std::string> address);
    static Meta::AccountManager::LoginMethod LoginMethod();
    static void SetLoginMethod(Meta::AccountManager::LoginMethod method);
    static Services::Wallets::WalletService WalletService();
    static void SetWalletService(Services::Wallets::WalletService service);
    static bool IsGuestAccount();
    static void SetIsGuestAccount(bool isGuest);
};

}  // namespace Meta::AccountManager
