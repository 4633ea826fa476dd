// The whole client at rest in the story location: the headless client as apps/client builds it (the
// checked-in configuration, the start scene, the guest path) against the loopback server double in this
// process, which serves the checked-in configuration root as scripts/run does. Once the location's screen
// flow is in its main loop and the set-up's work has settled, nothing touches the client: each timed
// frame is one Runtime::Step, paced in real time at the client's target frame rate as Runtime::Run does
// (the wait is outside the timing). "allocs_per_frame" counts the heap allocations that the frame loop's
// thread makes in a frame, "frames_allocating" the frames with any; "process_allocs_per_frame" counts
// every thread's during the frames (the server double's and the socket's receive thread among them).
// The scene's size is reported as "canvases", "graphics" and "colliders".

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "Core/AppFlow/AppFlow.h"
#include "Core/AppFlow/StartScene.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Data/GlobalConfig/GlobalConfigLoader.h"
#include "Core/RuntimeInitialization/RuntimeInitialization.h"
#include "CountingAllocator.h"
#include "Engine/Application.h"
#include "Engine/CapturingLogSink.h"
#include "Engine/Collider.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/PlayerPrefs.h"
#include "Engine/Runtime.h"
#include "Engine/SceneManager.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Location/LocationManager.h"
#include "Meta/AccountManager/AccountModuleConfig.h"
#include "Meta/AccountManager/Intro/GuestPlayer.h"
#include "Meta/NetworkManager/TlsSettings.h"
#include "Network/GameShared/User/Rpc/GetServerTimeResponse.h"
#include "Services/Analytics/Services/FirebaseService/LoggingFirebaseBackend.h"
#include "Support/ConfigRootJson.h"
#include "Support/TempDir.h"
#include "server/LocationAnswers.h"
#include "server/LoopbackServer.h"
#include "server/ScriptedAnswers.h"
#include "server/SignInAnswers.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* Location = "location1";
// Frames of the set-up's tail (its delayed work, the first position send) before the timed ones.
constexpr int SettleFrames = 150;
constexpr int TimedFrames = 600;
constexpr auto StartLimit = std::chrono::seconds(120);

