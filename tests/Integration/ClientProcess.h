#pragma once

// The client program with its stdout and stderr on one pipe, read line by line.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Support/ChildProcess.h"

namespace IntegrationTests {

class ClientProcess {
public:
    // `inChild` runs in the child before the program starts (limits, signal dispositions that exec keeps).
    explicit ClientProcess(const std::vector<std::string>& args, const std::function<void()>& inChild = {}) {
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe");
        _pid = fork();
        if (_pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            dup2(out[1], STDERR_FILENO);
            close(out[0]);
            close(out[1]);
            if (inChild) inChild();
            std::vector<char*> argv{const_cast<char*>(RV_CLIENT_PROGRAM)};
            for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
            argv.push_back(nullptr);
            execv(RV_CLIENT_PROGRAM, argv.data());
            _exit(127);
        }
        close(out[1]);
        _out = out[0];
    }
    ~ClientProcess() {
        if (_pid > 0 && !_reaped) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
        if (_out >= 0) close(_out);
    }

    // Reads lines until one contains `text` (true) or the output ends or `timeout` passes (false).
    bool ReadUntil(const std::string& text, std::chrono::milliseconds timeout) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        for (std::size_t next = _lines.size();; ++next) {
            while (next >= _lines.size())
                if (!ReadMore(end)) return false;
            if (_lines[next].find(text) != std::string::npos) return true;
        }
    }
    // Reads what is left, until the program closes its output (or `timeout` passes).
    void ReadToEnd(std::chrono::milliseconds timeout) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (ReadMore(end)) {
        }
    }
    void Signal(int signal) { kill(_pid, signal); }
    // The exit status once the program has ended within `timeout`, else -1.
    int WaitForExit(std::chrono::milliseconds timeout) {
        const int status = TestSupport::WaitForChildExit(_pid, timeout);
        _reaped = status >= 0;
        return status;
    }
    const std::vector<std::string>& Lines() const { return _lines; }
    std::size_t CountContaining(const std::string& text) const {
        std::size_t count = 0;
        for (const auto& line : _lines)
            if (line.find(text) != std::string::npos) ++count;
        return count;
    }

private:
    // One more line (true), or false once the output has ended or the time is up.
    bool ReadMore(std::chrono::steady_clock::time_point end) {
        for (;;) {
            if (const auto newline = _partial.find('\n'); newline != std::string::npos) {
                _lines.push_back(_partial.substr(0, newline));
                _partial.erase(0, newline + 1);
                return true;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0 || _ended) return false;
            pollfd ready{_out, POLLIN, 0};
            if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
            char buffer[4096];
            const ssize_t got = read(_out, buffer, sizeof buffer);
            if (got <= 0) {
                _ended = true;
                if (!_partial.empty()) {
                    _lines.push_back(_partial);
                    _partial.clear();
                    return true;
                }
                return false;
            }
            _partial.append(buffer, static_cast<std::size_t>(got));
        }
    }

    pid_t _pid = -1;
    int _out = -1;
    bool _reaped = false;
    bool _ended = false;
    std::string _partial;
    std::vector<std::string> _lines;
};

// The last lines the client wrote, one a line, for a failure's message.
inline std::string Tail(const ClientProcess& client) {
    const auto& lines = client.Lines();
    std::string text;
    for (std::size_t i = lines.size() > 80 ? lines.size() - 80 : 0; i < lines.size(); ++i)
        text += lines[i] + "\n";
    return text;
}

// At least `times` lines with the text, counting those read already (a line may arrive in the same read as
// the one an earlier wait stopped at).
inline bool Logs(ClientProcess& client, const std::string& text, std::chrono::milliseconds timeout,
                 std::size_t times = 1) {
    while (client.CountContaining(text) < times)
        if (!client.ReadUntil(text, timeout)) return false;
    return true;
}

}  // namespace IntegrationTests
