// The standalone test battle. Without --scene: the static data from the two local tables (or from a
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
//
// With --scene: the test battle's own scene (the application set up without login or server, the setup
// popup, the strategy editor, battles on screen and auto-battle series with their statistics), the engine
// log on stderr. Its options: --skills, --enemy-table, --config-root and --seed as above, and
//   --data DIR            the folder of the persistent data (the saved strategies)
//   --seconds N           stop after N seconds (default: run until the application quits)
//   --fast                frames of 1/30 s one after the other, without waiting for the clock
//   --play                the tester's script (ScenePlayer.h): edit a strategy, play a battle on screen,
//                         then an auto-battle series; exit status 0 once it has left, 1 when time ran out
//   --edit a:1,b:2        the skills the script puts into the first strategy (default fang:2,fang:2)
//   --enemy ID            the enemy the script fights (default: the first of the static data)
//   --series N            the battles of the script's series (default 3)

#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/AppFlow/StartScene.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Data/GlobalConfig/GlobalConfigLoader.h"
#include "Core/RuntimeInitialization/RuntimeInitialization.h"
#include "Engine/Application.h"
#include "Engine/DataFolderLock.h"
#include "Engine/GameObject.h"
#include "Engine/Runtime.h"
#include "Engine/SceneManager.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/TestBattle/BattleAppStarter.h"
#include "Gameplay/TestBattle/BattleStarter.h"
#include "Gameplay/TestBattle/TestBattleScene.h"
#include "Network/GameShared/Config/SharedConfigRootResult.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "Network/GameShared/Static/Location/EnemyStatic.h"
#include "ScenePlayer.h"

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

// What both modes read: the tables or the root, and the seed.
struct DataOptions {
    std::string skills = std::string(RV_TEST_BATTLE_TABLES) + "/skills.tsv";
    std::string enemyTable = std::string(RV_TEST_BATTLE_TABLES) + "/enemies.tsv";
    std::string configRoot;
    int seed = 1;

    // False for an option that is not one of these.
    bool Take(const std::string& arg, const std::function<std::string()>& value) {
        if (arg == "--skills")
            skills = value();
        else if (arg == "--enemy-table")
            enemyTable = value();
        else if (arg == "--config-root")
            configRoot = value();
        else if (arg == "--seed")
            seed = std::stoi(value());
        else
            return false;
        return true;
    }
};

// Hands every option with a reader of its value to take; take returns false for an unknown one.
void ReadOptions(int argc, char** argv,
                 const std::function<bool(const std::string&, const std::function<std::string()>&)>& take) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const std::function<std::string()> value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
            return argv[++i];
        };
        if (!take(arg, value)) throw std::invalid_argument("unknown option " + arg);
    }
}

struct Options : DataOptions {
    std::string player, enemyStrategy;
    std::vector<std::string> enemies;
    bool enemiesGiven = false;
    int battles = 100;
};

Options Parse(int argc, char** argv) {
    Options o;
    ReadOptions(argc, argv, [&o](const std::string& arg, const std::function<std::string()>& value) {
        if (arg == "--player")
            o.player = value();
        else if (arg == "--enemy-strategy")
            o.enemyStrategy = value();
        else if (arg == "--enemies")
            o.enemies = Split(value(), ','), o.enemiesGiven = true;
        else if (arg == "--battles")
            o.battles = std::stoi(value());
        else
            return o.Take(arg, value);
        return true;
    });
    if (o.player.empty()) throw std::invalid_argument("--player names the player's strategy");
    if (o.enemyStrategy.empty()) o.enemyStrategy = o.player;
    if (o.enemies.size() > 3) throw std::invalid_argument("at most three enemy slots");
    return o;
}

GameShared::Config::SharedConfigRoot LoadRoot(const DataOptions& o) {
    if (o.configRoot.empty())
        return BattleAppStarter::ApplyLocalConfigs(ReadFile(o.skills), ReadFile(o.enemyTable));
    const auto text = ReadFile(o.configRoot);
    GameShared::Config::SharedConfigRootResult result(true,
                                                      std::vector<std::uint8_t>(text.begin(), text.end()), 0);
    return result.ParseConfig();
}

