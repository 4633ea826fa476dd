#pragma once

// Typed entries of the preferences store, one object per key. A missing key gets its default written at
// construction (see each class for which defaults count); every write saves the store at once. Nothing is
// kept in memory: every read goes to the store. Main thread.

#include <optional>
#include <string>

namespace Core::UserPrefs {

// Stored as the integer 1 (true) or 0 (false); any other stored integer reads as false.
class UserPrefBool {
public:
    // The default is written whenever the key is missing, a false one too.
    UserPrefBool(std::string key, bool defaultValue);

    bool Value() const;
    void SetValue(bool value);

    static bool IntToBool(int value) { return value == 1; }
    static int BoolToInt(bool value) { return value ? 1 : 0; }

private:
    std::string prefsKey;
};

class UserPrefInt {
public:
    // A default of 0 writes nothing.
    UserPrefInt(std::string key, int defaultValue);

    int Value() const;
    void SetValue(int value);

private:
    std::string key;
};

class UserPrefFloat {
public:
    // A default of 0.0 writes nothing.
    UserPrefFloat(std::string key, float defaultValue);

    float Value() const;
    void SetValue(float value);

private:
    std::string key;
};

class UserPrefString {
public:
    // No default (nullopt) writes nothing; an empty text is written.
    UserPrefString(std::string key, std::optional<std::string> defaultValue);

    // The empty text for a missing key.
    std::string Value() const;
    void SetValue(const std::string& value);

private:
    std::string key;
};

}  // namespace Core::UserPrefs
