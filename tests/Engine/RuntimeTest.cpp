#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Application.h"
#include "Engine/CapturingLogSink.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Runtime.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Tasks/Scheduler.h"
#include "Tasks/Task.h"
#include "Tasks/TaskCompletionSource.h"
#include "Tasks/Waits.h"
#include "Tasks/Wake.h"

namespace {

using Engine::GameObject;
using Engine::Object;
using Engine::Runtime;
using Log = std::vector<std::string>;
using namespace std::chrono_literals;

struct FrameProbe : Engine::Component {
    explicit FrameProbe(Log& log) : log(log) {}
    void Awake() override { WatchAsync().Forget(); }
    Tasks::Task<> WatchAsync() {
        co_await Tasks::NextFrame(DestroyCancellationToken());
        log.push_back("task in frame " + std::to_string(Tasks::Scheduler::Main().Now().frameCount));
    }
    void Start() override { log.push_back("Start"); }
    void Update() override { log.push_back("Update in frame " + std::to_string(Engine::Time::FrameCount())); }
    void LateUpdate() override {
        log.push_back("LateUpdate");
        Object::Destroy(GetGameObject());
    }
    void OnDisable() override { log.push_back("OnDisable"); }
    void OnDestroy() override { log.push_back("OnDestroy"); }
    Log& log;
};

TEST(RuntimeTest, OneFrameRunsStartTasksUpdateLateUpdateThenEndOfFrameDestroys) {
    Log log;
    Runtime runtime;
    GameObject::Create("probe")->AddComponent<FrameProbe>(log);
    runtime.Step(0.1f);
    EXPECT_EQ(log,
              (Log{"Start", "task in frame 1", "Update in frame 1", "LateUpdate", "OnDisable", "OnDestroy"}));
}

TEST(RuntimeTest, OnlyOneRuntimeRunsAtATime) {
    EXPECT_EQ(Runtime::Current(), nullptr);
    {
        Runtime first;
        EXPECT_EQ(Runtime::Current(), &first);
        EXPECT_THROW(Runtime second, std::logic_error);
        EXPECT_EQ(Runtime::Current(), &first);
    }
    EXPECT_EQ(Runtime::Current(), nullptr);
    Runtime again;
    EXPECT_EQ(Runtime::Current(), &again);
}

TEST(RuntimeTest, StepRejectsBadDeltasAndNesting) {
    struct Nests : Engine::Component {
        void Update() override {
            try {
                Runtime::Current()->Step(0.1f);
            } catch (const std::logic_error&) {
                refused = true;
            }
        }
        bool refused = false;
    };
    Runtime runtime;
    EXPECT_THROW(runtime.Step(-0.1f), std::invalid_argument);
    EXPECT_THROW(runtime.Step(std::nanf("")), std::invalid_argument);
    auto* nests = GameObject::Create("nests")->AddComponent<Nests>();
    runtime.Step(0.1f);
    EXPECT_TRUE(nests->refused);
    EXPECT_FALSE(runtime.InFrame());
}

// Waits on its destroy token; touches itself both when resumed and when cancelled.
struct Waiter : Engine::Component {
    Waiter(int& resumed, int& cancelled) : resumed(resumed), cancelled(cancelled) {}
    Tasks::Task<> WaitAsync() {
        try {
            co_await Tasks::Delay(1s, DestroyCancellationToken());
            touched = true;
            ++resumed;
        } catch (const Tasks::OperationCanceledException&) {
            touched = true;
            ++cancelled;
            throw;
        }
    }
    int& resumed;
    int& cancelled;
    bool touched = false;
};

TEST(RuntimeTest, DestroyingAComponentCancelsItsWaitsInsteadOfResumingThem) {
    enum class How { Destroy, DestroyImmediate, DestroyGameObject, DestroyGameObjectImmediate };
    for (How how :
         {How::Destroy, How::DestroyImmediate, How::DestroyGameObject, How::DestroyGameObjectImmediate}) {
        SCOPED_TRACE(static_cast<int>(how));
        int resumed = 0;
        int cancelled = 0;
        Runtime runtime;
        GameObject* go = GameObject::Create("waiter");
        auto* waiter = go->AddComponent<Waiter>(resumed, cancelled);
        Tasks::Task<> task = waiter->WaitAsync();
        runtime.Step(0.1f);
        switch (how) {
            case How::Destroy:
                Object::Destroy(waiter);
                break;
            case How::DestroyImmediate:
                Object::DestroyImmediate(waiter);
                break;
            case How::DestroyGameObject:
                Object::Destroy(go);
                break;
            case How::DestroyGameObjectImmediate:
                Object::DestroyImmediate(go);
                break;
        }
        for (int i = 0; i < 6; ++i) runtime.Step(0.5f);
        EXPECT_EQ(resumed, 0);
        EXPECT_EQ(cancelled, 1);
        EXPECT_TRUE(task.IsCanceled());
    }
}

TEST(RuntimeTest, ALiveComponentsWaitResumes) {
    int resumed = 0;
    int cancelled = 0;
    Runtime runtime;
    auto* waiter = GameObject::Create("waiter")->AddComponent<Waiter>(resumed, cancelled);
    Tasks::Task<> task = waiter->WaitAsync();
    for (int i = 0; i < 3; ++i) runtime.Step(0.5f);
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(task.IsCompleted());
}

TEST(RuntimeTest, FailuresOfTasksNobodyAwaitsAreLoggedAsErrorsButCancellationsAreNot) {
    Engine::CapturingLogSink sink;
    Runtime runtime;
    const auto fails = []() -> Tasks::Task<> {
        co_await Tasks::NextFrame();
        throw std::runtime_error("nobody listened");
    };
    const auto isCancelled = []() -> Tasks::Task<> {
        co_await Tasks::NextFrame();
        throw Tasks::OperationCanceledException();
    };
    fails().Forget();
    isCancelled().Forget();
    runtime.Step(0.1f);
    EXPECT_EQ(sink.Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(sink.Contains(Engine::LogType::Error, "nobody listened"));
}

TEST(RuntimeTest, TeardownDestroysEveryObjectAndEndsPendingWaits) {
    struct Noted : Engine::Component {
        explicit Noted(Log& log) : log(log) {}
        void OnDisable() override { log.push_back(Name() + ".OnDisable"); }
        void OnDestroy() override { log.push_back(Name() + ".OnDestroy"); }
        Log& log;
    };
    Log log;
    Tasks::Task<> forever;
    {
        Runtime runtime;
        GameObject::Create("plain")->AddComponent<Noted>(log);
        GameObject* kept = GameObject::Create("kept");
        kept->AddComponent<Noted>(log);
        Object::DontDestroyOnLoad(kept);
        forever = []() -> Tasks::Task<> { co_await Tasks::Delay(std::chrono::hours(1)); }();
        runtime.Step(0.1f);
        EXPECT_FALSE(forever.IsCompleted());
    }
    EXPECT_EQ(log, (Log{"plain.OnDisable", "plain.OnDestroy", "kept.OnDisable", "kept.OnDestroy"}));
    EXPECT_TRUE(forever.IsCanceled());
    EXPECT_EQ(Tasks::Scheduler::Main().PendingCount(), 0u);
}

class RuntimeRunTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::Application::Reset(); }
};

