/*
 * Runs the SQLite credential store against real files in a temporary folder and checks both its
 * values and what it leaves on disk. Most tests write through one store, let it close at the end
 * of a block, then open a second store on the same folder, so block ends matter: they decide when
 * the file is at rest. Disk-full and kill cases run in a forked child whose exit status carries
 * the result back to the parent. Lock cases use a raw sqlite3 connection as the rival holder. The
 * last test covers the process-wide current store instead of a single file.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/CapturingLogSink.h"
#include "Engine/Clock.h"
#include "Engine/Debug.h"
#include "Engine/StorageFull.h"
#include "Engine/StoreInUse.h"
#include "Meta/AccountManager/Saves/SqliteCredentialStore.h"
#include "Support/HostileData.h"
#include "Support/InMemoryCredentialStore.h"
#include "Support/TempDir.h"

namespace MetaTests {
namespace {

using Meta::AccountManager::Saves::SqliteCredentialStore;

// Masking with 07777 drops the file type bits, so a regular file compares directly with 0600. If
// stat fails, the zeroed struct makes this return 0 and the failed expectation names the path.
mode_t ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// Runs with a umask that would leave a new file readable by everyone.
class OpenUmask {
public:
    // umask sets the new mask and returns the old one, so this single call also saves what the
    // destructor puts back. The mask belongs to the whole process, so it must be restored before
    // other tests run.
    OpenUmask() : _old(::umask(0)) {}
    ~OpenUmask() { ::umask(_old); }

private:
    mode_t _old;
};

// The capturing sink takes the place of the default one, so a test can count exactly what the
// store logs. TearDown drops the capturing sink before it turns the default one on again.
class SqliteCredentialStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetDefaultSinkEnabled(false);
        log = std::make_unique<Engine::CapturingLogSink>();
    }
    void TearDown() override {
        log.reset();
        Engine::Debug::SetDefaultSinkEnabled(true);
    }
    TestSupport::TempDir dir;
    std::unique_ptr<Engine::CapturingLogSink> log;
};

TEST_F(SqliteCredentialStoreTest, KeepsValuesOfAnyBytesAcrossReopening) {
    // The explicit length keeps all seven bytes: 00, 01, ff, 00, k, e, y. Without it the string
    // would end at the first zero byte and be empty.
    const std::string binary("\x00\x01\xff\x00key", 7);
    {
        // The test does not create "data" itself, so the constructor has to make the folder.
        SqliteCredentialStore store(dir.Path() / "data");
        EXPECT_EQ(store.Read("token"), std::nullopt);
        store.Write("token", "first");
        store.Write("token", "second");
        store.Write("binary", binary);
        // An empty value is not a missing one: after reopening, "empty" must read as "" while
        // "gone" reads as nullopt.
        store.Write("empty", "");
        store.Write("gone", "x");
        store.Remove("gone");
        // Removing a key that was never written is no error.
        store.Remove("never there");
        EXPECT_EQ(store.Read("token"), "second");
    }
    SqliteCredentialStore store(dir.Path() / "data");
    EXPECT_EQ(store.Read("token"), "second");
    EXPECT_EQ(store.Read("binary"), binary);
    EXPECT_EQ(store.Read("empty"), "");
    EXPECT_EQ(store.Read("gone"), std::nullopt);
    EXPECT_EQ(store.Path(), dir.Path() / "data" / SqliteCredentialStore::FileName);
    // Nothing of it reaches the log.
    EXPECT_EQ(log->Count(), 0u);
}

TEST_F(SqliteCredentialStoreTest, TheFileIsTheOwnersOnly) {
    // With the mask at 0, no permission bits are stripped when a file is made, so a mode of 0600
    // can only come from the store.
    const OpenUmask umask;
    const auto path = dir.Path() / SqliteCredentialStore::FileName;
    {
        SqliteCredentialStore store(dir.Path());
        store.Write("token", "value");
        EXPECT_EQ(ModeOf(store.Path()), 0600u);
        // The log beside the open store holds the written value too.
        EXPECT_EQ(ModeOf(path.string() + "-wal"), 0600u);
    }
    // A file left readable by an older build is narrowed on opening.
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    {
        SqliteCredentialStore store(dir.Path());
        EXPECT_EQ(ModeOf(path), 0600u);
        EXPECT_EQ(store.Read("token"), "value");
    }
    // Nothing is left beside it at rest.
    for (const char* side : {"-journal", "-wal", "-shm"})
        EXPECT_FALSE(std::filesystem::exists(path.string() + side)) << side;
}

// A process killed right after a write (no close, no destructor) loses nothing: the next opening has the
// value, and closing it leaves the one file.
TEST_F(SqliteCredentialStoreTest, AWriteSurvivesAKillOfTheProcess) {
    { SqliteCredentialStore(dir.Path()).Write("token", "old"); }
    // 5000 bytes is more than SQLite's default page of 4096, so the value does not fit in one such
    // page.
    const std::string value(5000, 'n');
    // The store above was a temporary and is closed by now. SQLite connections must not be carried
    // across a fork, so parent and child each open their own.
    const pid_t child = fork();
    if (child == 0) {
        // Allocated and never deleted, so that no destructor can close the database before the
        // kill.
        auto* store = new SqliteCredentialStore(dir.Path());
        store->Write("token", value);
        store->Write("refresh", "second");
        store->Remove("missing");
        ::kill(::getpid(), SIGKILL);
        // Reached only if the kill did not work. The parent then sees a normal exit instead of
        // SIGKILL and fails.
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Checking for SIGKILL itself rules out a child that ended early, for example by SIGABRT from
    // an uncaught exception, before its writes were done.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    const auto path = dir.Path() / SqliteCredentialStore::FileName;
    {
        SqliteCredentialStore store(dir.Path());
        EXPECT_EQ(store.Read("token"), value);
        EXPECT_EQ(store.Read("refresh"), "second");
    }
    for (const char* side : {"-journal", "-wal", "-shm"})
        EXPECT_FALSE(std::filesystem::exists(path.string() + side)) << side;
    // With the side files gone, this opening can only find the value in the main file, which shows
    // that the log was merged and not just deleted.
    EXPECT_EQ(SqliteCredentialStore(dir.Path()).Read("token"), value);
    EXPECT_EQ(log->Count(), 0u);
}

TEST_F(SqliteCredentialStoreTest, AFolderThatCannotBeMadeOrAFileThatIsNoStoreThrows) {
    // The stream is a temporary, closed and flushed at the end of the statement. A plain file in
    // the middle of the path makes it impossible to create "data" below it.
    std::ofstream(dir.Path() / "plain") << "not a folder";
    EXPECT_THROW(SqliteCredentialStore(dir.Path() / "plain" / "data"), std::runtime_error);
    std::filesystem::create_directories(dir.Path() / "other");
    std::ofstream(dir.Path() / "other" / SqliteCredentialStore::FileName)
        << "this is not a database, just text";
    EXPECT_THROW(SqliteCredentialStore(dir.Path() / "other"), std::runtime_error);
}

// Reads in binary mode so that the bytes compare exactly. A path that cannot be opened gives an
// empty string, so a file missing from its expected place shows up as a mismatch.
std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One table of what may stand in the store's place after a disk error or a cut-off copy: each is set aside
// whole as "credentials.sqlite.unreadable.<UTC time>" with one error line, and a new, empty store works in
// its place; opening that one again reports nothing.
TEST_F(SqliteCredentialStoreTest, ADamagedStoreIsSetAsideWithOneErrorLineAndANewOneStarts) {
    using Meta::AccountManager::Saves::CredentialStoreDamagedError;
    using Meta::AccountManager::Saves::OpenSqliteCredentialStore;
    std::string sound;
    {
        TestSupport::TempDir other;
        {
            SqliteCredentialStore store(other.Path());
            // Eight values of 3000 bytes make 24000 bytes of content, enough to pass the size
            // check below. The inner block closes the store before its file is read, so the bytes
            // are those of a complete file at rest.
            for (int i = 0; i < 8; ++i) store.Write("token" + std::to_string(i), std::string(3000, 'a' + i));
        }
        sound = FileBytes(other.Path() / SqliteCredentialStore::FileName);
    }
    // Half of more than 16384 bytes leaves over 8192, so the truncated case still starts like a
    // real database and is damaged only by what is cut off. That keeps it distinct from the
    // 100-byte header case.
    ASSERT_GT(sound.size(), 16384u);
    struct Case {
        const char* name;
        std::optional<std::string> bytes;  // none: a folder with a file in it
    };
    const std::vector<Case> cases{
        {"random bytes", TestSupport::Noise(4096)},
        {"a header only", sound.substr(0, 100)},
        {"truncated", sound.substr(0, sound.size() / 2)},
        {"a folder", std::nullopt},
    };
    // Fixing the clock makes the name of the set-aside file predictable: this count of seconds is
    // the UTC time spelled out in the name below.
    Engine::Clock::SetUtcNow(std::chrono::system_clock::time_point(std::chrono::seconds(1798362000)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TempDir data;
        const auto path = data.Path() / SqliteCredentialStore::FileName;
        if (c.bytes) {
            std::ofstream(path, std::ios::binary) << *c.bytes;
            // The constructor only reports the damage. Setting the file aside is left to
            // OpenSqliteCredentialStore, and the byte comparison further down also shows that this
            // failed attempt changed nothing.
            EXPECT_THROW(SqliteCredentialStore{data.Path()}, CredentialStoreDamagedError);
        } else {
            std::filesystem::create_directories(path);
            std::ofstream(path / "inside") << "kept";
            EXPECT_THROW(SqliteCredentialStore{data.Path()}, CredentialStoreDamagedError);
        }
        // Drops anything logged by the attempt above, so the counts below belong to
        // OpenSqliteCredentialStore alone.
        log->Clear();

        const auto store = OpenSqliteCredentialStore(data.Path());
        store->Write("token", "fresh");
        EXPECT_EQ(store->Read("token"), "fresh");
        const auto aside = data.Path() / "credentials.sqlite.unreadable.20261227T090000Z";
        if (c.bytes)
            EXPECT_EQ(FileBytes(aside), *c.bytes);
        else
            EXPECT_EQ(FileBytes(aside / "inside"), "kept");
        const auto errors = log->Lines(Engine::LogType::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(aside.string()), std::string::npos) << errors[0];
        // The total is compared as well as the errors, so an extra line of another type would fail
        // too.
        EXPECT_EQ(log->Count(), 1u);

        log->Clear();
        // The first store is still open here, so this is a second connection to the same new file.
        EXPECT_EQ(OpenSqliteCredentialStore(data.Path())->Read("token"), "fresh");
        EXPECT_EQ(log->Count(), 0u);
    }
    Engine::Clock::UseSystemClock();
}

// A write or a removal that finds no space (the file size limit at 0, which SQLite meets as a full disk)
// throws the full-storage error, is reported, and the store keeps its old value. In a child, so that the
// limit ends with it.
TEST_F(SqliteCredentialStoreTest, AWriteThatFindsNoSpaceIsReportedAndKeepsTheOldValue) {
    using Meta::AccountManager::Saves::CredentialStoreFullError;
    { SqliteCredentialStore(dir.Path()).Write("token", "kept"); }
    const auto path = dir.Path() / SqliteCredentialStore::FileName;
    const pid_t child = fork();
    if (child == 0) {
        // The default action of SIGXFSZ would kill the child. Ignored, the signal lets the write
        // call fail with an error that SQLite can return.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, 0};
        if (setrlimit(RLIMIT_FSIZE, &none) != 0) _exit(10);
        // The child inherits a copy of the parent's counters, so they are cleared to make the
        // expected count of 2 exact.
        Engine::StorageFull::Reset();
        try {
            SqliteCredentialStore store(dir.Path());
            int failures = 0;
            try {
                store.Write("token", std::string(8192, 'x'));
            } catch (const CredentialStoreFullError&) {
                ++failures;
            }
            try {
                // A removal has to write as well, so it meets the same limit and must fail in the
                // same way.
                store.Remove("token");
            } catch (const CredentialStoreFullError&) {
                ++failures;
            }
            if (failures != 2) _exit(11);
            if (Engine::StorageFull::Reports() != 2) _exit(12);
            if (store.Read("token") != "kept") _exit(13);
        } catch (...) {
            // Also catches a failure to open the store under the limit. Every path of the child
            // ends in _exit, so it never returns into the test runner.
            _exit(14);
        }
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child ended by a signal, such as an unignored SIGXFSZ, has no exit code to read, so this
    // has to hold first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "10 limit, 11 no full error, 12 not reported, 13 value lost, 14 other";
    EXPECT_EQ(SqliteCredentialStore(dir.Path()).Read("token"), "kept");
    EXPECT_FALSE(std::filesystem::exists(path.string() + "-journal"));
}

// A store that another connection holds locked is busy, not damaged: nothing is set aside, and it opens
// with its values once the lock is gone.
TEST_F(SqliteCredentialStoreTest, AStoreHeldByAnotherConnectionIsBusyAndNotSetAside) {
    using Meta::AccountManager::Saves::CredentialStoreBusyError;
    using Meta::AccountManager::Saves::OpenSqliteCredentialStore;
    { SqliteCredentialStore(dir.Path()).Write("token", "kept"); }
    const auto path = dir.Path() / SqliteCredentialStore::FileName;
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    // On a database with a rollback journal this lock shuts out readers as well as writers, so
    // even opening and reading the store has to wait.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    EXPECT_THROW(SqliteCredentialStore{dir.Path()}, CredentialStoreBusyError);
    EXPECT_THROW((void)OpenSqliteCredentialStore(dir.Path()), CredentialStoreBusyError);
    // One entry means that neither a set-aside copy nor a fresh side file has appeared next to the
    // store.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()),
        1)
        << "only the store";
    EXPECT_EQ(log->Count(), 0u);

    ASSERT_EQ(sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(holder);
    EXPECT_EQ(OpenSqliteCredentialStore(dir.Path())->Read("token"), "kept");
}

// Writes blocked by another connection past the busy timeout fail as busy and are reported to the app; the
// first write and the first removal through after them are reported free once, later ones not at all.
TEST_F(SqliteCredentialStoreTest, AWriteBlockedByAnotherConnectionIsReportedBusyAndTheNextOneFree) {
    using Meta::AccountManager::Saves::CredentialStoreBusyError;
    SqliteCredentialStore store(dir.Path());
    store.Write("token", "kept");
    std::vector<std::string> reports;
    Engine::StoreInUse::Reset();
    // The lambda holds reports by reference, so it must not be called once this test has returned.
    Engine::StoreInUse::SetListener(
        [&](const std::string& what, bool busy) { reports.push_back((busy ? "busy " : "free ") + what); });
    const auto path = dir.Path() / SqliteCredentialStore::FileName;
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    for (const bool removal : {false, true}) {
        SCOPED_TRACE(removal ? "a removal" : "a write");
        reports.clear();
        // Takes the write lock only. Unlike the exclusive lock in the test above, it lets the open
        // store go on reading, which is checked while the lock is held.
        ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        EXPECT_THROW(removal ? store.Remove("token") : store.Write("token", "new"), CredentialStoreBusyError);
        EXPECT_EQ(store.Read("token"), "kept") << "readers are not blocked";
        ASSERT_EQ(sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
        removal ? store.Remove("token") : store.Write("token", "kept");
        // In the write round this is the second success and must add no report. In the removal
        // round it is the first write after a removal, and it puts the value back. Either way the
        // list stays at two: one busy, one free.
        store.Write("token", "kept");
        ASSERT_EQ(reports.size(), 2u) << testing::PrintToString(reports);
        EXPECT_TRUE(reports[0].starts_with("busy credential store: ")) << reports[0];
        EXPECT_EQ(reports[1], "free credential store");
    }
    // The list is cleared in each round but this counter is not, so the blocked write and the
    // blocked removal add up to 2.
    EXPECT_EQ(Engine::StoreInUse::BusyReports(), 2u);
    sqlite3_close(holder);
    Engine::StoreInUse::Reset();
}

TEST(UseSqliteCredentialStoreInTest, InstallsTheFoldersStoreOnceAndKeepsAStoreOfAnotherKind) {
    using namespace Meta::AccountManager::Saves;
    TestSupport::TempDir first;
    TestSupport::TempDir second;
    // The current store is shared by the whole process, so one left by another test has to go
    // before the first install.
    SetCurrentCredentialStore(nullptr);

    UseSqliteCredentialStoreIn(first.Path());
    // Holding this pointer keeps the first store alive, so the later comparison cannot be fooled
    // by a new store at a reused address.
    const auto made = TryCurrentCredentialStore();
    ASSERT_NE(dynamic_cast<SqliteCredentialStore*>(made.get()), nullptr);
    EXPECT_EQ(static_cast<SqliteCredentialStore&>(*made).Path(),
              first.Path() / SqliteCredentialStore::FileName);
    UseSqliteCredentialStoreIn(first.Path());
    EXPECT_EQ(TryCurrentCredentialStore(), made) << "the same folder keeps its open store";

    UseSqliteCredentialStoreIn(second.Path());
    const auto moved = TryCurrentCredentialStore();
    ASSERT_NE(moved, made);
    EXPECT_EQ(static_cast<SqliteCredentialStore&>(*moved).Path(),
              second.Path() / SqliteCredentialStore::FileName);

    // A store of another kind was chosen on purpose by its caller, so naming a folder must not
    // replace it. Only a SQLite store gives way to one for a different folder.
    const auto own = std::make_shared<TestSupport::InMemoryCredentialStore>();
    SetCurrentCredentialStore(own);
    UseSqliteCredentialStoreIn(first.Path());
    EXPECT_EQ(TryCurrentCredentialStore(), own);
    SetCurrentCredentialStore(nullptr);
}

}  // namespace
}  // namespace MetaTests