std::string FirstEnemy(const GameShared::Static::Statics& statics) {
    const auto& all = statics.GetAll<GameShared::Static::Location::EnemyStatic>();
    if (all.empty()) throw std::invalid_argument("the static data holds no enemy");
    return all.front()->StaticId;
}

struct SceneOptions : DataOptions {
    std::string data, enemy;
    std::optional<double> seconds;
    bool fast = false, play = false;
    int series = 3;
    std::vector<std::string> edit{"fang:2", "fang:2"};
};

SceneOptions ParseScene(int argc, char** argv) {
    SceneOptions o;
    ReadOptions(argc, argv, [&o](const std::string& arg, const std::function<std::string()>& value) {
        if (arg == "--fast")
            o.fast = true;
        else if (arg == "--play")
            o.play = true;
        else if (arg == "--seconds")
            o.seconds = std::stod(value());
        else if (arg == "--data")
            o.data = value();
        else if (arg == "--edit")
            o.edit = Split(value(), ',');
        else if (arg == "--enemy")
            o.enemy = value();
        else if (arg == "--series")
            o.series = std::stoi(value());
        else
            return arg == "--scene" || o.Take(arg, value);
        return true;
    });
    return o;
}

SceneOptions& TheSceneOptions() {
    static SceneOptions options;
    return options;
}

void BuildScene(Engine::Scene& /*scene*/) {
    const auto& o = TheSceneOptions();
    auto* app = Core::AppFlow::BuildStartScene(Core::Data::GlobalConfig::GlobalConfigLoader::LoadDefault());
    // No login and no gameplay flow: the starter object sets the rest up.
    app->SetAutorun(false);
    auto* starter = Engine::GameObject::Create(TestBattleScene::ObjectName)->AddComponent<TestBattleScene>();
    starter->seed = o.seed;
    if (o.configRoot.empty()) {
        starter->localSkillsConfig = ReadFile(o.skills);
        starter->localEnemiesConfig = ReadFile(o.enemyTable);
    } else {
        starter->useLocalSkillsConfig = false;
        const auto root = ReadFile(o.configRoot);
        starter->configRoot.assign(root.begin(), root.end());
    }
    if (o.play) {
        auto* tester = Engine::GameObject::Create("Tester")->AddComponent<TestBattleProgram::ScenePlayer>();
        tester->skills = o.edit;
        tester->enemy = o.enemy;
        tester->series = o.series;
    }
}

int RunScene(int argc, char** argv) {
    auto& o = TheSceneOptions();
    try {
        o = ParseScene(argc, argv);
        if (o.play && o.enemy.empty()) {
            GameShared::Static::Statics statics;
            statics.Initialize(LoadRoot(o));
            o.enemy = FirstEnemy(statics);
        }
    } catch (const std::exception& e) {
        std::cerr << "test_battle: " << e.what() << "\n";
        return 2;
    }
    if (!o.data.empty()) Engine::Application::SetPersistentDataPath(o.data);
    std::string lockError;
    const auto folderLock =
        Engine::DataFolderLock::TryAcquire(Engine::Application::PersistentDataPath(), lockError);
    if (!folderLock) {
        std::cerr << "test_battle: not started: " << lockError << "\n";
        return 1;
    }
    constexpr const char* SceneName = "TestBattle";
    constexpr float FrameSeconds = 1.0f / 30.0f;
    {
        Engine::Runtime runtime;
        RuntimeInitialization::Initialize_SubsystemRegistration();
        Engine::SceneManager::RegisterScene(SceneName, BuildScene);
        Engine::SceneManager::LoadScene(SceneName);
        if (o.fast) {
            for (double elapsed = 0;
                 !Engine::Application::IsQuitting() && (!o.seconds || elapsed < *o.seconds);
                 elapsed += FrameSeconds)
                runtime.Step(FrameSeconds);
        } else {
            runtime.Run(o.seconds);
        }
        const bool left = Engine::Application::IsQuitting();
        if (!left) Engine::Application::Quit();
        if (o.play && !left) {
            std::cerr << "test_battle: the tester did not leave the scene in time\n";
            return 1;
        }
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--scene") return RunScene(argc, argv);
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
        if (!options.enemiesGiven) options.enemies = {FirstEnemy(*statics)};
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
