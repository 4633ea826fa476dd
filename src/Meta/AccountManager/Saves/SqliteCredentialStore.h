#pragma once

// The protected credential store on Linux: its own SQLite file "credentials.sqlite" in the data folder,
// readable and writable by the owner only (0600, also for its journal, which SQLite creates with the
// file's permissions). Values are bound as blobs and never logged or put into a message. Main thread.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Meta/AccountManager/Saves/IProtectedCredentialStore.h"

struct sqlite3;

namespace Meta::AccountManager::Saves {

class SqliteCredentialStore final : public IProtectedCredentialStore {
public:
    static constexpr const char* FileName = "credentials.sqlite";

    // Opens (creating the folder and the file when missing) the store in dataFolder and narrows an
    // existing file to 0600. std::runtime_error when the file cannot be made, opened or narrowed.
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

    std::filesystem::path _path;
    sqlite3* _db = nullptr;
};

// Makes the process's store the SQLite store of dataFolder, unless the store already set is one of another
// kind (a test's) or the one of that folder. The app's start-up calls it before it loads the account save.
void UseSqliteCredentialStoreIn(const std::filesystem::path& dataFolder);

}  // namespace Meta::AccountManager::Saves
