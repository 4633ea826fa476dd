/*
 * Drives NewBattleManager through whole battles against recording doubles and checks what it asks
 * of them, in which order, and what it leaves behind. ManagerBench wires one manager to an
 * environment that writes the manager's requests into a shared list of strings, so the order
 * across popups, music, events and server sends can be compared as plain text. A typical test
 * starts a battle, lets the environment's view play it to its end, then calls FinishBattleView and
 * looks at the calls, analytics events, player state and log. Tests that need another dungeon or
 * PvP provider build their own manager from the bench's doubles. Tests that count unobserved task
 * failures install a global handler and take it off again at the end.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BattleManagerDoubles.h"
#include "Engine/CapturingLogSink.h"
#include "Gameplay/Battle/StaticConfigCharacterStats.h"
#include "Gameplay/Dungeons/DungeonService.h"
#include "Gameplay/Interfaces/IStrategiesPopupView.h"
#include "Gameplay/Interfaces/ITutorialManager.h"
#include "Gameplay/NewBattle/Core/Logging/BattleLogs.h"
#include "Gameplay/NewBattle/Core/Strategies/BattleStrategyData.h"
#include "Gameplay/NewBattle/NewBattleManager.h"
#include "Gameplay/Unions/IUnionManager.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Static/Dungeon/DungeonScenarioStatic.h"
#include "Network/GameShared/Static/Location/EnemyStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Support/SkillsManagerDoubleBase.h"
#include "Support/UnionManagerDoubleBase.h"
#include "Tasks/Scheduler.h"

namespace {

using namespace BattleFixtures;
using namespace BattleManagerDoubles;
using Gameplay::NewBattle::NewBattleManager;
using Services::Analytics::AnaliticParameterId;
using Services::Analytics::AnalyticEnumMember;
using Services::Analytics::AnalyticEventId;
using Services::Analytics::AnalyticParameters;
using DeckType = GameShared::Config::DeckType;

// Stands in for the strategies popup. It never closes by itself: a test calls the stored callback
// to play the part of the user closing it, which lets the test look at the state while the popup
// is still open.
class RecordingPopup final : public Gameplay::Lobby::Skills::UI::Strategies::IStrategiesPopupView {
public:
    // Writes the deck type as its number, followed by " forced" when asked to force. A forced play
    // for DeckType::Pve is therefore recorded as "0 forced".
    void PlayTutorialSequence(DeckType deckType, bool force) override {
        plays.push_back(std::to_string(static_cast<int>(deckType)) + (force ? " forced" : ""));
    }
    // Keeps one callback, so a later subscription replaces the earlier one.
    void SubscribeOnClose(std::function<void()> onClose) override { close = std::move(onClose); }
    std::vector<std::string> plays;
    std::function<void()> close;
};

// Supplies the decks a player may choose from. The decks and the popup are filled in by the test,
// and both the choice of strategy and the tutorial go through this one object.
class DeckSkills final : public SkillsTest::SkillsManagerDoubleBase {
public:
    // Gives decks for Pve alone; a manager that asked for another deck type would get an empty
    // list and the deck checks would fail.
    std::vector<StrategyPtr> StrategiesByType(DeckType deckType) const override {
        return deckType == DeckType::Pve ? strategies : std::vector<StrategyPtr>{};
    }
    // "guard" is the one skill that can't be used. Any deck that holds it must reach the battle
    // without it, which is how the tests see that the manager filters the deck.
    bool IsSkillAvailableForUse(const Gameplay::Battle::Skills::ISkillData& skill) const override {
        return skill.Id().StaticId != "guard";
    }
    // The popup stays owned by this double and the caller gets a bare pointer, null until a test
    // creates a popup. The count is raised even then, so an unwanted opening shows up in `opened`.
    Gameplay::Lobby::Skills::UI::Strategies::IStrategiesPopupView* OpenSkillsPopupView() override {
        ++opened;
        return popup.get();
    }
    std::vector<StrategyPtr> strategies;
    std::unique_ptr<RecordingPopup> popup;
    int opened = 0;
};

// Keeps tutorial flags in memory, so that a test can set them before a battle and read back those
// the manager set during it.
class FlagTutorials final : public Gameplay::Tutorial::ITutorialManager {
public:
    // An unset flag reads as false. The contains check has to come first, because at() throws on a
    // missing key and operator[] isn't available in a const method.
    bool GetGlobalVariable(const std::string& id) const override {
        return flags.contains(id) && flags.at(id);
    }
    void SetGlobalVariable(const std::string& id, bool value) override { flags[id] = value; }
    void Dispose() override {}
    std::map<std::string, bool> flags;
};

using BlockingUnions = UnionsTest::UnionManagerDoubleBase;

// Records which scenario was finished and how, for example "scenario_a failure". It overrides
// nothing else of DungeonService.
class FinishingDungeons final : public Gameplay::Dungeons::DungeonService {
public:
    // The id is taken by value so that the coroutine frame owns its copy and doesn't depend on the
    // caller's string.
    Tasks::Task<void> FinishScenarioLocation(std::string scenarioId, bool success) override {
        finished.push_back(scenarioId + (success ? " success" : " failure"));
        co_return;
    }
    std::vector<std::string> finished;
};

// Builds the stats of one fighter from an enemy config with the given id and health. The text
// lookup answers with the key itself, so no localisation data is needed.
std::shared_ptr<Gameplay::Battle::IBattleCharacterStats> Stats(const std::string& id, std::uint32_t health) {
    return std::make_shared<Gameplay::Battle::StaticConfigCharacterStats>(
        *Enemy(id, health), false, [](const std::string& key) -> std::optional<std::string> { return key; });
}

// One manager with its doubles, fresh for each test or case. The constructor's lambda and
// StartRegular's callback capture `this`, so a bench must stay where it was built and must not be
// copied or moved.
struct ManagerBench {
    ManagerBench() {
        player->SetHealthLimit(100);
        player->SetMaxHealth(100);
        // Current health differs from the maximum on purpose: 80 against 100 lets a test tell
        // which of the two was copied into the fighter or reported to analytics.
        player->SetCurrentHealth(80);
        // Makes a Pve deck from skill ids, in the order given. The ids must exist in the scenario
        // skill table that the manager also gets.
        auto deck = [&](const char* name, std::initializer_list<const char*> ids) {
            std::vector<Gameplay::NewBattle::Core::Strategies::BattleStrategyData::SkillPtr> deckSkills;
            for (const char* id : ids)
                deckSkills.push_back(
                    std::make_shared<Gameplay::Battle::Skills::StaticSkillData>(table->Find(SkillId(id, 1))));
            return std::make_shared<Gameplay::NewBattle::Core::Strategies::BattleStrategyData>(
                name, deckSkills, DeckType::Pve);
        };
        // The environment's strategyPick is an index into this list: 0 gives bite and claw, 1
        // gives crush, guard, bite and haste, of which guard is dropped as not available.
        skills->strategies = {deck("first", {"bite", "claw"}),
                              deck("second", {"crush", "guard", "bite", "haste"})};
        // Marks the strategies tutorial as already seen. Without this flag the start would wait
        // for a popup to be closed, and StartRegular could not simply take the result.
        tutorials->flags[NewBattleManager::PveTutorialFlag] = true;
        // Writes the location event into the same list as the environment's calls, so that its
        // place between the music and the hiding of the screens can be checked. The subscription
        // has to outlive this statement, as the event is raised only when a battle starts.
        environment->locationEvents.OnBattleStarted
            .Subscribe([this] { environment->calls.push_back("LocationEvents BattleStarted"); })
            .Release();
        NewBattleManager::Dependencies d;
        d.environment = environment;
        d.playerInfo = player;
        d.tutorialManager = tutorials;
        d.skillsManager = skills;
        d.dungeonService = dungeons;
        d.unionManager = unions;
        d.medicKitService = kits;
        // Still null at this point, since a test can assign the member only after the constructor
        // has run. Setting it later doesn't reach this manager, so the PvP test builds another
        // one.
        d.pvpBattleProvider = pvp;
        // A fixed seed makes the fights repeatable from run to run.
        d.random = std::make_shared<SeededRandom>(7);
        d.skillStatics = table;
        d.battleLog = &Logging::SilentBattleLog::Instance();
        manager = std::make_unique<NewBattleManager>(std::move(d));
    }
    // Starts the usual battle: the first list holds the enemies and the second the allies, so the
    // player and a bat with 30 health face a ghoul with 40. Taking the result also brings out an
    // exception thrown during the start. The callback fills `ended` when the location is told of
    // the outcome.
    void StartRegular() {
        manager
            ->StartRegularBattle({Stats("ghoul", 40)}, {Stats("bat", 30)}, {{"blood", 5}}, nullptr, "enemy_1",
                                 [this](const BattleResult& result) { ended.push_back(result); })
            .Result();
    }

    std::shared_ptr<Skill::SkillStaticTable> table =
        std::make_shared<Skill::SkillStaticTable>(ScenarioSkills());
    std::shared_ptr<RecordingEnvironment> environment = std::make_shared<RecordingEnvironment>();
    std::shared_ptr<Gameplay::Player::PlayerInfo> player = std::make_shared<Gameplay::Player::PlayerInfo>();
    std::shared_ptr<DeckSkills> skills = std::make_shared<DeckSkills>();
    std::shared_ptr<FlagTutorials> tutorials = std::make_shared<FlagTutorials>();
    std::shared_ptr<FinishingDungeons> dungeons = std::make_shared<FinishingDungeons>();
    std::shared_ptr<BlockingUnions> unions = std::make_shared<BlockingUnions>();
    std::shared_ptr<CountingMedicKits> kits = std::make_shared<CountingMedicKits>();
    std::shared_ptr<Gameplay::Online::Pvp::IPvpBattleProvider> pvp;
    // The doubles above are shared with the manager, not handed over, so a test can reset this
    // pointer and still read what was recorded.
    std::unique_ptr<NewBattleManager> manager;
    std::vector<BattleResult> ended;
};

// Lists the static ids of an actor's skills in battle order, so a deck can be compared with a
// literal list and a wrong order fails as well as a wrong skill.
std::vector<std::string> DeckOf(const Gameplay::NewBattle::Core::IBattleActor& actor) {
    std::vector<std::string> ids;
    for (const auto& skill : actor.BattleSkills()) ids.push_back(skill->Data->Id().StaticId);
    return ids;
}

// Checks a full regular start: the order of the calls, the analytics, the teams, and the side
// effects on medic kits, unions and the saved battle.
TEST(NewBattleManagerTest, ARegularBattleOpensBuildsItsTeamsAndStartsInOrder) {
    ManagerBench bench;
    bench.environment->strategyPick = 1;
    bench.StartRegular();

    // "1:1" counts allies against enemies and leaves the player out, though the player's team
    // later has two members. The versus popup must be hidden again before the battle UI is
    // created, and the location hears of the start only after the scene is set up.
    const auto expected =
        Joined({{"ShowBattleStartPopup 1:1", "SelectPveStrategy", "HideBattleStartPopup",
                 "CreateOfflineBattleUIProvider"},
                SetUpCalls(),
                {"PlayMusic 100", "LocationEvents BattleStarted", "HideScreensOnBattleStart"}});
    EXPECT_EQ(bench.environment->calls, expected);
    ASSERT_EQ(bench.environment->events.size(), 1u);
    EXPECT_EQ(bench.environment->events[0].first, AnalyticEventId::BattleStart);
    // LocationId is expected twice, at the third and the last place. The parameters are compared
    // as an ordered list, so dropping the repeat or moving it fails the test.
    const AnalyticParameters start{{AnaliticParameterId::BattleType, AnalyticEnumMember{"PvE"}},
                                   {AnaliticParameterId::BattleId, std::string("enemy_1")},
                                   {AnaliticParameterId::LocationId, std::string("location1")},
                                   {AnaliticParameterId::PlayerHealth, std::int64_t(80)},
                                   {AnaliticParameterId::LocationId, std::string("location1")}};
    EXPECT_EQ(bench.environment->events[0].second, start);

    const auto& instance = bench.manager->CurrentBattleInstance();
    ASSERT_NE(instance, nullptr);
    ASSERT_EQ(instance->PlayerTeam().size(), 2u) << "the player and one ally";
    ASSERT_EQ(instance->EnemyTeam().size(), 1u);
    EXPECT_EQ(DeckOf(*instance->PlayerTeam()[0]), (std::vector<std::string>{"crush", "bite", "haste"}))
        << "the chosen deck without the skill not available for use, in order";
    const auto& fighter = instance->PlayerTeam()[0]->BattleCharacter();
    EXPECT_EQ(fighter.Health, 80u);
    EXPECT_EQ(fighter.MaxHealth, 100u);
    EXPECT_NE(bench.manager->BattleChatManager(), nullptr);
    EXPECT_EQ(bench.kits->started, 1);
    // The kits double holds the battle weakly, so it must be locked to compare it with the
    // manager's current instance.
    EXPECT_EQ(bench.kits->startedWith.lock(), bench.manager->CurrentBattleInstance())
        << "told which battle started";
    EXPECT_TRUE(bench.unions->IsBlocked());
    ASSERT_NE(bench.player->BattleStateData(), nullptr);
    // The index of the chosen deck is saved with the battle; a resumed battle finds its deck again
    // through it.
    EXPECT_EQ(bench.player->BattleStateData()->StrategySelected, 1u);
    EXPECT_EQ(bench.skills->opened, 0) << "the tutorial flag is set";
}

// An empty pick means the player closed the choice. The start must then end without an error and
// leave no trace in the instance, the analytics, the union block or the saved battle.
TEST(NewBattleManagerTest, AClosedStrategyChoiceStartsNoBattleAndASecondStartWorks) {
    ManagerBench bench;
    bench.environment->strategyPick = std::nullopt;
    bench.StartRegular();
    EXPECT_EQ(
        bench.environment->calls,
        (std::vector<std::string>{"ShowBattleStartPopup 1:1", "SelectPveStrategy", "HideBattleStartPopup"}))
        << "the versus popup is hidden and nothing of a battle is made";
    EXPECT_EQ(bench.manager->CurrentBattleInstance(), nullptr);
    EXPECT_TRUE(bench.environment->events.empty()) << "no battle start is reported";
    EXPECT_FALSE(bench.unions->IsBlocked());
    EXPECT_EQ(bench.player->BattleStateData(), nullptr);
    EXPECT_TRUE(bench.ended.empty());

    // Starts again on the same manager, to show that the abandoned start left nothing behind that
    // would block the next one.
    bench.environment->calls.clear();
    bench.environment->strategyPick = 0u;
    bench.StartRegular();
    EXPECT_NE(bench.manager->CurrentBattleInstance(), nullptr);
}

// A saved battle with the same id is resumed. The saved strategy 0 has to win over the
// environment's pick of 1: the deck is bite and claw, where the pick would have given crush, bite
// and haste.
TEST(NewBattleManagerTest, ASavedBattleSkipsTheStrategyChoiceAndGoesOnFromItsRound) {
    ManagerBench bench;
    auto record = std::make_shared<Gameplay::Battle::BattleStateData>("enemy_1", std::nullopt, 0);
    record->RoundIndex = 3;
    record->SkillIndex = 4;
    bench.player->SetBattleStateData(record);
    bench.environment->strategyPick = 1;
    bench.StartRegular();
    EXPECT_EQ(
        std::count(bench.environment->calls.begin(), bench.environment->calls.end(), "SelectPveStrategy"), 0);
    const auto& instance = bench.manager->CurrentBattleInstance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(DeckOf(*instance->PlayerTeam()[0]), (std::vector<std::string>{"bite", "claw"}));
    // The round is reached through the processor of the concrete regular instance, hence the cast.
    // It must be the saved 3, not a fresh start.
    auto* regular =
        dynamic_cast<Gameplay::NewBattle::Core::Instances::RegularBattleInstance*>(instance.get());
    ASSERT_NE(regular, nullptr);
    EXPECT_EQ(regular->Processor()->CurrentRound(), 3u);
    // Compares the pointers: the resumed battle keeps the very same record instead of saving a new
    // one.
    EXPECT_EQ(bench.player->BattleStateData(), record);
}

// Follows a start that is held up by the tutorial. The popup opens first, the start task stays
// incomplete, and the versus popup comes only after the close callback has run.
TEST(NewBattleManagerTest, TheFirstPveBattleOpensTheStrategiesTutorialBeforeTheVersusPopup) {
    ManagerBench bench;
    // Removes the flag the bench sets, so that the manager takes this for the first Pve battle.
    bench.tutorials->flags.clear();
    bench.skills->popup = std::make_unique<RecordingPopup>();
    // The result must not be taken here, since the task can't complete until the popup is closed
    // further down. With no allies and one enemy the versus popup later reads "0:1".
    auto start = bench.manager->StartRegularBattle({Stats("ghoul", 40)}, {}, {}, nullptr, "enemy_1", nullptr);
    EXPECT_FALSE(start.IsCompleted());
    EXPECT_EQ(bench.skills->popup->plays, (std::vector<std::string>{"0 forced"}));
    // The forced deck type is held only while the tutorial is open and is cleared again after the
    // close.
    EXPECT_EQ(bench.skills->ForceStrategiesPopupDeckType(), DeckType::Pve);
    EXPECT_TRUE(bench.environment->calls.empty()) << "nothing else shows while the tutorial is open";
    ASSERT_TRUE(bench.skills->popup->close);
    // Plays the user closing the popup. The start is expected to run to its end inside this call,
    // with no scheduler pass in between.
    bench.skills->popup->close();
    ASSERT_TRUE(start.IsCompleted());
    start.Result();
    EXPECT_EQ(bench.skills->ForceStrategiesPopupDeckType(), std::nullopt);
    EXPECT_TRUE(bench.tutorials->GetGlobalVariable(NewBattleManager::FirstBattleFlag));
    ASSERT_FALSE(bench.environment->calls.empty());
    EXPECT_EQ(bench.environment->calls.front(), "ShowBattleStartPopup 0:1");
}

// Separates the two ends of a battle. When the fight is played out the result is published,
// reported and written to the player; only FinishBattleView, after the result screen, calls back
// the location and drops the instance.
TEST(NewBattleManagerTest, AFinishedBattleIsReportedOnceAndFinishBattleViewTearsItDownOnce) {
    Engine::CapturingLogSink log;
    ManagerBench bench;
    bench.StartRegular();
    // Only the calls are cleared. The analytics events keep the start at index 0, so the end of
    // the battle is expected at index 1.
    bench.environment->calls.clear();
    bench.environment->view->PlayToEnd();

    ASSERT_EQ(bench.environment->published.size(), 1u);
    const auto result = bench.environment->published[0];
    EXPECT_EQ(result.BattleId, "enemy_1");
    ASSERT_EQ(bench.environment->events.size(), 2u);
    EXPECT_EQ(bench.environment->events[1].first, AnalyticEventId::BattleEnd);
    const auto& end = bench.environment->events[1].second;
    // The places matter for the checks below: index 5 is PlayerHealth and index 6 is
    // BattleTurnsCount.
    std::vector<AnaliticParameterId> order;
    for (const auto& [id, value] : end) order.push_back(id);
    EXPECT_EQ(order, (std::vector<AnaliticParameterId>{
                         AnaliticParameterId::BattleType, AnaliticParameterId::BattleId,
                         AnaliticParameterId::LocationId, AnaliticParameterId::BattleResult,
                         AnaliticParameterId::PlayerMaxHealth, AnaliticParameterId::PlayerHealth,
                         AnaliticParameterId::BattleTurnsCount, AnaliticParameterId::BattleUsedSkills}));
    // The event has to be sent before the result is applied to the player. It still carries the
    // bench's 80, while CurrentHealth already holds the health left after the fight.
    EXPECT_EQ(end[5].second, Services::Analytics::AnalyticValue(std::int64_t(80)))
        << "the health before it is written";
    EXPECT_EQ(end[6].second, Services::Analytics::AnalyticValue(std::int64_t(result.TurnsCount)));
    EXPECT_EQ(bench.player->BattleStateData(), nullptr) << "the end clears the saved battle";
    EXPECT_EQ(bench.player->CurrentHealth(), result.PlayerHealthLeft);
    // The test accepts either outcome of the seeded fight and picks the matching checks from the
    // result.
    const bool won = result.ResultType == BattleResultType::Win;
    // A reference, so the calls added by FinishBattleView further down are seen through it too.
    const auto& calls = bench.environment->calls;
    // Gives the position of the first matching call, or the size of the list if there is none. A
    // missing call on the left of a less-than check therefore fails it, and comparing with the
    // size asks simply whether the call was made.
    const auto at = [&](const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) - calls.begin();
    };
    // Listeners get the result before the screens are hidden.
    EXPECT_LT(at("PublishBattleFinished"), at("HideScreensOnBattleEnd"));
    if (won) {
        EXPECT_LT(
            at("SetLocationPlayerPosition location1 1,0,2"),
            at("KillLocationEnemy location1 enemy_1 " + std::to_string(result.PlayerHealthLeft) + " 0"));
    } else {
        EXPECT_LT(at("HideScreensOnBattleEnd"), static_cast<long>(calls.size()));
    }
    EXPECT_TRUE(bench.ended.empty()) << "the location hears of the end only after the result screen";

    bench.manager->FinishBattleView();
    ASSERT_EQ(bench.ended.size(), 1u);
    EXPECT_EQ(bench.ended[0].ResultType, result.ResultType);
    EXPECT_EQ(bench.manager->CurrentBattleInstance(), nullptr);
    EXPECT_EQ(bench.manager->BattleChatManager(), nullptr) << "the shown end dropped the chat";
    EXPECT_FALSE(bench.unions->IsBlocked());
    EXPECT_EQ(calls.back(), "SetLocationCharacterActive true");
    EXPECT_TRUE(log.Contains("LocationEvents BattleEnded"));

    // A second call finds no instance. It must log an error and neither call the location again
    // nor publish the result again.
    bench.manager->FinishBattleView();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Current battle instance is null. Failed to finish"));
    EXPECT_EQ(bench.ended.size(), 1u);
    EXPECT_EQ(bench.environment->published.size(), 1u);
}

// Makes a finished result without a fight. A dungeon battle gets an id of the form
// scenario:station, the other types get the id of the location enemy.
BattleResult Result(BattleType type, BattleResultType outcome, std::uint32_t health) {
    return BattleResult(type, type == BattleType::Dungeon ? "crypt:station_2" : "enemy_1", health, outcome, 2,
                        9, {}, {});
}

// Hands finished results straight to TryFinishBattleForPve. Since no battle is started, the
// recorded calls hold nothing but what that method sends.
TEST(NewBattleManagerTest, OnlyALocationBattleSendsItsOutcomeAndEveryBattleWritesTheHealth) {
    // `sends` is the exact list of calls expected in order, and `dungeonFinishes` the scenarios
    // expected to be finished. An empty list means that nothing may be sent.
    struct Case {
        const char* what;
        BattleType type;
        BattleResultType outcome;
        std::vector<std::string> sends;
        std::vector<std::string> dungeonFinishes;
    } cases[] = {
        {"a won location battle: the position, then the kill",
         BattleType::PvE,
         BattleResultType::Win,
         {"SetLocationPlayerPosition location1 1,0,2", "KillLocationEnemy location1 enemy_1 37 2"},
         {}},
        {"a lost location battle: the failure, and the scenario finishes unsuccessfully",
         BattleType::PvE,
         BattleResultType::Lose,
         {"FailLocationBattle location1 enemy_1 37 2"},
         {"scenario_a failure"}},
        {"a dungeon battle", BattleType::Dungeon, BattleResultType::Win, {}, {}},
        {"a PvP battle", BattleType::PvP, BattleResultType::Lose, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ManagerBench bench;
        // Every case has a scenario at the location, so the table also shows that a won battle
        // doesn't finish it here and a lost one finishes it as a failure.
        bench.environment->scenario = BattleLocationScenario{"scenario_a", {}};
        // Gives each case a saved battle to clear; otherwise the null check below would pass
        // without anything having happened.
        bench.player->SetBattleStateData(
            std::make_shared<Gameplay::Battle::BattleStateData>("enemy_1", std::nullopt, 0));
        bench.manager->TryFinishBattleForPve(Result(c.type, c.outcome, 37));
        EXPECT_EQ(bench.environment->calls, c.sends);
        EXPECT_EQ(bench.dungeons->finished, c.dungeonFinishes);
        EXPECT_EQ(bench.player->BattleStateData(), nullptr);
        EXPECT_EQ(bench.player->CurrentHealth(), 37u);
    }
}

// The server refuses each send. Each refusal must be logged and followed by a new fetch of the
// location progress, while the player's health is still written locally.
TEST(NewBattleManagerTest, ARefusedOutcomeIsLoggedTheProgressFetchedAgainAndNothingGoesUnobserved) {
    int unobserved = 0;
    // The handler is global and captures a local counter, so it has to be removed before the test
    // returns. It counts task exceptions that nobody looked at.
    Tasks::SetUnobservedExceptionHandler([&](std::exception_ptr) { ++unobserved; });
    for (auto outcome : {BattleResultType::Win, BattleResultType::Lose}) {
        Engine::CapturingLogSink log;
        ManagerBench bench;
        bench.environment->sendAnswer = SendAnswer::Refuse;
        bench.manager->TryFinishBattleForPve(Result(BattleType::PvE, outcome, 12));
        const auto& calls = bench.environment->calls;
        // One refresh is expected per refused send: a win sends the position and the kill, so two,
        // and a loss sends one failure, so one.
        const auto refreshes = std::count(calls.begin(), calls.end(), "RefreshLocationProgress location1");
        if (outcome == BattleResultType::Win) {
            EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                                     "NewBattleManager SetLocationPlayerPositionCommand refused"));
            EXPECT_TRUE(
                log.Contains(Engine::LogType::Error, "NewBattleManager KillLocationEnemyCommand refused"));
            EXPECT_EQ(refreshes, 2);
        } else {
            EXPECT_TRUE(
                log.Contains(Engine::LogType::Error, "NewBattleManager FailLocationBattleCommand refused"));
            EXPECT_EQ(refreshes, 1);
        }
        EXPECT_EQ(bench.player->CurrentHealth(), 12u) << "the local health is written all the same";
    }
    Tasks::SetUnobservedExceptionHandler(nullptr);
    EXPECT_EQ(unobserved, 0);
}

// Holds back the server's answers to look at the time between the end of the fight and the reply.
// The win splash may appear only after the kill was accepted, and a refused kill must end the
// battle without running the enemy's Win.
TEST(NewBattleManagerTest, AWonLocationBattleShowsItsSplashOnlyOnceTheServerTookTheKill) {
    struct Case {
        const char* what;
        bool killTaken;
        std::vector<std::string> end;  // asked of the environment once the kill was answered
        bool managerGone = false;      // the session ended while the server answered
    } cases[] = {
        {"a taken kill: the win splash", true, {"ShowPopupWin"}},
        {"a refused kill: the progress again, the battle ended without its Win and the error popup",
         false,
         {"RefreshLocationProgress location1", "ChangeGameplayCameraLayers 0:0", "view destroyed",
          "SetLocationCharacterActive true", "ShowOutcomeRefused"}},
        {"a refusal after the manager went down: the progress again and nothing of the gone battle",
         false,
         {"RefreshLocationProgress location1"},
         true},
    };
    int unobserved = 0;
    Tasks::SetUnobservedExceptionHandler([&](std::exception_ptr) { ++unobserved; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::CapturingLogSink log;
        ManagerBench bench;
        // Sends stay unanswered and are collected in heldAnswers until the test completes them one
        // by one.
        bench.environment->sendAnswer = SendAnswer::Hold;
        bench.environment->makeProviders = true;
        // One enemy with 1 health and no allies, so that the player wins; the assertion on the
        // result guards this assumption.
        bench.manager
            ->StartRegularBattle({Stats("ghoul", 1)}, {}, {{"blood", 5}}, nullptr, "enemy_1",
                                 [&](const BattleResult& result) { bench.ended.push_back(result); })
            .Result();
        bench.environment->view->PlayToEnd();
        ASSERT_EQ(bench.environment->published.size(), 1u);
        ASSERT_EQ(bench.environment->published[0].ResultType, BattleResultType::Win);
        auto& calls = bench.environment->calls;
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "ShowPopupWin"), 0)
            << "the splash waits for the kill";
        // The answers are held in the order of sending: index 0 is the position, index 1 the kill.
        ASSERT_EQ(bench.environment->heldAnswers.size(), 2u) << "the position and the kill";
        // Destroys the manager while both answers are pending, so the continuations run after it
        // is gone. They may refresh the progress but must not touch the battle or show a popup.
        if (c.managerGone) bench.manager.reset();
        // From here on the list holds only what follows from the answers.
        calls.clear();
        // The position is accepted in every case, so any difference between the cases comes from
        // the kill.
        bench.environment->heldAnswers[0].TrySetResult(true);
        bench.environment->heldAnswers[1].TrySetResult(c.killTaken);
        Tasks::FrameTimes times;
        // The continuations may need the main scheduler to run on, so a few update passes are
        // made, each with a new frame number.
        for (int i = 0; i < 3; ++i) {
            ++times.frameCount;
            Tasks::Scheduler::Main().RunUpdatePass(times);
        }
        EXPECT_EQ(calls, c.end);
        // bench.manager is null in this case, so the checks below can't be made.
        if (c.managerGone) continue;
        if (c.killTaken) {
            EXPECT_NE(bench.manager->CurrentBattleInstance(), nullptr) << "the splash ends the battle";
            // With an accepted kill the instance stays until the splash is over; this call takes
            // the place of the splash ending, and the location is called back then.
            bench.manager->FinishBattleView();
            EXPECT_EQ(bench.ended.size(), 1u) << "the enemy's Win interaction runs";
        } else {
            EXPECT_EQ(bench.manager->CurrentBattleInstance(), nullptr);
            EXPECT_TRUE(bench.ended.empty()) << "the enemy the server keeps alive is not killed here";
            EXPECT_TRUE(
                log.Contains(Engine::LogType::Error, "NewBattleManager KillLocationEnemyCommand refused"));
            EXPECT_FALSE(bench.unions->IsBlocked());
        }
    }
    Tasks::SetUnobservedExceptionHandler(nullptr);
    EXPECT_EQ(unobserved, 0);
}

// A PvP battle reduced to what the manager needs to see. It fights nothing, has no view or result,
// and counts how often it was started.
class RecordingInstance final : public IBattleInstance {
public:
    Gameplay::NewBattle::Core::BattleType BattleType() const override {
        return Gameplay::NewBattle::Core::BattleType::PvP;
    }
    std::string BattleId() const override { return "room_7"; }
    const DialogSteps& BattleDialogStepConfigs() const override { return steps; }
    const Team& PlayerTeam() const override { return team; }
    // Both sides return the same empty team, which is enough because no test fights with this
    // instance.
    const Team& EnemyTeam() const override { return team; }
    const std::vector<Gameplay::Items::InventoryItemPair>& Rewards() const override { return rewards; }
    Gameplay::NewBattle::View::BattleView* BattleView() const override { return nullptr; }
    const Gameplay::NewBattle::Core::BattleResult* BattleResult() const override { return nullptr; }
    Tasks::Task<void> StartBattle() override {
        ++starts;
        co_return;
    }
    void ForceFinish(bool) override {}
    void Dispose() override {}
    DialogSteps steps;
    Team team;
    std::vector<Gameplay::Items::InventoryItemPair> rewards;
    int starts = 0;
};

// Hands out the instance set by the test, or null if none was set, and remembers the round and the
// manager it was called with.
class RecordingPvp final : public Gameplay::Online::Pvp::IPvpBattleProvider {
public:
    std::shared_ptr<IBattleInstance> CreatePvpBattleInstance(
        Gameplay::NewBattle::INewBattleManager& manager,
        Gameplay::Online::Pvp::PvpBattleStartData data) override {
        // The address is kept, not a copy, because the test checks the identity of the manager.
        managers.push_back(&manager);
        rounds.push_back(data.roundIndex);
        return instance;
    }
    void Dispose() override {}
    std::shared_ptr<RecordingInstance> instance;
    std::vector<std::uint32_t> rounds;
    std::vector<const Gameplay::NewBattle::INewBattleManager*> managers;
};

// Runs once with a provider that makes an instance and once with one that returns null. In the
// second case the manager must keep no battle and log an error.
TEST(NewBattleManagerTest, APvpBattleIsMadeByThePvpProviderAndStartedWithoutItsOpening) {
    for (bool made : {true, false}) {
        SCOPED_TRACE(made ? "an instance" : "no instance");
        Engine::CapturingLogSink log;
        ManagerBench bench;
        auto pvp = std::make_shared<RecordingPvp>();
        if (made) pvp->instance = std::make_shared<RecordingInstance>();
        bench.pvp = pvp;
        // The bench's own manager was built before the provider existed. This one gets just the
        // environment, the player and the provider, so a PvP start must manage without skills,
        // tutorials or unions.
        NewBattleManager::Dependencies d;
        d.environment = bench.environment;
        d.playerInfo = bench.player;
        d.pvpBattleProvider = pvp;
        NewBattleManager manager(std::move(d));
        Gameplay::Online::Pvp::PvpBattleStartData data;
        data.roundIndex = 4;
        manager.StartPvpBattle(std::move(data));
        EXPECT_EQ(pvp->rounds, (std::vector<std::uint32_t>{4}));
        // The instance is played for the manager that starts it.
        EXPECT_EQ(pvp->managers, (std::vector<const Gameplay::NewBattle::INewBattleManager*>{&manager}));
        EXPECT_EQ(std::count(bench.environment->calls.begin(), bench.environment->calls.end(),
                             "ShowBattleStartPopup 0:0"),
                  0);
        if (made) {
            EXPECT_EQ(pvp->instance->starts, 1);
            EXPECT_EQ(manager.CurrentBattleInstance(), pvp->instance);
            ASSERT_EQ(bench.environment->events.size(), 1u);
            // The first parameter of the start event is the battle type.
            EXPECT_EQ(bench.environment->events[0].second[0].second,
                      Services::Analytics::AnalyticValue(AnalyticEnumMember{"PvP"}));
        } else {
            EXPECT_EQ(manager.CurrentBattleInstance(), nullptr);
            EXPECT_TRUE(log.Contains(Engine::LogType::Error, "StartPvpBattle"));
        }
    }
}

// A dungeon standing at one station of one scenario, with a finishing entry of two enemies.
class StationDungeons final : public Gameplay::Dungeons::DungeonService {
public:
    // Builds the statics from a small config instead of loading them. The entry names its station
    // and enemies by id, so all of them are put into the root before Initialize, and the scenario
    // is looked up only after it.
    StationDungeons() {
        GameShared::Config::SharedConfigRoot root;
        GameShared::Config::DungeonStationConfig crypt;
        crypt.StaticId = "station_2";
        root.DungeonStations.push_back(crypt);
        // The healths 40 and 30 differ so that the test can tell the two enemies apart and check
        // that their order follows the entry.
        for (auto [id, health] : {std::pair{"ghoul", 40u}, std::pair{"bat", 30u}}) {
            GameShared::Config::EnemyConfig enemy;
            enemy.StaticId = id;
            enemy.Visual = std::string(id) + "_visual";
            enemy.MaxHealth = health;
            enemy.SkillsIds.SetEmpty();
            root.Enemies.push_back(enemy);
        }
        GameShared::Config::DungeonScenarioEntryConfig entry;
        entry.StaticId = "station_2_entry";
        entry.StationId = "station_2";
        entry.Role = GameShared::Config::DungeonEntryRole::Finish;
        entry.Enabled = true;
        entry.Enemies = {"ghoul", "bat"};
        entry.Reward = GameShared::Config::RewardConfig({GameShared::Config::ItemPair("blood", 9)});
        GameShared::Config::DungeonScenarioConfig scenario;
        scenario.StaticId = "crypt";
        scenario.Entries = {entry};
        root.DungeonScenarios.push_back(scenario);
        statics.Initialize(root);
        current = statics.Get<GameShared::Static::Dungeon::DungeonScenarioStatic>("crypt");
        station = Gameplay::Dungeons::DungeonStationClientConfig{.StaticId = "station_2",
                                                                 .BattlePositionKey = "crypt_arena"};
    }
    std::shared_ptr<const GameShared::Static::Dungeon::DungeonScenarioStatic> CurrentScenario()
        const override {
        return current;
    }
    const GameShared::Static::Dungeon::DungeonScenarioEntryStatic* CurrentDungeonScenarioEntry()
        const override {
        // Points into the scenario held by `current` and stays valid as long as that does. The
        // list has exactly one entry.
        return &current->Entries.front();
    }
    const Gameplay::Dungeons::DungeonStationClientConfig* CurrentStationConfig() const override {
        return &station;
    }
    std::chrono::system_clock::time_point CreatedAt() const override { return createdAt; }

    GameShared::Static::Statics statics;
    std::shared_ptr<const GameShared::Static::Dungeon::DungeonScenarioStatic> current;
    Gameplay::Dungeons::DungeonStationClientConfig station;
    // A fixed moment, so the time saved with the battle can be compared exactly.
    std::chrono::system_clock::time_point createdAt{std::chrono::seconds(1'700'000'000)};
};

// The dungeon supplies what a regular start gets as arguments: the enemies, the reward and the
// battle id come from the current entry, and the place from the station config.
TEST(NewBattleManagerTest, ADungeonBattleFightsTheStationsEnemiesAtItsPositionAndSavesTheStation) {
    ManagerBench bench;
    auto dungeons = std::make_shared<StationDungeons>();
    // A separate manager is needed because the bench's own was built with FinishingDungeons, which
    // has no current station. The other doubles are shared with it.
    NewBattleManager::Dependencies d;
    d.environment = bench.environment;
    d.playerInfo = bench.player;
    d.tutorialManager = bench.tutorials;
    d.skillsManager = bench.skills;
    d.dungeonService = dungeons;
    d.unionManager = bench.unions;
    d.random = std::make_shared<SeededRandom>(7);
    d.skillStatics = bench.table;
    d.battleLog = &Logging::SilentBattleLog::Instance();
    NewBattleManager manager(std::move(d));
    bench.environment->strategyPick = 1;
    std::vector<BattleResult> viewFinished;
    manager.StartDungeonBattle([&](const BattleResult& result) { viewFinished.push_back(result); }).Result();

    // Only the first six calls are compared; the rest of the set-up is left open. "0:2" stands for
    // no allies against two enemies.
    const auto opening =
        std::vector<std::string>(bench.environment->calls.begin(), bench.environment->calls.begin() + 6);
    EXPECT_EQ(opening,
              (std::vector<std::string>{"ShowBattleStartPopup 0:2", "SelectPveStrategy",
                                        "HideBattleStartPopup", "BattlePositionTransform crypt_arena",
                                        "CreateDungeonBattleUIProvider", "EnableGameplayCamera"}));
    const auto& instance = manager.CurrentBattleInstance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->BattleType(), BattleType::Dungeon);
    EXPECT_EQ(instance->BattleId(), "crypt:station_2");
    ASSERT_EQ(instance->EnemyTeam().size(), 2u);
    EXPECT_EQ(instance->EnemyTeam()[0]->BattleCharacter().MaxHealth, 40u);
    EXPECT_EQ(instance->EnemyTeam()[1]->BattleCharacter().MaxHealth, 30u);
    EXPECT_EQ(instance->Rewards(), (std::vector<Gameplay::Items::InventoryItemPair>{{"blood", 9}}));
    EXPECT_EQ(DeckOf(*instance->PlayerTeam()[0]), (std::vector<std::string>{"crush", "bite", "haste"}));
    ASSERT_EQ(bench.environment->events.size(), 1u);
    EXPECT_EQ(bench.environment->events[0].second[0].second,
              Services::Analytics::AnalyticValue(AnalyticEnumMember{"Dungeon"}));
    EXPECT_EQ(bench.environment->events[0].second[1].second,
              Services::Analytics::AnalyticValue(std::string("crypt:station_2")));

    const auto& saved = bench.player->BattleStateData();
    ASSERT_NE(saved, nullptr);
    // A dungeon battle saves its station and the dungeon's creation time besides the chosen
    // strategy.
    ASSERT_TRUE(saved->DungeonBattleStateData.has_value());
    EXPECT_EQ(saved->DungeonBattleStateData->DungeonStationId, "station_2");
    EXPECT_EQ(saved->DungeonBattleStateData->CreatedAt, dungeons->createdAt);
    EXPECT_EQ(saved->StrategySelected, 1u);

    ASSERT_NE(bench.environment->view, nullptr);
    bench.environment->view->PlayToEnd();
    // Unlike the location callback of a regular battle, this one is called as soon as the view has
    // played to its end, without FinishBattleView.
    ASSERT_EQ(viewFinished.size(), 1u) << "the dungeon hears once when the shown battle is over";
    EXPECT_EQ(viewFinished[0].BattleType, BattleType::Dungeon);
    EXPECT_EQ(viewFinished[0].ResultType, bench.environment->view->Processor().BattleResult()->ResultType);
}

// The bench's dungeon service has no current station. The failure must come out of the returned
// task when its result is taken, not from the call itself, and before any popup is shown.
TEST(NewBattleManagerTest, ADungeonBattleOutsideADungeonFailsItsStart) {
    ManagerBench bench;
    auto start = bench.manager->StartDungeonBattle(nullptr);
    EXPECT_THROW(start.Result(), std::logic_error);
    EXPECT_EQ(bench.manager->CurrentBattleInstance(), nullptr);
    EXPECT_TRUE(bench.environment->calls.empty());
}

}  // namespace
