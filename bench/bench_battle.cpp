// Seeded PvE battles through the headless driver with silent logs: battles per second, nanoseconds per
// skill use, and heap allocations per skill use once a battle has started (counted by a replaced global
// operator new). Setting a battle up and the turn that ends it (which builds the result) are counted apart.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "CountingAllocator.h"
#include "Gameplay/NewBattle/Core/IRandom.h"
#include "Gameplay/NewBattle/Core/Logging/BattleLogs.h"
#include "Gameplay/NewBattle/Dev/HeadlessBattleDriver.h"
#include "Network/GameShared/Config/SkillConfig.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"

namespace {

using namespace Gameplay::NewBattle;
using GameShared::Config::AmountDurationModifer;
using GameShared::Config::AmountDurationStat;
using GameShared::Config::MultiplierDurationModifer;
using GameShared::Config::MultiplierDurationStat;
using GameShared::Config::SkillConfig;
using GameShared::Config::SkillId;

Core::Skill::SkillStaticTable Skills() {
    Core::Skill::SkillStaticTable table;
    auto add = [&](SkillConfig c) { table.Add(std::make_shared<GameShared::Static::Core::SkillStatic>(c)); };
    auto make = [](const char* id, std::uint32_t damage) {
        SkillConfig c;
        c.StaticId = id;
        c.Level = 1;
        c.PhysicalDamage = damage;
        return c;
    };
    auto c = make("bite", 6);
    c.LifeStealMultiplier = 0.25f;
    add(c);
    c = make("claw", 4);
    c.TickDamage = AmountDurationModifer{std::nullopt, AmountDurationStat{2, 2}};
    add(c);
    c = make("guard", 0);
    c.TempDefence = 5;
    c.DefenceModifier = AmountDurationModifer{AmountDurationStat{1, 3}, std::nullopt};
    add(c);
    c = make("haste", 2);
    c.SpeedModifier = AmountDurationModifer{AmountDurationStat{2, 4}, std::nullopt};
    c.ManaCost = 3;
    add(c);
    c = make("stun", 3);
    c.StunModifier = MultiplierDurationModifer{std::nullopt, MultiplierDurationStat{1, 0.35f}};
    add(c);
    c = make("shield", 0);
    c.NegativeEffectIgnoreModifier = MultiplierDurationModifer{MultiplierDurationStat{1, 0.5f}, std::nullopt};
    add(c);
    c = make("crush", 5);
    c.DefenceDamage = 3;
    c.DefenceIgnore = 2;
    add(c);
    c = make("weaken", 3);
    c.DamageModifier = AmountDurationModifer{std::nullopt, AmountDurationStat{1, -2}};
    add(c);
    c = make("slow", 2);
    c.SpeedModifier = AmountDurationModifer{std::nullopt, AmountDurationStat{1, -3}};
    c.TargetType = GameShared::Config::SkillTargetType::Multiple;
    add(c);
    return table;
}

std::vector<SkillId> Deck(std::initializer_list<const char*> ids) {
    std::vector<SkillId> deck;
    for (const char* id : ids) deck.emplace_back(id, 1);
    return deck;
}

Dev::HeadlessBattleSetup OneOnOne(const Core::Skill::SkillStaticTable& skills) {
    Dev::HeadlessBattleSetup s;
    s.Skills = &skills;
    s.DamageProgressionStep = 0.1f;
    // An even match of about 20 rounds: the hero wins about half of the seeds.
    s.PlayerTeam = {{"hero", 86, 86, 3, 100, 6, 1, Deck({"bite", "guard", "haste", "claw", "shield"})}};
    s.EnemyTeam = {{"ghoul", 72, 72, 2, 100, 5, 4, Deck({"stun", "crush", "weaken", "slow"})}};
    return s;
}

Dev::HeadlessBattleSetup TwoOnThree(const Core::Skill::SkillStaticTable& skills) {
    Dev::HeadlessBattleSetup s;
    s.Skills = &skills;
    s.DamageProgressionStep = 0.15f;
    s.PlayerTeam = {
        {"hero", 120, 120, 4, 100, 7, 2, Deck({"bite", "slow", "haste", "claw", "shield", "crush"})},
        {"ally", 70, 70, 1, 100, 5, 1, Deck({"weaken", "guard", "stun"})}};
    s.EnemyTeam = {{"bat", 40, 40, 0, 100, 9, 0, Deck({"bite", "stun", "claw"})},
                   {"wolf", 55, 55, 3, 100, 6, 1, Deck({"crush", "weaken", "bite", "guard"})},
                   {"brute", 80, 80, 5, 100, 3, 2, Deck({"slow", "claw"})}};
    return s;
}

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
