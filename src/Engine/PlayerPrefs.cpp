#include "Engine/PlayerPrefs.h"

#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "Engine/Application.h"
#include "Engine/Debug.h"
#include "Engine/SetAside.h"
#include "Engine/SqliteJournal.h"
#include "Engine/StorageFull.h"

namespace Engine {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view FileName = "playerprefs.sqlite";

// Column "type" of table prefs.
enum class ValueType : int { Int = 0, Float = 1, String = 2 };

struct Value {
    ValueType type = ValueType::Int;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// Lines to log once the store's lock is released (a sink may well read preferences).
struct PendingLog {
    std::vector<std::pair<LogType, std::string>> lines;
    void Error(std::string text) { lines.emplace_back(LogType::Error, std::move(text)); }
    void Warning(std::string text) { lines.emplace_back(LogType::Warning, std::move(text)); }
    void Flush() {
        for (auto& [type, text] : lines) Debug::Write(type, text);
        lines.clear();
    }
};

// What kept a file from opening as a store; `code` is SQLite's result code.
class StoreError : public std::runtime_error {
public:
    explicit StoreError(const std::string& what, int code = SQLITE_ERROR)
        : std::runtime_error(what), code(code) {}
    // Another connection holds the file: it may open a little later, and it is not broken.
    bool Busy() const { return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED; }
    int code;
};

// A wait this long per statement while the store opens, then a pause that doubles from the first one,
// this many times: a commit of another process passes, a process that holds the file longer is reported.
constexpr int OpeningBusyTimeoutMs = 500;
constexpr int OpeningAttempts = 4;
constexpr std::chrono::milliseconds FirstOpeningPause{250};
constexpr int BusyTimeoutMs = 2000;

bool IsFull(sqlite3* db, int rc) {
    if ((rc & 0xff) == SQLITE_FULL) return true;
    const int error = sqlite3_system_errno(db);
    return (rc & 0xff) == SQLITE_IOERR && (error == ENOSPC || error == EFBIG || error == EDQUOT);
}

class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr) != SQLITE_OK) {
            const std::string error = sqlite3_errmsg(db);
            const int code = sqlite3_extended_errcode(db);
            sqlite3_finalize(_stmt);
            _stmt = nullptr;
            throw StoreError(error, code);
        }
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_stmt); }
    sqlite3_stmt* Get() const { return _stmt; }

private:
    sqlite3_stmt* _stmt = nullptr;
};

