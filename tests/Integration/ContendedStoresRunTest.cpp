// The client program on a data folder that another process contends for, or on a disk with no space left:
// a second client on the folder is refused with one line while a killed one keeps nobody out; a
// preferences store another process holds locked is waited for, never set aside; and writes that find no
// space report the full storage and leave what was saved as it was; a credential store whose writes are
// blocked holds the sign-in on its popup, not on the login error.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "Integration/CheckedInConfigRoot.h"
#include "Integration/ClientProcess.h"
#include "Support/ConfigRootJson.h"
#include "Support/TempDir.h"
#include "server/LocationAnswers.h"
#include "server/LoopbackServer.h"
#include "server/SignInAnswers.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using IntegrationTests::ClientProcess;

constexpr const char* InLocation = "Client is in location1 already";

std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file of the folder by name, with its bytes.
std::map<std::string, std::string> FolderBytes(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) files[entry.path().filename().string()] = FileBytes(entry.path());
    return files;
}

// The wallet address the run signed in with, from its line.
// The wallet the run signed in with, as its login report names it (a fresh sign-in and a stored access
// token alike).
std::string SignedInAddress(const ClientProcess& client) {
    const std::string before = " wallet=";
    for (const auto& line : client.Lines()) {
        if (line.find("[Analytics] login_completed ") == std::string::npos) continue;
        const auto at = line.find(before);
        if (at == std::string::npos) continue;
        const auto start = at + before.size();
        return line.substr(start, line.find(' ', start) - start);
    }
    return {};
}

// A forked child (as a backup tool or a stuck process might be) that opens the store at path, once `after`
// exists when it is given, takes `lock` and holds it for `hold`; `ready` gets one byte once it holds it.
struct LockHolder {
    pid_t pid = -1;
    int ready = -1;
};

LockHolder HoldStoreLock(const fs::path& path, const char* lock, std::chrono::seconds hold,
                         const fs::path& after = {}) {
    int ready[2];
    if (pipe(ready) != 0) return {};
    const pid_t holder = fork();
    if (holder == 0) {
        close(ready[0]);
        for (int i = 0; !after.empty() && i < 60000 && !fs::exists(after); ++i)
            std::this_thread::sleep_for(1ms);
        sqlite3* db = nullptr;
        if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) _exit(2);
        sqlite3_busy_timeout(db, 1000);
        if (sqlite3_exec(db, lock, nullptr, nullptr, nullptr) != SQLITE_OK) _exit(3);
        const char byte = 1;
        if (write(ready[1], &byte, 1) != 1) _exit(4);
        std::this_thread::sleep_for(hold);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        _exit(0);
    }
    close(ready[1]);
    return {holder, ready[0]};
}

// True once the holder holds its lock.
bool LockTaken(const LockHolder& holder) {
    char byte = 0;
    const bool taken = holder.ready >= 0 && read(holder.ready, &byte, 1) == 1;
    if (holder.ready >= 0) close(holder.ready);
    return taken;
}

// True when the holder ended by itself with its lock let go.
bool LetGo(const LockHolder& holder) {
    int status = 0;
    return waitpid(holder.pid, &status, 0) == holder.pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class ContendedStoresRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.Start();
        server.SetConfigRoot(IntegrationTests::CheckedInConfigRoot());
        TestServer::AnswerSignInCalls(server);
        TestServer::AnswerLocationCalls(server, GameShared::Config::SharedVector3(1.f, 0.f, 2.f));
        args = {"--host",  server.Address(), "--ca-file",      server.CaFile(),
                "--data",  data.String(),    "--build-number", "1",
                "--guest", "--location",     "location1"};
    }
    void TearDown() override { server.Stop(); }

    // A guest run into the story location, ended by a signal: the sound data of the folder. Its address.
    std::string FirstRun() {
        ClientProcess client(args);
        EXPECT_TRUE(client.ReadUntil(InLocation, 120s)) << testing::PrintToString(client.Lines());
        client.Signal(SIGTERM);
        EXPECT_EQ(client.WaitForExit(20s), 0);
        client.ReadToEnd(5s);
        const auto address = SignedInAddress(client);
        EXPECT_FALSE(address.empty());
        return address;
    }

    TestServer::LoopbackServer server;
    TestSupport::TempDir data;
    std::vector<std::string> args;
};

