#pragma once

// The saved account data of the account subsystem, as far as the app core reads it. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Meta/AccountManager/LoginMethod.h"
#include "Services/Wallets/WalletService.h"
#include "Tasks/Task.h"

namespace GameShared::User::Data {
struct PlayerProgressDto;
}

namespace Meta::AccountManager {

class AccountPrefsManager {
public:
    using PlayerProgressRefresher = std::function<Tasks::Task<void>()>;

    // Loads the saved account data (the start-up calls it before it sets the language).
    // Until the account subsystem keeps a saved record this only marks the data loaded: the preferred
    // language is read from the store when asked.
    static void Initialize();
    static bool IsInitialized();

    // Fetches the player's progress from the game server and refreshes the player model, through the
    // refresher the account subsystem installs; std::logic_error when none is installed.
    static Tasks::Task<void> RefreshPlayerProgressDtoAsync();
    static void SetPlayerProgressRefresher(PlayerProgressRefresher refresher);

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
    // The cached progress record of the logged-in player, or nullptr; set by the account core with the
    // character id.
    static std::shared_ptr<const GameShared::User::Data::PlayerProgressDto> PlayerProgressDto();
    static void SetPlayerProgressDto(
        std::shared_ptr<const GameShared::User::Data::PlayerProgressDto> progress);
    // The cached progress record's ProgressId while a player is logged in; empty otherwise.
    static std::string LoggedInProgressId();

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