// One open database and the values it holds, mirrored in memory for reads.
class Store {
public:
    // Opens and checks the file; throws StoreError when it is not a sound preferences store.
    explicit Store(const std::string& path) {
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        if (const int rc = sqlite3_open_v2(path.c_str(), &_db, flags, nullptr); rc != SQLITE_OK) {
            const std::string error = _db ? sqlite3_errmsg(_db) : "out of memory";
            Dispose();
            throw StoreError(error, rc);
        }
        try {
            sqlite3_extended_result_codes(_db, 1);
            sqlite3_busy_timeout(_db, OpeningBusyTimeoutMs);
            // Checked as the file was found: a store set aside keeps its bytes.
            CheckIntegrity();
            CheckOrCreateSchema();
            Load();
            _upsert = std::make_unique<Statement>(
                _db,
                "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
            _delete = std::make_unique<Statement>(_db, "DELETE FROM prefs WHERE key = ?1");
            _deleteAll = std::make_unique<Statement>(_db, "DELETE FROM prefs");
            sqlite3_busy_timeout(_db, BusyTimeoutMs);
        } catch (...) {
            Dispose();
            throw;
        }
    }
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store() { Dispose(); }

    const Value* Find(std::string_view key) const {
        const auto it = _values.find(key);
        return it == _values.end() ? nullptr : &it->second;
    }

    void Put(std::string_view key, Value value) {
        auto* stmt = _upsert->Get();
        BindText(stmt, 1, key);
        sqlite3_bind_int(stmt, 2, static_cast<int>(value.type));
        switch (value.type) {
            case ValueType::Int:
                sqlite3_bind_int(stmt, 3, value.intValue);
                break;
            case ValueType::Float:
                // SQLite keeps NaN as NULL; a NULL float reads back as NaN.
                if (std::isnan(value.floatValue))
                    sqlite3_bind_null(stmt, 3);
                else
                    sqlite3_bind_double(stmt, 3, value.floatValue);
                break;
            case ValueType::String:
                BindText(stmt, 3, value.stringValue);
                break;
        }
        Run(stmt, "set");
        auto it = _values.find(key);
        if (it == _values.end())
            _values.emplace(std::string(key), std::move(value));
        else
            it->second = std::move(value);
    }

    void Remove(std::string_view key) {
        auto* stmt = _delete->Get();
        BindText(stmt, 1, key);
        Run(stmt, "delete");
        if (auto it = _values.find(key); it != _values.end()) _values.erase(it);
    }

    void RemoveAll() {
        Run(_deleteAll->Get(), "delete all");
        _values.clear();
    }

    std::size_t SkippedRows() const { return _skippedRows; }

    // Takes the write lock and lets it go at once, waiting at most waitMs for another writer: a store
    // whose writers another process blocks reads well and fails only at its first write.
    bool CanWrite(int waitMs) {
        sqlite3_busy_timeout(_db, waitMs);
        const int rc = sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_busy_timeout(_db, BusyTimeoutMs);
        const int primary = rc & 0xff;
        if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return false;
        if (rc != SQLITE_OK)
            throw PlayerPrefsException(std::string("PlayerPrefs write check failed: ") + sqlite3_errmsg(_db));
        return true;
    }

private:
    void Dispose() {
        _upsert.reset();
        _delete.reset();
        _deleteAll.reset();
        if (_db != nullptr && _writeAheadLog) SqliteJournal::LeaveWriteAheadLog(_db);
        if (_db != nullptr) sqlite3_close_v2(_db);
        _db = nullptr;
    }

    // Commits then cost no sync on the caller's thread; a new store is created on the log.
    void UseWriteAheadLog() {
        int busy = 0;
        _writeAheadLog = SqliteJournal::UseWriteAheadLog(_db, busy);
        if (busy != 0) throw StoreError(sqlite3_errmsg(_db), busy);
    }

    void Exec(const char* sql) {
        char* message = nullptr;
        if (const int rc = sqlite3_exec(_db, sql, nullptr, nullptr, &message); rc != SQLITE_OK) {
            std::string error = message ? message : sqlite3_errmsg(_db);
            sqlite3_free(message);
            throw StoreError(error, rc);
        }
    }

    static void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
        sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }

    void Run(sqlite3_stmt* stmt, const char* what) {
        const int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        if (rc != SQLITE_DONE) {
            std::string message = std::string("PlayerPrefs ") + what + " failed: " + sqlite3_errmsg(_db);
            if (IsFull(_db, rc)) throw PlayerPrefsFullException(std::move(message));
            if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
                throw PlayerPrefsBusyException(std::move(message));
            throw PlayerPrefsException(std::move(message));
        }
    }

