#pragma once

// The saved account data of the account subsystem, as far as the app core reads it. Main thread.

#include <cstdint>
#include <optional>
#include <string>

#include "Meta/AccountManager/LoginMethod.h"
#include "Services/Wallets/WalletService.h"

namespace Meta::AccountManager {

class AccountPrefsManager {
public:
    // The player's chosen interface language, kept under "preferredLanguage" (the empty text when none);
    // setting it writes and saves at once.
    static std::string PreferredLanguage();
    static void SetPreferredLanguage(const std::string& language);

    // The referrer's wallet from a referral link opened before login, kept under "accountReferrer" until the
    // server has answered it (the empty text when none); setting it writes and saves at once.
    static std::string AccountReferrer();
    static void SetAccountReferrer(const std::string& referrer);

    // The character id of the cached player progress; 0 when none.
    static std::int64_t RivuruvId();
    // Set by the account core when it caches (or drops, with 0) the player's progress.
    static void SetRivuruvId(std::int64_t rivuruvId);
    // True once the cached progress carries a character id, that is after a completed login.
    static bool IsPlayerLogined() { return RivuruvId() != 0; }

    // The saved account's tokens. Until the account subsystem keeps them in the saved account record they
    // live in memory for the run. Absent when nothing is stored. Thread-safe. Never log these values.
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
