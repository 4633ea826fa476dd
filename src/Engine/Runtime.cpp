#include "Engine/Runtime.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <thread>

#include "Engine/Application.h"
#include "Engine/Debug.h"
#include "Engine/DebugHeard.h"
#include "Engine/GameObject.h"
#include "Engine/ImmediateModeGui.h"
#include "Engine/Input.h"
#include "Engine/MainThread.h"
#include "Engine/ObjectLifecycle.h"
#include "Engine/Physics.h"
#include "Engine/RenderPipeline.h"
#include "Engine/Scene.h"
#include "Engine/SceneManager.h"
#include "Engine/StartupCallbacks.h"
#include "Engine/Time.h"
#include "Engine/Tween.h"
#include "Engine/TypeName.h"
#include "Tasks/Scheduler.h"
#include "Tasks/Task.h"
#include "Tasks/Wake.h"

namespace Engine {

namespace {

Runtime* current = nullptr;
std::unique_ptr<Detail::World> world;

void LogUnobserved(std::exception_ptr error) {
    if (!DebugIsHeard()) return;
    try {
        std::rethrow_exception(error);
    } catch (const Tasks::OperationCanceledException&) {
        // Cancellation is how tasks stop; not a failure.
    } catch (const std::exception& e) {
        Debug::LogError("Unobserved task exception: " + FullTypeName(typeid(e)) + ": " + e.what());
    } catch (...) {
        Debug::LogError("Unobserved task exception: unknown exception");
    }
}

// The span as a float that is not less than it: rounded to the nearest float, 1/30 s is a hair less, and
// the frames would add up to less than the time they span.
float FrameDelta(std::chrono::steady_clock::duration span) {
    const double exact = std::chrono::duration<double>(span).count();
    float delta = static_cast<float>(exact);
    if (delta < exact) delta = std::nextafter(delta, std::numeric_limits<float>::infinity());
    return delta;
}

}  // namespace

namespace Detail {

World* CurrentWorld() {
    return world.get();
}

void Lifecycle::StartPass(World& w) {
    while (!w.pendingStart.empty()) {
        w.startWork.swap(w.pendingStart);
        for (const auto& ref : w.startWork) {
            Component* c = ref.Get();
            if (!c) continue;
            c->_startQueued = false;
            if (c->_state != Component::State::Alive || c->_started || !c->_activeAndEnabled) continue;
            c->_started = true;
            Lifecycle::Invoke(*c, &Component::Start);
            if (c->_state == Component::State::Alive && c->_activeAndEnabled) Lifecycle::RegisterUpdates(*c);
        }
        w.startWork.clear();
    }
}

template <bool Late>
void Lifecycle::ListPass(World& w) {
    // Only what was listed when the pass began runs in it; later joiners wait for the next frame. Once the
    // application quits, its quit hooks have run and the singletons are gone: no component is updated any
    // more, not even later in the frame in which it quit. Only the teardown follows.
    w.passBounds.clear();
    for (const auto& scene : w.scenes)
        w.passBounds.push_back(Late ? scene->_lateUpdateList.size() : scene->_updateList.size());
    for (std::size_t s = 0; s < w.passBounds.size(); ++s) {
        std::vector<Component*>& list = Late ? w.scenes[s]->_lateUpdateList : w.scenes[s]->_updateList;
        const std::size_t n = w.passBounds[s];
        for (std::size_t i = 0; i < n; ++i) {
            if (Application::IsQuitting()) return;
            Component* c = list[i];
            if (!c) continue;
            try {
                if constexpr (Late)
                    c->LateUpdate();
                else
                    c->Update();
            } catch (...) {
                Debug::LogException(std::current_exception());
            }
        }
    }
}

void Lifecycle::UpdatePass(World& w) {
    ListPass<false>(w);
}

void Lifecycle::LateUpdatePass(World& w) {
    ListPass<true>(w);
}

void Lifecycle::EndOfFrame(World& w) {
    while (!w.pendingDestroy.empty()) {
        w.destroyWork.swap(w.pendingDestroy);
        for (const auto& ref : w.destroyWork)
            if (Object* o = ref.Get()) Lifecycle::DestroyNow(*o);
        w.destroyWork.clear();
    }
    for (const auto& scene : w.scenes) Lifecycle::Compact(*scene);
}

namespace {

// Calls `call` on every component that is active and enabled when the event is raised and still is
// when its turn comes; one that throws is logged and the rest still hear it.
template <class Call>
void RaiseToActiveEnabled(Call&& call) {
    World* w = CurrentWorld();
    if (!w || w->tearingDown) return;
    BusyScope busy(*w);
    std::vector<Ref<Component>> targets;
    Lifecycle::CollectActiveEnabled(*w, targets);
    for (const auto& ref : targets) {
        Component* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        try {
            call(*c);
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
}

}  // namespace

void Lifecycle::RaiseToComponents(void (Component::*hook)(bool), bool value) {
    RaiseToActiveEnabled([&](Component& c) { (c.*hook)(value); });
}

void Lifecycle::RaiseQuit() {
    RaiseToActiveEnabled([](Component& c) { c.OnApplicationQuit(); });
}

void Lifecycle::TearDown(World& w) {
    w.tearingDown = true;
    w.deferred.clear();
    w.pendingStart.clear();
    w.pendingDestroy.clear();
    // Loaded scenes in order, the "DontDestroyOnLoad" scene (last) after them.
    while (!w.scenes.empty()) {
        Scene& scene = *w.scenes.front();
        Lifecycle::UnloadSceneNow(w, scene);
    }
    w.deferred.clear();
}

}  // namespace Detail

Runtime::Runtime() {
    if (current) throw std::logic_error("Engine::Runtime: another Runtime is running");
    MainThread::Set();
    Time::Reset();
    Tweens::Reset();
    Input::Reset();
    StartupCallbacks::Rearm();
    world = std::make_unique<Detail::World>();
    current = this;
    Tasks::SetUnobservedExceptionHandler(&LogUnobserved);

    world->activeScene = &Detail::Lifecycle::MakeScene(*world, SceneManager::EmptySceneName);

    _focus = Application::OnFocusChanged.Subscribe(
        [](bool focus) { Detail::Lifecycle::RaiseToComponents(&Component::OnApplicationFocus, focus); });
    _pause = Application::OnPauseChanged.Subscribe(
        [](bool paused) { Detail::Lifecycle::RaiseToComponents(&Component::OnApplicationPause, paused); });
    _quit = Application::OnQuitting.Subscribe([] { Detail::Lifecycle::RaiseQuit(); });
}

Runtime::~Runtime() {
    _focus.Unsubscribe();
    _pause.Unsubscribe();
    _quit.Unsubscribe();
    Detail::Lifecycle::TearDown(*world);
    // Waits still pending end with OperationCanceledException now, while the objects they may touch are
    // still in memory; then everything goes.
    try {
        Tasks::Scheduler::Main().Reset();
        Tweens::Reset();
        Input::Reset();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
    Detail::Lifecycle::FreeBuried(*world, true);
    world.reset();
    Tasks::SetUnobservedExceptionHandler({});
    current = nullptr;
}

Runtime* Runtime::Current() {
    return current;
}

void Runtime::Step(float dt) {
    if (!std::isfinite(dt) || dt < 0.0f)
        throw std::invalid_argument("Engine::Runtime::Step: dt " + std::to_string(dt) +
                                    " must be finite and not negative");
    if (_inFrame) throw std::logic_error("Engine::Runtime::Step: called from inside a frame");
    Detail::World& w = *world;

    struct FrameScope {
        Runtime& runtime;
        Detail::World& w;
        FrameScope(Runtime& r, Detail::World& world_) : runtime(r), w(world_) {
            runtime._inFrame = w.inFrame = true;
        }
        ~FrameScope() { runtime._inFrame = w.inFrame = false; }
    };
    {
        FrameScope frame(*this, w);
        Time::BeginFrame(dt);
        Input::BeginFrame();
        const Tasks::FrameTimes times{Time::GameTime(), Time::UnscaledTime(), Time::RealtimeSinceStartup(),
                                      Time::FrameCount()};
        Tasks::Scheduler::Main().BeginFrame(times);
        Detail::Lifecycle::StartPass(w);

        ++w.taskPassesStarted;
        try {
            Tasks::Scheduler::Main().RunUpdatePass(times);
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
        w.taskPassesCompleted = w.taskPassesStarted;
        try {
            Tweens::Tick(Time::DeltaTime(), Time::UnscaledDeltaTime());
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
        try {
            Physics::Simulate(Time::DeltaTime());
        } catch (...) {
            Debug::LogException(std::current_exception());
        }

        Detail::Lifecycle::UpdatePass(w);
        Detail::Lifecycle::LateUpdatePass(w);
        // The render step (Engine/RenderPipeline.h), before the immediate-mode GUI as a real engine draws it.
        if (!Application::IsQuitting()) Detail::RenderFrame(w);
        try {
            ImmediateModeGui::OnGUI.Invoke();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
        Detail::Lifecycle::EndOfFrame(w);
    }
    Detail::Lifecycle::RunDeferred(w);
    Detail::Lifecycle::FreeBuried(w, false);
}

void Runtime::Run(std::optional<double> seconds) {
    using Steady = std::chrono::steady_clock;
    const auto start = Steady::now();
    auto last = start;
    auto next = start;
    const auto elapsed = [&] { return std::chrono::duration<double>(Steady::now() - start).count(); };
    while (!Application::IsQuitting() && (!seconds || elapsed() < *seconds)) {
        // A frame's clock is the time it was due: with the sleep's overshoot in it, three frames at 30 a
        // second add up to a hair under 100 ms half the time, and a delay of that length waits a frame more.
        Step(FrameDelta(next - last));
        last = next;
        if (Application::IsQuitting()) break;

        const int rate = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : 30;
        next += std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(1.0 / rate));
        // Behind schedule: start again from now rather than racing to catch up.
        if (next < Steady::now()) next = Steady::now();
        if (seconds) {
            const auto end =
                start + std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(*seconds));
            if (next > end) next = end;
        }
        // Between frames the loop sleeps, but a wait another thread ends (a server's answer) goes on at once
        // rather than at the next frame.
        while (Tasks::SleepUntilWake(next)) {
            try {
                Tasks::RunWakeWaits();
            } catch (...) {
                Debug::LogException(std::current_exception());
            }
            if (Application::IsQuitting()) return;
        }
    }
}

}  // namespace Engine
