// Cost of the frame loop's update pass against the floor: one virtual call per object.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Runtime.h"

namespace {

constexpr int ObjectCount = 10'000;

struct Ticker : Engine::Component {
    void Update() override { ++ticks; }
    std::uint64_t ticks = 0;
};

void BM_Components10kUpdate(benchmark::State& state) {
    Engine::Debug::SetDefaultSinkEnabled(false);
    Engine::Runtime runtime;
    for (int i = 0; i < ObjectCount; ++i) Engine::GameObject::Create("ticker")->AddComponent<Ticker>();
    // Starts everything and drops the components without an Update of their own (the Transforms).
    runtime.Step(0.016f);
    for (auto _ : state) runtime.Step(0.016f);
    state.SetItemsProcessed(state.iterations() * ObjectCount);
}
BENCHMARK(BM_Components10kUpdate);

struct Updatable {
    virtual ~Updatable() = default;
    virtual void Update() = 0;
};

struct BareTicker : Updatable {
    void Update() override { ++ticks; }
    std::uint64_t ticks = 0;
};

// A second override in use keeps the compiler from turning the loop's call into a direct (inlined) one,
// so the baseline is a real virtual call, as in the engine's pass.
struct OtherTicker : Updatable {
    void Update() override { ticks += 2; }
    std::uint64_t ticks = 0;
};

void BM_BareVirtualLoop10k(benchmark::State& state) {
    std::vector<std::unique_ptr<Updatable>> owned;
    std::vector<Updatable*> objects;
    for (int i = 0; i < ObjectCount; ++i) {
        if (i + 1 < ObjectCount)
            owned.push_back(std::make_unique<BareTicker>());
        else
            owned.push_back(std::make_unique<OtherTicker>());
        objects.push_back(owned.back().get());
    }
    benchmark::DoNotOptimize(objects.data());
    for (auto _ : state) {
        for (Updatable* o : objects) o->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * ObjectCount);
}
BENCHMARK(BM_BareVirtualLoop10k);

}  // namespace
