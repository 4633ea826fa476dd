#pragma once

// The protected credential store on Linux: its own SQLite file "credentials.sqlite" in the data folder,
// readable and writable by the owner only (0600, also for its log and journal, which SQLite creates with
// the file's permissions). Values are bound as blobs and never logged or put into a message. Main thread.

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "Meta/AccountManager/Saves/IProtectedCredentialStore.h"

struct sqlite3;

namespace Meta::AccountManager::Saves {

// Another process holds the store's file locked: the opening may succeed a little later.
class CredentialStoreBusyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A write found no space (a full disk or the process's file size limit); the store keeps its old values.
class CredentialStoreFullError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What stands in the store's place is no sound store (not a database, damaged, a folder, another schema).
class CredentialStoreDamagedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SqliteCredentialStore final : public IProtectedCredentialStore {
public:
    static constexpr const char* FileName = "credentials.sqlite";
    // A damaged store is kept beside it under its name, this marker and the UTC time of the find.
    static constexpr const char* UnreadableMarker = ".unreadable.";

    // Opens (creating the folder and the file when missing) the store in dataFolder, checks it and narrows
    // an existing file to 0600. CredentialStoreBusyError while another process holds it,
    // CredentialStoreDamagedError for a file that is no sound store, std::runtime_error when the folder or
    // the file cannot be made, opened or narrowed.
    explicit SqliteCredentialStore(const std::filesystem::path& dataFolder);
    ~SqliteCredentialStore() override;
    SqliteCredentialStore(const SqliteCredentialStore&) = delete;
    SqliteCredentialStore& operator=(const SqliteCredentialStore&) = delete;

    std::optional<std::string> Read(const std::string& key) override;
    void Write(const std::string& key, const std::string& value) override;
    void Remove(const std::string& key) override;

    const std::filesystem::path& Path() const { return _path; }

private:
    void Exec(const char* sql);
    void CheckIntegrityAndSchema();
    template <class TStatement>
    void StepWrite(TStatement& statement, const char* what);

    std::filesystem::path _path;
    sqlite3* _db = nullptr;
    bool _writeAheadLog = false;
    bool _writesBlocked = false;
};

// The store of dataFolder. A damaged one is set aside ("credentials.sqlite.unreadable.<UTC time>") with one
// error line and a new, empty store takes its place: the secrets it held are lost to the app (the device
// key of the PIN cipher among them). Throws as the constructor does otherwise, and std::runtime_error when
// a damaged store cannot be set aside.
std::shared_ptr<SqliteCredentialStore> OpenSqliteCredentialStore(const std::filesystem::path& dataFolder);

// Makes the process's store the SQLite store of dataFolder (OpenSqliteCredentialStore), unless the store
// already set is one of another kind (a test's) or the one of that folder. The app's start-up calls it
// before it loads the account save.
void UseSqliteCredentialStoreIn(const std::filesystem::path& dataFolder);

}  // namespace Meta::AccountManager::Saves