TEST_F(RuntimeRunTest, RunsRealTimeFramesForTheGivenSeconds) {
    Engine::Application::SetTargetFrameRate(100);
    Runtime runtime;
    const auto start = std::chrono::steady_clock::now();
    runtime.Run(0.2);
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(elapsed, 0.2);
    EXPECT_LT(elapsed, 2.0);
    // Paced at 100 frames a second, not free-running.
    EXPECT_GE(Engine::Time::FrameCount(), 5);
    EXPECT_LE(Engine::Time::FrameCount(), 25);
    EXPECT_NEAR(Engine::Time::UnscaledTime(), elapsed, 0.05);
}

TEST_F(RuntimeRunTest, StopsWhenTheApplicationQuits) {
    struct QuitsOnThirdFrame : Engine::Component {
        void Update() override {
            if (Engine::Time::FrameCount() == 3) Engine::Application::Quit();
        }
        void OnApplicationQuit() override { ++quitHooks; }
        int quitHooks = 0;
    };
    Engine::Application::SetTargetFrameRate(200);
    Runtime runtime;
    auto* quitter = GameObject::Create("quitter")->AddComponent<QuitsOnThirdFrame>();
    runtime.Run();
    EXPECT_EQ(Engine::Time::FrameCount(), 3);
    EXPECT_EQ(quitter->quitHooks, 1);
}

