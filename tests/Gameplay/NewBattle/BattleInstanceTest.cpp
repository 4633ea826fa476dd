/*
 * Tests the life of a battle instance: the order of its set-up, the first save and the save after
 * each shown round, the resume from a stored record, and the end and disposal. InstanceBench
 * builds the teams from a setup and connects an instance to recording doubles, which write their
 * calls into one list owned by the environment. A test starts the instance first, because the view
 * is made during the start, and then plays the battle through environment.view. Dungeon instances
 * are built directly from the teams and the context of the bench.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BattleManagerDoubles.h"
#include "Engine/CapturingLogSink.h"
#include "Gameplay/Battle/StaticConfigCharacterStats.h"
#include "Gameplay/Battle/UI/IBattleUIProvider.h"
#include "Gameplay/Dungeons/DungeonService.h"
#include "Gameplay/NewBattle/Core/Logging/SkillActionLogger.h"
#include "Network/GameShared/Static/Location/EnemyStatic.h"
#include "Network/GameShared/Static/Statics.h"

namespace {

using namespace BattleFixtures;
using namespace BattleManagerDoubles;
using Gameplay::Battle::BattleStateData;
using Gameplay::NewBattle::Core::Instances::BattleInstanceContext;
using Gameplay::NewBattle::Core::Instances::DungeonBattleInstance;
using Gameplay::NewBattle::Core::Instances::RegularBattleInstance;
using Gameplay::NewBattle::Core::Logging::SkillActionLogger;
using Gameplay::NewBattle::Dev::HeadlessBattle;
using Gameplay::NewBattle::Dev::HeadlessBattleSetup;

class StationDungeons final : public Gameplay::Dungeons::DungeonService {
public:
    // The pointer is to a member, so it is valid only while this object lives; the bench holds it
    // through a shared_ptr.
    const Gameplay::Dungeons::DungeonStationClientConfig* CurrentStationConfig() const override {
        return &station;
    }
    std::chrono::system_clock::time_point CreatedAt() const override { return createdAt; }
    Gameplay::Dungeons::DungeonStationClientConfig station{.StaticId = "station_2",
                                                           .BattlePositionKey = "BattlePosition_2"};
    std::chrono::system_clock::time_point createdAt =
        std::chrono::system_clock::time_point(std::chrono::hours(500000));
};

// One battle instance over a fixture battle, with its doubles.
struct InstanceBench {
    explicit InstanceBench(const HeadlessBattleSetup& setup, int seed,
                           std::shared_ptr<Gameplay::Player::PlayerInfo> playerInfo = nullptr)
        : random(seed),
          player(playerInfo ? std::move(playerInfo) : std::make_shared<Gameplay::Player::PlayerInfo>()),
          manager(environment.calls),
          provider(std::make_shared<RecordingUIProvider>(environment.calls)) {
        // The context gets raw pointers to members of this bench. The bench therefore has to
        // outlive each instance made from it, and a copied or moved bench would still point into
        // the old one.
        context.Manager = &manager;
        context.Environment = &environment;
        context.PlayerInfo = player;
        context.MedicKits = kits;
        context.Dungeons = dungeons;
        context.Rules.Random = &random;
        context.Rules.SkillStatics = setup.Skills;
        context.Rules.DamageProgressionStep = setup.DamageProgressionStep;
        context.Rules.BattleLog = &Logging::SilentBattleLog::Instance();
        // The teams are built once, here in the constructor. A change made to setup afterwards
        // does not reach them, so a test alters its setup before it makes the bench.
        playerTeam = HeadlessBattle::BuildTeam(setup.PlayerTeam, *setup.Skills, true);
        enemyTeam = HeadlessBattle::BuildTeam(setup.EnemyTeam, *setup.Skills, false);
    }
    std::shared_ptr<RegularBattleInstance> Regular(std::string enemyActorId = "enemy_1",
                                                   std::uint32_t strategy = 2) {
        // The context is handed over as it stands at this call, so a test can replace a part of
        // it, such as Rules.Random, between making the bench and calling this.
        return std::make_shared<RegularBattleInstance>(
            playerTeam, enemyTeam, std::move(enemyActorId), nullptr,
            std::vector<Gameplay::Items::InventoryItemPair>{{"blood", 3}}, provider, strategy, context);
    }

    SeededRandom random;
    // Has to stay above manager and provider: members are built in the order of their declaration,
    // and both of those take a reference to its calls list in the constructor.
    RecordingEnvironment environment;
    std::shared_ptr<Gameplay::Player::PlayerInfo> player;
    RecordingManager manager;
    std::shared_ptr<RecordingUIProvider> provider;
    std::shared_ptr<CountingMedicKits> kits = std::make_shared<CountingMedicKits>();
    std::shared_ptr<StationDungeons> dungeons = std::make_shared<StationDungeons>();
    BattleInstanceContext context;
    IBattleInstance::Team playerTeam, enemyTeam;
};

// Turns each message into text of the form "2 Hero>Ghoul message", round first. Two battles have
// different actor objects, so their logs can be compared only through names and text, not through
// the pointers in the messages.
std::vector<std::string> LogOf(const SkillActionLogger& logger) {
    std::vector<std::string> lines;
    for (const auto& m : logger.Messages())
        lines.push_back(std::to_string(m.Round) + " " + m.SkillUser->Name() + ">" + m.SkillTarget->Name() +
                        " " + m.LogMessage);
    return lines;
}

// The two cases differ in whether the environment knows where the enemy stands. It has a pose for
// enemy_1 and none for gone_enemy; the save is written in both cases, but in the second without
// its location part.
TEST(RegularBattleInstanceTest, SetsUpInItsOrderAndWritesTheFirstSaveBeforeItReportsTheStart) {
    auto skills = ScenarioSkills();
    struct Case {
        const char* enemyActorId;
        bool locationPart;
    } cases[] = {{"enemy_1", true}, {"gone_enemy", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.enemyActorId);
        Engine::CapturingLogSink log;
        InstanceBench bench(OneOnOne(skills), 7);
        bench.environment.scenario = BattleLocationScenario{
            "scenario_a", std::chrono::system_clock::time_point(std::chrono::hours(1000))};
        auto instance = bench.Regular(c.enemyActorId);
        std::shared_ptr<BattleStateData> atStart;
        // The record is taken inside the callback, so it shows what had been saved when the start
        // was reported, not what is there after StartBattle has returned. Writing into the
        // environment's own list puts the report in order among the other calls.
        auto started = instance->OnBattleStarted.Subscribe([&] {
            atStart = bench.player->BattleStateData();
            bench.environment.calls.push_back("OnBattleStarted");
        });
        instance->StartBattle().Result();

        // The whole list is compared, so an added, missing or moved call fails the test. The
        // report has to fall after the view was shown round 1 and before the music begins.
        const auto expected =
            Joined({{"CreateChatManager true"}, SetUpCalls(), {"OnBattleStarted", "PlayMusic 100"}});
        EXPECT_EQ(bench.environment.calls, expected);
        ASSERT_NE(atStart, nullptr);
        EXPECT_EQ(atStart->PlayerTeam.size(), 1u) << "the first save fills the teams";
        EXPECT_EQ(atStart->EnemyTeam.size(), 1u);
        EXPECT_EQ(atStart->RoundIndex, 1u);
        EXPECT_EQ(atStart->SkillIndex, 0u);
        EXPECT_EQ(atStart->StrategySelected, 2u);
        EXPECT_EQ(atStart->EnemyActorId, c.enemyActorId);
        EXPECT_EQ(atStart->LocationBattleStateData.has_value(), c.locationPart);
        if (c.locationPart) {
            const auto& part = *atStart->LocationBattleStateData;
            // The double places the player at X 1 with yaw 90 and the enemy at X 4 with yaw 270,
            // so these two checks also notice the poses being swapped.
            EXPECT_EQ(part.EnemyPosition.X, 4.0f);
            EXPECT_EQ(part.PlayerYaw, 90.0f);
            ASSERT_TRUE(part.EventLocationBattleStateData.has_value());
            EXPECT_EQ(part.EventLocationBattleStateData->ScenarioId, "scenario_a");
            EXPECT_TRUE(log.Contains("GetLocationBattleState Player Ghoul"));
        } else {
            EXPECT_TRUE(
                log.Contains("GetLocationBattleState Player or Enemy actor is null. Saving location battle "
                             "state cancelled."));
        }
        EXPECT_EQ(instance->BattleType(), BattleType::PvE);
        EXPECT_EQ(instance->BattleId(), c.enemyActorId);
    }
}

// A record left by another fight (its kill never settled) would make this one unresumable: it is replaced,
// with one warning; a record of this very enemy is the resume and stays.
TEST(RegularBattleInstanceTest, AStoredRecordOfAnotherEnemyIsReplacedWithOneWarning) {
    using Gameplay::Battle::LocationBattleStateData;
    auto skills = ScenarioSkills();
    struct Case {
        const char* storedEnemy;
        bool replaced;
    } cases[] = {{"enemy_9", true}, {"enemy_1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storedEnemy);
        Engine::CapturingLogSink log;
        // The player exists before the bench and already carries the record, so the instance finds
        // it when it starts.
        auto player = std::make_shared<Gameplay::Player::PlayerInfo>();
        auto stored = std::make_shared<BattleStateData>(
            c.storedEnemy,
            LocationBattleStateData(GameShared::Config::SharedVector3(1.f, 0.f, 1.f),
                                    GameShared::Config::SharedVector3(2.f, 0.f, 2.f), 90.f, 270.f,
                                    std::nullopt),
            1u);
        player->SetBattleStateData(stored);
        InstanceBench bench(OneOnOne(skills), 7, player);
        bench.Regular("enemy_1")->StartBattle().Result();

        const auto now = bench.player->BattleStateData();
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now->EnemyActorId, "enemy_1");
        // This compares pointers, not contents. A resume has to keep the very same record object,
        // while a new record counts as a replacement even if its values were equal.
        EXPECT_EQ(now == stored, !c.replaced);
        const auto warnings = log.Lines(Engine::LogType::Warning);
        if (c.replaced)
            EXPECT_EQ(warnings,
                      std::vector<std::string>{
                          "BattleStateData cleared: it names the enemy enemy_9, not enemy_1 of this battle"});
        else
            EXPECT_TRUE(warnings.empty()) << testing::PrintToString(warnings);
    }
}

TEST(RegularBattleInstanceTest, WithoutAViewTheStartFailsAndNoBattleIsReported) {
    auto skills = ScenarioSkills();
    InstanceBench bench(OneOnOne(skills), 1);
    // CreateBattleView now records its call and returns null. The failure has to come out of the
    // start task as a std::runtime_error, and OnBattleStarted must not have fired before it.
    bench.environment.makeView = false;
    auto instance = bench.Regular();
    bool started = false;
    auto subscription = instance->OnBattleStarted.Subscribe([&] { started = true; });
    EXPECT_THROW(instance->StartBattle().Result(), std::runtime_error);
    EXPECT_FALSE(started);
}

TEST(RegularBattleInstanceTest, TheShownEndOpensTheResultReportsItAndGivesTheLocationItsMusicBack) {
    auto skills = ScenarioSkills();
    InstanceBench bench(OneOnOne(skills), 42);
    auto instance = bench.Regular();
    std::vector<std::string> forwarded;
    auto a = instance->OnProcessorBattleFinished.Subscribe(
        [&](const BattleResult&) { forwarded.push_back("processor"); });
    auto b =
        instance->OnLastTurnPlayed.Subscribe([&](const BattleResult&) { forwarded.push_back("last turn"); });
    // This report is noted in both lists: forwarded gives its place among the three events, and
    // calls gives its place between the popup and the disposal of the chat.
    auto c = instance->OnBattleViewFinished.Subscribe([&](const BattleResult&) {
        forwarded.push_back("view finished");
        bench.environment.calls.push_back("OnBattleViewFinished");
    });
    instance->StartBattle().Result();
    // Drops the calls of the set-up, so that the list compared below holds only what happens from
    // the first turn on.
    bench.environment.calls.clear();
    bench.environment.view->PlayToEnd();

    ASSERT_NE(instance->BattleResult(), nullptr);
    // The winner follows from the seeded battle, so the expected popup is chosen by the result
    // type. The bare ShowPopupWin is the entry of the environment; the provider's own entry would
    // end in a reward count, such as "ShowPopupWin 1".
    const bool won = instance->BattleResult()->ResultType == BattleResultType::Win;
    const std::vector<std::string> expected{won ? "ShowPopupWin" : "ShowPopupLose", "OnBattleViewFinished",
                                            "DisposeChatManager", "PlayMusicOnCurrentLocation"};
    auto calls = bench.environment.calls;
    // The number of these entries depends on how long the battle lasts, so they are taken out
    // before the comparison. All other calls stay in and have to match exactly.
    std::erase_if(calls, [](const std::string& call) { return call.starts_with("UpdateRoundIndex"); });
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(forwarded, (std::vector<std::string>{"processor", "last turn", "view finished"}));
    EXPECT_EQ(bench.kits->resets, 1);

    bench.environment.calls.clear();
    instance->Dispose();
    // The second entry is written by the destructor of DrivenView, so this also proves that the
    // instance lets go of its view during Dispose, after it has told the manager. From here on
    // environment.view points to a destroyed object and must not be used.
    EXPECT_EQ(bench.environment.calls,
              (std::vector<std::string>{"DestroyCurrentBattleView", "view destroyed"}));
    EXPECT_EQ(instance->Processor(), nullptr);
    EXPECT_EQ(instance->BattleView(), nullptr);
}

TEST(RegularBattleInstanceTest, ForceFinishEndsTheBattleAtOnceWithThatOutcome) {
    auto skills = ScenarioSkills();
    for (bool win : {true, false}) {
        InstanceBench bench(OneOnOne(skills), 3);
        auto instance = bench.Regular();
        instance->StartBattle().Result();
        int reports = 0;
        auto s = instance->OnProcessorBattleFinished.Subscribe([&](const BattleResult&) { ++reports; });
        instance->ForceFinish(win);
        // The second call asks for the opposite outcome and has to change nothing. With win ==
        // true the calls are ForceFinish(true) and ForceFinish(false), and the result stays Win
        // with a single report.
        instance->ForceFinish(!win);
        ASSERT_NE(instance->BattleResult(), nullptr);
        EXPECT_EQ(instance->BattleResult()->ResultType, win ? BattleResultType::Win : BattleResultType::Lose);
        EXPECT_EQ(reports, 1) << "a finished battle is not finished again";
    }
}

// The parameter is the seed of the random source. The reference battle and the interrupted one
// start from the same seed, and without that their results could not be compared.
class BattleSaveResumeTest : public ::testing::TestWithParam<int> {
protected:
    Skill::SkillStaticTable skills = ScenarioSkills();
};

// The game killed after any shown round comes back at that round and ends the battle exactly as the
// headless driver plays it whole.
TEST_P(BattleSaveResumeTest, AResumedBattleEndsAsTheDriverPlaysItWhole) {
    for (const auto& setup : {OneOnOne(skills), TwoOnThree(skills)}) {
        SeededRandom referenceRandom(GetParam());
        SkillActionLogger referenceLog;
        HeadlessBattle reference(setup, referenceRandom, Logging::SilentBattleLog::Instance(), referenceLog);
        const auto whole = reference.PlayToEnd();
        ASSERT_TRUE(whole.Result.has_value());
        // The battle is cut after each round from 1 to rounds - 1. If CurrentRound ends at 6,
        // rounds is 5 and the loop below runs with stop = 1 to 4. The check that follows also
        // makes sure that the loop has at least two cuts to try.
        const std::uint32_t rounds = whole.CurrentRound - 1;
        ASSERT_GT(rounds, 2u) << "the fixture battle lasts a few rounds";

        for (std::uint32_t stop = 1; stop < rounds; ++stop) {
            const std::string where = setup.BattleId + " killed after round " + std::to_string(stop);
            SCOPED_TRACE(where);
            std::string saved;
            std::vector<std::string> before;
            // One random source serves both halves, so the resumed battle goes on drawing where
            // the first one stopped. A new source with the same seed would repeat the first draws,
            // and the halves would no longer match the reference. It is held outside the block
            // because the context stores only a raw pointer to it.
            auto random = std::make_shared<SeededRandom>(GetParam());
            {
                // This bench ends with the block, and its view, actors and player go with it. Only
                // the JSON text, the log lines and the random source are carried over to the
                // second half.
                InstanceBench first(setup, GetParam());
                first.context.Rules.Random = random.get();
                auto instance = first.Regular();
                instance->StartBattle().Result();
                // PlayRound returns after each shown round, so the loop ends as soon as the
                // current round is past stop. With stop == 2 it plays rounds 1 and 2 and leaves
                // when round 3 is next.
                while (first.environment.view->Processor().CurrentRound() <= stop &&
                       !first.environment.view->Finished())
                    first.environment.view->PlayRound();
                ASSERT_FALSE(first.environment.view->Finished());
                saved = first.player->BattleStateData()->ToJson();
                before = LogOf(*instance->SkillLogger());
            }
            // Because the record passes through text, only what ToJson writes can reach the
            // resumed battle. State that lived in the old objects alone is lost, just as it is
            // when the game is closed.
            auto record = std::make_shared<BattleStateData>(
                BattleStateData::FromJson(saved, {setup.PlayerTeam.size(), setup.EnemyTeam.size()}));
            EXPECT_EQ(record->RoundIndex, stop + 1);
            auto player = std::make_shared<Gameplay::Player::PlayerInfo>();
            player->SetBattleStateData(record);
            // The teams are built anew from the setup, so whatever the earlier rounds changed in
            // the actors has to come back from the record.
            InstanceBench second(setup, GetParam(), player);
            second.context.Rules.Random = random.get();
            auto resumed = second.Regular();
            resumed->StartBattle().Result();
            EXPECT_EQ(second.player->BattleStateData(), record) << "a resume keeps the stored record";
            // The first round the new view is told to show. A battle that began again instead of
            // resuming would show 1 here.
            EXPECT_EQ(second.environment.view->roundsShown.front(), stop + 1);
            second.environment.view->PlayToEnd();

            ASSERT_NE(resumed->BattleResult(), nullptr);
            EXPECT_EQ(resumed->BattleResult()->ResultType, whole.Result->ResultType);
            EXPECT_EQ(resumed->BattleResult()->PlayerHealthLeft, whole.Result->PlayerHealthLeft);
            EXPECT_EQ(resumed->BattleResult()->TurnsCount, whole.Result->TurnsCount);
            // The logger of the resumed instance has to hold only what was played after the
            // resume. The two halves put together must then equal the unbroken log, with no line
            // missing or repeated.
            auto joined = before;
            const auto after = LogOf(*resumed->SkillLogger());
            joined.insert(joined.end(), after.begin(), after.end());
            EXPECT_EQ(joined, LogOf(referenceLog));
            EXPECT_EQ(second.player->BattleStateData()->RoundIndex, reference.LastTurn().Round)
                << "the last save is the one before the round that ends the battle";
            // Leaves the test at the first cut that fails, since the later cuts would mostly
            // repeat the same failure for the same seed.
            if (HasFailure()) return;
        }
    }
}

// Each seed runs as a test of its own, numbered by its position in the list: the run with seed 42
// has a name ending in /2.
INSTANTIATE_TEST_SUITE_P(Seeds, BattleSaveResumeTest, ::testing::Values(1, 7, 42, 1234));

TEST(RegularBattleInstanceTest, EveryShownRoundButTheLastIsSaved) {
    auto skills = ScenarioSkills();
    // Made before the battle starts, so that the line of the first save, written during
    // StartBattle, is captured as well.
    Engine::CapturingLogSink log;
    InstanceBench bench(TwoOnThree(skills), 7);
    auto instance = bench.Regular();
    instance->StartBattle().Result();
    std::vector<std::uint32_t> savedRounds;
    // The record is read while the round is being reported, so its save has to be in place by
    // then: when round 1 is reported, the record already names round 2.
    auto s = instance->OnViewTurnFinished.Subscribe(
        [&](const TurnResult&) { savedRounds.push_back(bench.player->BattleStateData()->RoundIndex); });
    bench.environment.view->PlayToEnd();
    const auto saves = log.Lines();
    const auto count = std::count(saves.begin(), saves.end(), std::string("BattleInstance SaveBattleState"));
    ASSERT_GE(savedRounds.size(), 2u);
    // If rounds 1 to 4 are shown and round 5 ends the battle, savedRounds has 4 entries and the
    // log has 5 save lines: the one from the start and four more. The ending round is never
    // reported as shown and adds no save.
    EXPECT_EQ(static_cast<std::size_t>(count), savedRounds.size() + 1)
        << "the first save and one per shown round";
    // Entry i belongs to round i + 1, and its save names the round to continue with, so
    // savedRounds[0] is 2.
    for (std::size_t i = 0; i < savedRounds.size(); ++i)
        EXPECT_EQ(savedRounds[i], i + 2) << "round " << i + 1;
    // The view is told of round 1 during the start and of the next round after each shown one,
    // which again makes one more than the number of reports.
    EXPECT_EQ(bench.environment.view->roundsShown.size(), savedRounds.size() + 1);
}

TEST(DungeonBattleInstanceTest, ItsIdTypeAndSaveNameTheStationAndNoLocation) {
    auto skills = ScenarioSkills();
    InstanceBench bench(OneOnOne(skills), 7);
    auto instance = std::make_shared<DungeonBattleInstance>(bench.playerTeam, bench.enemyTeam, nullptr,
                                                            std::vector<Gameplay::Items::InventoryItemPair>{},
                                                            nullptr, "crypt", "station_2", 1, bench.context);
    instance->StartBattle().Result();
    EXPECT_EQ(instance->BattleType(), BattleType::Dungeon);
    // The id is made from the dungeon and the station, joined by a colon, because a dungeon battle
    // has no enemy actor in a location to be named after; the record below has an empty
    // EnemyActorId for the same reason.
    EXPECT_EQ(instance->BattleId(), "crypt:station_2");
    const auto record = bench.player->BattleStateData();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->EnemyActorId, "");
    EXPECT_FALSE(record->LocationBattleStateData.has_value());
    ASSERT_TRUE(record->DungeonBattleStateData.has_value());
    EXPECT_EQ(record->DungeonBattleStateData->DungeonStationId, "station_2");
    // The creation time is not an argument of the instance, so it has to come from the dungeon
    // service in the context.
    EXPECT_EQ(record->DungeonBattleStateData->CreatedAt, bench.dungeons->createdAt);
    EXPECT_EQ(record->StrategySelected, 1u);
}

TEST(RegularBattleInstanceTest, TheScriptedDialogIsTheLocationsForTheActorElseTheEnemysDefault) {
    auto skills = ScenarioSkills();
    using GameShared::Static::Core::BattleDialogConfig;
    using GameShared::Static::Core::BattleDialogStepConfig;
    using GameShared::Static::Core::DefaultBattleDialogConfig;
    // Each entry gets a different number of steps, so the count alone tells which one was chosen:
    // 4 for the entry without a location, 3 for location1, 5 for the station, 2 for the default
    // and 0 for none.
    auto steps = [](bool repeat, std::size_t count) {
        return std::vector<BattleDialogStepConfig>(count, BattleDialogStepConfig{{}, {}, {}, repeat});
    };
    auto config = std::make_shared<GameShared::Static::Core::PveChatConfig>();
    config->DialogConfigs.push_back(
        std::make_shared<BattleDialogConfig>(BattleDialogConfig{{"enemy_1"}, "", "", "", steps(true, 4)}));
    // The environment double answers location1 as the current location. The entry before this one
    // names the same actor without a location, so a search that compared only the actor would stop
    // there and give 4 steps instead of 3.
    config->DialogConfigs.push_back(std::make_shared<BattleDialogConfig>(
        BattleDialogConfig{{"enemy_1"}, "location1", "", "", steps(true, 3)}));
    config->DialogConfigs.push_back(std::make_shared<BattleDialogConfig>(
        BattleDialogConfig{{"ghoul"}, "", "crypt", "station_2", steps(true, 5)}));
    config->DefaultDialogConfigs.push_back(
        std::make_shared<DefaultBattleDialogConfig>(DefaultBattleDialogConfig{{"ghoul"}, steps(false, 2)}));
    // actorId names the actor in the location and staticId the kind of enemy. Location entries are
    // matched by the first, station entries and defaults by the second, which is why enemy_2 can
    // still get the default of ghoul.
    struct Case {
        const char* what;
        const char* actorId;
        bool dungeon;
        const char* staticId;
        std::size_t steps;
    } cases[] = {
        {"the location's entry for the actor (one without a location never matches)", "enemy_1", false,
         "ghoul", 3},
        {"another actor: the enemy's default", "enemy_2", false, "ghoul", 2},
        {"no default for that enemy", "enemy_2", false, "bat", 0},
        {"the station's entry for the enemy", "", true, "ghoul", 5},
        {"another enemy at the station and no default", "", true, "bat", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto setup = OneOnOne(skills);
        // The enemy is replaced before the bench is made, because the constructor of the bench
        // builds the teams from this setup.
        setup.EnemyTeam[0].Data = std::make_shared<Gameplay::NewBattle::Data::StaticBattleCharacterData>(
            std::make_shared<Gameplay::Battle::StaticConfigCharacterStats>(
                *Enemy(c.staticId, 60), false, [](const std::string&) { return std::nullopt; }));
        InstanceBench bench(setup, 1);
        bench.environment.chatConfig = config;
        // The cast gives both branches a common type. Shared pointers to the two instance classes
        // do not convert to each other, so the conditional would not compile without it.
        std::shared_ptr<IBattleInstance> instance =
            c.dungeon ? std::static_pointer_cast<IBattleInstance>(std::make_shared<DungeonBattleInstance>(
                            bench.playerTeam, bench.enemyTeam, nullptr,
                            std::vector<Gameplay::Items::InventoryItemPair>{}, nullptr, "crypt", "station_2",
                            0, bench.context))
                      : bench.Regular(c.actorId);
        instance->StartBattle().Result();
        EXPECT_EQ(instance->BattleDialogStepConfigs().size(), c.steps);
    }
}

}  // namespace
