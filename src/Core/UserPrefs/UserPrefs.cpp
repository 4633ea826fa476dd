/*
 * Wraps PlayerPrefs in typed entries. A constructor seeds its key only when the store lacks it, so
 * a value saved earlier wins over the default. Getters fall back to zero, false or empty text, and
 * setters follow the write with a save.
 */
#include "Core/UserPrefs/UserPrefs.h"

#include <utility>

#include "Engine/PlayerPrefs.h"

namespace Core::UserPrefs {

using Engine::PlayerPrefs;

UserPrefBool::UserPrefBool(std::string key, bool defaultValue) : prefsKey(std::move(key)) {
    if (!PlayerPrefs::HasKey(prefsKey)) {
        PlayerPrefs::SetInt(prefsKey, BoolToInt(defaultValue));
        PlayerPrefs::Save();
    }
}

bool UserPrefBool::Value() const {
    // The fallback 0 reads as false, so a key deleted after construction yields false even if the
    // default was true.
    return IntToBool(PlayerPrefs::GetInt(prefsKey, 0));
}

void UserPrefBool::SetValue(bool value) {
    PlayerPrefs::SetInt(prefsKey, BoolToInt(value));
    PlayerPrefs::Save();
}

UserPrefInt::UserPrefInt(std::string key_, int defaultValue) : key(std::move(key_)) {
    // Zero needs no write because Value falls back to 0 anyway; HasKey then stays false until the
    // first SetValue.
    if (defaultValue != 0 && !PlayerPrefs::HasKey(key)) {
        PlayerPrefs::SetInt(key, defaultValue);
        PlayerPrefs::Save();
    }
}

int UserPrefInt::Value() const {
    return PlayerPrefs::GetInt(key, 0);
}

void UserPrefInt::SetValue(int value) {
    PlayerPrefs::SetInt(key, value);
    PlayerPrefs::Save();
}

UserPrefFloat::UserPrefFloat(std::string key_, float defaultValue) : key(std::move(key_)) {
    if (defaultValue != 0.0f && !PlayerPrefs::HasKey(key)) {
        PlayerPrefs::SetFloat(key, defaultValue);
        PlayerPrefs::Save();
    }
}

float UserPrefFloat::Value() const {
    return PlayerPrefs::GetFloat(key, 0.0f);
}

void UserPrefFloat::SetValue(float value) {
    PlayerPrefs::SetFloat(key, value);
    PlayerPrefs::Save();
}

UserPrefString::UserPrefString(std::string key_, std::optional<std::string> defaultValue)
    : key(std::move(key_)) {
    if (defaultValue && !PlayerPrefs::HasKey(key)) {
        PlayerPrefs::SetString(key, *defaultValue);
        PlayerPrefs::Save();
    }
}

std::string UserPrefString::Value() const {
    return PlayerPrefs::GetString(key, "");
}

void UserPrefString::SetValue(const std::string& value) {
    PlayerPrefs::SetString(key, value);
    PlayerPrefs::Save();
}

}  // namespace Core::UserPrefs