// A quit from an update: by then the quit hooks have run and the app's singletons are gone, so an update
// later in that frame, or in a frame a host still steps, would reach for what is no longer there.
TEST_F(RuntimeRunTest, NoComponentIsUpdatedOnceTheApplicationQuitsEvenLaterInThatFrame) {
    struct Counted : Engine::Component {
        explicit Counted(bool quitsInSecondFrame) : quits(quitsInSecondFrame) {}
        void Update() override {
            ++updates;
            if (quits && Engine::Time::FrameCount() == 2) Engine::Application::Quit();
        }
        void LateUpdate() override { ++lateUpdates; }
        void OnApplicationQuit() override { ++quitHooks; }
        bool quits;
        int updates = 0;
        int lateUpdates = 0;
        int quitHooks = 0;
    };
    Runtime runtime;
    auto* first = GameObject::Create("first")->AddComponent<Counted>(true);
    auto* later = GameObject::Create("later")->AddComponent<Counted>(false);
    Tasks::Task<> waiting = []() -> Tasks::Task<> {
        co_await Tasks::NextFrame();
        co_await Tasks::NextFrame();
        co_await Tasks::NextFrame();
    }();
    for (int frame = 0; frame < 4; ++frame) runtime.Step(0.1f);

    // Frame 1 in full; in frame 2 the quit comes from the first one's update, and nothing updates after it.
    EXPECT_EQ(first->updates, 2);
    EXPECT_EQ(later->updates, 1);
    EXPECT_EQ(first->lateUpdates, 1);
    EXPECT_EQ(later->lateUpdates, 1);
    EXPECT_EQ(first->quitHooks, 1);
    EXPECT_EQ(later->quitHooks, 1);
    // The frames themselves go on: tasks still run in them, as the teardown needs.
    EXPECT_EQ(Engine::Time::FrameCount(), 4);
    EXPECT_TRUE(waiting.IsCompleted());
}

// In real time a delay ends in the frame its time is up, not a frame later: at 100 frames a second a 50 ms
// delay takes five frames, whatever the sleeps between them overshoot and however 0.01 s rounds as a
// float. A loaded machine makes frames late, which only ever shortens the count.
TEST_F(RuntimeRunTest, ADelayEndsInTheFrameItsTimeIsUp) {
    Engine::Application::SetTargetFrameRate(100);
    Runtime runtime;
    std::vector<std::int64_t> frames;
    auto delays = [](std::vector<std::int64_t>& frames) -> Tasks::Task<> {
        co_await Tasks::NextFrame();
        for (int i = 0; i < 12; ++i) {
            frames.push_back(Engine::Time::FrameCount());
            co_await Tasks::Delay(std::chrono::milliseconds(50));
        }
        frames.push_back(Engine::Time::FrameCount());
        Engine::Application::Quit();
    }(frames);
    runtime.Run(10.0);
    ASSERT_TRUE(delays.IsCompleted());
    ASSERT_EQ(frames.size(), 13u);
    for (std::size_t i = 1; i < frames.size(); ++i)
        EXPECT_LE(frames[i] - frames[i - 1], 5) << "delay " << i << " ended a frame late";
}

// Resumes at the frame loop's wakes and notes the frame of each resumption.
Tasks::Task<void> NoteWakes(std::vector<std::int64_t>& frames, int count) {
    for (int i = 0; i < count; ++i) {
        co_await Tasks::NextFrameOrWake();
        frames.push_back(Engine::Time::FrameCount());
    }
}

// Under a stepped loop a wake changes nothing between frames: the wait resumes in the next Step, once,
// and a wait started inside a frame does not resume in that same frame.
TEST(RuntimeWakeTest, AWakeWaitResumesInTheNextStepAsANextFrameWouldWhenSteppedByHand) {
    Runtime runtime;
    std::vector<std::int64_t> frames;
    auto task = NoteWakes(frames, 3);
    Tasks::Wake();
    EXPECT_TRUE(frames.empty());
    runtime.Step(0.1f);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1}));
    std::thread([] { Tasks::Wake(); }).join();
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1}));
    runtime.Step(0.1f);
    runtime.Step(0.1f);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_TRUE(task.IsCompleted());
}

