// The standalone test battle's auto-battle series against the battle engine's own benchmark, in one run:
// battles per second of a series started as the test battle's setup popup starts it (from the checked-in
// local tables, each battle a new processor through BattleStarter), and of the engine's one-against-one
// battle through the headless driver (as bench_battle plays it). The fighters differ, so the ratio says what
// the test battle's own set-up and bookkeeping cost on top of the rules, not which fight is longer.
// Prints the median of five rounds of each, taken in turn.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchBattles.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/NewBattle/Core/IRandom.h"
#include "Gameplay/NewBattle/Core/Logging/BattleLogs.h"
#include "Gameplay/NewBattle/Dev/HeadlessBattleDriver.h"
#include "Gameplay/TestBattle/BattleAppStarter.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"

namespace {

using namespace Gameplay::TestBattle;
using Clock = std::chrono::steady_clock;
using Gameplay::NewBattle::Core::Strategies::BattleStrategyData;

constexpr int SeriesBattles = 400;
constexpr int EngineBattles = 4000;
constexpr int Rounds = 5;

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::shared_ptr<BattleStrategyData> Strategy(const char* name, const std::vector<const char*>& ids,
                                             const GameShared::Static::Statics& statics) {
    std::vector<BattleStrategyData::SkillPtr> skills;
    for (const char* text : ids) {
        GameShared::Config::SkillId id;
        if (!GameShared::Config::SkillId::TryParseFromString(text, id))
            throw std::runtime_error(std::string("not a skill id: ") + text);
        skills.push_back(std::make_shared<Gameplay::Battle::Skills::StaticSkillData>(
            statics.Get<GameShared::Static::Core::SkillStatic>(id)));
    }
    return std::make_shared<BattleStrategyData>(name, std::move(skills), GameShared::Config::DeckType::Pve);
}

// One series of the test battle; returns battles per second.
double SeriesRate(const std::shared_ptr<GameShared::Static::Statics>& statics, int seed) {
    TestBattleStartData start;
    start.PlayerStrategies = {Strategy("player", {"fang:2", "fang:2"}, *statics)};
    const auto enemy = Strategy("enemy", {"fang:1"}, *statics);
    start.EnemyStaticIds = {"hunter", "", ""};
    start.EnemyStrategies = {enemy, enemy, enemy};
    start.AutoBattle = true;
    start.AutoBattleCount = SeriesBattles;

    const auto t0 = Clock::now();
    const auto series = BattleAppStarter::PlaySimulatedSeries(statics, start, seed);
    const std::chrono::duration<double> elapsed = Clock::now() - t0;
    if (series.statistics->BattleCount() != SeriesBattles)
        throw std::runtime_error("the series did not play all its battles");
    return SeriesBattles / elapsed.count();
}

// The engine's own one-against-one battles; returns battles per second.
double EngineRate(int seed) {
    namespace Battle = Gameplay::NewBattle;
    const auto skills = BenchBattles::Skills();
    const auto setup = BenchBattles::OneOnOne(skills);
    const auto t0 = Clock::now();
    for (int i = 0; i < EngineBattles; ++i) {
        Battle::Core::SeededRandom random(seed + i);
        Battle::Dev::HeadlessBattle battle(setup, random, Battle::Core::Logging::SilentBattleLog::Instance(),
                                           Battle::Core::Logging::SilentSkillActionLogger::Instance());
        const auto outcome = battle.PlayToEnd();
        if (!outcome.Result) throw std::runtime_error("an engine battle ended without a result");
    }
    const std::chrono::duration<double> elapsed = Clock::now() - t0;
    return EngineBattles / elapsed.count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main() {
    try {
        auto statics = std::make_shared<GameShared::Static::Statics>();
        statics->Initialize(BattleAppStarter::ApplyLocalConfigs(
            ReadFile(std::string(RV_TEST_BATTLE_TABLES) + "/skills.tsv"),
            ReadFile(std::string(RV_TEST_BATTLE_TABLES) + "/enemies.tsv")));
        std::vector<double> series, engine;
        for (int round = 0; round < Rounds; ++round) {
            series.push_back(SeriesRate(statics, round + 1));
            engine.push_back(EngineRate(round * EngineBattles + 1));
        }
        const double s = Median(series), e = Median(engine);
        std::printf("test_battle_series battles_per_s=%.0f (series of %d)\n", s, SeriesBattles);
        std::printf("engine_1v1 battles_per_s=%.0f\n", e);
        std::printf("ratio series/engine=%.3f\n", s / e);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_test_battle: %s\n", error.what());
        return 1;
    }
}
