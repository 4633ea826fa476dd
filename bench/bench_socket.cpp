// Round trip of one small call over loopback TLS WebSocket through the client's call path
// (WebSocketHandler::SendRpc on the stepped frame loop, the loopback server answering), against a bare
// Beast TLS WebSocket client sending the same call frame to the same server's echo socket. Prints the
// ratio of the two medians at the end, and again from paired measurements (one of each in turn).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Engine/Debug.h"
#include "Engine/Runtime.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/NetworkManager/TlsSettings.h"
#include "Meta/NetworkManager/WebSocketHandlerRpc.h"
#include "Network/GameShared/EmptyRequest.h"
#include "Network/GameShared/MessagePackInitializer.h"
#include "Support/AccountSaveScope.h"
#include "Support/LoopbackNetworkManager.h"
#include "Support/RawLink.h"
#include "server/ScriptedAnswers.h"

namespace {

using GameShared::EmptyRequest;
using GameShared::User::Rpc::GetServerTimeResponse;

constexpr const char* Command = "GetServerTimeCommand";

TestServer::LoopbackServer& Server() {
    static TestServer::LoopbackServer server;
    static const bool started = [] {
        server.OnCall(Command, [](const TestServer::CallInfo&) {
            return TestServer::Reply(
                GetServerTimeResponse{Wire::DateTime(Wire::TimeSpan(638'000'000'000'000'000))});
        });
        server.Start();
        return true;
    }();
    (void)started;
    return server;
}

// The client side, connected once: runtime, host provider, network manager and socket handler.
struct Client {
    TestSupport::AccountSaveScope accountSave;
    Engine::Runtime runtime;
    std::shared_ptr<Meta::AccountManager::NetworkDataProvider> provider;
    std::unique_ptr<IntegrationTests::LoopbackNetworkManager> manager;
    std::unique_ptr<Meta::NetworkManager::WebSocketHandler> handler;
    std::chrono::steady_clock::time_point lastStep = std::chrono::steady_clock::now();

    Client() {
        auto& server = Server();
        GameShared::MessagePackInitializer::Initialize();
        Meta::NetworkManager::TlsSettings::SetCaFile(server.CaFile());
        Meta::AccountManager::AccountPrefsManager::SetAccessToken(server.IssueTokens().Access);
        Core::App::SetAccountManager(std::make_shared<IntegrationTests::RecordingAccountManager>());
        provider = std::make_shared<Meta::AccountManager::NetworkDataProvider>(
            std::vector<std::string>{server.Address()});
        manager = std::make_unique<IntegrationTests::LoopbackNetworkManager>(provider);
        handler = std::make_unique<Meta::NetworkManager::WebSocketHandler>(*manager, provider);
        manager->Handler = handler.get();
        auto connect = handler->CreateWebSocket();
        while (!connect.IsCompleted()) Step();
        if (connect.Result() != Meta::NetworkManager::WebSocketCreateResult::Ok)
            throw std::runtime_error("no link");
    }
    // Frames run back to back; game time follows real time so the keep-alive runs as in the client.
    void Step() {
        const auto now = std::chrono::steady_clock::now();
        runtime.Step(std::chrono::duration<float>(now - lastStep).count());
        lastStep = now;
    }
};

Client& TheClient() {
    static Client client;
    return client;
}

void BM_CallRoundTrip(benchmark::State& state) {
    Client& client = TheClient();
    std::int64_t frames = 0;
    for (auto _ : state) {
        auto task = client.handler->SendRpc<EmptyRequest, GetServerTimeResponse>(Command, EmptyRequest{});
        while (!task.IsCompleted()) {
            client.Step();
            ++frames;
        }
        benchmark::DoNotOptimize(task.Result());
    }
    // How many frames a round trip spans: the cost of one frame bounds how soon an answer is seen.
    state.counters["frames_per_call"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
}

void BM_BareEchoRoundTrip(benchmark::State& state) {
    auto& server = Server();
    TestLink::RawSocket echo(server.Port(), server.CaFile(), TestServer::LoopbackServer::EchoPath);
    const auto frame = GameShared::Frames::WriteCall(Command, 7, EmptyRequest{});
    for (auto _ : state) {
        echo.Write(frame);
        auto back = echo.Read();
        if (!back) state.SkipWithError("echo lost");
        benchmark::DoNotOptimize(back);
    }
}

// The same call answered by the server, sent by the bare client: the server's share of the difference.
void BM_BareCallRoundTrip(benchmark::State& state) {
    auto& server = Server();
    TestLink::RawSocket socket(server.Port(), server.CaFile(), TestServer::LoopbackServer::SocketPath);
    socket.Write(Wire::Serialize(GameShared::AuthorizeWebsocket(server.IssueTokens().Access, "bench")));
    if (!socket.Read()) state.SkipWithError("no authorisation answer");
    const auto frame = GameShared::Frames::WriteCall(Command, 7, EmptyRequest{});
    for (auto _ : state) {
        socket.Write(frame);
        auto back = socket.Read();
        if (!back) state.SkipWithError("answer lost");
        benchmark::DoNotOptimize(back);
    }
}

BENCHMARK(BM_BareEchoRoundTrip)->UseRealTime()->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareCallRoundTrip)->UseRealTime()->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_CallRoundTrip)->UseRealTime()->Repetitions(10)->ReportAggregatesOnly(true);

// One echo and one call, back to back, many times: both medians come from the same stretch of time, so a
// machine whose load drifts moves them together.
struct Paired {
    double CallMedianNs = 0;
    double EchoMedianNs = 0;
};

Paired MeasurePaired(int pairs) {
    auto& server = Server();
    Client& client = TheClient();
    TestLink::RawSocket echo(server.Port(), server.CaFile(), TestServer::LoopbackServer::EchoPath);
    const auto frame = GameShared::Frames::WriteCall(Command, 7, EmptyRequest{});
    std::vector<double> calls, echoes;
    for (int i = 0; i < pairs; ++i) {
        auto start = std::chrono::steady_clock::now();
        echo.Write(frame);
        if (!echo.Read()) throw std::runtime_error("echo lost");
        echoes.push_back(
            std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
        start = std::chrono::steady_clock::now();
        auto task = client.handler->SendRpc<EmptyRequest, GetServerTimeResponse>(Command, EmptyRequest{});
        while (!task.IsCompleted()) client.Step();
        (void)task.Result();
        calls.push_back(
            std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
    }
    auto median = [](std::vector<double>& values) {
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        return values[values.size() / 2];
    };
    return {median(calls), median(echoes)};
}

// The console report, plus the medians kept for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> Medians;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs)
            if (run.aggregate_name == "median")
                Medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    Engine::Debug::SetDefaultSinkEnabled(false);  // the client's log lines would drown the report
    // The machine's load drifts: interleave the repetitions of the round trips so both see the same.
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto call = reporter.Medians.find("BM_CallRoundTrip");
    const auto echo = reporter.Medians.find("BM_BareEchoRoundTrip");
    if (call != reporter.Medians.end() && echo != reporter.Medians.end() && echo->second > 0)
        std::printf("call round trip / bare echo round trip (medians): %.3f\n", call->second / echo->second);
    const Paired paired = MeasurePaired(5000);
    std::printf("paired, 5000 of each: call %.1f us, bare echo %.1f us, call / bare echo %.3f\n",
                paired.CallMedianNs / 1000, paired.EchoMedianNs / 1000,
                paired.CallMedianNs / paired.EchoMedianNs);
    return 0;
}
