/*
 * Runs a PvP battle instance on recording doubles and a fake socket, and checks the order of its
 * calls, the events it passes on and its recovery from the server. The bench wires the instance to
 * coroutines that answer from the bench's own fields, so a test sets those fields, sends a message
 * on the bus or pushes one through the socket, and reads the recorded calls. Start must have run
 * before a test uses the view or the processor, and steps on the socket let waiting work go on.
 * The last test builds an instance through the provider instead of the bench.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "BattleManagerDoubles.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Engine/CapturingLogSink.h"
#include "Gameplay/Battle/UI/IBattleUIProvider.h"
#include "Gameplay/NewBattle/Core/Instances/PvpBattleInstance.h"
#include "Gameplay/NewBattle/Core/Logging/BattleLogs.h"
#include "Gameplay/Online/Pvp/PvpBattleProvider.h"
#include "PvpFixtures.h"
#include "Tasks/TaskCompletionSource.h"

namespace {

using namespace PvpFixtures;
using BattleManagerDoubles::RecordingEnvironment;
using BattleManagerDoubles::RecordingManager;
using BattleManagerDoubles::RecordingUIProvider;
using Gameplay::NewBattle::Core::Instances::PvpBattleInstance;
using Gameplay::NewBattle::Core::Instances::PvpBattleInstanceContext;
using GameShared::Pvp::Data::PvpFullData;
using GameShared::Pvp::Data::PvpFullDataEntry;
using GameShared::Pvp::Data::PvpHistoryEntry;

// Clan and level are what the battle's id is made of: Aristo and 12 give Aristo:12.
GameShared::Room::Data::RoomPlayerFullInfo Info(std::int64_t id, GameShared::User::Data::RivuruvClan clan,
                                                std::int32_t level) {
    GameShared::Room::Data::RoomPlayerFullInfo info;
    info.RivuruvId = id;
    info.Clan = clan;
    info.Level = level;
    return info;
}

// The ticks serve to order the fights: an entry with 300 is newer than one with 100.
PvpHistoryEntry Fought(std::int64_t winner, std::int64_t ticks) {
    PvpHistoryEntry entry;
    entry.SetWinnerRivuruvId(winner);
    entry.SetTime(::Wire::DateTime{::Wire::TimeSpan{ticks}});
    return entry;
}

// The state is moved in, and the id is written beside it into the room info; callers give both the
// same id.
PvpFullDataEntry Running(std::int64_t id, PvpPlayer state) {
    PvpFullDataEntry entry;
    entry.PvpPlayer = std::move(state);
    entry.FullInfo.RoomPlayerInfo.RivuruvId = id;
    return entry;
}

// A fight at round 3 between the local Ada and Bran, an Aristo of level 12 with the boss music, on the
// recording battle environment; the server's answers are set by each test.
class PvpInstanceBench : public ::testing::Test {
protected:
    // The bus and the manager live through the whole test; Make can be called again to replace the
    // instance and the parts built with it.
    void SetUp() override {
        bus = std::make_shared<Core::MessageSystem::MessageBus>();
        manager = std::make_unique<RecordingManager>(calls);
        Make();
    }
    // The main scheduler outlives the bench, and tasks left on it may refer to the instance or to
    // this bench, so both are cleared before the members go.
    void TearDown() override {
        instance.reset();
        Tasks::Scheduler::Main().Reset();
    }
    // Builds a fresh instance at round 3 and zeroes its event counters, so a test can run several
    // cases. It leaves the server's answers, fullDataCalls and historyAskedFor as they are; a test
    // that loops over cases resets those it uses.
    void Make() {
        // The old instance goes first: it could still hear the shared bus, and calls made while it
        // goes are wiped by the next line.
        instance.reset();
        calls.clear();
        splashes = std::make_shared<RecordingUIProvider>(calls);
        player = Fighter("Ada", 100, {"fang"});
        enemy = Fighter("Bran", 90, {"bite"}, "boss_visual");
        PvpBattleInstanceContext context;
        context.Manager = manager.get();
        context.Environment = &environment;
        context.IsLocalPlayer = [](std::int64_t id) { return id == LocalId; };
        context.GetPvpFullData = [this]() -> Tasks::Task<std::optional<PvpFullData>> {
            // Counted before any branch, so waiting and failing requests count too. A pending
            // answer comes before a failure, and a failure before fullData.
            ++fullDataCalls;
            // The captures live in the stored closure and not in the coroutine, so nothing of the
            // bench is read after this wait.
            if (pendingFullData) co_return co_await pendingFullData->Task();
            if (serverFails) throw std::runtime_error("server error");
            co_return fullData;
        };
        context.GetPvpHistory = [this](std::int64_t id) -> Tasks::Task<std::vector<PvpHistoryEntry>> {
            historyAskedFor.push_back(id);
            co_return history;
        };
        // No statistics: the start popup is then recorded as 0:0, against 0:1 in the test that
        // gives some.
        context.EnemyBattleStats = [] { return nullptr; };
        context.Messages = &socket.messages;
        context.MessageBus = bus;
        context.BattleLog = &battleLog;
        instance = std::make_shared<PvpBattleInstance>(
            player, enemy, State(LocalId, 100), Info(LocalId, GameShared::User::Data::RivuruvClan::Ghoul, 3),
            State(EnemyId, 90), Info(EnemyId, GameShared::User::Data::RivuruvClan::Aristo, 12), 3, nullptr,
            std::vector<Gameplay::Items::InventoryItemPair>{{"currency_blood", 5}, {"glory", 1}}, splashes,
            context);
        started = 0;
        startedSubscription = instance->OnBattleStarted.Subscribe([this] { ++started; });
        processorFinished.clear();
        finishedSubscription = instance->OnProcessorBattleFinished.Subscribe(
            [this](const BattleResult& result) { processorFinished.push_back(result); });
        viewFinished = 0;
        viewFinishedSubscription =
            instance->OnBattleViewFinished.Subscribe([this](const BattleResult&) { ++viewFinished; });
    }
    // Brings the battle to the point where view and processor exist, then drops the calls of the
    // start so that tests list only what follows. A failed ASSERT returns from here only and
    // leaves those calls in the list.
    void Start() {
        auto start = instance->StartBattle();
        socket.Steps(1);
        ASSERT_TRUE(start.IsCompleted());
        ASSERT_FALSE(start.IsFaulted());
        calls.clear();
    }
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    Socket socket;
    Engine::CapturingLogSink log;
    Logging::MemoryBattleLog battleLog;
    std::shared_ptr<Core::MessageSystem::MessageBus> bus;
    // Must be declared before calls, which binds to its list.
    RecordingEnvironment environment;
    // The environment's, the manager's and the splashes' calls in one list.
    std::vector<std::string>& calls = environment.calls;
    std::unique_ptr<RecordingManager> manager;
    std::shared_ptr<NetworkPlayerBattleActor> player;
    std::shared_ptr<NetworkPlayerBattleActor> enemy;
    std::shared_ptr<PvpBattleInstance> instance;
    std::shared_ptr<RecordingUIProvider> splashes;
    std::optional<PvpFullData> fullData;
    // While this holds a source, requests for the full data wait on it; when empty, they are
    // answered or fail at once.
    std::optional<Tasks::TaskCompletionSource<std::optional<PvpFullData>>> pendingFullData;
    bool serverFails = false;
    std::vector<PvpHistoryEntry> history;
    std::vector<std::int64_t> historyAskedFor;
    int fullDataCalls = 0;
    int started = 0;
    int viewFinished = 0;
    std::vector<BattleResult> processorFinished;
    Engine::Subscription startedSubscription, finishedSubscription, viewFinishedSubscription;
};

TEST_F(PvpInstanceBench, TheStartShowsTheVersusPopupThenSetsTheBattleUpAndPlaysTheOpponentsMusic) {
    EXPECT_EQ(instance->BattleType(), BattleType::PvP);
    EXPECT_EQ(instance->BattleId(), "Aristo:12");
    EXPECT_TRUE(instance->BattleDialogStepConfigs().empty());
    EXPECT_EQ(instance->BattleResult(), nullptr);
    auto start = instance->StartBattle();
    socket.Steps(1);
    ASSERT_TRUE(start.IsCompleted());
    EXPECT_FALSE(start.IsFaulted());
    // The exact order is checked: the popup is gone before the location gives way to the battle,
    // the view exists before it is initialized, and the round 3 given to the constructor reaches
    // the HUD before the music starts.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"CreateChatManager false", "ShowBattleStartPopup 0:0",
                                        "HideBattleStartPopup", "ChangeGameplayCameraLayers 0:0",
                                        "SwitchLocationUiToBattle", "SetLocationCharacterActive false",
                                        "CreateBattleView", "view Initialize with chat marking near actors",
                                        "UpdateRoundIndex 3", "PlayMusic 120"}));
    EXPECT_EQ(started, 1);
    ASSERT_EQ(instance->PlayerTeam().size(), 1u);
    EXPECT_EQ(instance->PlayerTeam()[0], player);
    EXPECT_EQ(instance->EnemyTeam()[0], enemy);
    ASSERT_NE(instance->Processor(), nullptr);
    EXPECT_EQ(instance->Processor()->CurrentRound(), 3u);
    EXPECT_EQ(instance->Processor()->BattleResult(), std::nullopt);
    // A search with rfind from position 0 is a starts-with test, so the rest of the line may vary.
    EXPECT_NE(std::find_if(
                  battleLog.Lines.begin(), battleLog.Lines.end(),
                  [](const std::string& l) { return l.rfind("[BATTLE][ONLINE] Battle started.", 0) == 0; }),
              battleLog.Lines.end());
}

TEST_F(PvpInstanceBench, TheVersusPopupShowsTheOpponentsStatistics) {
    struct Stats final : Gameplay::Battle::IBattleCharacterStats {
        const std::string& VisualId() const override { return id; }
        bool IsUnique() const override { return false; }
        std::string LocalizedName() const override { return "Bran"; }
        std::uint32_t HealthLimit() const override { return 1; }
        std::uint32_t MaxHealth() const override { return 1; }
        void SetMaxHealth(std::uint32_t) override {}
        std::uint32_t CurrentHealth() const override { return 1; }
        void SetCurrentHealth(std::uint32_t) override {}
        std::uint32_t Defence() const override { return 0; }
        void SetDefence(std::uint32_t) override {}
        std::vector<std::shared_ptr<const GameShared::Static::Core::SkillStatic>> Skills() const override {
            return {};
        }
        std::string id = "v";
    };
    // The bench's instance goes first, since the one built here shares its manager and
    // environment; calls recorded up to the start are cleared below.
    instance.reset();
    // Messages, MessageBus and BattleLog are left unset, and the battle still starts without them.
    PvpBattleInstanceContext context;
    context.Manager = manager.get();
    context.Environment = &environment;
    context.IsLocalPlayer = [](std::int64_t id) { return id == LocalId; };
    context.GetPvpFullData = []() -> Tasks::Task<std::optional<PvpFullData>> { co_return std::nullopt; };
    context.GetPvpHistory = [](std::int64_t) -> Tasks::Task<std::vector<PvpHistoryEntry>> { co_return {}; };
    context.EnemyBattleStats = [] { return std::make_shared<Stats>(); };
    PvpBattleInstance battle(player, enemy, State(LocalId, 1), {}, State(EnemyId, 1), {}, 1, nullptr, {},
                             std::make_shared<RecordingUIProvider>(calls), context);
    calls.clear();
    auto start = battle.StartBattle();
    socket.Steps(1);
    EXPECT_EQ(Count("ShowBattleStartPopup 0:1"), 1);
}

TEST_F(PvpInstanceBench, TheEndShowsTheSplashOfItsResultOnce) {
    struct Case {
        BattleResultType result;
        const char* splash;
    };
    for (const Case& c :
         {Case{BattleResultType::Win, "ShowPopupWin 2"}, Case{BattleResultType::Lose, "ShowPopupLose"}}) {
        SCOPED_TRACE(c.splash);
        // An instance shows its end once, so each case needs a new one.
        Make();
        Start();
        const BattleResult result(BattleType::PvP, "Aristo:12", 40, c.result, 0, 2, {}, {});
        environment.view->OnBattleFinished.Invoke(result);
        // The repeat must add neither a splash nor a music change nor a second finish event.
        environment.view->OnBattleFinished.Invoke(result);
        EXPECT_EQ(calls, (std::vector<std::string>{c.splash, "PlayMusicOnCurrentLocation"}));
        EXPECT_EQ(viewFinished, 1);
        // The win splash shows the beaten opponent.
        EXPECT_EQ(splashes->winners, c.result == BattleResultType::Win ? std::vector<std::int64_t>{EnemyId}
                                                                       : std::vector<std::int64_t>{});
    }
}

TEST_F(PvpInstanceBench, TheViewsTurnsMoveTheHudRoundAndAreReported) {
    Start();
    int turns = 0, last = 0;
    auto turnSubscription = instance->OnViewTurnFinished.Subscribe([&](const TurnResult&) { ++turns; });
    auto lastSubscription = instance->OnLastTurnPlayed.Subscribe([&](const BattleResult&) { ++last; });
    // The selection is for round 5, and the HUD is then given 6, the round that follows; push and
    // finished turn together make one update.
    socket.PushSelected(5, {{LocalId, "fang"}, {EnemyId, "bite"}});
    environment.view->OnViewFinishedTurn.Invoke(TurnResult{});
    EXPECT_EQ(calls, (std::vector<std::string>{"UpdateRoundIndex 6"}));
    EXPECT_EQ(turns, 1);
    environment.view->OnLastTurnPlayed.Invoke(
        BattleResult(BattleType::PvP, "", 1, BattleResultType::Win, 0, 0, {}, {}));
    EXPECT_EQ(last, 1);
}

TEST_F(PvpInstanceBench, TheProcessorsEndReachesTheBattleService) {
    Start();
    // The server's state decides: this use leaves the enemy at 0 health. It waits in the queue
    // until PlayNextTurn applies it and the battle ends.
    socket.PushUse(Use(1, 1, State(LocalId, 100), State(EnemyId, 0), "fang", 4));
    instance->Processor()->PlayNextTurn();
    ASSERT_EQ(processorFinished.size(), 1u);
    EXPECT_EQ(processorFinished[0].ResultType, BattleResultType::Win);
    EXPECT_EQ(processorFinished[0].BattleId, "Aristo:12");
    // Null before the end, as the start test shows, and set once the processor has a result.
    ASSERT_NE(instance->BattleResult(), nullptr);
    EXPECT_EQ(instance->BattleResult()->ResultType, BattleResultType::Win);
}

TEST_F(PvpInstanceBench, ARunningFightOnTheServerPutsItsStatesAndRoundIntoTheBattle) {
    Start();
    PvpFullData data;
    // State takes health, defence, mana and temporary defence in this order: the local 47, 4, 9, 1
    // are read below as health 47, total defence 4 + 1 = 5 and mana 9.
    PvpPlayer enemyState = State(EnemyId, 31, 6, 2, 3);
    enemyState.StunModifier = {GameShared::Pvp::Data::DurationModifier{{2}, 6}};
    // The opponent is listed first: the side is told by the id, not by the place.
    data.Players = {Running(EnemyId, enemyState), Running(LocalId, State(LocalId, 47, 4, 9, 1))};
    data.NextRound = 7;
    fullData = data;
    // Pushed before the recovery and not played: it stays queued, and the recovered 31 stands
    // instead of its 50.
    socket.PushUse(Use(1, 1, State(LocalId, 100), State(EnemyId, 50), "fang"));
    // The server's coroutine does not wait here, so the recovery is over when SendMessage returns
    // and no step is needed.
    bus->SendMessage(Core::WebSocketConnectedMessage());
    EXPECT_EQ(fullDataCalls, 1);
    EXPECT_EQ(player->BattleCharacter().Health, 47u);
    EXPECT_EQ(player->BattleCharacter().TotalDefence, 5);
    EXPECT_EQ(player->BattleCharacter().Mana, 9u);
    EXPECT_EQ(enemy->BattleCharacter().Health, 31u);
    EXPECT_EQ(enemy->BattleCharacter().TempDefence, 3);
    EXPECT_TRUE(enemy->BattleCharacter().SkipNextStep);
    EXPECT_EQ(instance->Processor()->CurrentRound(), 7u);
    EXPECT_EQ(calls, (std::vector<std::string>{"UpdateRoundIndex 7"}));
    EXPECT_EQ(instance->Processor()->QueuedSkillUses().size(), 1u);
    EXPECT_FALSE(instance->Processor()->BattleFinished());
    EXPECT_FALSE(instance->IsRecovering());
    EXPECT_TRUE(log.Contains("Recovering pvp battle state"));
}

TEST_F(PvpInstanceBench, AFightOverOnTheServerEndsWithTheNewestHistoryEntry) {
    struct Case {
        const char* name;
        std::vector<PvpHistoryEntry> history;
        BattleResultType result;
        const char* splash;
    };
    for (const Case& c : {Case{"the newest fight won",
                               {Fought(LocalId, 300), Fought(EnemyId, 100)},
                               BattleResultType::Win,
                               "ShowPopupWin 2"},
                          Case{"the newest fight lost",
                               {Fought(EnemyId, 300), Fought(LocalId, 100)},
                               BattleResultType::Lose,
                               "ShowPopupLose"},
                          Case{"no history", {}, BattleResultType::Lose, "ShowPopupLose"}}) {
        SCOPED_TRACE(c.name);
        Make();
        Start();
        // An empty answer means no running fight on the server, so the outcome comes from the
        // history.
        fullData.reset();
        history = c.history;
        bus->SendMessage(Core::WebSocketConnectedMessage());
        EXPECT_EQ(historyAskedFor, (std::vector<std::int64_t>{LocalId}));
        historyAskedFor.clear();
        ASSERT_EQ(processorFinished.size(), 1u);
        EXPECT_EQ(processorFinished[0].ResultType, c.result);
        // The battle stood at round 3, so 2 rounds count as over; the health left is the local
        // player's last known 100, also for a loss.
        EXPECT_EQ(processorFinished[0].TurnsCount, 2u);
        EXPECT_EQ(processorFinished[0].PlayerHealthLeft, 100u);
        EXPECT_TRUE(instance->Processor()->BattleFinished());
        EXPECT_EQ(Count(c.splash), 1);
        EXPECT_EQ(viewFinished, 1);
        // The log keeps its lines from case to case, so the case without history, which writes
        // this error, has to stay last.
        EXPECT_EQ(log.Contains(Engine::LogType::Error, "Pvp history count is zero. Auto lose"),
                  c.history.empty());
        // The view reports the same end later: no second splash.
        environment.view->OnBattleFinished.Invoke(processorFinished[0]);
        EXPECT_EQ(Count(c.splash), 1);
        // A finished battle is not recovered again.
        bus->SendMessage(Core::WebSocketConnectedMessage());
        EXPECT_EQ(fullDataCalls, 1);
        // Make does not zero this counter, and the next case expects 1 again.
        fullDataCalls = 0;
    }
}

TEST_F(PvpInstanceBench, AFailedRecoveryChangesNothingAndTheNextOneRuns) {
    Start();
    // The request throws, so the recovery must drop its running flag without touching the battle;
    // were the flag left set, the next message would be ignored.
    serverFails = true;
    bus->SendMessage(Core::WebSocketConnectedMessage());
    EXPECT_EQ(fullDataCalls, 1);
    EXPECT_FALSE(instance->IsRecovering());
    EXPECT_FALSE(instance->Processor()->BattleFinished());
    EXPECT_EQ(player->BattleCharacter().Health, 100u);
    serverFails = false;
    PvpFullData data;
    data.Players = {Running(LocalId, State(LocalId, 12)), Running(EnemyId, State(EnemyId, 13))};
    data.NextRound = 5;
    fullData = data;
    bus->SendMessage(Core::WebSocketConnectedMessage());
    EXPECT_EQ(fullDataCalls, 2);
    EXPECT_EQ(player->BattleCharacter().Health, 12u);
}

TEST_F(PvpInstanceBench, OneRecoveryRunsAtATime) {
    Start();
    pendingFullData.emplace();
    bus->SendMessage(Core::WebSocketConnectedMessage());
    EXPECT_TRUE(instance->IsRecovering());
    // The first recovery still waits for its answer, so this message starts no second one and the
    // count stays at 1.
    bus->SendMessage(Core::WebSocketConnectedMessage());
    EXPECT_EQ(fullDataCalls, 1);
    PvpFullData data;
    data.Players = {Running(LocalId, State(LocalId, 60)), Running(EnemyId, State(EnemyId, 61))};
    data.NextRound = 4;
    pendingFullData->TrySetResult(std::optional<PvpFullData>(data));
    // The recovery goes on from its wait in this step.
    socket.Steps(1);
    EXPECT_FALSE(instance->IsRecovering());
    EXPECT_EQ(player->BattleCharacter().Health, 60u);
}

TEST_F(PvpInstanceBench, AReconnectRecoversAtOnceAFocusOrResumeAfter100Milliseconds) {
    struct Case {
        const char* name;
        std::function<void(Core::MessageSystem::IMessageBus&)> send;
        int atOnce;
        int later;
    };
    // Each case gives the requests expected at once and the total expected after 120 ms.
    for (const Case& c :
         {Case{"reconnect", [](auto& b) { b.SendMessage(Core::WebSocketConnectedMessage()); }, 1, 1},
          Case{"focus gained", [](auto& b) { b.SendMessage(Core::ApplicationFocusMessage(true)); }, 0, 1},
          Case{"resumed", [](auto& b) { b.SendMessage(Core::ApplicationPauseMessage(false)); }, 0, 1},
          Case{"focus lost", [](auto& b) { b.SendMessage(Core::ApplicationFocusMessage(false)); }, 0, 0},
          Case{"paused", [](auto& b) { b.SendMessage(Core::ApplicationPauseMessage(true)); }, 0, 0}}) {
        SCOPED_TRACE(c.name);
        Make();
        Start();
        pendingFullData.emplace();  // each recovery stays running: one call counts one recovery
        fullDataCalls = 0;
        c.send(*bus);
        EXPECT_EQ(fullDataCalls, c.atOnce);
        socket.Steps(4, 0.02);  // 80 ms
        EXPECT_EQ(fullDataCalls, c.atOnce);
        // This brings the time to 120 ms, past the delay of 100. The reconnect stays at 1, so it
        // has no delayed second request.
        socket.Steps(2, 0.02);
        EXPECT_EQ(fullDataCalls, c.later);
        // The case may leave a recovery waiting, so its source and instance go and one step runs
        // before the next Make.
        pendingFullData.reset();
        instance.reset();
        socket.Steps(1);
    }
}

TEST_F(PvpInstanceBench, APvpBattleCannotBeForcedToEnd) {
    Start();
    // An error is logged and nothing else happens: the battle stays unfinished and no call reaches
    // the environment.
    instance->ForceFinish(true);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Trying to force finish PvP battle"));
    EXPECT_FALSE(instance->Processor()->BattleFinished());
    EXPECT_TRUE(calls.empty());
}

TEST_F(PvpInstanceBench, DisposalStopsTheReplayAndLetsGoOfPushesBusAndView) {
    Start();
    using Handler = Meta::NetworkManager::Messages::MessageHandler<PvpSkillUsedMessage>;
    // The handler is found by message id and the cast is unchecked, so the id and the message type
    // of Handler must belong together.
    auto* skillUses =
        static_cast<Handler*>(socket.messages.TryGetHandler(GameShared::MessageId::PvpSkillUsedMessage));
    EXPECT_EQ(skillUses->SubscriberCount(), 1u);
    instance->Dispose();
    // After disposal there is no processor, so the pointer must be checked before use from then
    // on.
    EXPECT_EQ(instance->Processor(), nullptr);
    EXPECT_EQ(skillUses->SubscriberCount(), 0u);
    EXPECT_EQ(Count("DisposeChatManager"), 1);
    EXPECT_EQ(Count("DestroyCurrentBattleView"), 1);
    EXPECT_EQ(Count("view destroyed"), 1);
    bus->SendMessage(Core::WebSocketConnectedMessage());
    EXPECT_EQ(fullDataCalls, 0);
    // The replay loop of the unfinished battle has ended: stepping touches nothing that is gone.
    socket.Steps(3);
    // A second disposal does nothing: the chat manager is still disposed of once.
    instance->Dispose();
    EXPECT_EQ(Count("DisposeChatManager"), 1);
}

TEST(PvpBattleProviderTest, ItMakesTheInstanceForTheManagerThatAsksAndRefusesAnIncompleteStart) {
    RecordingEnvironment environment;
    auto& calls = environment.calls;
    RecordingManager manager(calls);
    PvpBattleInstanceContext context;
    context.Environment = &environment;
    context.IsLocalPlayer = [](std::int64_t id) { return id == LocalId; };
    context.GetPvpFullData = []() -> Tasks::Task<std::optional<PvpFullData>> { co_return std::nullopt; };
    context.GetPvpHistory = [](std::int64_t) -> Tasks::Task<std::vector<PvpHistoryEntry>> { co_return {}; };
    // The context has no manager; the provider is given one with each request.
    Gameplay::Online::Pvp::PvpBattleProvider provider(context);
    Gameplay::Online::Pvp::PvpBattleStartData data;
    EXPECT_THROW(provider.CreatePvpBattleInstance(manager, data), std::invalid_argument);
    data.playerBattleActor = Fighter("Ada", 10, {});
    data.enemyBattleActor = Fighter("Bran", 10, {});
    data.playerPvpData = std::make_shared<PvpPlayer>(State(LocalId, 10));
    data.enemyPvpData = std::make_shared<PvpPlayer>(State(EnemyId, 10));
    // Left at its defaults, because the battle's id comes from the opponent's clan and level:
    // Vizari and 4 give Vizari:4.
    data.playerFullData = std::make_shared<GameShared::Room::Data::RoomPlayerFullInfo>();
    data.enemyFullData = std::make_shared<GameShared::Room::Data::RoomPlayerFullInfo>(
        Info(EnemyId, GameShared::User::Data::RivuruvClan::Vizari, 4));
    data.roundIndex = 2;
    data.onlineBattleUIProvider = std::make_shared<RecordingUIProvider>(calls);
    auto made = provider.CreatePvpBattleInstance(manager, data);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->BattleId(), "Vizari:4");
    EXPECT_EQ(made->BattleType(), BattleType::PvP);
    // The instance is the manager's: it makes the manager's chat.
    auto start = made->StartBattle();
    // No step has run yet, so the chat manager is made before the start first waits.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "CreateChatManager false"), 1);
    // A plain TEST has no TearDown, so it releases the instance and empties the shared scheduler
    // itself; tasks left there could run in the next test.
    made.reset();
    Tasks::Scheduler::Main().Reset();
}

}  // namespace
