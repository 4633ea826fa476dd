/*
 * Runs test battles in a cycle: the setup popup delivers a choice, StartBattle stores it,
 * PlayBattle builds fresh fighters from it, and OnBattleFinished either asks for another battle or
 * returns to the popup. The stored choice and the two counters carry a series from one battle to
 * the next. Two flags turn the nested request for the next battle into a loop. PlaySimulatedSeries
 * drives the same cycle with callbacks in place of the popups.
 */
#include "Gameplay/TestBattle/BattleAppStarter.h"

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <stdexcept>
#include <utility>

#include "Gameplay/Battle/StaticConfigCharacterStats.h"
#include "Gameplay/NewBattle/Core/IRandom.h"
#include "Gameplay/NewBattle/Core/Skill/SkillUse.h"
#include "Gameplay/NewBattle/Data/BattleCharacterData.h"
#include "Gameplay/TestBattle/LocalConfigParser.h"
#include "Network/GameShared/Static/Location/EnemyStatic.h"

namespace Gameplay::TestBattle {

using NewBattle::Core::BattleCharacter;
using NewBattle::Core::Strategies::BattleStrategy;

BattleAppStarter::BattleAppStarter(Dependencies dependencies) : _dependencies(std::move(dependencies)) {
    // Checked here because PlayBattle dereferences both without a test; the two popup callbacks
    // are optional and are tested where they are called.
    if (!_dependencies.statics) throw std::invalid_argument("BattleAppStarter needs the static data");
    if (!_dependencies.battleStarter) throw std::invalid_argument("BattleAppStarter needs a battle starter");
}

GameShared::User::Data::PlayerProgressDto BattleAppStarter::CreateMockPlayerProgress() {
    GameShared::User::Data::PlayerProgressDto progress;
    auto& inventory = progress.Inventory;
    inventory.Currency.SetEmpty();
    inventory.Customizations.SetEmpty();
    inventory.Skills.SetEmpty();
    inventory.RandomRewards.SetEmpty();
    inventory.Equipment.SetEmpty();
    inventory.EquipmentDeck.SetEmpty();
    inventory.ItemsWithPriceProgression.SetEmpty();
    inventory.AdRewardItems.SetEmpty();
    progress.TempLocationUserStatistics.SetEmpty();
    progress.SubscriptionData.EarnNfts.SetEmpty();
    progress.LairProgress.Facilities.SetEmpty();
    return progress;
}

GameShared::Config::SharedConfigRoot BattleAppStarter::ApplyLocalConfigs(
    std::string_view localSkillsConfig, std::string_view localEnemiesConfig) {
    // Both tables are parsed before the root is built, so a parse error in either one leaves no
    // half-filled configuration.
    auto skills = LocalConfigParser::ParseSkills(localSkillsConfig);
    auto enemies = LocalConfigParser::ParseEnemies(localEnemiesConfig);
    GameShared::Config::SharedConfigRoot root;
    root.Skills = std::move(skills);
    root.Enemies = std::move(enemies);
    return root;
}

std::unique_ptr<BattleCharacter> BattleAppStarter::MakePlayerCharacter() {
    return std::make_unique<BattleCharacter>(std::make_shared<NewBattle::Data::BattleCharacterData>(
        "player", 100u, 100u, 0u, 50u, 0, 0, 0u, "clan_ghoul"));
}

void BattleAppStarter::ShowBattleStartPopupView() {
    // Reset before the popup is shown, because the callback may start a battle at once, and counts
    // cleared afterwards would lose that battle.
    _autoBattleCounter = 0;
    _winCounter = 0;
    if (_dependencies.showStartPopup)
        _dependencies.showStartPopup([this](const TestBattleStartData& data) { StartBattle(data); });
}

void BattleAppStarter::StartBattle(const TestBattleStartData& testBattleStartData) {
    // Kept as a copy, since later battles of the series read it after the popup's callback has
    // returned. OnBattleFinished passes this stored object back in, so the assignment can be to
    // itself.
    _testBattleStartData = testBattleStartData;
    // A finished auto battle asks for the next one from inside this call: it is played by the loop below
    // once the finished one has returned, so a long series keeps the stack flat.
    if (_playing) {
        _nextBattleRequested = true;
        return;
    }
    _playing = true;
    try {
        do {
            // Cleared before the battle, not after it: a request is made while PlayBattle is still
            // running, and clearing it later would end the series after one battle.
            _nextBattleRequested = false;
            PlayBattle();
        } while (_nextBattleRequested);
    } catch (...) {
        // Without this reset a battle that threw would leave the flag set, and later calls to
        // StartBattle would merely note a request that no loop picks up.
        _playing = false;
        throw;
    }
    _playing = false;
}

void BattleAppStarter::PlayBattle() {
    const auto& data = *_testBattleStartData;
    BattleStarter::Characters player;
    // Fighters are built anew for each battle, because the previous ones were moved into the
    // battle starter.
    player.push_back(MakePlayerCharacter());
    BattleStarter::Characters enemies;
    for (const auto& id : data.EnemyStaticIds) {
        // Empty ids are slots without an enemy and add no fighter: "a", "", "b" gives two enemies.
        if (id.empty()) continue;
        auto enemy = _dependencies.statics->Get<GameShared::Static::Location::EnemyStatic>(id);
        auto stats = std::make_shared<Battle::StaticConfigCharacterStats>(*enemy, false);
        enemies.push_back(std::make_unique<BattleCharacter>(
            std::make_shared<NewBattle::Data::StaticBattleCharacterData>(std::move(stats))));
    }
    BattleStarter::Strategies playerStrategies;
    for (const auto& strategy : data.PlayerStrategies) playerStrategies.emplace_back(*strategy);
    BattleStarter::Strategies enemyStrategies;
    for (const auto& strategy : data.EnemyStrategies) enemyStrategies.emplace_back(*strategy);
    _dependencies.battleStarter->StartBattle(
        std::move(player), playerStrategies, std::move(enemies), enemyStrategies,
        [this](const NewBattle::Core::BattleResult& result) { OnBattleFinished(result); }, data.AutoBattle);
}

void BattleAppStarter::OnBattleFinished(const NewBattle::Core::BattleResult& battleResult) {
    // A single battle goes straight back to the setup popup, without counting and without
    // statistics.
    if (!_testBattleStartData || !_testBattleStartData->AutoBattle) {
        ShowBattleStartPopupView();
        return;
    }
    ++_autoBattleCounter;
    if (battleResult.ResultType == NewBattle::Core::BattleResultType::Win) ++_winCounter;
    const int count = _testBattleStartData->AutoBattleCount;
    // The counter already includes the battle just finished. With a count of 3, the values 1 and 2
    // start another battle and 3 ends the series.
    if (_autoBattleCounter < count) {
        StartBattle(*_testBattleStartData);
        return;
    }
    // A count below 1 still plays one battle; the rate is taken over the battles played, not the count
    // entered, so it never divides by zero.
    if (_dependencies.showStatisticsPopup)
        _dependencies.showStatisticsPopup(
            std::make_shared<TestBattleStatisticsPopupViewModel>(_autoBattleCounter, _winCounter));
    // Has to come after the statistics are handed over, because it sets both counters back to 0.
    ShowBattleStartPopupView();
}

BattleAppStarter::SimulatedSeries BattleAppStarter::PlaySimulatedSeries(
    std::shared_ptr<const GameShared::Static::Statics> statics, const TestBattleStartData& start, int seed) {
    // Declared before the starter, which holds a plain pointer to it; locals are destroyed in
    // reverse order, so it outlives its user. It also has to be built before statics is moved from
    // below.
    NewBattle::Core::Skill::StaticsSkillSource skillStatics(*statics);
    BattleStarter::Dependencies starterDependencies;
    starterDependencies.skillStatics = &skillStatics;
    starterDependencies.random = std::make_shared<NewBattle::Core::SeededRandom>(seed);
    BattleStarter starter(std::move(starterDependencies));

    bool started = false;
    SimulatedSeries series;
    Dependencies dependencies;
    dependencies.statics = std::move(statics);
    dependencies.battleStarter = &starter;
    dependencies.showStartPopup = [&](const StartCallback& onStart) {
        // The popup is asked for again once the series is over. Returning here lets the calls
        // unwind; pressing start a second time would play the series over and over.
        if (started) return;
        started = true;
        onStart(start);
    };
    dependencies.showStatisticsPopup = [&](std::shared_ptr<TestBattleStatisticsPopupViewModel> model) {
        series.statistics = std::move(model);
    };
    BattleAppStarter app(std::move(dependencies));
    // The battles have to finish within this call, since the result is read right after it and the
    // callbacks refer to locals of this function.
    app.ShowBattleStartPopupView();
    // Also reached by a start with AutoBattle off, as statistics are produced just for auto
    // series.
    if (!series.statistics) throw std::runtime_error("the series ended without its statistics");
    series.turnLimitStops = starter.TurnLimitStops();
    return series;
}

}  // namespace Gameplay::TestBattle

#endif
