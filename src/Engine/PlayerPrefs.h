#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

// A write to the preferences store failed (disk full, file not writable...).
class PlayerPrefsException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Another process holds the store's file locked past the bounded wait: nothing was read or written, the
// file is left as it is and a later call tries again.
class PlayerPrefsBusyException : public PlayerPrefsException {
public:
    using PlayerPrefsException::PlayerPrefsException;
};

// A write failed because the disk (or the process's file size limit) is full; the old value stays.
class PlayerPrefsFullException : public PlayerPrefsException {
public:
    using PlayerPrefsException::PlayerPrefsException;
};

// Key-value preferences in one SQLite file, "playerprefs.sqlite" in Application::PersistentDataPath() unless
// SetFilePath chose another. Opened on first use. Every write is its own durable transaction, so Save() has
// nothing left to do. A missing file starts empty; a file that is not a sound store is set aside as
// "<name>.corrupt-<UTC time>", an error is logged and an empty store takes its place. A file another
// process holds locked is busy, not broken: opening it waits with a bounded back-off, then every call
// throws PlayerPrefsBusyException (one error line) until the file is free; it is never moved. Values keep
// their type; reading a key as another type gives the default. Thread-safe.
class PlayerPrefs {
public:
    static bool HasKey(std::string_view key);

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);

    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    // The file in use; empty path: the default in the persistent data path. Closes the open store.
    static void SetFilePath(std::string path);
    static std::string FilePath();
    // Closes the store; the next call opens it again (tests, shutdown).
    static void Close();
    // Closes and opens the store again now.
    static void Reload();
    // Opens the store now if it is not open (PlayerPrefsBusyException while another process holds it).
    static void Open();
    // Opens the store and checks that it takes writes now: PlayerPrefsBusyException (nothing logged) while
    // another process holds the file or its write lock.
    static void CheckWritable();
};

}  // namespace Engine
