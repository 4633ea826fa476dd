/*
 * Stores secrets as key and value rows in one SQLite file that it restricts to its owner. Opening
 * makes the file, checks its integrity and table, and only then turns on write-ahead logging;
 * Read, Write and Remove each prepare, bind and step one Statement. Errors are sorted into busy,
 * damaged, full and other, because callers react differently: OpenSqliteCredentialStore sets a
 * damaged file aside and starts a new one, and lets the rest through. UseSqliteCredentialStoreIn
 * makes the opened store the current one of the process.
 */
#include "Meta/AccountManager/Saves/SqliteCredentialStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "Engine/Debug.h"
#include "Engine/SetAside.h"
#include "Engine/SqliteJournal.h"
#include "Engine/StorageFull.h"
#include "Engine/StoreInUse.h"

namespace Meta::AccountManager::Saves {

namespace {

namespace fs = std::filesystem;

// Long enough for another writer's commit; a process that holds the file longer is waited for by the
// caller, between frames, not here.
constexpr int OpeningBusyTimeoutMs = 250;
// Replaces the opening timeout once the store is ready; a blocked write may hold its caller about
// this long before it fails as busy.
constexpr int BusyTimeoutMs = 2000;

// A failed SQLite call as the error its kind asks for.
[[noreturn]] void Throw(int rc, const std::string& message) {
    // The low byte of an extended code is its primary code: 517, a kind of busy, gives 5,
    // SQLITE_BUSY.
    const int primary = rc & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        throw CredentialStoreBusyError("credential store: " + message);
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT)
        throw CredentialStoreDamagedError("credential store: " + message);
    throw std::runtime_error("credential store: " + message);
}

class Statement {
public:
    // If preparing fails, SQLite leaves _stmt null, so nothing leaks although the destructor does
    // not run for a throwing constructor.
    Statement(sqlite3* db, const char* sql) : _db(db) {
        if (const int rc = sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr); rc != SQLITE_OK)
            Throw(rc, sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, const std::string& value, bool blob) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so value need not live until Step. A blob
        // keeps zero bytes, and an empty string is bound as an empty blob, not NULL, which the NOT
        // NULL column accepts.
        const int rc = blob ? sqlite3_bind_blob64(_stmt, index, value.data(), value.size(), SQLITE_TRANSIENT)
                            : sqlite3_bind_text64(_stmt, index, value.data(), value.size(), SQLITE_TRANSIENT,
                                                  SQLITE_UTF8);
        if (rc != SQLITE_OK)
            throw std::runtime_error(std::string("credential store: ") + sqlite3_errmsg(_db));
    }
    // SQLITE_ROW or SQLITE_DONE; anything else throws.
    int Step(const char* what) {
        const int rc = sqlite3_step(_stmt);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            // Read at once, since a later call on the connection may replace the message.
            const std::string message = std::string(what) + " failed: " + sqlite3_errmsg(_db);
            const int error = sqlite3_system_errno(_db);
            // A lack of space, a file size limit or a quota can also surface as an I/O error, and
            // the system's errno tells these from other I/O failures. Throw has no case for them,
            // so they are picked out before it.
            if ((rc & 0xff) == SQLITE_FULL ||
                ((rc & 0xff) == SQLITE_IOERR && (error == ENOSPC || error == EFBIG || error == EDQUOT))) {
                Engine::StorageFull::Report("credential store: " + message);
                throw CredentialStoreFullError("credential store: " + message);
            }
            Throw(rc, message);
        }
        return rc;
    }
    sqlite3_stmt* Get() const { return _stmt; }

private:
    sqlite3* _db;
    sqlite3_stmt* _stmt = nullptr;
};