// The lock is the kernel's: while the first client runs a second one ends at once with one line and
// touches nothing; once the first is killed (no clean-up ran) the next start is not kept out.
TEST_F(ContendedStoresRunTest, ASecondClientOnOneDataFolderIsRefusedAndAKilledOneKeepsNobodyOut) {
    {
        ClientProcess first(args);
        ASSERT_TRUE(first.ReadUntil(InLocation, 120s)) << testing::PrintToString(first.Lines());
        const auto before = FolderBytes(data.Path());
        ClientProcess second(args);
        EXPECT_EQ(second.WaitForExit(20s), 1);
        second.ReadToEnd(5s);
        EXPECT_EQ(second.CountContaining("client: not started: another client is running on the data folder"),
                  1u)
            << testing::PrintToString(second.Lines());
        EXPECT_EQ(second.CountContaining("Client game server"), 0u) << "it never started";
        EXPECT_EQ(server.OpenLinkCount(), 1) << "only the first client is connected";
        // The first client may write while the second runs; the second wrote nothing of its own.
        for (const auto& [name, bytes] : FolderBytes(data.Path())) EXPECT_TRUE(before.count(name)) << name;
        first.Signal(SIGKILL);
        EXPECT_EQ(first.WaitForExit(10s), 128 + SIGKILL);
    }
    ClientProcess next(args);
    EXPECT_TRUE(next.ReadUntil(InLocation, 120s)) << testing::PrintToString(next.Lines());
    EXPECT_EQ(next.CountContaining("not started"), 0u);
    next.Signal(SIGTERM);
    EXPECT_EQ(next.WaitForExit(20s), 0);
}

// A forked child holds the preferences store (as a backup tool or a stuck process might) for longer than
// one wait: wholly locked, or with only its writes blocked, which lets the store open and read. The client
// reports it in use, sets nothing aside, waits, tries again by itself and then plays on as the same player
// with everything the store held.
TEST_F(ContendedStoresRunTest, APreferencesStoreHeldByAnotherProcessIsWaitedForAndNothingIsLost) {
    const std::string address = FirstRun();
    ASSERT_FALSE(address.empty());
    const auto prefs = data.Path() / "playerprefs.sqlite";
    for (const char* lock : {"BEGIN EXCLUSIVE", "BEGIN IMMEDIATE"}) {
        SCOPED_TRACE(lock);
        const auto holder = HoldStoreLock(prefs, lock, 6s);
        ASSERT_TRUE(LockTaken(holder)) << "the holder took the lock";

        ClientProcess client(args);
        EXPECT_TRUE(client.ReadUntil("AppInitState the preferences store is in use", 60s))
            << testing::PrintToString(client.Lines());
        EXPECT_TRUE(client.ReadUntil(InLocation, 120s)) << testing::PrintToString(client.Lines());
        EXPECT_TRUE(LetGo(holder));
        client.Signal(SIGTERM);
        EXPECT_EQ(client.WaitForExit(20s), 0);
        client.ReadToEnd(5s);
        EXPECT_EQ(SignedInAddress(client), address) << "the same player";
        EXPECT_EQ(client.CountContaining("SetupAsync catch exception"), 0u)
            << testing::PrintToString(client.Lines());
        EXPECT_EQ(client.CountContaining("PlayerPrefs set failed"), 0u) << "no write failed";
        EXPECT_EQ(client.CountContaining("corrupt"), 0u) << testing::PrintToString(client.Lines());
        for (const auto& entry : fs::directory_iterator(data.Path()))
            EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
    }
}