    void CheckIntegrity() {
        Statement check(_db, "PRAGMA integrity_check");
        const int rc = sqlite3_step(check.Get());
        if (rc != SQLITE_ROW) throw StoreError(sqlite3_errmsg(_db), rc);
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.Get(), 0));
        const std::string result = text ? text : "";
        if (result != "ok") throw StoreError("integrity check: " + result);
    }

    void CheckOrCreateSchema() {
        bool anyTable = false, prefsTable = false;
        {
            Statement tables(_db, "SELECT name FROM sqlite_master WHERE type = 'table'");
            int rc;
            while ((rc = sqlite3_step(tables.Get())) == SQLITE_ROW) {
                anyTable = true;
                const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(tables.Get(), 0));
                if (name != nullptr && std::string_view(name) == "prefs") prefsTable = true;
            }
            if (rc != SQLITE_DONE) throw StoreError(sqlite3_errmsg(_db), rc);
        }
        if (!anyTable) {
            UseWriteAheadLog();
            Exec(
                "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, "
                "type INTEGER NOT NULL CHECK (type IN (0, 1, 2)), value) WITHOUT ROWID");
            return;
        }
        if (!prefsTable) throw StoreError("no table prefs");
        std::vector<std::string> columns;
        Statement info(_db, "PRAGMA table_info(prefs)");
        while (sqlite3_step(info.Get()) == SQLITE_ROW) {
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(info.Get(), 1));
            columns.emplace_back(name ? name : "");
        }
        if (columns != std::vector<std::string>{"key", "type", "value"})
            throw StoreError("unexpected columns in prefs");
        UseWriteAheadLog();
    }

    void Load() {
        Statement rows(_db, "SELECT key, type, value FROM prefs");
        int rc;
        while ((rc = sqlite3_step(rows.Get())) == SQLITE_ROW) {
            sqlite3_stmt* s = rows.Get();
            const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
            const int type = sqlite3_column_int(s, 1);
            const int storage = sqlite3_column_type(s, 2);
            Value value;
            value.type = static_cast<ValueType>(type);
            if (type == static_cast<int>(ValueType::Int) && storage == SQLITE_INTEGER) {
                const auto v = sqlite3_column_int64(s, 2);
                if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
                    ++_skippedRows;
                    continue;
                }
                value.intValue = static_cast<int>(v);
            } else if (type == static_cast<int>(ValueType::Float) &&
                       (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER || storage == SQLITE_NULL)) {
                value.floatValue = storage == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                          : static_cast<float>(sqlite3_column_double(s, 2));
            } else if (type == static_cast<int>(ValueType::String) && storage == SQLITE_TEXT) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
                value.stringValue.assign(text ? text : "",
                                         static_cast<std::size_t>(sqlite3_column_bytes(s, 2)));
            } else {
                ++_skippedRows;
                continue;
            }
            _values.insert_or_assign(std::move(key), std::move(value));
        }
        if (rc != SQLITE_DONE) throw StoreError(sqlite3_errmsg(_db), rc);
    }

    sqlite3* _db = nullptr;
    bool _writeAheadLog = false;
    std::unique_ptr<Statement> _upsert, _delete, _deleteAll;
    std::map<std::string, Value, std::less<>> _values;
    std::size_t _skippedRows = 0;
};

// Moves a broken store (and any journal of it) out of the way; false when it could not be moved or removed.
bool SetAside(const std::string& path, std::string& aside) {
    if (auto moved = SetFileAside(path, ".corrupt-")) {
        aside = *moved;
        return true;
    }
    aside.clear();
    std::error_code ec;
    return fs::remove(path, ec) && !ec;
}

std::unique_ptr<Store> OpenOrSetAside(const std::string& path, PendingLog& log);

// The store could not be opened while another process holds it; logged where it was found.
class OpeningBusy : public PlayerPrefsBusyException {
public:
    using PlayerPrefsBusyException::PlayerPrefsBusyException;
};

// Opens the store at path, waiting out another process's lock for a bounded time. Busy past that: throws
// PlayerPrefsBusyException, logging it unless `quiet` (it was told already) and leaving the file untouched.
std::unique_ptr<Store> OpenStore(const std::string& path, PendingLog& log, bool quiet) {
    std::error_code ec;
    const auto parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    auto pause = FirstOpeningPause;
    for (int attempt = 1;; ++attempt) {
        try {
            return OpenOrSetAside(path, log);
        } catch (const StoreError& busy) {
            if (attempt >= (quiet ? 1 : OpeningAttempts)) {
                std::string message = "PlayerPrefs store " + path + " is in use by another process (" +
                                      busy.what() + "); it is left as it is and tried again on the next use";
                if (!quiet) log.Error(message);
                throw OpeningBusy(std::move(message));
            }
        }
        std::this_thread::sleep_for(pause);
        pause *= 2;
    }
}

// Opens the store; a file that is no sound store is set aside for an empty one. Throws StoreError only
// while the file is busy.
std::unique_ptr<Store> OpenOrSetAside(const std::string& path, PendingLog& log) {
    try {
        // SQLite would take an empty file for a new database; a store that had a schema once is lost
        // all the same, so it is told and set aside like any other broken one.
        if (std::error_code sizeError;
            fs::is_regular_file(path, sizeError) && fs::file_size(path, sizeError) == 0)
            throw StoreError("empty file");
        auto store = std::make_unique<Store>(path);
        if (store->SkippedRows() > 0) {
            log.Warning("PlayerPrefs skipped " + std::to_string(store->SkippedRows()) +
                        " unreadable entries in " + path);
        }
        return store;
    } catch (const StoreError& e) {
        if (e.Busy()) throw;
        std::string aside;
        if (SetAside(path, aside)) {
            log.Error("PlayerPrefs store " + path + " is corrupt (" + e.what() + "), moved to " +
                      (aside.empty() ? std::string("nowhere (removed)") : aside) + "; starting empty");
            try {
                return std::make_unique<Store>(path);
            } catch (const StoreError& again) {
                if (again.Busy()) throw;
                log.Error("PlayerPrefs cannot create " + path + " (" + again.what() + ")");
            }
        } else {
            log.Error("PlayerPrefs cannot open " + path + " (" + e.what() + ") nor set it aside");
        }
    }
    // Keep the game going on a store that lasts until exit.
    log.Error("PlayerPrefs keeps preferences in memory only");
    return std::make_unique<Store>(":memory:");
}

