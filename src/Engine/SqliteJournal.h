#pragma once

// The journal of the SQLite stores. While a store is open its commits go to a write-ahead log with NORMAL
// syncs: a commit is in the log when it returns, so a killed process loses none, and the disk is synced only
// when the log is copied back into the file (a power cut may lose the last commits, never the file). At rest
// the store is back on its rollback journal: one file, which another process locks, copies or checks as a
// whole.

struct sqlite3;

namespace Engine::SqliteJournal {

// Moves the open database onto the write-ahead log; true when it is on it. A database that cannot have one
// (no space for the log, no shared memory on its filesystem, an in-memory one) keeps its rollback journal,
// synced in full. Throws nothing; `busyCode` is SQLite's result code when another connection kept the
// journal from changing (the caller treats the store as in use), else 0.
bool UseWriteAheadLog(sqlite3* db, int& busyCode);

// Before the database is closed: copies the log into the file and goes back to the rollback journal. A
// database another connection still has open stays on its log until that one closes it.
void LeaveWriteAheadLog(sqlite3* db);

}  // namespace Engine::SqliteJournal