// Another process blocks the credential store's writes (its readers go on) from the moment the client
// opened it, for longer than the store's own wait: the sign-in, which must keep new tokens, stops on the
// busy store's popup instead of the login error, tries again by itself and plays on as the same player
// once the holder lets go.
TEST_F(ContendedStoresRunTest, ACredentialStoreWhoseWritesAreBlockedIsWaitedForWithoutTheLoginError) {
    const std::string address = FirstRun();
    ASSERT_FALSE(address.empty());
    server.RevokeAccessTokens();
    server.RevokeRefreshTokens();
    const auto store = data.Path() / "credentials.sqlite";
    const auto openedLog = store.string() + "-wal";
    ASSERT_FALSE(fs::exists(openedLog)) << "the first run closed its store";
    // The client's write-ahead log appears once it opened the store; the lock follows at once.
    const auto holder = HoldStoreLock(store, "BEGIN IMMEDIATE", 8s, openedLog);
    ClientProcess client(args);
    EXPECT_TRUE(LockTaken(holder)) << "the holder took the lock";
    EXPECT_TRUE(client.ReadUntil("AppInitState a store is in use (credential store", 60s))
        << testing::PrintToString(client.Lines());
    EXPECT_TRUE(client.ReadUntil("UIManager ViewHide InfoPopup", 60s)) << "the popup goes with the lock";
    EXPECT_TRUE(client.ReadUntil(InLocation, 120s)) << testing::PrintToString(client.Lines());
    EXPECT_TRUE(LetGo(holder));
    client.Signal(SIGTERM);
    EXPECT_EQ(client.WaitForExit(20s), 0);
    client.ReadToEnd(5s);
    EXPECT_EQ(SignedInAddress(client), address) << "the same player";
    EXPECT_EQ(client.CountContaining("UIManager ViewShow InfoPopup"), 1u) << "one busy store's popup";
    EXPECT_EQ(client.CountContaining("UIManager ViewShow LoginFailedPopup"), 0u)
        << testing::PrintToString(client.Lines());
    EXPECT_GE(client.CountContaining("AccountInfoState the sign-in met a store in use"), 1u);
    EXPECT_EQ(client.CountContaining("SetupAsync catch exception"), 0u);
}

// No space for one more byte (the process's file size limit at 0, which SQLite meets as a full disk): the
// client tells of the full storage, and every file of the folder is as the last sound run left it; the
// next start with space plays on as the same player.
TEST_F(ContendedStoresRunTest, WritesThatFindNoSpaceReportAFullStorageAndKeepTheOldData) {
    const std::string address = FirstRun();
    ASSERT_FALSE(address.empty());
    const auto sound = FolderBytes(data.Path());
    // The stored tokens no longer sign in: the start signs in afresh and has new ones to keep.
    server.RevokeAccessTokens();
    server.RevokeRefreshTokens();
    {
        ClientProcess client(args, [] {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit none{0, 0};
            setrlimit(RLIMIT_FSIZE, &none);
        });
        EXPECT_TRUE(client.ReadUntil("AppInitState the storage is full", 120s))
            << testing::PrintToString(client.Lines());
        // Let the sign-in go on failing a while: the message stays one.
        client.ReadUntil("never logged", 3s);
        client.Signal(SIGTERM);
        EXPECT_EQ(client.WaitForExit(20s), 0);
        client.ReadToEnd(5s);
        // The sign-in that cannot keep its new tokens fails as well, after the message.
        EXPECT_EQ(client.CountContaining("UIManager ViewShow InfoPopup"), 1u) << "one message";
    }
    EXPECT_EQ(FolderBytes(data.Path()), sound) << "nothing saved is lost or changed";
    ClientProcess next(args);
    EXPECT_TRUE(next.ReadUntil(InLocation, 120s)) << testing::PrintToString(next.Lines());
    next.Signal(SIGTERM);
    EXPECT_EQ(next.WaitForExit(20s), 0);
    next.ReadToEnd(5s);
    EXPECT_EQ(SignedInAddress(next), address);
}

}  // namespace
