#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Engine/CapturingLogSink.h"
#include "Engine/Debug.h"
#include "Meta/AccountManager/Saves/SqliteCredentialStore.h"
#include "Support/InMemoryCredentialStore.h"
#include "Support/TempDir.h"

namespace MetaTests {
namespace {

using Meta::AccountManager::Saves::SqliteCredentialStore;

mode_t ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// Runs with a umask that would leave a new file readable by everyone.
class OpenUmask {
public:
    OpenUmask() : _old(::umask(0)) {}
    ~OpenUmask() { ::umask(_old); }

private:
    mode_t _old;
};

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
    const std::string binary("\x00\x01\xff\x00key", 7);
    {
        SqliteCredentialStore store(dir.Path() / "data");
        EXPECT_EQ(store.Read("token"), std::nullopt);
        store.Write("token", "first");
        store.Write("token", "second");
        store.Write("binary", binary);
        store.Write("empty", "");
        store.Write("gone", "x");
        store.Remove("gone");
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
    const OpenUmask umask;
    {
        SqliteCredentialStore store(dir.Path());
        store.Write("token", "value");
        EXPECT_EQ(ModeOf(store.Path()), 0600u);
    }
    // A file left readable by an older build is narrowed on opening.
    const auto path = dir.Path() / SqliteCredentialStore::FileName;
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    SqliteCredentialStore store(dir.Path());
    EXPECT_EQ(ModeOf(path), 0600u);
    EXPECT_EQ(store.Read("token"), "value");
    // No journal is left beside it at rest.
    EXPECT_FALSE(std::filesystem::exists(path.string() + "-journal"));
}

TEST_F(SqliteCredentialStoreTest, AFolderThatCannotBeMadeOrAFileThatIsNoStoreThrows) {
    std::ofstream(dir.Path() / "plain") << "not a folder";
    EXPECT_THROW(SqliteCredentialStore(dir.Path() / "plain" / "data"), std::runtime_error);
    std::filesystem::create_directories(dir.Path() / "other");
    std::ofstream(dir.Path() / "other" / SqliteCredentialStore::FileName)
        << "this is not a database, just text";
    EXPECT_THROW(SqliteCredentialStore(dir.Path() / "other"), std::runtime_error);
}

TEST(UseSqliteCredentialStoreInTest, InstallsTheFoldersStoreOnceAndKeepsAStoreOfAnotherKind) {
    using namespace Meta::AccountManager::Saves;
    TestSupport::TempDir first;
    TestSupport::TempDir second;
    SetCurrentCredentialStore(nullptr);

    UseSqliteCredentialStoreIn(first.Path());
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

    const auto own = std::make_shared<TestSupport::InMemoryCredentialStore>();
    SetCurrentCredentialStore(own);
    UseSqliteCredentialStoreIn(first.Path());
    EXPECT_EQ(TryCurrentCredentialStore(), own);
    SetCurrentCredentialStore(nullptr);
}

}  // namespace
}  // namespace MetaTests
