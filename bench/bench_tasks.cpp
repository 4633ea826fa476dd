// Cost of one update pass over many tasks parked on NextFrame, against the plain per-object virtual
// Update loop that the frame loop would otherwise run.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "Tasks/Scheduler.h"
#include "Tasks/Task.h"
#include "Tasks/Waits.h"

namespace {

Tasks::Task<void> CountFrames(std::int64_t* counter) {
    for (;;) {
        co_await Tasks::NextFrame();
        ++*counter;
    }
}

void BM_TasksAwaitNextFrame(benchmark::State& state) {
    const auto taskCount = static_cast<std::size_t>(state.range(0));
    Tasks::Scheduler& scheduler = Tasks::Scheduler::Main();
    scheduler.Reset();
    std::vector<std::int64_t> counters(taskCount, 0);
    for (std::size_t i = 0; i < taskCount; ++i) CountFrames(&counters[i]).Forget();

    Tasks::FrameTimes times;
    for (auto _ : state) {
        times.frameCount += 1;
        times.time += 1.0 / 60.0;
        times.unscaledTime = times.realtime = times.time;
        scheduler.RunUpdatePass(times);
    }
    benchmark::DoNotOptimize(counters.data());
    if (counters.front() != static_cast<std::int64_t>(state.iterations()))
        state.SkipWithError("a task did not run once per pass");
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * taskCount));
    // The frames unwind with OperationCanceledException, which forgotten tasks do not report.
    scheduler.Reset();
}
BENCHMARK(BM_TasksAwaitNextFrame)->Arg(100'000)->Unit(benchmark::kMicrosecond);

class Updatable {
public:
    virtual ~Updatable() = default;
    virtual void Update() = 0;
};

// Two kinds so that the call stays a real virtual call.
class CountingA final : public Updatable {
public:
    void Update() override { ++_count; }
    std::int64_t _count = 0;
};

class CountingB final : public Updatable {
public:
    void Update() override { _count += 2; }
    std::int64_t _count = 0;
};

void BM_BareVirtualLoop(benchmark::State& state) {
    const auto objectCount = static_cast<std::size_t>(state.range(0));
    std::vector<std::unique_ptr<Updatable>> objects;
    objects.reserve(objectCount);
    for (std::size_t i = 0; i < objectCount; ++i) {
        if (i % 2 == 0)
            objects.push_back(std::make_unique<CountingA>());
        else
            objects.push_back(std::make_unique<CountingB>());
    }
    for (auto _ : state) {
        for (const auto& object : objects) object->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * objectCount));
}
BENCHMARK(BM_BareVirtualLoop)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
