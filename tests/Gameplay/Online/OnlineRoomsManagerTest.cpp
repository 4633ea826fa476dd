/*
 * Drives a real OnlineRoomsManager against recording fakes of the room server, the screens and the
 * environment. The fixture signs in a player who just meets the arena's entry terms; a test then
 * sets CurrentState by hand or scripts the server's refusals, starts an operation as a task and
 * advances frames until it completes. Outcomes are read from the returned value, the noted calls,
 * the popups and the log. Later tests build battle data from fight messages and hand in a joined
 * room through UpdateRoom. Fakes and log keep their content between the cases of one test, so
 * loops clear what they compare as a whole.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Lobby/Profile/IRivuruvProfileOpener.h"
#include "Gameplay/Online/NetworkPlayerBattleStats.h"
#include "Gameplay/Online/OnlineBattleData.h"
#include "Gameplay/Online/OnlineRoomsFlow.h"
#include "Gameplay/Online/Room.h"
#include "Gameplay/Progression/ProgressionDoubles.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "Network/GameShared/Static/Location/RoomStatic.h"
#include "OnlineRoomsDoubles.h"
#include "Utils/Doubles/RuntimeFixture.h"

namespace OnlineRoomsTests {
namespace {

using Gameplay::Online::OnlineRoomsManager;
using Gameplay::Online::ReconnectingToPvpState;
using GameShared::RpcErrorCode;
using State = OnlineRoomsManager::State;

// Both ids also appear as text in expected calls and log lines, such as "history 7", "invite 42
// duel" and "Player [42] not in room", so changing one means changing those strings too.
constexpr std::int64_t LocalId = 7;
constexpr std::int64_t EnemyId = 42;

// Records the plain profile openings; the other ways of opening fail the test.
class ProfileOpenerDouble final : public Gameplay::Lobby::Profile::IRivuruvProfileOpener {
public:
    // Ids in the order of the presses, so a test can check both who was opened and when.
    std::vector<std::int64_t> shown;

    Tasks::Task<void> ShowProfileAsync(std::int64_t rivuruvId) override {
        shown.push_back(rivuruvId);
        // The task is already finished, so the id is noted during the press itself and the test
        // can read the list without advancing frames.
        return Tasks::CompletedTask();
    }
    Tasks::Task<void> ShowProfileToBattleAsync(std::int64_t, bool, std::string) override {
        return Unexpected();
    }
    Tasks::Task<void> ShowProfileToUnionAsync(std::int64_t) override { return Unexpected(); }
    Tasks::Task<void> ShowProfileAsync(std::int64_t, Gameplay::Lobby::Profile::RivuruvInteractionsActionType,
                                       std::string) override {
        return Unexpected();
    }
    void ShowProfile(std::int64_t, std::string, const GameShared::User::Data::OtherShortRivuruvDto&,
                     std::function<void()>) override {
        ADD_FAILURE() << "a history row opened a leaderboard profile";
    }

private:
    // ADD_FAILURE marks the test as failed but lets it run on, and it works in a function that
    // returns a value, which a fatal ASSERT does not. The finished task keeps the caller from
    // waiting.
    static Tasks::Task<void> Unexpected() {
        ADD_FAILURE() << "a history row opened a profile for an interaction";
        return Tasks::CompletedTask();
    }
};

// The fakes are built together with the fixture, the player and the manager in SetUp. Test and
// manager share the same fakes, so what a test changes on them later takes effect on the manager's
// next call.
class OnlineRoomsManagerTest : public UtilsTest::RuntimeFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first and torn down last, so the manager lives wholly inside
        // the runtime it provides.
        RuntimeFixture::SetUp();
        // The signed-in id is global state that the static IsLocalPlayer compares with. It has to
        // be set before battle data or history is split into own and enemy side, and TearDown puts
        // it back to 0 so that the next test does not inherit it.
        Meta::AccountManager::AccountPrefsManager::SetRivuruvId(LocalId);
        look = std::make_shared<Gameplay::Customization::CustomizationInfo>();
        look->SetCustomizationData("Local", 1, 0, 2, 5, std::nullopt, std::nullopt, {}, true);
        player = std::make_shared<Gameplay::Player::PlayerInfo>(look);
        // Both ceilings are 300, above the 200 health the arena asks, which leaves room for the
        // case of 250 health in the arena entry test.
        player->SetHealthLimit(300);
        player->SetMaxHealth(300);
        // Health 200 and 5 blood drops are exactly the entry terms in MakeRoomsStatics, so the
        // player may enter both rooms by default and a test has to take something away to see a
        // refusal.
        player->SetCurrentHealth(200);
        player->Inventory().AddItem("currency_blooddrop", 5);
        OnlineRoomsManager::Dependencies dependencies;
        dependencies.server = server;
        dependencies.environment = environment;
        dependencies.screens = screens;
        dependencies.playerInfo = player;
        dependencies.staticConfigs = MakeRoomsStatics();
        dependencies.lifetimeToken = lifetime.Token();
        // The lambda reads the fixture's member at the moment of the call instead of keeping a
        // copy. A test can therefore reset profileOpener later and the manager finds none.
        // Capturing this is fine because TearDown lets go of the manager before the fixture dies.
        dependencies.profileOpener =
            [this]() -> std::shared_ptr<Gameplay::Lobby::Profile::IRivuruvProfileOpener> {
            return profileOpener;
        };
        manager = std::make_shared<OnlineRoomsManager>(std::move(dependencies));
        manager->Initialize();
        // One frame gives work begun by Initialize a chance to run before the test body looks at
        // the manager.
        Frames(1);
    }
    void TearDown() override {
        // Cancelling comes first, so that waits bound to the lifetime token can end before the
        // manager is disposed and released; the runtime goes last.
        lifetime.Cancel();
        manager->Dispose();
        manager.reset();
        Meta::AccountManager::AccountPrefsManager::SetRivuruvId(0);
        RuntimeFixture::TearDown();
    }

    // Advances one frame at a time and stops as soon as the task is done; a task still pending
    // after the limit fails the test. The check is an EXPECT because ASSERT needs a void function.
    // Result rethrows a task's exception, so a test that expects a failure holds the task itself
    // instead of passing it here.
    template <class T>
    T Run(Tasks::Task<T> task, int frames = 20) {
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) Frames(1);
        EXPECT_TRUE(task.IsCompleted());
        return std::move(task).Result();
    }
    void Run(Tasks::Task<void> task, int frames = 20) {
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) Frames(1);
        // The void form can use ASSERT, so Result is not asked of an unfinished task. ASSERT
        // leaves just this helper: the test body goes on after it.
        ASSERT_TRUE(task.IsCompleted());
        std::move(task).Result();
    }

    // Source of the token the manager received as its lifetime; cancelled once, in TearDown.
    Tasks::CancellationTokenSource lifetime;
    std::shared_ptr<FakeRoomsServer> server = std::make_shared<FakeRoomsServer>();
    std::shared_ptr<FakeRoomsEnvironment> environment = std::make_shared<FakeRoomsEnvironment>();
    std::shared_ptr<TestSupport::RecordingScreenOperations> screens =
        std::make_shared<TestSupport::RecordingScreenOperations>();
    std::shared_ptr<Gameplay::Customization::CustomizationInfo> look;
    std::shared_ptr<Gameplay::Player::PlayerInfo> player;
    std::shared_ptr<OnlineRoomsManager> manager;
    std::shared_ptr<ProfileOpenerDouble> profileOpener = std::make_shared<ProfileOpenerDouble>();
};

TEST_F(OnlineRoomsManagerTest, RequiresItsDependencies) {
    // The throw comes from the constructor, so a manager that lacks its services does not get as
    // far as Initialize.
    EXPECT_THROW(OnlineRoomsManager(OnlineRoomsManager::Dependencies{}), std::invalid_argument);
}

TEST_F(OnlineRoomsManagerTest, StartsOutOfRoomsWithTheTurnTimeOfThePvpRecord) {
    EXPECT_EQ(manager->CurrentState.Value(), State::NotInRoom);
    EXPECT_FALSE(manager->CanSendPosition.Value());
    // The 15 seconds are Pvp.TimeToStepSeconds from MakeRoomsStatics, which shows that the
    // duration is read from the static data.
    EXPECT_FLOAT_EQ(manager->PvpTimerDuration(), 15.0f);
    EXPECT_TRUE(log->Contains("Online room manager initialized"));
    manager->CurrentState.SetValue(State::InRoom);
    // No frame passes between setting the state and this check: the change is logged while the
    // value is being set.
    EXPECT_TRUE(log->Contains("OnlineRoomsManager state changed: InRoom"));
}

TEST_F(OnlineRoomsManagerTest, IsLocalPlayerComparesWithTheSignedInVampire) {
    struct Case {
        std::int64_t id;
        bool local;
    };
    // Id 0, which TearDown stores as the signed-in id, must not match while 7 is signed in, and -7
    // shows that the sign counts.
    for (const auto& c : std::vector<Case>{{LocalId, true}, {EnemyId, false}, {0, false}, {-LocalId, false}})
        EXPECT_EQ(OnlineRoomsManager::IsLocalPlayer(c.id), c.local) << c.id;
}

// A join from a state without the search keys is refused at once and completes, instead of waiting for a
// search that can never start.
TEST_F(OnlineRoomsManagerTest, JoinOutsideNotInRoomAndInRoomIsRefusedAndCompletes) {
    struct Case {
        State state;
        bool arena;
        const char* error;
    };
    // A running search has its own message for both kinds of room; the other states are named in
    // the text. Arena and coven alternate so that both joins pass the guard.
    const std::vector<Case> cases = {
        {State::SearchingForRoom, true, "Can't join. Already searching for room"},
        {State::SearchingForRoom, false, "Can't join. Already searching for room"},
        {State::LoadingRoom, true, "Can't join from state LoadingRoom"},
        {State::InBattle, false, "Can't join from state InBattle"},
        {State::ReconnectingInPvP, true, "Can't join from state ReconnectingInPvP"},
    };
    for (const auto& c : cases) {
        manager->CurrentState.SetValue(c.state);
        // The limit of three frames is part of the check: a join that waited for a search would
        // still be pending and fail inside Run.
        const bool joined = Run(c.arena ? manager->JoinArena() : manager->JoinSectRoom(), 3);
        EXPECT_FALSE(joined) << static_cast<int>(c.state);
        EXPECT_TRUE(log->Contains(Engine::LogType::Error, c.error)) << c.error;
        // The refusal comes before the server is asked, so its call list stays empty through the
        // whole loop.
        EXPECT_TRUE(server->calls.empty());
    }
}

TEST_F(OnlineRoomsManagerTest, JoinWaitsOutALeaveBeforeItSearches) {
    manager->CurrentState.SetValue(State::LeavingRoom);
    // The task is held rather than passed to Run, because it has to be still pending after three
    // frames.
    auto join = manager->JoinArena();
    Frames(3);
    EXPECT_FALSE(join.IsCompleted());
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Waiting while LeavingRoom..."));
    // The search screens are hidden before the wait, so they are already closed while the leave
    // goes on.
    EXPECT_EQ(environment->calls, std::vector<std::string>{"hide CloseOnSearchRoom"});
    // Still leaving, and now somewhere without the search key: refused once the leave is over.
    manager->CurrentState.SetValue(State::LoadingRoom);
    EXPECT_FALSE(Run(std::move(join)));
}

TEST_F(OnlineRoomsManagerTest, InvitationRefusalsShowThePvpErrorPopupAndTheInviteEventAlwaysFollows) {
    struct Case {
        std::optional<RpcErrorCode> refusal;
        const char* popupText;  // nullptr: no popup
        const char* error;
    };
    // Two refusals have a popup text of their own. NotEnoughResources stands for the other codes:
    // no popup, yet the call completes without an exception and the event is still raised.
    const std::vector<Case> cases = {
        {std::nullopt, nullptr, nullptr},
        {RpcErrorCode::PlayerAlreadyInPvp, "game/pvp_player_already_in_pvp_text",
         "Player [42] already in PvP, can't start PvP"},
        {RpcErrorCode::EnemyPlayerNotInRoom, "game/pvp_player_not_in_room_text",
         "Player [42] not in room, can't start PvP"},
        {RpcErrorCode::NotEnoughResources, nullptr, nullptr},
    };
    int raised = 0;
    // The subscription is held in a local for the whole test, since the counter has to see the
    // event in each case; the count is put back to 0 before each send.
    auto subscription = manager->OnSendPvpInvite.Subscribe([&] { ++raised; });
    for (const auto& c : cases) {
        server->refusals.clear();
        if (c.refusal) server->refusals.emplace_back("invite", *c.refusal);
        screens->infoPopups.clear();
        raised = 0;
        Run(manager->SendPvpInvite(EnemyId, "duel"));
        // Calls pile up over the cases, so the last entry is compared and not the whole list.
        EXPECT_EQ(server->calls.back(), "invite 42 duel");
        EXPECT_EQ(raised, 1);
        if (c.popupText) {
            ASSERT_EQ(screens->infoPopups.size(), 1u);
            EXPECT_EQ(screens->infoPopups[0].title, "game/pvp_error_title");
            EXPECT_EQ(screens->infoPopups[0].text, c.popupText);
            EXPECT_EQ(screens->infoPopups[0].button, "game/pvp_error_button");
            EXPECT_TRUE(log->Contains(Engine::LogType::Error, c.error));
        } else {
            EXPECT_TRUE(screens->infoPopups.empty());
        }
    }
    // A failure that is not the server's answer reaches the caller and raises nothing.
    server->failWithMessage = "link down";
    raised = 0;
    // The task is kept so that its exception comes out of Result inside EXPECT_THROW; Run would
    // throw it in the middle of the test. The event count then stays 0, unlike after a refusal
    // code.
    auto failing = manager->SendPvpInvite(EnemyId, "duel");
    Frames(1);
    ASSERT_TRUE(failing.IsCompleted());
    EXPECT_THROW(std::move(failing).Result(), std::runtime_error);
    EXPECT_EQ(raised, 0);
}

TEST_F(OnlineRoomsManagerTest, StartRefusalsHideTheBattleScreensAndResumePositionReports) {
    struct Case {
        std::optional<RpcErrorCode> refusal;
        const char* popupText;
    };
    // The first row is an accepted start. Of the four refusals, two show a popup and two end
    // without one, but the four of them hide the battle screens and leave the position switch on.
    const std::vector<Case> cases = {
        {std::nullopt, nullptr},
        {RpcErrorCode::PlayerAlreadyInPvp, "game/pvp_player_already_in_pvp_text"},
        {RpcErrorCode::EnemyPlayerNotInRoom, "game/pvp_player_not_in_room_text"},
        {RpcErrorCode::PlayerNotInRoom, nullptr},
        {RpcErrorCode::NotEnoughResources, nullptr},
    };
    for (const auto& c : cases) {
        server->refusals.clear();
        if (c.refusal) server->refusals.emplace_back("start", *c.refusal);
        screens->infoPopups.clear();
        environment->calls.clear();
        // The switch starts off in a new manager, so it is turned on here; otherwise an accepted
        // start, which must leave it off, would prove nothing.
        manager->CanSendPosition.SetValue(true);
        Run(manager->SendStartPvpCommand(EnemyId, "mine", "his"));
        EXPECT_EQ(server->calls.back(), "start 42 mine his");
        // Accepted: the fight starts with the server's push, so positions stay off until then.
        EXPECT_EQ(manager->CanSendPosition.Value(), c.refusal.has_value());
        // The whole list is compared, which also shows that an accepted start leaves the screens
        // alone. This needs the clearing at the head of the loop.
        EXPECT_EQ(environment->calls, c.refusal ? std::vector<std::string>{"hide CloseOnBattleStart"}
                                                : std::vector<std::string>{});
        // Fatal on purpose: the next line reads the first popup and needs it to exist.
        ASSERT_EQ(screens->infoPopups.size(), c.popupText ? 1u : 0u);
        if (c.popupText) EXPECT_EQ(screens->infoPopups[0].text, c.popupText);
    }
    // 33 goes on to the not-in-room check, which stops outside a room.
    EXPECT_TRUE(log->Contains(
        "OnCatchPlayerNotInRoom CanSendPosition: True CurrentState: NotInRoom InProgress: False"));
}

TEST_F(OnlineRoomsManagerTest, PositionReportsRespectTheSwitchAndLogOtherRefusals) {
    const auto position = OnlineRoomsManager::MinPackedPositionValue;
    // The switch is off in a new manager, so this report completes without reaching the server.
    Run(manager->SendLocalPlayerPosition(position, 90.0f));
    EXPECT_TRUE(server->calls.empty());
    manager->CanSendPosition.SetValue(true);
    Run(manager->SendLocalPlayerPosition(position, 90.0f));
    EXPECT_EQ(server->calls, std::vector<std::string>{"transform"});
    server->refusals.emplace_back("transform", RpcErrorCode::NotEnoughResources);
    // The refusal is swallowed and logged: Run would rethrow it if it reached the caller. A
    // refusal with PlayerNotInRoom takes another path, tested at the end.
    Run(manager->SendLocalPlayerPosition(position, 90.0f));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "SendRoomTransformAsync catch exception: "));
    // Animations do not ask the switch.
    manager->CanSendPosition.SetValue(false);
    Run(manager->SendLocalPlayerAnimation(GameShared::User::Data::CharacterAnimationType{}));
    EXPECT_EQ(server->calls.back(), "animation");
}

TEST_F(OnlineRoomsManagerTest, SkillUseIsSentOnlyInBattle) {
    // Outside a battle the call still completes normally; the log line is the sole sign that the
    // skill was dropped.
    Run(manager->UseSkill(2));
    EXPECT_TRUE(server->calls.empty());
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Failed to send skill [2] use. Not in PvP!"));
    manager->CurrentState.SetValue(State::InBattle);
    Run(manager->UseSkill(2));
    EXPECT_EQ(server->calls, std::vector<std::string>{"skill 2"});
}

TEST_F(OnlineRoomsManagerTest, LeavingOutsideARoomRequestsNothing) {
    // With no room to leave, the answer is true, meaning the player is out. LeavingRoom gives the
    // same answer within two frames, without waiting for the leave to end.
    for (auto state : {State::NotInRoom, State::SearchingForRoom, State::LeavingRoom}) {
        manager->CurrentState.SetValue(state);
        EXPECT_TRUE(Run(manager->TryLeaveCurrentRoom(true), 2));
    }
    EXPECT_TRUE(server->calls.empty());
    manager->CurrentState.SetValue(State::NotInRoom);
    // LeaveToMenu returns no result, so its refusal can be seen only in the log.
    manager->LeaveToMenu();
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "You're not in room or searching"));
}

TEST_F(OnlineRoomsManagerTest, TheServerLeaveRefusalsCountAsLeft) {
    server->refusals.emplace_back("leave", RpcErrorCode::PlayerNotInRoom);
    // Run rethrows what the task threw, so coming back from it shows that the refusal was taken as
    // a finished leave. Not being in the room is logged as plain information, another code as an
    // error.
    Run(manager->LeaveRoom());
    EXPECT_TRUE(log->Contains(Engine::LogType::Log, "Player not in room"));
    // The list is replaced, not extended: the fake throws the first matching entry, so an added
    // second code for "leave" would not be reached.
    server->refusals = {{"leave", RpcErrorCode::NotEnoughResources}};
    Run(manager->LeaveRoom());
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "LeaveRoomAsync catch exception "));
}

TEST_F(OnlineRoomsManagerTest, ASecondReconnectQueryWhileOneRunsIsInProgress) {
    // The gate must exist before the first query, because the fake looks at it when the call
    // arrives. It holds that query open while the second is made.
    server->pvpGate.emplace();
    auto first = manager->TryReconnectToPvpAsync();
    auto second = manager->TryReconnectToPvpAsync();
    // The second query is done without a frame passing: it neither waits for the first nor asks
    // the server.
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(std::move(second).Result(), ReconnectingToPvpState::InProgress);
    server->pvpGate->TrySetResult(true);
    EXPECT_EQ(Run(std::move(first)), ReconnectingToPvpState::NotFoundPvp);
    server->pvpGate.reset();
    // A later call asks the server again.
    EXPECT_EQ(Run(manager->TryReconnectToPvpAsync()), ReconnectingToPvpState::NotFoundPvp);
    // Three queries but two server calls: the one answered InProgress sent nothing.
    EXPECT_EQ(server->calls, (std::vector<std::string>{"pvp", "pvp"}));
}

TEST_F(OnlineRoomsManagerTest, AStartPushThatWinsTheRaceCountsAsAFoundFight) {
    server->pvpGate.emplace();
    // The server does know a fight here, so the missing CurrentPvpData below comes from the lost
    // race and not from an empty answer.
    server->runningFight.emplace();
    auto query = manager->TryReconnectToPvpAsync();
    // Stands in for the start push: the state turns to InBattle while the query is still waiting
    // at the gate.
    manager->CurrentState.SetValue(State::InBattle);
    server->pvpGate->TrySetResult(true);
    EXPECT_EQ(Run(std::move(query)), ReconnectingToPvpState::FoundPvp);
    // The answer is not kept: the fight that won is the one shown.
    EXPECT_FALSE(manager->CurrentPvpData().has_value());
    server->pvpGate.reset();
    // Still InBattle from above, so a fresh query also reports a found fight.
    EXPECT_EQ(Run(manager->TryReconnectToPvpAsync()), ReconnectingToPvpState::FoundPvp);
}

TEST_F(OnlineRoomsManagerTest, AFailedReconnectQueryIsLoggedAsNoFight) {
    server->failWithMessage = "broken";
    // The fake throws a plain runtime error, not a refusal code. The query turns it into an
    // answer, so a caller needs no handling for a failed link.
    EXPECT_EQ(Run(manager->TryReconnectToPvpAsync()), ReconnectingToPvpState::NotFoundPvp);
    EXPECT_TRUE(log->Contains("broken"));
}

TEST_F(OnlineRoomsManagerTest, PendingStartsComeOutOldestFirst) {
    GameShared::Pvp::Message::PvpStartedMessage message;
    // An empty queue answers false, and the message must not be read then.
    EXPECT_FALSE(manager->TryGetPendingPvpMessage(message));
    for (std::int64_t id : {1, 2, 3}) {
        GameShared::Pvp::Message::PvpStartedMessage pending;
        // The id serves as a marker that tells the three messages apart when they come out.
        pending.First.RoomPlayerInfo.RivuruvId = id;
        manager->AddPendingPvpStartedMessage(pending);
    }
    ASSERT_TRUE(manager->TryGetPendingPvpMessage(message));
    EXPECT_EQ(message.First.RoomPlayerInfo.RivuruvId, 1);
    ASSERT_TRUE(manager->TryGetPendingPvpMessage(message));
    EXPECT_EQ(message.First.RoomPlayerInfo.RivuruvId, 2);
    // The third message is still queued at this point, so the false that follows is due to the
    // clearing.
    manager->ClearPendingPvpStartedMessages();
    EXPECT_FALSE(manager->TryGetPendingPvpMessage(message));
}

TEST_F(OnlineRoomsManagerTest, LoadToPvpIsIgnoredInBattle) {
    manager->CurrentState.SetValue(State::InBattle);
    manager->CanSendPosition.SetValue(true);
    manager->LoadToPvp(nullptr);
    // Building battle data from a start message turns this switch off, so finding it still on
    // shows that no second fight was begun.
    EXPECT_TRUE(manager->CanSendPosition.Value());
}

TEST_F(OnlineRoomsManagerTest, ReturnFromPvpWithoutAResultDoesNothing) {
    // No fight has ended here, so the call completes without touching the screens, and a caller
    // need not check for a result first.
    Run(manager->ReturnFromPvp());
    EXPECT_TRUE(environment->calls.empty());
}

// The rooms' lock is the unlock conditions of "unlock_online_conditions": the player's level, then the
// story; without that configuration the rooms stay locked (and count as locked by level).
TEST_F(OnlineRoomsManagerTest, TheRoomsAreAvailableAsTheirUnlockConditionsSay) {
    using Config = GameShared::Static::Core::UnlockConditionsConfig;
    using Gameplay::GameplayFlow::GameplayServices;
    auto progress = std::make_shared<ProgressionTests::FakePlayer>();
    auto quests = std::make_shared<ProgressionTests::FakeQuestService>();
    auto quest = std::make_shared<ProgressionTests::FakeQuest>("q_pvp");
    quests->quests["q_pvp"] = quest;
    // The services are one global instance: it must exist before Instance() is used, and the
    // Deinitialize at the end keeps these fakes out of later tests.
    GameplayServices::InitializeEmpty();
    auto& services = GameplayServices::Instance()->Services();
    services.Register<Gameplay::Progression::IPlayerProgressModel>(progress);
    // The location manager gets the same progress object that is registered above, so a level set
    // in the loop is seen through both.
    services.Register<Gameplay::Location::ILocationManager>(
        std::make_shared<ProgressionTests::FakeLocationManager>(progress));
    services.Register<Gameplay::Progression::Quest::IQuestService>(quests);
    struct Case {
        const char* name;
        std::optional<Config> config;
        std::int32_t level;
        bool questDone;
        bool lockedByLevel;
        bool available;
    };
    // With a required level of 5, level 4 is locked by level and level 5 is open. With quest
    // "q_pvp" still open, level 5 against 2 passes the level check but the rooms stay unavailable.
    // With level 5 against 6, the finished quest does not help and the level is named as the
    // reason.
    const std::vector<Case> cases = {
        {"no configuration", std::nullopt, 9, true, true, false},
        {"level below", Config{5, "", ""}, 4, true, true, false},
        {"level reached", Config{5, "", ""}, 5, false, false, true},
        {"quest open", Config{2, "", "q_pvp"}, 5, false, false, false},
        {"quest done", Config{2, "", "q_pvp"}, 5, true, false, true},
        {"level below, quest done", Config{6, "", "q_pvp"}, 5, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        progress->level.SetValue(c.level);
        quest->completed = c.questDone;
        // The unlock conditions come in with the dependencies, so each case builds a manager of
        // its own; the fixture's manager plays no part in the answers.
        auto dependencies = RoomsWithoutFights(player);
        dependencies.unlockConfig = c.config;
        auto rooms = std::make_shared<OnlineRoomsManager>(std::move(dependencies));
        rooms->Initialize();
        EXPECT_EQ(rooms->isLockedByLevel(), c.lockedByLevel);
        EXPECT_EQ(rooms->IsAvailable(), c.available);
        // Disposing locks the rooms even in the cases that had just been available.
        rooms->Dispose();
        EXPECT_FALSE(rooms->IsAvailable()) << "a disposed service is locked";
    }
    GameplayServices::Deinitialize();
}

TEST_F(OnlineRoomsManagerTest, ArenaEntryNeedsTheStartHealthAndThePrice) {
    struct Case {
        std::uint32_t health;
        std::int32_t blood;
        bool available;
    };
    // The first row meets both terms exactly, the second exceeds them, and the last two miss one
    // of them by a single point: 199 health, then 4 drops.
    for (const auto& c :
         std::vector<Case>{{200, 5, true}, {250, 9, true}, {199, 5, false}, {200, 4, false}}) {
        player->SetCurrentHealth(c.health);
        player->Inventory().SetItem("currency_blooddrop", c.blood);
        EXPECT_EQ(manager->IsJoinArenaAvailable(), c.available) << c.health << " " << c.blood;
        // The coven asks the price but not the health: with 199 health and 5 drops it is open
        // while the arena is closed.
        EXPECT_EQ(manager->CheckJoinSectRoom(), c.blood >= 5);
    }
}

TEST_F(OnlineRoomsManagerTest, TheEntryPopupDecidesForAPlayerWhoMayNotEnter) {
    struct Case {
        bool press;
        bool healsMeanwhile;
        bool result;
    };
    // The button alone is not enough, because the entry terms are checked again after the popup
    // closes. A player who presses at 100 health is refused, and one who heals to 200 but does not
    // press stays out too.
    for (const auto& c : std::vector<Case>{{false, true, false}, {true, false, false}, {true, true, true}}) {
        // Set again for each case, since a case may have healed the player to 200 and then no
        // popup would show.
        player->SetCurrentHealth(100);
        environment->calls.clear();
        environment->pressJoin = c.press;
        environment->whileEntryPopupShows = [&] {
            if (c.healsMeanwhile) player->SetCurrentHealth(200);
        };
        EXPECT_EQ(Run(manager->CheckJoinArenaRoomAsync()), c.result);
        // The popup is given the required amounts, not the player's own: it says 200 although he
        // has 100 health.
        EXPECT_EQ(environment->calls,
                  (std::vector<std::string>{"tutorial", "entry popup 200 5 unavailable"}));
    }
    // Allowed already: no popup.
    environment->calls.clear();
    // The last case healed the player to 200, so the terms are met before the question comes up.
    EXPECT_TRUE(Run(manager->CheckJoinArenaRoomAsync()));
    EXPECT_EQ(environment->calls, std::vector<std::string>{"tutorial"});
}

// ---- battle data ----

GameShared::Room::Data::RoomPlayerFullInfo Fighter(std::int64_t id, const char* name, std::uint32_t maxHealth,
                                                   GameShared::User::Data::RivuruvGender gender,
                                                   GameShared::User::Data::RivuruvSect sect) {
    GameShared::Room::Data::RoomPlayerFullInfo info;
    info.RivuruvId = id;
    info.Name = name;
    info.MaxHealth = maxHealth;
    // Deliberately unlike the 200 of the start record, so a fight that wrongly began from the
    // fighter's own health would be noticed.
    info.Health = 1;
    info.Gender = gender;
    info.Sect = sect;
    info.Clan = GameShared::User::Data::RivuruvClan::Aristo;
    info.Level = 9;
    info.AvatarId = std::string("avatar_") + name;
    return info;
}

// Joins a fighter with the skills he brings. The order of the deck matters: the tests expect the
// battle stats to list the skills in the same order.
GameShared::Pvp::Data::PvpPlayerFullInfo WithDeck(GameShared::Room::Data::RoomPlayerFullInfo info,
                                                  std::vector<GameShared::Config::SkillId> deck) {
    GameShared::Pvp::Data::PvpPlayerFullInfo full;
    full.RoomPlayerInfo = std::move(info);
    full.DeckPvp = std::move(deck);
    return full;
}

// Writes skills as "id:level", for example "claw:2", so that decks can be compared as plain text,
// order included.
std::vector<std::string> SkillNames(const Gameplay::Battle::IBattleCharacterStats& stats) {
    std::vector<std::string> names;
    for (const auto& skill : stats.Skills()) names.push_back(skill->StaticId.ToString());
    return names;
}

TEST_F(OnlineRoomsManagerTest, AStartedFightPutsTheLocalPlayerOnHisSideWhicheverSlotHeIsIn) {
    using GameShared::User::Data::RivuruvGender;
    using GameShared::User::Data::RivuruvSect;
    // The two sides differ in name, maximum health, sect, gender and deck, so a mix-up of the
    // sides shows in whichever value is compared.
    const auto local = WithDeck(Fighter(LocalId, "Local", 500, RivuruvGender::Male, RivuruvSect::Pluto),
                                {{"fang", 1}, {"claw", 2}});
    const auto enemy = WithDeck(Fighter(EnemyId, "Enemy", 350, RivuruvGender::Female, RivuruvSect::Melinoe),
                                {{"mist", 1}, {"fang", 1}, {"claw", 2}});
    // The server may put the local player in either slot. Both orders must give the same data,
    // which means the side is found by id and not by position.
    for (bool localFirst : {true, false}) {
        GameShared::Pvp::Message::PvpStartedMessage message;
        message.First = localFirst ? local : enemy;
        message.Second = localFirst ? enemy : local;
        // Turned on again in each round, because building the data from a start message turns it
        // off and the check needs to see that change.
        manager->CanSendPosition.SetValue(true);
        const auto data = manager->CreateOnlineBattleData(message);
        EXPECT_FALSE(manager->CanSendPosition.Value());
        EXPECT_EQ(data->EnemyRivuruvId, EnemyId);
        EXPECT_EQ(data->PlayerFullData.Name, "Local");
        EXPECT_EQ(data->EnemyFullData.Name, "Enemy");
        EXPECT_EQ(data->RoundIndex, 1u);
        // A new fight begins at round 1 with a full turn, the 15 seconds of the static data.
        EXPECT_DOUBLE_EQ(data->SecondsLeft, 15.0);
        // Both begin from the start record, whatever their own health; the maximum is each one's own.
        EXPECT_EQ(data->PlayerBattleStats->MaxHealth(), 500u);
        EXPECT_EQ(data->EnemyBattleStats->MaxHealth(), 350u);
        for (const auto* stats : {data->PlayerBattleStats.get(), data->EnemyBattleStats.get()}) {
            EXPECT_EQ(stats->CurrentHealth(), 200u);
            EXPECT_EQ(stats->Defence(), 30u);
        }
        EXPECT_EQ(SkillNames(*data->PlayerBattleStats), (std::vector<std::string>{"fang:1", "claw:2"}));
        EXPECT_EQ(SkillNames(*data->EnemyBattleStats),
                  (std::vector<std::string>{"mist:1", "fang:1", "claw:2"}));
        EXPECT_EQ(data->PlayerPvpData.RivuruvId, LocalId);
        EXPECT_EQ(data->EnemyPvpData.RivuruvId, EnemyId);
        // The enemy's fight record must agree with his battle stats: the same 200 health and 30
        // defence, not the 1 health from his description.
        EXPECT_EQ(data->EnemyPvpData.Health, 200u);
        EXPECT_EQ(data->EnemyPvpData.PersistentDefence, 30u);
        EXPECT_EQ(std::vector<std::uint32_t>(data->EnemyPvpData.LastRoundUsedSkill),
                  (std::vector<std::uint32_t>{0, 0, 0}));
        // The local side shows the player's own look; the enemy's is built from his description.
        const auto& player =
            dynamic_cast<const Gameplay::Online::NetworkPlayerBattleStats&>(*data->PlayerBattleStats);
        // Compares addresses: the local side must use the very look object the player holds, not
        // an equal copy.
        EXPECT_EQ(player.CustomizationInfo.get(), look.get());
        // The cast to a reference throws when the type is another one, so a wrong stats class
        // fails the test here.
        const auto& enemyStats =
            dynamic_cast<const Gameplay::Online::NetworkPlayerBattleStats&>(*data->EnemyBattleStats);
        const auto& enemyLook =
            dynamic_cast<const Gameplay::Customization::CustomizationInfo&>(*enemyStats.CustomizationInfo);
        // The enemy is described as Female, Melinoe and Aristo; the look built from that must
        // carry entity 1, sect 3 and clan 2.
        EXPECT_EQ(enemyLook.EntityId(), 1);
        EXPECT_EQ(enemyLook.SectId(), 3);
        EXPECT_EQ(enemyLook.ClanId(), 2);
        EXPECT_EQ(enemyStats.AvatarId, "avatar_Enemy");
        // Each side's visual is its own look's entity: the PvP music is chosen by it.
        EXPECT_EQ(player.VisualId(), "vampire_male");
        EXPECT_EQ(enemyStats.VisualId(), "vampire_female");
    }
    EXPECT_TRUE(log->Contains("CreateOnlineBattleData 2 VS 2"));
}

TEST_F(OnlineRoomsManagerTest, ARunningFightResumesWithTheServersStateAndTime) {
    using GameShared::User::Data::RivuruvGender;
    using GameShared::User::Data::RivuruvSect;
    GameShared::Pvp::Data::PvpFullDataEntry local;
    local.FullInfo =
        WithDeck(Fighter(LocalId, "Local", 500, RivuruvGender::Male, RivuruvSect::Lyssa), {{"fang", 1}});
    local.PvpPlayer.RivuruvId = LocalId;
    // 123 differs from the description's 1, the start record's 200 and the maximum of 500, so the
    // checks below show which source was used.
    local.PvpPlayer.Health = 123;
    local.PvpPlayer.PersistentDefence = 11;
    GameShared::Pvp::Data::PvpFullDataEntry enemy;
    enemy.FullInfo =
        WithDeck(Fighter(EnemyId, "Enemy", 350, RivuruvGender::Male, RivuruvSect::Pluto), {{"mist", 1}});
    enemy.PvpPlayer.RivuruvId = EnemyId;
    enemy.PvpPlayer.Health = 77;
    enemy.PvpPlayer.PersistentDefence = 4;
    enemy.PvpPlayer.TempDefence = 9;
    for (bool localFirst : {true, false}) {
        GameShared::Pvp::Data::PvpFullData fight;
        fight.Players = std::vector<GameShared::Pvp::Data::PvpFullDataEntry>{localFirst ? local : enemy,
                                                                             localFirst ? enemy : local};
        // The remaining time comes in milliseconds and is handed on in seconds: 4250 becomes 4.25,
        // not a full turn of 15.
        fight.LeftTime = std::chrono::milliseconds(4250);
        fight.NextRound = 6;
        manager->CanSendPosition.SetValue(true);
        // Wrapping the fight in an optional selects the overload for a running fight. Unlike the
        // one for a start message, it leaves the position switch as it was.
        const auto data = manager->CreateOnlineBattleData(std::optional(fight));
        EXPECT_TRUE(manager->CanSendPosition.Value());
        EXPECT_EQ(data->RoundIndex, 6u);
        EXPECT_DOUBLE_EQ(data->SecondsLeft, 4.25);
        EXPECT_EQ(data->EnemyRivuruvId, EnemyId);
        EXPECT_EQ(data->PlayerBattleStats->CurrentHealth(), 123u);
        EXPECT_EQ(data->PlayerBattleStats->Defence(), 11u);
        // The current values come from the fight record, but the maximum still comes from the
        // player's description.
        EXPECT_EQ(data->PlayerBattleStats->MaxHealth(), 500u);
        EXPECT_EQ(data->EnemyBattleStats->CurrentHealth(), 77u);
        EXPECT_EQ(data->EnemyPvpData.TempDefence, 9);
        EXPECT_EQ(SkillNames(*data->EnemyBattleStats), std::vector<std::string>{"mist:1"});
    }
    // The inner try checks the text and then rethrows, because EXPECT_THROW looks only at the type
    // and has to see the exception itself.
    EXPECT_THROW(
        {
            try {
                manager->CreateOnlineBattleData(std::optional<GameShared::Pvp::Data::PvpFullData>{});
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "Current pvp data is null");
                throw;
            }
        },
        std::runtime_error);
}

TEST_F(OnlineRoomsManagerTest, ASkillTheStaticDataLacksFailsTheBattleData) {
    GameShared::Pvp::Message::PvpStartedMessage message;
    // "howl" is not among fang, claw and mist, the skills in MakeRoomsStatics. A deck with an
    // unknown skill makes the call fail as a whole rather than start a fight with a shorter deck.
    message.First = WithDeck(Fighter(LocalId, "Local", 1, {}, {}), {{"howl", 1}});
    message.Second.RoomPlayerInfo.RivuruvId = EnemyId;
    EXPECT_ANY_THROW(manager->CreateOnlineBattleData(message));
}

TEST_F(OnlineRoomsManagerTest, TheHistorySplitsWinsAndLossesByTheLocalPlayer) {
    auto entry = [](std::int64_t winner, std::int64_t loser, const char* winnerName, const char* loserName) {
        GameShared::Pvp::Data::PvpHistoryEntry e;
        e.SetWinnerRivuruvId(winner);
        e.SetLooserRivuruvId(loser);
        e.SetWinnerName(winnerName);
        e.SetLooserName(loserName);
        return e;
    };
    // Two wins against 10 and 12 around one loss to 11, so the split has to keep the order within
    // each list.
    server->history = {entry(LocalId, 10, "Local", "Ten"), entry(11, LocalId, "Eleven", "Local"),
                       entry(LocalId, 12, "Local", "Twelve")};
    Run(manager->OpenPvpHistoryAsync());
    EXPECT_EQ(server->calls, std::vector<std::string>{"history 7"});
    // The opponents' ids are requested in the order of the history and without the local player's
    // own, and the request goes out before the popup shows.
    EXPECT_EQ(environment->calls, (std::vector<std::string>{"vip 10 11 12", "history popup"}));
    ASSERT_EQ(environment->shownWins.size(), 2u);
    // A result carries the opponent's name: the loser's for a win, the winner's for a loss.
    EXPECT_EQ(environment->shownWins[0].Name, "Ten");
    EXPECT_EQ(environment->shownWins[1].RivuruvId, 12);
    ASSERT_EQ(environment->shownLosses.size(), 1u);
    EXPECT_EQ(environment->shownLosses[0].Name, "Eleven");
    // An empty history still shows the popup, with two empty lists.
    server->history.clear();
    environment->calls.clear();
    Run(manager->OpenPvpHistoryAsync());
    // The category request is made even when there are no ids to ask about.
    EXPECT_EQ(environment->calls, (std::vector<std::string>{"vip", "history popup"}));
    EXPECT_TRUE(environment->shownWins.empty());
    EXPECT_TRUE(environment->shownLosses.empty());
}

TEST_F(OnlineRoomsManagerTest, AHistoryRowOpensItsOpponentsProfileWhileTheSessionHasAnOpener) {
    auto entry = [](std::int64_t winner, std::int64_t loser) {
        GameShared::Pvp::Data::PvpHistoryEntry e;
        e.SetWinnerRivuruvId(winner);
        e.SetLooserRivuruvId(loser);
        return e;
    };
    server->history = {entry(LocalId, 10), entry(11, LocalId)};
    Run(manager->OpenPvpHistoryAsync());
    ASSERT_EQ(environment->shownWins.size(), 1u);
    ASSERT_EQ(environment->shownLosses.size(), 1u);
    // The loss is pressed first, so the expected order 11, 10 follows the presses and not the
    // history.
    environment->shownLosses[0].GoToProfile();
    environment->shownWins[0].GoToProfile();
    EXPECT_EQ(profileOpener->shown, (std::vector<std::int64_t>{11, 10}));

    // The opener is looked up at the press: once the session has none, the press is only logged.
    auto earlier = profileOpener;
    // Clearing the member is enough, since the manager asks the fixture's lambda at each press.
    // The local copy keeps the double alive so that its list can still be read.
    profileOpener.reset();
    environment->shownWins[0].GoToProfile();
    EXPECT_EQ(earlier->shown.size(), 2u);
    EXPECT_TRUE(log->Contains("PvpHistoryResult: no profile opener to show 10"));
}

TEST_F(OnlineRoomsManagerTest, StartPvpOpensTheEnemysProfileToInviteHim) {
    manager->StartPvp(EnemyId);
    // "invite", as opposed to "invited", is what the fake writes when the flag is false: the local
    // player is the one who asks.
    EXPECT_EQ(environment->calls, std::vector<std::string>{"profile 42 invite "});
}

// ---- the joined room ----

std::shared_ptr<Gameplay::Online::Room> MakeRoom(const GameShared::Static::Statics& statics,
                                                 Gameplay::Online::RoomType type) {
    // The ids must be those MakeRoomsStatics registers, as the room's static record is looked up
    // by them.
    const auto* id = type == Gameplay::Online::RoomType::Arena ? "room_arena" : "room_sect";
    auto room = std::make_shared<Gameplay::Online::Room>(
        type, statics.Get<GameShared::Static::Location::RoomStatic>(std::string(id)), 0, "room-1", 1);
    struct Member {
        std::uint16_t id;
        std::int64_t rivuruvId;
        bool bot;
    };
    // One member for each kind the status test tells apart: the local player, another player and a
    // bot.
    for (const auto& m : std::vector<Member>{{1, LocalId, false}, {2, EnemyId, false}, {3, 99, true}}) {
        GameShared::Room::Data::RoomPlayer record;
        record.RoomPlayerId = m.id;
        record.IsBot = m.bot;
        room->RoomPlayerAdd(record, m.rivuruvId,
                            std::make_shared<Gameplay::Customization::CustomizationInfo>(), std::nullopt,
                            true);
    }
    return room;
}

TEST_F(OnlineRoomsManagerTest, OnlineStatusIsTheRoomsWordAboutThatVampire) {
    using Gameplay::Lobby::Profile::OnlineStatus;
    // Before a room is handed in, even a later member has no status.
    EXPECT_EQ(manager->GetPlayerOnlineStatus(EnemyId), OnlineStatus::None);
    manager->UpdateRoom(MakeRoom(*manager->StaticConfigs(), Gameplay::Online::RoomType::Arena));
    struct Case {
        std::int64_t id;
        OnlineStatus status;
    };
    // The bot counts as offline although it is in the room. The local player gets None about
    // himself, the same answer as for an id the room does not know.
    for (const auto& c : std::vector<Case>{{EnemyId, OnlineStatus::Online},
                                           {99, OnlineStatus::Offline},
                                           {LocalId, OnlineStatus::None},
                                           {12345, OnlineStatus::None}})
        EXPECT_EQ(manager->GetPlayerOnlineStatus(c.id), c.status) << c.id;
}

TEST_F(OnlineRoomsManagerTest, InArenaAndInCovenNeedTheStateAndTheRoomKind) {
    using Gameplay::Online::RoomType;
    struct Case {
        std::optional<RoomType> room;
        State state;
        bool arena;
        bool coven;
    };
    // Room kind and state have to agree: an arena that is still loading, or left for a battle,
    // counts as neither place, and so does the InRoom state without a room.
    const std::vector<Case> cases = {
        {RoomType::Arena, State::InRoom, true, false},       {RoomType::Coven, State::InRoom, false, true},
        {RoomType::Arena, State::LoadingRoom, false, false}, {RoomType::Arena, State::InBattle, false, false},
        {std::nullopt, State::InRoom, false, false},
    };
    for (const auto& c : cases) {
        // Null takes away the room of the previous case, which would otherwise still answer for
        // the last row.
        manager->UpdateRoom(c.room ? MakeRoom(*manager->StaticConfigs(), *c.room) : nullptr);
        manager->CurrentState.SetValue(c.state);
        EXPECT_EQ(manager->IsInArena(), c.arena);
        EXPECT_EQ(manager->IsInCoven(), c.coven);
    }
}

TEST_F(OnlineRoomsManagerTest, JoiningTheArenaWhileOnTheWayThereOnlyClearsTheScreens) {
    manager->UpdateRoom(MakeRoom(*manager->StaticConfigs(), Gameplay::Online::RoomType::Arena));
    for (auto state : {State::SearchingForRoom, State::LoadingRoom, State::InRoom}) {
        manager->CurrentState.SetValue(state);
        environment->calls.clear();
        // The answer is true because the player is already there or on the way. He meets the entry
        // terms, so the tutorial call is not followed by an entry popup.
        EXPECT_TRUE(Run(manager->TryJoinArenaRoom()));
        EXPECT_EQ(environment->calls,
                  (std::vector<std::string>{"tutorial", "hide CloseOnEnterRoom", "navigation none"}));
    }
    // In the coven the same check goes on to the search's guard (already searching: refused).
    manager->UpdateRoom(MakeRoom(*manager->StaticConfigs(), Gameplay::Online::RoomType::Coven));
    manager->CurrentState.SetValue(State::SearchingForRoom);
    EXPECT_FALSE(Run(manager->TryJoinArenaRoom()));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Can't join. Already searching for room"));
    // Holds for both halves of the test: neither the shortcut nor the refused search asked the
    // server for a room.
    EXPECT_TRUE(server->calls.empty());
}

TEST_F(OnlineRoomsManagerTest, TheCovenWithoutItsPriceIsRefusedWithoutAPopup) {
    player->Inventory().SetItem("currency_blooddrop", 1);
    // With 1 drop against a price of 5 the join ends before it touches the screens; not even the
    // usual hiding of categories is noted.
    EXPECT_FALSE(Run(manager->TryJoinSectRoom()));
    EXPECT_TRUE(environment->calls.empty());
}

TEST_F(OnlineRoomsManagerTest, NotInRoomInTheCovenStopsReportsAndLeavesToTheMenu) {
    manager->UpdateRoom(MakeRoom(*manager->StaticConfigs(), Gameplay::Online::RoomType::Coven));
    manager->CurrentState.SetValue(State::InRoom);
    manager->CanSendPosition.SetValue(true);
    Run(manager->OnCatchPlayerNotInRoom());
    // The switch was on, so the check itself turned it off. With no "pvp" among the calls, the
    // coven path goes straight to leaving.
    EXPECT_FALSE(manager->CanSendPosition.Value());
    // No look for a fight in the coven.
    EXPECT_TRUE(server->calls.empty());
    EXPECT_FALSE(log->Contains("Trying to enter to battle"));
}

TEST_F(OnlineRoomsManagerTest, NotInRoomInTheArenaLooksForAFightOnceAndThenReportsAgain) {
    manager->UpdateRoom(MakeRoom(*manager->StaticConfigs(), Gameplay::Online::RoomType::Arena));
    manager->CurrentState.SetValue(State::InRoom);
    manager->CanSendPosition.SetValue(true);
    // The gate keeps the first check waiting in its query, which leaves time to make other calls
    // while it runs.
    server->pvpGate.emplace();
    auto first = manager->OnCatchPlayerNotInRoom();
    EXPECT_TRUE(log->Contains("Trying to enter to battle"));
    // A position and an animation refused together: the second changes nothing while the first runs.
    manager->CanSendPosition.SetValue(true);
    Run(manager->OnCatchPlayerNotInRoom());
    // The switch is on again here, so it is the running check that holds this report back. The
    // animation is held back too, although it does not depend on the switch.
    Run(manager->SendLocalPlayerPosition(OnlineRoomsManager::MinPackedPositionValue, 0.0f));
    Run(manager->SendLocalPlayerAnimation(GameShared::User::Data::CharacterAnimationType{}));
    // One "pvp" entry shows that the second check did not ask again and that neither report went
    // out.
    EXPECT_EQ(server->calls, std::vector<std::string>{"pvp"});
    // The server knows no fight, so once released the check moves on to leaving the room.
    server->pvpGate->TrySetResult(true);
    Run(std::move(first));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Player not in room. Leaving room..."));
    // Once it is over, reports go out again when the room allows them.
    manager->CanSendPosition.SetValue(true);
    Run(manager->SendLocalPlayerPosition(OnlineRoomsManager::MinPackedPositionValue, 0.0f));
    EXPECT_EQ(server->calls.back(), "transform");
}

TEST_F(OnlineRoomsManagerTest, ARefusedPositionInTheArenaStartsTheNotInRoomCheck) {
    manager->UpdateRoom(MakeRoom(*manager->StaticConfigs(), Gameplay::Online::RoomType::Arena));
    manager->CurrentState.SetValue(State::InRoom);
    manager->CanSendPosition.SetValue(true);
    server->refusals.emplace_back("transform", RpcErrorCode::PlayerNotInRoom);
    Run(manager->SendLocalPlayerPosition(OnlineRoomsManager::MinPackedPositionValue, 0.0f));
    // The refused report leads to the search for a fight within the same call, so one Run covers
    // both entries. Other codes are only logged, as the earlier test of position reports shows.
    EXPECT_EQ(server->calls, (std::vector<std::string>{"transform", "pvp"}));
    // Reports stay off afterwards; otherwise the next position would be refused again and start
    // the check anew.
    EXPECT_FALSE(manager->CanSendPosition.Value());
}

}  // namespace
}  // namespace OnlineRoomsTests