struct PrefsState {
    std::mutex mutex;
    std::optional<std::string> filePath;
    std::unique_ptr<Store> store;
    // The file was found busy and that was logged; until it opens, each use tries once more quietly.
    bool toldBusy = false;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

std::string ResolvePath(const PrefsState& s) {
    if (s.filePath) return *s.filePath;
    return (fs::path(Application::PersistentDataPath()) / FileName).string();
}

// Runs f on the open store under the lock, then logs what opening it had to say.
template <class F>
auto WithStore(F&& f) {
    auto& s = State();
    PendingLog log;
    struct Flush {
        PendingLog& log;
        ~Flush() { log.Flush(); }
    } flush{log};
    std::lock_guard lock(s.mutex);
    if (!s.store) {
        try {
            s.store = OpenStore(ResolvePath(s), log, s.toldBusy);
        } catch (const PlayerPrefsBusyException&) {
            s.toldBusy = true;
            throw;
        }
        s.toldBusy = false;
    }
    return f(*s.store);
}

template <class F>
auto WithStoreLogged(F&& f) {
    try {
        return WithStore(std::forward<F>(f));
    } catch (const OpeningBusy&) {
        throw;
    } catch (const PlayerPrefsFullException& e) {
        Debug::LogError(e.what());
        StorageFull::Report(e.what());
        throw;
    } catch (const PlayerPrefsException& e) {
        Debug::LogError(e.what());
        throw;
    }
}

}  // namespace

bool PlayerPrefs::HasKey(std::string_view key) {
    return WithStore([&](Store& store) { return store.Find(key) != nullptr; });
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return WithStore([&](Store& store) {
        const Value* v = store.Find(key);
        return v != nullptr && v->type == ValueType::Int ? v->intValue : defaultValue;
    });
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    WithStoreLogged([&](Store& store) {
        Value v;
        v.type = ValueType::Int;
        v.intValue = value;
        store.Put(key, std::move(v));
    });
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return WithStore([&](Store& store) {
        const Value* v = store.Find(key);
        return v != nullptr && v->type == ValueType::Float ? v->floatValue : defaultValue;
    });
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    WithStoreLogged([&](Store& store) {
        Value v;
        v.type = ValueType::Float;
        v.floatValue = value;
        store.Put(key, std::move(v));
    });
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return WithStore([&](Store& store) {
        const Value* v = store.Find(key);
        return v != nullptr && v->type == ValueType::String ? v->stringValue : std::string(defaultValue);
    });
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    WithStoreLogged([&](Store& store) {
        Value v;
        v.type = ValueType::String;
        v.stringValue = std::string(value);
        store.Put(key, std::move(v));
    });
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    WithStoreLogged([&](Store& store) { store.Remove(key); });
}

void PlayerPrefs::DeleteAll() {
    WithStoreLogged([&](Store& store) { store.RemoveAll(); });
}

void PlayerPrefs::Save() {
    // Every write is already committed.
}

void PlayerPrefs::SetFilePath(std::string path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (path.empty())
        s.filePath.reset();
    else
        s.filePath = std::move(path);
    s.store.reset();
}

std::string PlayerPrefs::FilePath() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return ResolvePath(s);
}

void PlayerPrefs::Close() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.store.reset();
}

void PlayerPrefs::Reload() {
    Close();
    WithStore([](Store&) {});
}

void PlayerPrefs::Open() {
    WithStore([](Store&) {});
}

void PlayerPrefs::CheckWritable() {
    const bool writable = WithStore([](Store& store) { return store.CanWrite(OpeningBusyTimeoutMs); });
    if (!writable)
        throw PlayerPrefsBusyException("PlayerPrefs store " + FilePath() +
                                       " takes no writes: another process holds its write lock");
}

}  // namespace Engine
