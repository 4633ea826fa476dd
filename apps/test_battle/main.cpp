// The standalone test battle without its screens: the static data from the two local tables (or from a
// configuration root file as the server sends it), then one auto-battle series of the player's strategy
// against the enemies' strategy, started as the setup popup's start button starts it, and the series'
// statistics printed. Options:
//   --player a:1,b:2      the player's strategy (skill ids with levels, in slot order)
//   --enemy-strategy ...  the strategy every enemy slot plays (default: the player's)
//   --enemies id,,id      the enemy of each of up to three slots, "" for an empty slot (default: the first
//                         enemy of the static data)
//   --battles N           the battles of the series (default 100)
//   --seed S              the seed of the stun and ignore chances: the same seed replays the series (default
//   1)
//   --skills FILE, --enemy-table FILE   the local tables (default: the checked-in samples)
//   --config-root FILE    a compressed configuration root instead of the local tables
// An auto battle stopped by the turn limit (BattleStarter::AutoBattleTurnLimit skill uses) counts as lost.
// Prints "battles {0} wins {1} win rate {2}" and "turn limit reached {0}"; exit status 2 for a bad option.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/TestBattle/BattleAppStarter.h"
#include "Gameplay/TestBattle/BattleStarter.h"
#include "Network/GameShared/Config/SharedConfigRootResult.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "Network/GameShared/Static/Location/EnemyStatic.h"

namespace {

using namespace Gameplay::TestBattle;
using Gameplay::NewBattle::Core::Strategies::BattleStrategyData;
using GameShared::Config::SkillId;

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::invalid_argument("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::string piece;
    std::istringstream in(text);
    while (std::getline(in, piece, separator)) pieces.push_back(piece);
    if (!text.empty() && text.back() == separator) pieces.emplace_back();
    return pieces;
}

std::shared_ptr<BattleStrategyData> Strategy(const std::string& name, const std::string& ids,
                                             const GameShared::Static::Statics& statics) {
    std::vector<BattleStrategyData::SkillPtr> skills;
    for (const auto& piece : Split(ids, ',')) {
        SkillId id;
        if (!SkillId::TryParseFromString(piece, id)) throw std::invalid_argument("not a skill id: " + piece);
        skills.push_back(std::make_shared<Gameplay::Battle::Skills::StaticSkillData>(
            statics.Get<GameShared::Static::Core::SkillStatic>(id)));
    }
    return std::make_shared<BattleStrategyData>(name, std::move(skills), GameShared::Config::DeckType::Pve);
}

struct Options {
    std::string player, enemyStrategy, skills, enemyTable, configRoot;
    std::vector<std::string> enemies;
    bool enemiesGiven = false;
    int battles = 100;
    int seed = 1;
};

Options Parse(int argc, char** argv) {
    Options o;
    o.skills = std::string(RV_TEST_BATTLE_TABLES) + "/skills.tsv";
    o.enemyTable = std::string(RV_TEST_BATTLE_TABLES) + "/enemies.tsv";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--player")
            o.player = value();
        else if (arg == "--enemy-strategy")
            o.enemyStrategy = value();
        else if (arg == "--enemies")
            o.enemies = Split(value(), ','), o.enemiesGiven = true;
        else if (arg == "--battles")
            o.battles = std::stoi(value());
        else if (arg == "--seed")
            o.seed = std::stoi(value());
        else if (arg == "--skills")
            o.skills = value();
        else if (arg == "--enemy-table")
            o.enemyTable = value();
        else if (arg == "--config-root")
            o.configRoot = value();
        else
            throw std::invalid_argument("unknown option " + arg);
    }
    if (o.player.empty()) throw std::invalid_argument("--player names the player's strategy");
    if (o.enemyStrategy.empty()) o.enemyStrategy = o.player;
    if (o.enemies.size() > 3) throw std::invalid_argument("at most three enemy slots");
    return o;
}

GameShared::Config::SharedConfigRoot LoadRoot(const Options& o) {
    if (o.configRoot.empty())
        return BattleAppStarter::ApplyLocalConfigs(ReadFile(o.skills), ReadFile(o.enemyTable));
    const auto text = ReadFile(o.configRoot);
    GameShared::Config::SharedConfigRootResult result(true,
                                                      std::vector<std::uint8_t>(text.begin(), text.end()), 0);
    return result.ParseConfig();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        options = Parse(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "test_battle: " << e.what() << "\n";
        return 2;
    }
    try {
        auto statics = std::make_shared<GameShared::Static::Statics>();
        statics->Initialize(LoadRoot(options));
        if (!options.enemiesGiven) {
            const auto& all = statics->GetAll<GameShared::Static::Location::EnemyStatic>();
            if (all.empty()) throw std::invalid_argument("the static data holds no enemy");
            options.enemies = {all.front()->StaticId};
        }
        TestBattleStartData start;
        start.PlayerStrategies = {Strategy("player", options.player, *statics)};
        const auto enemyStrategy = Strategy("enemy", options.enemyStrategy, *statics);
        start.EnemyStaticIds = options.enemies;
        start.EnemyStaticIds.resize(3);
        start.EnemyStrategies = {enemyStrategy, enemyStrategy, enemyStrategy};
        start.AutoBattle = true;
        start.AutoBattleCount = options.battles;

        const auto series = BattleAppStarter::PlaySimulatedSeries(statics, start, options.seed);
        const auto& statistics = series.statistics;
        std::cout << "battles " << statistics->BattleCount() << " wins " << statistics->WinCount()
                  << " win rate " << statistics->WinRateText() << "\n"
                  << "turn limit reached " << series.turnLimitStops << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "test_battle: " << e.what() << "\n";
        return 1;
    }
}
