/*
 * Runs the PlayerPrefs store against real SQLite files: values over a reopen, damaged files, locks
 * held by other connections, a full disk and a writer killed mid-write. The store is reached
 * through static functions, so the fixture points it at a temporary directory before a test and
 * closes it afterwards. A Reload or Close between a write and a check makes the answer come from
 * the file. The helpers go round the store to its file, and two tests fork a child so that a limit
 * or a kill stays out of the test process.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Application.h"
#include "Engine/CapturingLogSink.h"
#include "Engine/PlayerPrefs.h"
#include "Engine/StorageFull.h"
#include "Support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Engine::LogType;
using Engine::PlayerPrefs;

// A missing or unreadable file gives an empty string, just as an empty file does, so a caller that
// needs the difference has to check for the file itself.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, closed at the end of its statement, so the bytes can be read back as
// soon as this returns.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on a file with a connection of the test's own.
void RawExec(const fs::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // EXPECT and not ASSERT, so that the message and the connection are still released after a
    // failed statement.
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Gives "ok" for a sound database, otherwise the first problem SQLite lists or its error text.
// Opening read-only keeps the check from creating a missing file, which would then pass as a sound
// empty database.
std::string IntegrityOf(const fs::path& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return "cannot open";
    sqlite3_stmt* stmt = nullptr;
    std::string result = "no result";
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
        result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    } else {
        result = sqlite3_errmsg(db);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return result;
}

// Gives each test its own directory. The store behind PlayerPrefs outlives the fixture object, so
// what a test sets on it has to be undone in TearDown.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Application::SetPersistentDataPath(_dir.String());
        PlayerPrefs::SetFilePath("");
    }
    void TearDown() override {
        PlayerPrefs::SetFilePath("");
        // Closed here because _dir is destroyed only after TearDown: the store lets go of its file
        // while the directory is still in place.
        PlayerPrefs::Close();
        Engine::Application::Reset();
    }

    fs::path File() const { return _dir.Path() / "playerprefs.sqlite"; }

    std::vector<fs::path> SetAsideFiles() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(_dir.Path())) {
            if (entry.path().filename().string().starts_with("playerprefs.sqlite.corrupt-"))
                files.push_back(entry.path());
        }
        return files;
    }

    TestSupport::TempDir _dir;
};

TEST_F(PlayerPrefsTest, ValuesKeepTheirTypeAndSurviveAReopen) {
    EXPECT_FALSE(fs::exists(File()));
    const std::string text = "Привет, 🦇\0tail";
    // The length is given because the constructor without it stops at the first NUL and would
    // leave just "a".
    const std::string withNul("a\0b", 3);
    PlayerPrefs::SetInt("max", std::numeric_limits<int>::max());
    PlayerPrefs::SetInt("min", std::numeric_limits<int>::min());
    PlayerPrefs::SetFloat("tenth", 0.1f);
    PlayerPrefs::SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    PlayerPrefs::SetFloat("inf", -std::numeric_limits<float>::infinity());
    // SQLite turns a NaN bound as a real into NULL, so this value comes back only if the store
    // provides for it.
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetString("text", text);
    PlayerPrefs::SetString("nul", withNul);
    PlayerPrefs::SetString("", "empty key");
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::Save();
    EXPECT_TRUE(fs::exists(File()));

    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerPrefs::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(PlayerPrefs::GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_EQ(PlayerPrefs::GetString("text"), text);
    EXPECT_EQ(PlayerPrefs::GetString("nul"), withNul);
    EXPECT_EQ(PlayerPrefs::GetString(""), "empty key");
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");
    EXPECT_EQ(IntegrityOf(File()), "ok");
}

TEST_F(PlayerPrefsTest, ReadingAnotherTypeOrAMissingKeyGivesTheDefault) {
    PlayerPrefs::SetInt("count", 5);
    PlayerPrefs::SetString("name", "7");
    EXPECT_EQ(PlayerPrefs::GetFloat("count", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("count", "none"), "none");
    // The string "7" is not parsed, just as the int 5 above is neither widened nor printed: a
    // getter answers only for its own type.
    EXPECT_EQ(PlayerPrefs::GetInt("name", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 42), 42);
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");

    PlayerPrefs::SetFloat("count", 2.5f);  // a new type replaces the old
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("count", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("count"), 2.5f);
}

TEST_F(PlayerPrefsTest, KeysAndValuesThatLookLikeSqlAreStoredLiterally) {
    // Pasted into a quoted SQL literal, this key would close the quote and drop the table, and the
    // value below would delete rows. The untouched "keep" shows that neither ran.
    const std::string key = "a'); DROP TABLE prefs;--";
    const std::string value = "'; DELETE FROM prefs WHERE '1'='1";
    PlayerPrefs::SetInt("keep", 1);
    PlayerPrefs::SetString(key, value);
    PlayerPrefs::SetInt("\"quoted\" key", 2);
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString(key), value);
    EXPECT_EQ(PlayerPrefs::GetInt("\"quoted\" key"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("keep"), 1);
    PlayerPrefs::DeleteKey(key);
    EXPECT_FALSE(PlayerPrefs::HasKey(key));
    EXPECT_EQ(PlayerPrefs::GetInt("keep"), 1);
}

TEST_F(PlayerPrefsTest, DeletionsAreDurable) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::DeleteKey("never there");
    // Nothing calls Save first: a set or a deletion has to be on disk by the time its call
    // returns.
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::SetInt("c", 3);
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("c"), 3);
}

TEST_F(PlayerPrefsTest, ExplicitFilePathIsUsedInsteadOfTheDataPath) {
    // The directory "nested" does not exist yet, so the store has to make it before it can create
    // the file.
    const auto custom = _dir.Path() / "nested" / "custom.sqlite";
    PlayerPrefs::SetFilePath(custom.string());
    EXPECT_EQ(PlayerPrefs::FilePath(), custom.string());
    PlayerPrefs::SetInt("x", 9);
    EXPECT_TRUE(fs::exists(custom));
    EXPECT_FALSE(fs::exists(File()));
}

struct CorruptCase {
    const char* name;
    void (*make)(const fs::path& file);
};

void GarbageBytes(const fs::path& file) {
    std::string bytes;
    for (int i = 0; i < 512; ++i) bytes += "garbage!";
    WriteBytes(file, bytes);
}

// Truncated to nothing: SQLite alone would open it as a new database without a word.
void EmptyFile(const fs::path& file) {
    WriteBytes(file, "");
}

// A sound SQLite database without a prefs table: it opens without error, and only its content
// shows that it is not a store.
void ForeignDatabase(const fs::path& file) {
    RawExec(file, "CREATE TABLE other (x); INSERT INTO other VALUES (1);");
}

void WrongColumns(const fs::path& file) {
    RawExec(file, "CREATE TABLE prefs (k, v);");
}

// A real store whose table pages were overwritten: the header still says SQLite.
void DamagedPages(const fs::path& file) {
    // 400 rows of 100 characters make at least 40000 bytes, so the pages overwritten below lie
    // well inside the file.
    RawExec(
        file,
        "PRAGMA page_size=1024; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
        "value) WITHOUT ROWID; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
        "INSERT INTO prefs SELECT 'key' || i, 2, printf('%.100c', 'v') FROM n;");
    std::string bytes = ReadBytes(file);
    ASSERT_GT(bytes.size(), 8u * 1024u);
    // With 1024-byte pages this spoils pages 2 to 6 and leaves page 1, which holds the header and
    // the schema, so the damage shows only once the table itself is read or checked.
    for (std::size_t i = 1024; i < 6 * 1024; ++i) bytes[i] = static_cast<char>(0xA5 ^ (i * 31));
    WriteBytes(file, bytes);
}

TEST_F(PlayerPrefsTest, CorruptFileIsSetAsideLoggedAndReplacedByAWorkingEmptyStore) {
    const CorruptCase cases[] = {{"garbage", GarbageBytes},
                                 {"empty", EmptyFile},
                                 {"foreign", ForeignDatabase},
                                 {"columns", WrongColumns},
                                 {"pages", DamagedPages}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The store must be closed before its file is swapped. Removing what the previous case
        // left makes the count of one below belong to this case alone.
        PlayerPrefs::Close();
        for (const auto& f : SetAsideFiles()) fs::remove(f);
        fs::remove(File());
        c.make(File());
        const std::string original = ReadBytes(File());

        Engine::CapturingLogSink sink;
        PlayerPrefs::Reload();
        EXPECT_EQ(sink.Count(LogType::Error), 1u);
        EXPECT_TRUE(sink.Contains(LogType::Error, "corrupt"));
        const auto aside = SetAsideFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadBytes(aside[0]), original);

        // DamagedPages wrote key1 to key400; even that store is replaced by an empty one rather
        // than salvaged.
        EXPECT_FALSE(PlayerPrefs::HasKey("key1"));
        PlayerPrefs::SetString("after", "works");
        PlayerPrefs::Reload();
        EXPECT_EQ(PlayerPrefs::GetString("after"), "works");
        EXPECT_EQ(sink.Count(LogType::Error), 1u);
        EXPECT_EQ(IntegrityOf(File()), "ok");
    }
}

TEST_F(PlayerPrefsTest, UnusableLocationFallsBackToMemoryWithAnError) {
    // A path below a regular file can be neither created nor opened, even by a user whom file
    // permissions do not stop.
    WriteBytes(_dir.Path() / "a-file", "x");
    PlayerPrefs::SetFilePath((_dir.Path() / "a-file" / "prefs.sqlite").string());
    Engine::CapturingLogSink sink;
    PlayerPrefs::SetInt("session", 4);
    EXPECT_EQ(PlayerPrefs::GetInt("session"), 4);
    EXPECT_TRUE(sink.Contains(LogType::Error, "in memory only"));
}

TEST_F(PlayerPrefsTest, FailedWriteThrowsAndKeepsTheOldValue) {
    PlayerPrefs::SetInt("score", 1);
    sqlite3* locker = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &locker), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(locker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    Engine::CapturingLogSink sink;
    EXPECT_THROW(PlayerPrefs::SetInt("score", 2), Engine::PlayerPrefsException);
    // Asked while the lock is still held: a refused write must not have changed the value the
    // store answers with.
    EXPECT_EQ(PlayerPrefs::GetInt("score"), 1);
    EXPECT_EQ(sink.Count(LogType::Error), 1u);
    sqlite3_exec(locker, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(locker);
    PlayerPrefs::SetInt("score", 3);
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("score"), 3);
}

// Another connection that only blocks the writes: the open store reads on, and the write check tells it
// busy, quietly, until the writer lets go.
TEST_F(PlayerPrefsTest, TheWriteCheckTellsAStoreWhoseWritesAreBlockedBusyWithoutALine) {
    PlayerPrefs::SetInt("score", 1);
    PlayerPrefs::CheckWritable();
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &writer), SQLITE_OK);
    // IMMEDIATE takes the write lock at once. A plain BEGIN takes none until its first statement,
    // so nothing would stand in the check's way.
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    Engine::CapturingLogSink sink;
    EXPECT_EQ(PlayerPrefs::GetInt("score"), 1);
    EXPECT_THROW(PlayerPrefs::CheckWritable(), Engine::PlayerPrefsBusyException);
    EXPECT_EQ(sink.Count(), 0u);
    sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(writer);
    EXPECT_NO_THROW(PlayerPrefs::CheckWritable());
    PlayerPrefs::SetInt("score", 2);
    EXPECT_EQ(PlayerPrefs::GetInt("score"), 2);
}

// A connection of the test's own that holds the store locked (BEGIN EXCLUSIVE) until Release().
class Locker {
public:
    explicit Locker(const fs::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &_db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(_db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~Locker() { Release(); }
    // May be called more than once: the handle is cleared, so the destructor does nothing after an
    // explicit release.
    void Release() {
        if (_db == nullptr) return;
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(_db);
        _db = nullptr;
    }

private:
    sqlite3* _db = nullptr;
};

// Busy is not broken: a store held past the bounded wait is reported in use (once), never set aside, and
// opens with everything in it once it is free; a lock that ends within the wait is not even reported.
TEST_F(PlayerPrefsTest, AStoreHeldByAnotherConnectionIsInUseAndNeverSetAside) {
    PlayerPrefs::SetString("account", "kept");
    PlayerPrefs::Close();
    Engine::CapturingLogSink sink;
    {
        Locker locker(File());
        const auto start = std::chrono::steady_clock::now();
        EXPECT_THROW((void)PlayerPrefs::GetString("account"), Engine::PlayerPrefsBusyException);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
        EXPECT_THROW(PlayerPrefs::SetInt("other", 1), Engine::PlayerPrefsBusyException);
        EXPECT_EQ(sink.Count(LogType::Error), 1u);
        EXPECT_TRUE(sink.Contains(LogType::Error, "in use"));
        EXPECT_TRUE(SetAsideFiles().empty());
    }
    EXPECT_EQ(PlayerPrefs::GetString("account"), "kept");
    EXPECT_EQ(sink.Count(LogType::Error), 1u);

    // Closed again so that the next read has to open the file and runs into the lock.
    PlayerPrefs::Close();
    auto locker = std::make_unique<Locker>(File());
    std::thread release([&] {
        // Shorter than the store's wait: the read has to sit out the 700 ms and succeed instead of
        // throwing.
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        locker->Release();
    });
    EXPECT_EQ(PlayerPrefs::GetString("account"), "kept");
    // The join comes before locker is destroyed, since its destructor looks at the same handle
    // that the thread clears.
    release.join();
    EXPECT_EQ(sink.Count(LogType::Error), 1u);
    EXPECT_TRUE(SetAsideFiles().empty());
}

// No space for a write (the file size limit at 0, as SQLite meets a full disk): the write throws the
// full-storage error, is reported once, and the store keeps its old value, in memory and on disk. In a
// child, so that the limit ends with it.
TEST_F(PlayerPrefsTest, AWriteThatFindsNoSpaceIsReportedAndKeepsTheOldValue) {
    PlayerPrefs::SetInt("score", 1);
    PlayerPrefs::Close();
    const std::string before = ReadBytes(File());
    const pid_t child = fork();
    if (child == 0) {
        // By default this signal kills a process that writes past its file size limit; ignored,
        // the write fails with an error that SQLite can return.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, 0};
        // The child leaves through _exit on every path: it must not return into the test runner or
        // run the parent's cleanup a second time.
        if (setrlimit(RLIMIT_FSIZE, &none) != 0) _exit(10);
        Engine::StorageFull::Reset();
        std::string reported;
        Engine::StorageFull::SetListener([&](const std::string& what) { reported = what; });
        try {
            PlayerPrefs::SetInt("score", 2);
            _exit(11);
        } catch (const Engine::PlayerPrefsFullException&) {
        } catch (...) {
            _exit(12);
        }
        if (Engine::StorageFull::Reports() != 1 ||
            reported.find("PlayerPrefs set failed") == std::string::npos)
            _exit(13);
        if (PlayerPrefs::GetInt("score") != 1) _exit(14);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10 limit, 11 no throw, 12 other error, 13 no report, 14 value lost";
    // Compared before GetInt opens the store again in this process, so the bytes are as the child
    // left them.
    EXPECT_EQ(ReadBytes(File()), before);
    EXPECT_FALSE(fs::exists(fs::path(File().string() + "-journal")));
    EXPECT_EQ(PlayerPrefs::GetInt("score"), 1);
}

// A child writes keys k<start>, k<start+1>... and reports each acknowledged write; it is killed mid-stream.
int WriteUntilKilled(int start, int killAfter) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        for (int i = start;; ++i) {
            // The value follows from the key, k3 holds 21, so a later check can tell a value under
            // the wrong key.
            PlayerPrefs::SetInt("k" + std::to_string(i), i * 7);
            // Sent only after SetInt has returned, so a number in the pipe stands for a finished
            // write.
            if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(1);
        }
    }
    // The parent must drop its copy of the write end, or the last read loop would wait for ever
    // instead of meeting the end of the pipe.
    close(pipeFds[1]);
    int last = start - 1, value = 0;
    while (last < start + killAfter && read(pipeFds[0], &value, sizeof value) == sizeof value) last = value;
    // With start 0 and killAfter 40 the loop above ends once 40 has been read. The child is still
    // writing, so the kill lands at an arbitrary point of its work.
    kill(child, SIGKILL);
    int status = 0;
    // Once the child is reaped it can add nothing more, and the loop below drains the numbers sent
    // before the kill but not yet read.
    waitpid(child, &status, 0);
    while (read(pipeFds[0], &value, sizeof value) == sizeof value) last = value;
    close(pipeFds[0]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    return last;
}

TEST_F(PlayerPrefsTest, WriterKilledMidWriteLosesAtMostThatWrite) {
    Engine::CapturingLogSink sink;
    int next = 0;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        PlayerPrefs::Close();  // no connection may cross the fork
        const int acknowledged = WriteUntilKilled(next, 40 + 30 * round);
        ASSERT_GE(acknowledged, next);

        EXPECT_EQ(IntegrityOf(File()), "ok");
        PlayerPrefs::Reload();
        int present = 0;
        while (PlayerPrefs::HasKey("k" + std::to_string(present))) {
            ASSERT_EQ(PlayerPrefs::GetInt("k" + std::to_string(present)), present * 7);
            ++present;
        }
        // Every acknowledged write is there, at most the one in flight beyond it, and nothing after a gap.
        EXPECT_GE(present, acknowledged + 1);
        // Keys count from 0: if 40 was the last acknowledged, k0 to k40 make 41, or 42 if k41 was
        // stored but its number never sent.
        EXPECT_LE(present, acknowledged + 2);
        for (int i = present; i < acknowledged + 10; ++i)
            EXPECT_FALSE(PlayerPrefs::HasKey("k" + std::to_string(i)));
        // The next child starts at the first absent key, which keeps the keys without a gap over
        // the rounds.
        next = present;
    }
    EXPECT_EQ(sink.Count(LogType::Error), 0u);
    EXPECT_TRUE(SetAsideFiles().empty());
    // What the killed writers left beside the file is folded into it once the store is closed.
    PlayerPrefs::Close();
    for (const char* side : {"-journal", "-wal", "-shm"})
        EXPECT_FALSE(fs::exists(File().string() + side)) << side;
    EXPECT_EQ(IntegrityOf(File()), "ok");
}

}  // namespace
