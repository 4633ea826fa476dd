// Seeded PvE battles through the headless driver with silent logs: battles per second, nanoseconds per
// skill use, and heap allocations per skill use once a battle has started (counted by a replaced global
// operator new). Setting a battle up and the turn that ends it (which builds the result) are counted apart.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "BenchBattles.h"
#include "CountingAllocator.h"
#include "Gameplay/NewBattle/Core/IRandom.h"
#include "Gameplay/NewBattle/Core/Logging/BattleLogs.h"
#include "Gameplay/NewBattle/Dev/HeadlessBattleDriver.h"

namespace {

using namespace Gameplay::NewBattle;
using namespace BenchBattles;

void RunBattles(benchmark::State& state,
                Dev::HeadlessBattleSetup (*make)(const Core::Skill::SkillStaticTable&)) {
    const auto skills = Skills();
    const auto setup = make(skills);
    std::uint64_t battles = 0, wins = 0, uses = 0, playUses = 0, rounds = 0;
    std::uint64_t playAllocations = 0, finishAllocations = 0, setupAllocations = 0;
    std::chrono::nanoseconds playTime{0};
    int seed = 1;
    auto allocations = [] { return Bench::Allocations(); };
    for (auto _ : state) {
        Core::SeededRandom random(seed++);
        const auto beforeSetup = allocations();
        Dev::HeadlessBattle battle(setup, random, Core::Logging::SilentBattleLog::Instance(),
                                   Core::Logging::SilentSkillActionLogger::Instance());
        setupAllocations += allocations() - beforeSetup;
        const auto t0 = std::chrono::steady_clock::now();
        while (!battle.Finished() && battle.TurnsPlayed() < battle.TurnCap()) {
            const auto before = allocations();
            battle.PlayTurn();
            // The turn that ends the battle also builds its result: counted apart.
            if (battle.Finished()) {
                finishAllocations += allocations() - before;
            } else {
                playAllocations += allocations() - before;
                ++playUses;
            }
        }
        const auto before = allocations();
        const auto outcome = battle.PlayToEnd();
        finishAllocations += allocations() - before;
        playTime += std::chrono::steady_clock::now() - t0;
        benchmark::DoNotOptimize(outcome.Result);
        if (outcome.Result && outcome.Result->ResultType == Core::BattleResultType::Win) ++wins;
        uses += outcome.TurnsPlayed;
        rounds += outcome.CurrentRound - 1;
        ++battles;
    }
    const auto perBattle = [&](std::uint64_t n) {
        return static_cast<double>(n) / static_cast<double>(battles);
    };
    state.counters["battles_per_s"] =
        benchmark::Counter(static_cast<double>(battles), benchmark::Counter::kIsRate);
    state.counters["rounds_per_battle"] = perBattle(rounds);
    state.counters["player_wins"] = perBattle(wins);
    state.counters["ns_per_skill_use"] = static_cast<double>(playTime.count()) / static_cast<double>(uses);
    state.counters["allocs_per_skill_use"] =
        static_cast<double>(playAllocations) / static_cast<double>(playUses);
    state.counters["allocs_per_finish"] = perBattle(finishAllocations);
    state.counters["allocs_per_setup"] = perBattle(setupAllocations);
}

void BM_Battle_1v1(benchmark::State& state) {
    RunBattles(state, &OneOnOne);
}
void BM_Battle_2v3(benchmark::State& state) {
    RunBattles(state, &TwoOnThree);
}

}  // namespace

BENCHMARK(BM_Battle_1v1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Battle_2v3)->Unit(benchmark::kMicrosecond);
