#include "Engine/SqliteJournal.h"

#include <sqlite3.h>

#include <string>

namespace Engine::SqliteJournal {

namespace {

// Runs a pragma, keeping the first column of its first row.
int Pragma(sqlite3* db, const char* sql, std::string* result) {
    return sqlite3_exec(
        db, sql,
        [](void* out, int columns, char** values, char**) {
            auto* text = static_cast<std::string*>(out);
            if (text != nullptr && text->empty() && columns > 0 && values[0] != nullptr) *text = values[0];
            return 0;
        },
        result, nullptr);
}

bool IsBusy(int rc) {
    return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

}  // namespace

bool UseWriteAheadLog(sqlite3* db, int& busyCode) {
    busyCode = 0;
    // The switch itself commits a header change through the rollback journal: NORMAL syncs it once.
    Pragma(db, "PRAGMA synchronous=NORMAL", nullptr);
    std::string mode;
    const int rc = Pragma(db, "PRAGMA journal_mode=WAL", &mode);
    if (rc == SQLITE_OK && mode == "wal") return true;
    if (IsBusy(rc)) {
        busyCode = rc;
        return false;
    }
    Pragma(db, "PRAGMA synchronous=FULL", nullptr);
    return false;
}

void LeaveWriteAheadLog(sqlite3* db) {
    Pragma(db, "PRAGMA journal_mode=DELETE", nullptr);
}

}  // namespace Engine::SqliteJournal
