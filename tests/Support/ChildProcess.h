#pragma once
// Waiting for a program that a test started as its child process.

#include <sys/types.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

namespace TestSupport {

// The exit status of the child `pid` once it has ended within `timeout` (128 + the signal when a signal
// ended it), else -1 (the child is then still there to be waited for).
inline int WaitForChildExit(pid_t pid, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return -1;
}

}  // namespace TestSupport
