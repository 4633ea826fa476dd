/*
 * Takes the lock on a data folder twice in one process and then from a forked child, to show that
 * a second holder is refused and that the lock is freed both by its owner's destruction and by the
 * death of the process.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "Engine/DataFolderLock.h"
#include "Support/TempDir.h"

namespace {

using Engine::DataFolderLock;

// One holder per folder; the lock goes with its holder, also with a process killed while holding it.
TEST(DataFolderLockTest, OneHolderPerFolderAndAKilledHolderKeepsNobodyOut) {
    TestSupport::TempDir dir;
    const auto folder = dir.Path() / "data";
    std::string error;
    {
        auto first = DataFolderLock::TryAcquire(folder, error);
        ASSERT_NE(first, nullptr) << error;
        EXPECT_EQ(DataFolderLock::TryAcquire(folder, error), nullptr);
        EXPECT_NE(error.find("another client is running on the data folder"), std::string::npos) << error;
        TestSupport::TempDir other;
        EXPECT_NE(DataFolderLock::TryAcquire(other.Path(), error), nullptr) << "another folder is free";
    }
    EXPECT_NE(DataFolderLock::TryAcquire(folder, error), nullptr) << "released with its holder";

    // The child reports through this pipe once it has tried the lock, so the parent does not test
    // too early.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        std::string childError;
        auto held = DataFolderLock::TryAcquire(folder, childError);
        const char byte = held ? 1 : 0;
        if (write(ready[1], &byte, 1) != 1) _exit(1);
        // Keeps the child alive, and the lock held, until the parent kills it.
        pause();
        _exit(0);
    }
    // With the parent's write end closed, the read below ends instead of waiting for ever if the
    // child dies before reporting.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    EXPECT_EQ(byte, 1);
    EXPECT_EQ(DataFolderLock::TryAcquire(folder, error), nullptr) << "held by the child";
    // SIGKILL cannot be handled, so no destructor runs in the child. Waiting for it afterwards
    // ensures the process is gone before the lock is tried again.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_NE(DataFolderLock::TryAcquire(folder, error), nullptr) << error;
}

}  // namespace