void MakeOwnerOnlyFile(const fs::path& path) {
    std::error_code statusError;
    // A directory or device at this path counts as damaged, so the opener tries to set it aside.
    // If the status cannot be read, the open below reports the reason.
    const auto status = fs::status(path, statusError);
    if (fs::exists(status) && !fs::is_regular_file(status))
        throw CredentialStoreDamagedError("credential store: " + path.string() + " is not a file");
    // Made here with the narrow mode, before SQLite touches it. Without O_TRUNC an existing store
    // keeps its content, and an empty file is a valid new database.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        throw std::runtime_error("credential store: cannot create " + path.string() + ": " +
                                 std::strerror(errno));
    // An older file (or a umask-independent mode) is narrowed too.
    const int rc = ::fchmod(fd, S_IRUSR | S_IWUSR);
    // Saved because close may change errno.
    const int error = errno;
    ::close(fd);
    if (rc != 0)
        throw std::runtime_error("credential store: cannot restrict " + path.string() + ": " +
                                 std::strerror(error));
}

}  // namespace

SqliteCredentialStore::SqliteCredentialStore(const fs::path& dataFolder) : _path(dataFolder / FileName) {
    std::error_code error;
    fs::create_directories(dataFolder, error);
    if (error)
        throw std::runtime_error("credential store: cannot create " + dataFolder.string() + ": " +
                                 error.message());
    MakeOwnerOnlyFile(_path);
    // Opened without SQLITE_OPEN_CREATE, as the file exists by now.
    if (const int rc =
            sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr);
        rc != SQLITE_OK) {
        // SQLite can hand back a connection even when opening fails. Its message is copied before
        // the close, and a null connection means no memory; closing null does nothing.
        const std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close_v2(_db);
        _db = nullptr;
        Throw(rc, "cannot open " + _path.string() + ": " + message);
    }
    // The destructor does not run when a constructor throws, so the handler below closes the
    // connection. That also releases the file before OpenSqliteCredentialStore sets it aside.
    try {
        sqlite3_busy_timeout(_db, OpeningBusyTimeoutMs);
        // Deleted values do not linger in free pages.
        Exec("PRAGMA secure_delete=ON");
        CheckIntegrityAndSchema();
        // Only a sound store: one set aside keeps its bytes. Writes then cost no sync on the caller's thread.
        int busy = 0;
        _writeAheadLog = Engine::SqliteJournal::UseWriteAheadLog(_db, busy);
        if (busy != 0) Throw(busy, "cannot open " + _path.string() + ": " + sqlite3_errmsg(_db));
        sqlite3_busy_timeout(_db, BusyTimeoutMs);
    } catch (...) {
        sqlite3_close_v2(_db);
        _db = nullptr;
        throw;
    }
}

SqliteCredentialStore::~SqliteCredentialStore() {
    // Needs the connection still open, and is done only if the opening turned write-ahead logging
    // on.
    if (_db != nullptr && _writeAheadLog) Engine::SqliteJournal::LeaveWriteAheadLog(_db);
    if (_db != nullptr) sqlite3_close_v2(_db);
}

std::optional<std::string> SqliteCredentialStore::Read(const std::string& key) {
    Statement statement(_db, "SELECT value FROM credentials WHERE key = ?1");
    statement.Bind(1, key, false);
    if (statement.Step("read") != SQLITE_ROW) return std::nullopt;
    // The bytes belong to the statement and go with it, so they are copied into the result.
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement.Get(), 0));
    const int size = sqlite3_column_bytes(statement.Get(), 0);
    // SQLite gives a null pointer for an empty blob. The row exists, so the result is an empty
    // text, not nullopt.
    return data == nullptr ? std::string() : std::string(data, static_cast<std::size_t>(size));
}

void SqliteCredentialStore::Write(const std::string& key, const std::string& value) {
    // The primary key on key makes this replace an earlier row instead of adding a second.
    Statement statement(_db, "INSERT OR REPLACE INTO credentials (key, value) VALUES (?1, ?2)");
    statement.Bind(1, key, false);
    statement.Bind(2, value, true);
    StepWrite(statement, "write");
}

void SqliteCredentialStore::Remove(const std::string& key) {
    // With no matching row the statement still ends in SQLITE_DONE, so an absent key is no error.
    Statement statement(_db, "DELETE FROM credentials WHERE key = ?1");
    statement.Bind(1, key, false);
    StepWrite(statement, "remove");
}

