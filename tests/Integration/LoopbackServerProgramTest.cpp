// rv_loopback_server as scripts/run uses it: it reports its port and CA file, serves a sign-in and a
// call, and ends cleanly, folder removed, when its stdin closes.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "Network/GameShared/EmptyRequest.h"
#include "Network/GameShared/Frames.h"
#include "Network/GameShared/User/Rpc/GetServerTimeResponse.h"
#include "Support/ChildProcess.h"
#include "Support/RawLink.h"
#include "server/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;

// The program with a pipe on its stdin and one on its stdout.
class ServerProcess {
public:
    ServerProcess() {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe");
        _pid = fork();
        if (_pid == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            // Needed for the end of the test: stdin reports its end only when no write end of the
            // pipe is open. A child that kept its own copy would wait forever after the parent
            // closes its end.
            close(in[1]);
            close(out[0]);
            execl(RV_LOOPBACK_SERVER_PROGRAM, RV_LOOPBACK_SERVER_PROGRAM, static_cast<char*>(nullptr));
            // Reached only when execl fails. _exit leaves out the exit handlers and stream buffers
            // that the child has copied from the test process.
            _exit(127);
        }
        // The parent gives up the child's ends. If it kept out[1], reading the child's stdout
        // would not come to an end when the child exits.
        close(in[0]);
        close(out[1]);
        _stdin = in[1];
        _stdout = fdopen(out[0], "r");
    }
    ~ServerProcess() {
        CloseStdin();
        // Skipped once the child is reaped, since its pid may then belong to another process. The
        // test for a positive pid matters too, because kill with -1 would signal every process the
        // user may reach.
        if (_pid > 0 && !_reaped) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
        if (_stdout) fclose(_stdout);
    }
    std::string ReadLine() {
        // Waits until a whole line is there or the child closes its stdout; the second gives an
        // empty string. The newline is cut off, so the CA file's path can be used as it is.
        char line[4096];
        if (!fgets(line, sizeof line, _stdout)) return {};
        std::string text(line);
        if (!text.empty() && text.back() == '\n') text.pop_back();
        return text;
    }
    void CloseStdin() {
        if (_stdin >= 0) close(_stdin);
        _stdin = -1;
    }
    // The exit status once the process has ended within `timeout`, else -1.
    int WaitForExit(std::chrono::milliseconds timeout) {
        const int status = TestSupport::WaitForChildExit(_pid, timeout);
        _reaped = status >= 0;
        return status;
    }

private:
    pid_t _pid = -1;
    int _stdin = -1;
    FILE* _stdout = nullptr;
    bool _reaped = false;
};

// Looks at the start of the line only: "port 8443" with "port " gives "8443", and a line with
// another beginning gives an empty string.
std::string After(const std::string& line, const std::string& prefix) {
    return line.rfind(prefix, 0) == 0 ? line.substr(prefix.size()) : std::string();
}

TEST(LoopbackServerProgramTest, ReportsItselfServesAndEndsWhenItsStdinCloses) {
    ServerProcess process;
    const std::string portText = After(process.ReadLine(), "port ");
    const std::string caFile = After(process.ReadLine(), "ca-file ");
    // Stops the test before std::stoi, which throws on an empty text.
    ASSERT_FALSE(portText.empty());
    ASSERT_TRUE(std::filesystem::is_regular_file(caFile));
    const auto port = static_cast<std::uint16_t>(std::stoi(portText));

    const auto signIn =
        TestLink::Https(port, caFile, {"GET", "/signin/anonymously?id=program-test", {}, {}, {}});
    ASSERT_EQ(signIn.Status, 200);
    const std::string access = TestLink::CookieFrom(signIn.SetCookies, ".AspNetCore.Access");

    TestLink::RawSocket socket(port, caFile, TestServer::LoopbackServer::SocketPath);
    socket.Write(Wire::Serialize(GameShared::AuthorizeWebsocket(access, "program-test")));
    ASSERT_TRUE(Wire::Deserialize<GameShared::WebsocketAuthorizeResult>(*socket.Read()).Success);
    socket.Write(GameShared::Frames::WriteCall("GetServerTimeCommand", 3, GameShared::EmptyRequest{}));
    const auto answer = socket.Read();
    ASSERT_TRUE(answer.has_value());
    const auto time =
        GameShared::Frames::ReadAnswer<GameShared::User::Rpc::GetServerTimeResponse>(*answer, false);
    EXPECT_LT(std::chrono::abs(time.ServerTime - std::chrono::system_clock::now()), std::chrono::minutes(1));

    process.CloseStdin();
    EXPECT_EQ(process.WaitForExit(5s), 0);
    // Checked only after the exit, because the program needs its CA file's folder while it runs.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(caFile).parent_path()));
}

}  // namespace
