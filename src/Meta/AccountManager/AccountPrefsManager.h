#pragma once

// The saved account data of the account subsystem, as far as the app core reads it. Main thread.

#include <cstdint>
#include <string>

namespace Meta::AccountManager {

class AccountPrefsManager {
public:
    // The player's chosen interface language, kept under "preferredLanguage" (the empty text when none);
    // setting it writes and saves at once.
    static std::string PreferredLanguage();
    static void SetPreferredLanguage(const std::string& language);

    // The character id of the cached player progress; 0 when none.
    static std::int64_t RivuruvId();
    // Set by the account core when it caches (or drops, with 0) the player's progress.
    static void SetRivuruvId(std::int64_t rivuruvId);
    // True once the cached progress carries a character id, that is after a completed login.
    static bool IsPlayerLogined() { return RivuruvId() != 0; }
};

}  // namespace Meta::AccountManager
