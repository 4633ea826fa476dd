#include "Meta/AccountManager/AccountPrefsManager.h"

#include <string>

#include "Core/UserPrefs/UserPrefs.h"

namespace Meta::AccountManager {

namespace {

constexpr const char* PreferredLanguageKey = "preferredLanguage";

std::int64_t& CachedRivuruvId() {
    static std::int64_t id = 0;
    return id;
}

}  // namespace

std::string AccountPrefsManager::PreferredLanguage() {
    return Core::UserPrefs::UserPrefString(PreferredLanguageKey, std::string()).Value();
}

void AccountPrefsManager::SetPreferredLanguage(const std::string& language) {
    Core::UserPrefs::UserPrefString(PreferredLanguageKey, std::string()).SetValue(language);
}

std::int64_t AccountPrefsManager::RivuruvId() {
    return CachedRivuruvId();
}

void AccountPrefsManager::SetRivuruvId(std::int64_t rivuruvId) {
    CachedRivuruvId() = rivuruvId;
}

}  // namespace Meta::AccountManager