// In real time a wake from another thread ends the sleep between two frames: the wait goes on at once, in
// the same frame, long before the next frame is due.
TEST_F(RuntimeRunTest, AWakeFromAnotherThreadResumesItsWaitBetweenFrames) {
    Engine::Application::SetTargetFrameRate(2);
    Runtime runtime;
    std::vector<std::int64_t> frames;
    std::chrono::steady_clock::time_point resumed{};
    auto wait = [&]() -> Tasks::Task<void> {
        co_await Tasks::NextFrameOrWake();  // the first frame
        co_await Tasks::NextFrameOrWake();  // the wake
        frames.push_back(Engine::Time::FrameCount());
        resumed = std::chrono::steady_clock::now();
        Engine::Application::Quit();
    };
    auto task = wait();
    const auto start = std::chrono::steady_clock::now();
    std::thread waker([] {
        std::this_thread::sleep_for(100ms);
        Tasks::Wake();
    });
    runtime.Run(5.0);
    waker.join();
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1}));
    EXPECT_LT(resumed - start, 400ms) << "the next frame was due at 500 ms";
    EXPECT_TRUE(task.IsCompleted());
}

// Ends `source` from another thread after `after`.
std::thread CompleteLater(Tasks::TaskCompletionSource<int> source, std::chrono::milliseconds after) {
    return std::thread([source, after]() mutable {
        std::this_thread::sleep_for(after);
        source.TrySetResult(7);
    });
}

// What another thread completes (an HTTPS answer) goes on between frames too: its awaiter resumes in the
// same frame, long before the next one is due, and the frame cadence is kept.
TEST_F(RuntimeRunTest, ACompletionFromAnotherThreadResumesItsAwaiterBetweenFrames) {
    Engine::Application::SetTargetFrameRate(2);
    Runtime runtime;
    Tasks::TaskCompletionSource<int> source;
    std::vector<std::int64_t> frames;
    int value = 0;
    std::chrono::steady_clock::time_point resumed{};
    auto wait = [&]() -> Tasks::Task<void> {
        co_await Tasks::NextFrame();  // the first frame
        value = co_await source.Task();
        frames.push_back(Engine::Time::FrameCount());
        resumed = std::chrono::steady_clock::now();
        co_await Tasks::NextFrame();
        frames.push_back(Engine::Time::FrameCount());
        Engine::Application::Quit();
    };
    auto task = wait();
    const auto start = std::chrono::steady_clock::now();
    std::thread completer = CompleteLater(source, 100ms);
    runtime.Run(5.0);
    completer.join();
    EXPECT_EQ(value, 7);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2})) << "no frame of its own for the completion";
    EXPECT_LT(resumed - start, 400ms) << "the next frame was due at 500 ms";
    EXPECT_GE(std::chrono::steady_clock::now() - start, 450ms) << "the second frame keeps its time";
    EXPECT_TRUE(task.IsCompleted());
}

// Stepped by hand, a completion from another thread resumes in the next Step, as before.
TEST(RuntimeWakeTest, ACompletionFromAnotherThreadResumesInTheNextStepWhenSteppedByHand) {
    Runtime runtime;
    Tasks::TaskCompletionSource<int> source;
    std::vector<std::int64_t> frames;
    auto wait = [&]() -> Tasks::Task<void> {
        (void)co_await source.Task();
        frames.push_back(Engine::Time::FrameCount());
    };
    auto task = wait();
    runtime.Step(0.1f);
    CompleteLater(source, 0ms).join();
    EXPECT_TRUE(frames.empty());
    runtime.Step(0.1f);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{2}));
    EXPECT_TRUE(task.IsCompleted());
}

TEST(RuntimeWakeTest, AWaitStillPendingAtTeardownEndsCancelled) {
    std::vector<std::int64_t> frames;
    Tasks::Task<void> task;
    {
        Runtime runtime;
        task = NoteWakes(frames, 2);
        runtime.Step(0.1f);
    }
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1}));
    EXPECT_TRUE(task.IsCanceled());
}

}  // namespace