// The double as rv_loopback_server runs it for scripts/run.
void Serve(TestServer::LoopbackServer& server) {
    std::ifstream in(ConfigRootJson::FindInCheckout("assets/config/config_root.msgpack.lz4"),
                     std::ios::binary);
    server.SetConfigRoot({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    TestServer::AnswerSignInCalls(server);
    TestServer::AnswerLocationCalls(server, GameShared::Config::SharedVector3(1.f, 0.f, 2.f));
    server.OnCall("GetServerTimeCommand", [](const TestServer::CallInfo&) {
        GameShared::User::Rpc::GetServerTimeResponse response;
        response.ServerTime = std::chrono::time_point_cast<Wire::TimeSpan>(std::chrono::system_clock::now());
        return TestServer::Reply(response);
    });
    server.Start();
}

std::shared_ptr<Core::Data::GlobalConfig::GlobalConfig>& StartConfig() {
    static std::shared_ptr<Core::Data::GlobalConfig::GlobalConfig> config;
    return config;
}

void BuildStartScene(Engine::Scene&) {
    Core::AppFlow::BuildStartScene(StartConfig());
    Engine::GameObject::Create("GuestPlayer")->AddComponent<Meta::AccountManager::GuestPlayer>();
}

// Real-time frames as Runtime::Run makes them: dt measured, a wait to the next frame boundary.
class Pacer {
public:
    explicit Pacer(Engine::Runtime& runtime) : _runtime(runtime) {}

    // One frame; the time its Step took.
    Clock::duration Frame() {
        const auto start = Clock::now();
        _runtime.Step(std::chrono::duration<float>(start - _last).count());
        const auto end = Clock::now();
        _last = start;
        const int rate =
            Engine::Application::TargetFrameRate() > 0 ? Engine::Application::TargetFrameRate() : 30;
        _next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
        if (_next < end) _next = end;
        std::this_thread::sleep_until(_next);
        return end - start;
    }

private:
    Engine::Runtime& _runtime;
    Clock::time_point _last = Clock::now();
    Clock::time_point _next = _last;
};

bool InLocationMainLoop() {
    // The services table is reachable while it is still being filled.
    const auto instance = Gameplay::GameplayFlow::GameplayServices::Instance();
    if (!instance || !instance->InitializerCompleted()) return false;
    auto manager = Gameplay::GameplayFlow::GameplayServices::LocationManager();
    return manager && manager->CurrentLocationId() == Location && manager->UiFlow() &&
           manager->UiFlow()->IsInMainLoop();
}

void BM_IdleLocationFrame(benchmark::State& state) {
    TestServer::LoopbackServer server;
    Serve(server);
    TestSupport::TempDir data;
    Engine::Application::SetPersistentDataPath(data.String());
    Engine::PlayerPrefs::SetFilePath((data.Path() / "prefs.sqlite").string());
    Meta::NetworkManager::TlsSettings::SetCaFile(server.CaFile());
    Services::Analytics::Services::FirebaseService::InstallFirebaseBackend(
        std::make_shared<Services::Analytics::Services::FirebaseService::LoggingFirebaseBackend>());
    Engine::Debug::SetDefaultSinkEnabled(false);
    Engine::CapturingLogSink log;

    StartConfig() = Core::Data::GlobalConfig::GlobalConfigLoader::LoadDefault();
    auto build = StartConfig()->GetBuildData();
    build.buildNumber = 1;
    StartConfig()->SetBuildData(build);
    Engine::Application::SetBuildNumber(1);
    StartConfig()->GetConfigOfType<Meta::AccountManager::AccountModuleConfig>()->currentConfig =
        Meta::NetworkManager::NetworkConfig{server.Address(), {}};
    Core::AppFlow::AppFlow::Register();
    {
        Engine::Runtime runtime;
        RuntimeInitialization::Initialize_SubsystemRegistration();
        Engine::SceneManager::RegisterScene("Start", BuildStartScene);
        Engine::SceneManager::LoadScene("Start");
        Pacer pacer(runtime);
        const auto deadline = Clock::now() + StartLimit;
        while (!InLocationMainLoop() && Clock::now() < deadline) pacer.Frame();
        if (!InLocationMainLoop()) {
            for (const auto& line : log.Lines(Engine::LogType::Error)) std::cerr << line << "\n";
            state.SkipWithError("the client did not reach the story location's main loop");
            for (auto _ : state) {
            }
            return;
        }
        for (int i = 0; i < SettleFrames; ++i) pacer.Frame();

        std::size_t canvases = 0, graphics = 0;
        for (auto* canvas : Engine::Object::FindObjectsOfType<Engine::Canvas>()) {
            ++canvases;
            graphics += canvas->GetGameObject()->GetComponentsInChildren<Engine::Graphic>().size();
        }
        const auto colliders = Engine::Object::FindObjectsOfType<Engine::Collider>().size();
        const std::size_t errorsBefore = log.Count(Engine::LogType::Error);

        std::size_t allocations = 0;
        std::size_t processAllocations = 0;
        int framesAllocating = 0;
        for (auto _ : state) {
            const std::size_t threadBefore = Bench::ThreadAllocations();
            const std::size_t processBefore = Bench::Allocations();
            const auto took = pacer.Frame();
            const std::size_t made = Bench::ThreadAllocations() - threadBefore;
            processAllocations += Bench::Allocations() - processBefore;
            allocations += made;
            framesAllocating += made > 0;
            state.SetIterationTime(std::chrono::duration<double>(took).count());
        }
        const auto frames = static_cast<double>(state.iterations());
        state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
        state.counters["frames_allocating"] = framesAllocating;
        state.counters["process_allocs_per_frame"] = static_cast<double>(processAllocations) / frames;
        state.counters["canvases"] = static_cast<double>(canvases);
        state.counters["graphics"] = static_cast<double>(graphics);
        state.counters["colliders"] = static_cast<double>(colliders);
        state.counters["errors_logged"] =
            static_cast<double>(log.Count(Engine::LogType::Error) - errorsBefore);

        Engine::Application::Quit();
        runtime.Step(0.0f);
    }
    StartConfig().reset();
    Engine::PlayerPrefs::Close();
    Engine::PlayerPrefs::SetFilePath("");
    Engine::Application::SetPersistentDataPath({});
    Meta::NetworkManager::TlsSettings::SetCaFile({});
    server.Stop();
}
BENCHMARK(BM_IdleLocationFrame)->Iterations(TimedFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
