// rv_loopback_server: the loopback game-server double as a program for local runs. Prints
//   port <n>
//   ca-file <path>
// on stdout, then serves until SIGINT/SIGTERM or until its stdin closes.

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>

#include "Meta/ImageManager/ImageUploadSettings.h"
#include "Network/GameShared/User/Rpc/GetServerTimeResponse.h"
#include "server/LocationAnswers.h"
#include "server/ScriptedAnswers.h"
#include "server/SignInAnswers.h"

namespace {

void PrintUsage() {
    std::cerr << "usage: rv_loopback_server [--port N] [--config-root FILE] [--min-version KEY=VERSION]\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::uint16_t port = 0;
    std::string configRoot;
    std::vector<std::pair<std::string, std::string>> versions;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == "--port" && i + 1 < argc) {
            char* end = nullptr;
            const long value = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || value < 0 || value > 65535) return PrintUsage(), 2;
            port = static_cast<std::uint16_t>(value);
        } else if (arg == "--config-root" && i + 1 < argc) {
            configRoot = argv[++i];
        } else if (arg == "--min-version" && i + 1 < argc) {
            const std::string pair = argv[++i];
            const auto equals = pair.find('=');
            if (equals == std::string::npos) return PrintUsage(), 2;
            versions.emplace_back(pair.substr(0, equals), pair.substr(equals + 1));
        } else if (arg == "--help" || arg == "-h") {
            PrintUsage();
            return 0;
        } else {
            PrintUsage();
            return 2;
        }
    }

    // Signals are taken by sigwait below, on the main thread only.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    TestServer::LoopbackServer server;
    server.SetConfigRoot(TestServer::SignInConfigRoot());
    TestServer::AnswerSignInCalls(server);
    TestServer::AnswerLocationCalls(server, GameShared::Config::SharedVector3(1.f, 0.f, 2.f));
    // The portrait and card uploads of a local run's client are signed with the client's own text.
    server.SetImageSigningSecret(Meta::ImageManager::ImageUploadSettings::SigningSecret());
    if (!configRoot.empty()) {
        std::ifstream in(configRoot, std::ios::binary);
        if (!in) {
            std::cerr << "rv_loopback_server: cannot read " << configRoot << "\n";
            return 1;
        }
        server.SetConfigRoot(TestServer::Bytes(std::istreambuf_iterator<char>(in), {}));
    }
    for (auto& [key, version] : versions) server.SetMinVersion(key, version);
    server.OnCall("GetServerTimeCommand", [](const TestServer::CallInfo&) {
        GameShared::User::Rpc::GetServerTimeResponse response;
        response.ServerTime = std::chrono::time_point_cast<Wire::TimeSpan>(std::chrono::system_clock::now());
        return TestServer::Reply(response);
    });
    try {
        server.Start(port);
    } catch (const std::exception& e) {
        std::cerr << "rv_loopback_server: " << e.what() << "\n";
        return 1;
    }
    std::cout << "port " << server.Port() << "\n"
              << "ca-file " << server.CaFile() << std::endl;

    // A closed stdin ends the run like a signal does, so a parent that dies takes the server with it.
    std::thread([] {
        char buffer[256];
        while (read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
        }
        kill(getpid(), SIGTERM);
    }).detach();

    int received = 0;
    sigwait(&signals, &received);
    server.Stop();
    return 0;
}