// A write that another process blocks past the busy timeout is told to the app, which says why the
// sign-in waits; the first write through after it takes that back.
template <class TStatement>
void SqliteCredentialStore::StepWrite(TStatement& statement, const char* what) {
    try {
        statement.Step(what);
    } catch (const CredentialStoreBusyError& busy) {
        // Stays set through later failures of any kind, until a write succeeds.
        _writesBlocked = true;
        Engine::StoreInUse::ReportBusy(busy.what());
        throw;
    }
    // Reads and clears the flag in one step, so ReportFree is called once for a blocked spell and
    // not after ordinary writes.
    if (std::exchange(_writesBlocked, false)) Engine::StoreInUse::ReportFree("credential store");
}

void SqliteCredentialStore::Exec(const char* sql) {
    char* message = nullptr;
    if (const int rc = sqlite3_exec(_db, sql, nullptr, nullptr, &message); rc != SQLITE_OK) {
        // Copied before sqlite3_free, since the text belongs to SQLite and Throw does not return.
        const std::string error = message ? message : sqlite3_errmsg(_db);
        sqlite3_free(message);
        Throw(rc, error);
    }
}

void SqliteCredentialStore::CheckIntegrityAndSchema() {
    {
        // The enclosing block finalizes this statement before the table is created. A sound
        // database answers with the single row "ok"; otherwise the first row describes a fault.
        Statement check(_db, "PRAGMA integrity_check");
        const int rc = sqlite3_step(check.Get());
        if (rc != SQLITE_ROW) Throw(rc, std::string("integrity check failed: ") + sqlite3_errmsg(_db));
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.Get(), 0));
        if (text == nullptr || std::string_view(text) != "ok")
            throw CredentialStoreDamagedError("credential store: the integrity check found faults");
    }
    // Leaves an existing table as it is, even one with other columns, which is why the columns are
    // compared afterwards.
    Exec("CREATE TABLE IF NOT EXISTS credentials (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL)");
    std::vector<std::string> columns;
    Statement info(_db, "PRAGMA table_info(credentials)");
    while (info.Step("reading the schema") == SQLITE_ROW) {
        // Column 1 of table_info is the column's name. Order counts too: a table with (value, key)
        // or a third column is refused.
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(info.Get(), 1));
        columns.emplace_back(name ? name : "");
    }
    if (columns != std::vector<std::string>{"key", "value"})
        throw CredentialStoreDamagedError("credential store: the table of credentials has other columns");
}

std::shared_ptr<SqliteCredentialStore> OpenSqliteCredentialStore(const fs::path& dataFolder) {
    // Only damage is handled here. A busy store or a failed open goes to the caller with the file
    // left in place.
    try {
        return std::make_shared<SqliteCredentialStore>(dataFolder);
    } catch (const CredentialStoreDamagedError& damaged) {
        const std::string path = (dataFolder / SqliteCredentialStore::FileName).string();
        const auto aside = Engine::SetFileAside(path, SqliteCredentialStore::UnreadableMarker);
        // Without a copy set aside, no new store is started, so the unreadable file is not
        // overwritten.
        if (!aside)
            throw std::runtime_error(std::string(damaged.what()) + "; " + path + " cannot be set aside");
        Engine::Debug::LogError("SqliteCredentialStore " + path + " cannot be read (" + damaged.what() +
                                "); it is kept as " + *aside + " and a new store is started");
        // Outside the try block, so a second failure goes to the caller instead of looping. The
        // new store has no device key, so secrets encrypted under the old one do not open with it.
        return std::make_shared<SqliteCredentialStore>(dataFolder);
    }
}

void UseSqliteCredentialStoreIn(const std::filesystem::path& dataFolder) {
    const auto current = TryCurrentCredentialStore();
    if (current) {
        const auto* sqlite = dynamic_cast<const SqliteCredentialStore*>(current.get());
        // A store of another kind, such as an in-memory one set by a test, is kept.
        if (sqlite == nullptr) return;
        if (sqlite->Path() == dataFolder / SqliteCredentialStore::FileName) return;
    }
    // The new store is opened before the old one is replaced, so if opening throws, the current
    // store stays set.
    SetCurrentCredentialStore(OpenSqliteCredentialStore(dataFolder));
}

}  // namespace Meta::AccountManager::Saves
