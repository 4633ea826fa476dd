// The PvP battle, reconnect and leaving states of the rooms flow over doubles of what they reach: the
// steps each entry takes in order, what it hands on, and the way back when an entry fails.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/Battle/IBattleCharacterStats.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Location/LocationDoubles.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/NewBattle/Core/BattleActor.h"
#include "Gameplay/NewBattle/Core/BattleResult.h"
#include "Gameplay/NewBattle/Data/BattleCharacterData.h"
#include "Gameplay/NewBattle/IPvpBattleProvider.h"
#include "Gameplay/Online/OnlineBattleData.h"
#include "Gameplay/Online/OnlineRoomsDoubles.h"
#include "Gameplay/Online/OnlineRoomsFlow.h"
#include "Gameplay/Online/Room.h"
#include "Gameplay/Online/States/IPvpAndLeavingEnvironment.h"
#include "Gameplay/Online/States/IRoomEntryEnvironment.h"
#include "Gameplay/Online/States/InPvpBattleState.h"
#include "Gameplay/Online/States/LeavingRoomState.h"
#include "Gameplay/Online/States/LeavingRoomToMenuState.h"
#include "Gameplay/Online/States/ReconnectInPvpState.h"
#include "Gameplay/Online/UI/OnlineBattleLayouts.h"
#include "Gameplay/Online/UI/PvpTurnTimerView.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/NetworkManager/Messages/NetworkMessageManager.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "Network/GameShared/Static/Location/RoomStatic.h"
#include "Network/GameShared/Wire/WireCodec.h"
#include "Support/NewBattleManagerDoubleBase.h"
#include "Utils/Doubles/RuntimeFixture.h"

namespace OnlineRoomsTests {
namespace {

using Gameplay::Online::OnlineRoomsManager;
using Gameplay::Online::OnlineRoomsStateContext;
using namespace Gameplay::Online::States;
using Services::Analytics::AnaliticParameterId;
using Services::Analytics::AnalyticEventId;
using State = OnlineRoomsManager::State;

// The two ids differ so that a swap of the sides shows up. Both appear in expected log texts
// further down, for example "[7](90)" and "[42]40", so a change here has to be made there as well.
constexpr std::int64_t LocalId = 7;
constexpr std::int64_t EnemyId = 42;

// The room entry's trip steps, noted in the shared call list; the unload may fail.
class FakeRoomEntry final : public IRoomEntryEnvironment {
public:
    // The list is held by reference and belongs to the fixture, so it has to outlive this object.
    // Each step is noted before a possible throw, which is why a failed step still shows in the
    // expected lists.
    explicit FakeRoomEntry(std::vector<std::string>& calls) : _calls(calls) {}
    // The flags are read when the step runs, so a test may set them at any time before it enters
    // the state.
    bool failLoad = false;
    bool failUnload = false;

    void ShowLoading(const std::string& id, const std::string& key) override {
        _calls.push_back("show " + id + " " + key);
    }
    void HideLoading(const std::string& id) override { _calls.push_back("hide " + id); }
    void ForceHideLoading() override { _calls.push_back("force hide loading"); }
    // The co_return makes this a coroutine, so the throw goes to the promise of the task and not
    // straight to the caller. The error text is what the states' error log is later checked for.
    Tasks::Task<void> UnloadCurrentLocationAsync() override {
        _calls.push_back("unload");
        if (failUnload) throw std::runtime_error("unload failed");
        co_return;
    }
    // The target is accepted whatever the id. The suffix records which way the caller asked:
    // "location_arena" with the flag set gives "target location_arena reconnecting".
    Tasks::Task<bool> TrySetTargetLocationAsync(std::string id, bool reconnecting) override {
        _calls.push_back("target " + id + (reconnecting ? " reconnecting" : ""));
        co_return true;
    }
    // The key is taken by value because a coroutine may outlive the argument it was called with.
    // The token is ignored, so cancelling has no effect on this step.
    Tasks::Task<void> LoadTargetLocation(Tasks::CancellationToken, std::string key) override {
        _calls.push_back("load " + key);
        if (failLoad) throw std::runtime_error("load failed");
        co_return;
    }
    Tasks::Task<void> SetupLocationAsync() override {
        _calls.push_back("setup");
        co_return;
    }
    void PlayMusicOnCurrentLocation() override { _calls.push_back("location music"); }
    Tasks::Task<void> RefreshPlayerProgressDtoAsync() override {
        _calls.push_back("refresh progress");
        co_return;
    }
    void ResetScale() override { _calls.push_back("reset scale"); }
    // Nothing is noted here, so a spawn would not show in the call list. The queries below answer
    // yes in every case and keep no test waiting for the network or an asset.
    void SpawnLocalPlayer(std::shared_ptr<const Gameplay::Online::OnlinePlayerActorConfiguration>) override {}
    std::shared_ptr<Gameplay::Online::IRoomActors> MakeRoomActors() override { return nullptr; }
    bool IsNetworkReady() const override { return true; }
    bool IsClanAvailable(int) const override { return true; }
    bool IsEntityAvailable(int, int) const override { return true; }

private:
    std::vector<std::string>& _calls;
};

class FakePvpAndLeaving final : public IPvpAndLeavingEnvironment {
public:
    explicit FakePvpAndLeaving(std::vector<std::string>& calls) : _calls(calls) {}
    // How many more times each activity is reported running.
    mutable int customizationPolls = 0;
    // Mutable because the const queries below count these down; a test sets the number and later
    // reads how much of it is left.
    mutable int arcadePolls = 0;
    // Two places for the player's team and one for the enemy's. The fixture keeps a non-const
    // pointer to the config, so a test can empty the lists after construction while the state gets
    // a const view of the same object.
    std::shared_ptr<Gameplay::Battle::BattleModuleConfig> moduleConfig = [] {
        auto config = std::make_shared<Gameplay::Battle::BattleModuleConfig>();
        config->playerTeamConfigs.resize(2);
        config->enemyTeamConfigs.resize(1);
        return config;
    }();
    std::vector<Gameplay::Items::InventoryItemPair> reward;
    // Null unless a test puts a view here, so the tests that leave it alone also show that the
    // battle starts without a timer on the HUD. The view is not owned; whoever creates it destroys
    // it.
    Gameplay::Online::UI::PvpTurnTimerView* turnTimer = nullptr;

    std::vector<Gameplay::Items::InventoryItemPair> PvpRewardToDisplay() const override { return reward; }
    Gameplay::Online::UI::PvpTurnTimerView* PvpTurnTimer() override { return turnTimer; }
    std::shared_ptr<const Gameplay::Battle::BattleModuleConfig> BattleModuleConfig() const override {
        return moduleConfig;
    }
    // The null provider is enough because the recording battle manager never draws anything; the
    // note proves that the state asked for one.
    std::shared_ptr<Gameplay::Battle::UI::IBattleUIProvider> CreateOnlineBattleUIProvider() override {
        _calls.push_back("ui provider");
        return nullptr;
    }
    // std::to_string prints six decimals, so the position (0, 1, 0) is noted as "camera 0.000000
    // 1.000000 0.000000".
    void PlaceGameplayCamera(Engine::Vector3 position) override {
        _calls.push_back("camera " + std::to_string(position.x) + " " + std::to_string(position.y) + " " +
                         std::to_string(position.z));
    }
    // Set to 3, this answers true three times and then false for good: the test for > 0 comes
    // first and stops the decrement at zero, so the counter never goes negative. A counter at 0
    // afterwards therefore shows that the caller polled until the activity ended.
    bool IsOnCustomization() const override { return customizationPolls > 0 && customizationPolls--; }
    bool HasCurrentArcadeGame() const override { return arcadePolls > 0 && arcadePolls--; }
    void DeinitializePlayerCharacterAndControls() override { _calls.push_back("deinit character"); }
    void ShowLobbyMap() override { _calls.push_back("lobby map"); }
    void SendLeaveFromOnlineRoomMessage() override { _calls.push_back("left room message"); }
    void PlayLobbyMusic() override { _calls.push_back("lobby music"); }
    void OpenActiveUnionsPopup() override { _calls.push_back("unions popup"); }

private:
    // The same list that the room entry fake writes to, so one comparison can check the order of
    // steps across both fakes.
    std::vector<std::string>& _calls;
};

class RecordingBattleManager final : public TestSupport::NewBattleManagerDoubleBase {
public:
    // The start data is kept and no fight is run. A test reads from here what the state handed
    // over, and an empty list means that it never got as far as the start.
    std::vector<Gameplay::Online::Pvp::PvpBattleStartData> starts;
    void StartPvpBattle(Gameplay::Online::Pvp::PvpBattleStartData data) override {
        starts.push_back(std::move(data));
    }
};

// A fighter's statistics as the server gave them.
class FighterStats final : public Gameplay::Battle::IBattleCharacterStats {
public:
    // Health and maximum are separate arguments, so a fighter can enter the battle hurt: the local
    // one has 180 of 250.
    FighterStats(std::uint32_t health, std::uint32_t maxHealth, std::uint32_t defence, std::string visual,
                 std::vector<std::shared_ptr<const GameShared::Static::Core::SkillStatic>> skills)
        : _health(health),
          _maxHealth(maxHealth),
          _defence(defence),
          _visual(std::move(visual)),
          _skills(std::move(skills)) {}
    const std::string& VisualId() const override { return _visual; }
    bool IsUnique() const override { return false; }
    std::string LocalizedName() const override { return "fighter"; }
    // There is no separate limit: it follows the maximum, so SetMaxHealth moves both.
    std::uint32_t HealthLimit() const override { return _maxHealth; }
    std::uint32_t MaxHealth() const override { return _maxHealth; }
    void SetMaxHealth(std::uint32_t value) override { _maxHealth = value; }
    std::uint32_t CurrentHealth() const override { return _health; }
    void SetCurrentHealth(std::uint32_t value) override { _health = value; }
    std::uint32_t Defence() const override { return _defence; }
    void SetDefence(std::uint32_t value) override { _defence = value; }
    std::vector<std::shared_ptr<const GameShared::Static::Core::SkillStatic>> Skills() const override {
        return _skills;
    }

private:
    std::uint32_t _health, _maxHealth, _defence;
    std::string _visual;
    std::vector<std::shared_ptr<const GameShared::Static::Core::SkillStatic>> _skills;
};

// Id and level together make the skill's identity, which the start test reads back as text: "fang"
// with level 1 becomes "fang:1".
std::shared_ptr<const GameShared::Static::Core::SkillStatic> Skill(const char* id, int level) {
    GameShared::Config::SkillConfig config;
    config.StaticId = id;
    config.Level = level;
    return std::make_shared<GameShared::Static::Core::SkillStatic>(config);
}

// The maximum of 250 is the same for both players, while the enemy's statistics say 260. The start
// test expects 260 for the enemy, so a battle character that took its maximum from this record
// would fail there.
GameShared::Room::Data::RoomPlayerFullInfo FullInfo(std::int64_t id, const char* name, const char* avatar) {
    GameShared::Room::Data::RoomPlayerFullInfo info;
    info.RivuruvId = id;
    info.Name = name;
    info.AvatarId = avatar;
    info.Clan = GameShared::User::Data::RivuruvClan::Aristo;
    info.MaxHealth = 250;
    return info;
}

// Builds the context that a state needs out of recording doubles, enters one state by hand and
// compares what the doubles noted. The steps of both fakes and the transition requests end up in
// one list, while the server, the environment and the screens keep lists of their own. The manager
// is real and shared by the states of a test, so what one case leaves in it is seen by the next.
class PvpAndLeavingStatesTest : public UtilsTest::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        // The id is kept in static preferences. It decides which of two players is the local one,
        // so it is set before anything else is built and put back in TearDown.
        Meta::AccountManager::AccountPrefsManager::SetRivuruvId(LocalId);
        look = std::make_shared<Gameplay::Customization::CustomizationInfo>();
        look->SetCustomizationData("Local", 1, 0, 2, 5, std::nullopt, std::nullopt, {}, true);
        player = std::make_shared<Gameplay::Player::PlayerInfo>(look);
        // Health 300 and defence 1 differ from the 180 and 12 in the battle data, so the start
        // test can tell whether the server's numbers were written over the player's own.
        player->SetHealthLimit(300);
        player->SetMaxHealth(300);
        player->SetCurrentHealth(300);
        player->SetDefence(1);
        OnlineRoomsManager::Dependencies dependencies;
        dependencies.server = server;
        dependencies.environment = environment;
        dependencies.screens = screens;
        dependencies.playerInfo = player;
        dependencies.staticConfigs = MakeRoomsStatics();
        dependencies.lifetimeToken = lifetime.Token();
        // Not initialised: the states are entered by hand and their requests recorded, not carried out.
        manager = std::make_shared<OnlineRoomsManager>(std::move(dependencies));

        // The context takes a plain pointer, so the fixture's shared pointer is what keeps the
        // manager alive while states use it. The other parts are the same doubles the manager was
        // given, and what either of them does lands in the same records.
        context.manager = manager.get();
        context.server = server;
        context.environment = environment;
        context.screens = screens;
        context.playerInfo = player;
        context.networkMessages = &messages;
        context.locationManager = locations;
        context.roomEntry = roomEntry;
        // A function and not a pointer, so the battle manager is looked up when it is needed; one
        // test replaces it with a function that returns null.
        context.battleManager = [this] { return battles; };
        context.pvpAndLeaving = pvp;
    }
    void TearDown() override {
        // The token is cancelled first, so that work bound to it can stop before the manager is
        // disposed of and released. The id goes back to 0 because the static preferences would
        // otherwise carry it into the next test.
        lifetime.Cancel();
        manager->Dispose();
        manager.reset();
        Meta::AccountManager::AccountPrefsManager::SetRivuruvId(0);
        RuntimeFixture::TearDown();
    }

    // Makes the state and notes the keys it requests among the calls.
    template <class TState>
    std::shared_ptr<TState> Make() {
        // Tests that swap a part of the context do so before they call this, since the state is
        // built from the context as it stands now.
        auto state = std::make_shared<TState>(context);
        // The request is noted and not carried out, so no other state is entered. Written among
        // the steps, it also shows its place in the order, for example that the overlay went down
        // before "request NotInRoomTransition".
        subscriptions.push_back(state->OnTransitionRequested.Subscribe(
            [this](const std::string& key) { calls.push_back("request " + key); }));
        return state;
    }
    // Pumps frames until the task is done or the limit is reached. A failed ASSERT leaves this
    // helper and not the test that called it; it is here to keep Result() from being taken from a
    // task that is still running.
    void Run(Tasks::Task<void> task, int frames = 40) {
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) Frames(1);
        ASSERT_TRUE(task.IsCompleted());
        std::move(task).Result();
    }

    // The battle data of a fight against EnemyId as the start message gives it.
    std::shared_ptr<Gameplay::Online::OnlineBattleData> BattleData() {
        // Health 180 and 200 are given both here and in the fighters' statistics, as the two have
        // to agree. The 15.0 further down is the time left in the running turn and the 3u is the
        // round the battle starts in.
        GameShared::Pvp::Data::PvpPlayer local, enemy;
        local.RivuruvId = LocalId;
        local.Health = 180;
        local.PersistentDefence = 12;
        enemy.RivuruvId = EnemyId;
        enemy.Health = 200;
        return std::make_shared<Gameplay::Online::OnlineBattleData>(
            std::make_shared<FighterStats>(180, 250, 12, "visual_local",
                                           std::vector{Skill("fang", 1), Skill("claw", 2)}),
            std::make_shared<FighterStats>(200, 260, 30, "visual_enemy", std::vector{Skill("mist", 1)}),
            local, enemy, FullInfo(LocalId, "Local", "avatar_local"),
            FullInfo(EnemyId, "Enemy", "avatar_enemy"), Engine::Ref<Engine::Transform>{}, 15.0,
            Engine::Ref<Engine::Transform>{}, Engine::Ref<Engine::Transform>{}, EnemyId, 3u, nullptr);
    }
    // Arena gets the arena's static data and every other type, Coven included, gets "room_sect".
    // The statics come from the manager, so this works only after SetUp.
    std::shared_ptr<Gameplay::Online::Room> Room(Gameplay::Online::RoomType type) {
        const auto statics = manager->StaticConfigs();
        return std::make_shared<Gameplay::Online::Room>(
            type,
            statics->Get<GameShared::Static::Location::RoomStatic>(
                type == Gameplay::Online::RoomType::Arena ? "room_arena" : "room_sect"),
            1, "room-1", std::uint16_t{1});
    }
    // The subscribers of a push.
    template <class T>
    std::size_t Subscribers(GameShared::MessageId id) {
        // A missing handler and a handler for another message type both give a null pointer here
        // and count as 0 subscribers. T therefore has to be the type that belongs to the id, or
        // the answer is 0 whatever the state did.
        auto* handler =
            dynamic_cast<Meta::NetworkManager::Messages::MessageHandler<T>*>(messages.TryGetHandler(id));
        return handler ? handler->SubscriberCount() : 0;
    }
    template <class T>
    T Finish(Tasks::Task<T> task, int frames = 40) {
        // The counterpart of Run for tasks with a value. It uses EXPECT because gtest's ASSERT
        // needs a function that returns void.
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) Frames(1);
        EXPECT_TRUE(task.IsCompleted());
        return std::move(task).Result();
    }
    // The server double keeps its own list, so a leave is counted there and does not appear among
    // the steps in the fixture's list.
    int LeavesSent() const {
        return static_cast<int>(std::count(server->calls.begin(), server->calls.end(), "leave"));
    }

    Tasks::CancellationTokenSource lifetime;
    // Declared before the two fakes that refer to it, so it is destroyed after them.
    std::vector<std::string> calls;
    std::vector<Engine::Subscription> subscriptions;
    std::shared_ptr<FakeRoomsServer> server = std::make_shared<FakeRoomsServer>();
    std::shared_ptr<FakeRoomsEnvironment> environment = std::make_shared<FakeRoomsEnvironment>();
    std::shared_ptr<TestSupport::RecordingScreenOperations> screens =
        std::make_shared<TestSupport::RecordingScreenOperations>();
    std::shared_ptr<FakeRoomEntry> roomEntry = std::make_shared<FakeRoomEntry>(calls);
    std::shared_ptr<FakePvpAndLeaving> pvp = std::make_shared<FakePvpAndLeaving>(calls);
    std::shared_ptr<RecordingBattleManager> battles = std::make_shared<RecordingBattleManager>();
    std::shared_ptr<Gameplay::Location::LocationManager> locations = LocationTests::BareManager();
    Meta::NetworkManager::Messages::NetworkMessageManager messages;
    std::shared_ptr<Gameplay::Customization::CustomizationInfo> look;
    std::shared_ptr<Gameplay::Player::PlayerInfo> player;
    std::shared_ptr<OnlineRoomsManager> manager;
    OnlineRoomsStateContext context;
};

// ---- the battle ----

TEST_F(PvpAndLeavingStatesTest, TheBattleStartsFromTheServersDataAndClearsThePendingStarts) {
    manager->LoadToPvp(BattleData());
    // Two messages and not one, so that a state which merely took the first would leave the second
    // behind and fail the check below.
    for (int i = 0; i < 2; ++i) manager->AddPendingPvpStartedMessage({});
    const auto state = Make<InPvpBattleState>();
    Run(state->OnEnter({}));

    EXPECT_EQ(manager->CurrentState.Value(), State::InBattle);
    EXPECT_TRUE(log->Contains("In PvP battle"));
    EXPECT_EQ(environment->calls, std::vector<std::string>{"navigation none"});
    GameShared::Pvp::Message::PvpStartedMessage pending;
    EXPECT_FALSE(manager->TryGetPendingPvpMessage(pending));

    // ASSERT, because the first element is read right after; with an empty list the test has to
    // stop here.
    ASSERT_EQ(battles->starts.size(), 1u);
    const auto& start = battles->starts[0];
    struct Side {
        const char* name;
        std::shared_ptr<Gameplay::NewBattle::Core::IBattleActor> actor;
        std::uint32_t health, maxHealth, defence;
        const char *visual, *avatar;
        std::vector<std::string> skills;
    };
    // The numbers and ids of the two sides differ in every column, so data given to the wrong
    // actor is caught, and the skills are compared in their order.
    for (const Side& side :
         {Side{"player",
               start.playerBattleActor,
               180,
               250,
               12,
               "visual_local",
               "avatar_local",
               {"fang:1", "claw:2"}},
          Side{"enemy", start.enemyBattleActor, 200, 260, 30, "visual_enemy", "avatar_enemy", {"mist:1"}}}) {
        SCOPED_TRACE(side.name);
        ASSERT_TRUE(side.actor);
        const auto& data = side.actor->BattleCharacter().Data();
        EXPECT_EQ(data.Health(), side.health);
        EXPECT_EQ(data.MaxHealth(), side.maxHealth);
        EXPECT_EQ(data.Defence(), side.defence);
        // The largest 32-bit unsigned value: the fight puts no practical cap on defence, whatever
        // the fighter started with.
        EXPECT_EQ(data.MaxDefence(), 4294967295u);
        EXPECT_EQ(data.Speed(), 0);
        EXPECT_EQ(data.BaseDamage(), 0);
        EXPECT_EQ(data.Mana(), 0u);
        EXPECT_EQ(data.VisualId(), side.visual);
        // Data() gives a base reference, and the avatar is known only to the network player's
        // type. The cast to a pointer yields null for another type, which the ASSERT turns into a
        // stop before the avatar is read.
        const auto* network =
            dynamic_cast<const Gameplay::NewBattle::Data::NetworkPlayerCharacterData*>(&data);
        ASSERT_NE(network, nullptr);
        EXPECT_EQ(network->AvatarId(), side.avatar);
        std::vector<std::string> skills;
        for (const auto& skill : side.actor->BattleSkills()) skills.push_back(skill->Data->Id().ToString());
        EXPECT_EQ(skills, side.skills);
    }
    // Compares pointers: the local actor has to carry the player's own look object, not an equal
    // copy.
    EXPECT_EQ(start.playerBattleActor->CustomizationInfo(), look);
    EXPECT_EQ(start.playerPvpData->RivuruvId, LocalId);
    EXPECT_EQ(start.enemyPvpData->RivuruvId, EnemyId);
    EXPECT_EQ(std::string(start.enemyFullData->Name), "Enemy");
    EXPECT_EQ(start.roundIndex, 3u);
    // The whole list is compared, so this also proves that a good start requests no transition and
    // does not force the overlay away.
    EXPECT_EQ(calls, std::vector<std::string>{"ui provider"});
    EXPECT_EQ(Subscribers<GameShared::Pvp::Message::PvpSkillUsedMessage>(
                  GameShared::MessageId::PvpSkillUsedMessage),
              1u);
    EXPECT_EQ(
        Subscribers<GameShared::Pvp::Message::PvpFinishedMessage>(GameShared::MessageId::PvpFinishedMessage),
        1u);

    // Exactly one event for the start. The parameters are compared as a whole, so an extra one
    // would fail as well.
    ASSERT_EQ(screens->events.size(), 1u);
    EXPECT_EQ(screens->events[0].first, AnalyticEventId::PvpStart);
    EXPECT_EQ(screens->events[0].second,
              (Services::Analytics::AnalyticParameters{{AnaliticParameterId::EnemyRivuruvId, EnemyId}}));
    // The player model holds the server's health and defence, not its own.
    EXPECT_EQ(player->CurrentHealth(), 180u);
    EXPECT_EQ(player->Defence(), 12u);
}

// The fight's turns count down on the HUD's timer: the running turn with the battle data's seconds left on
// the player's side, then each skill use starts the turn of its target.
TEST_F(PvpAndLeavingStatesTest, TheBattleCountsItsTurnsDownOnTheHud) {
    auto* object = Engine::GameObject::Create("PvpTurnTimer");
    auto* timer = object->AddComponent<Gameplay::Online::UI::PvpTurnTimerView>();
    // The layout is applied before the state can reach the timer, because the state starts the
    // countdown while it is being entered.
    Gameplay::Online::UI::OnlineBattleLayouts::PvpTurnTimer(*timer);
    pvp->turnTimer = timer;
    manager->LoadToPvp(BattleData());
    const auto state = Make<InPvpBattleState>();
    Run(state->OnEnter({}));
    ASSERT_TRUE(timer->IsPlaying());
    EXPECT_TRUE(timer->playerTimerRoot->ActiveSelf());
    EXPECT_FALSE(timer->enemyTimerRoot->ActiveSelf());
    Frames(1);
    // rfind from position 0 is a test for the beginning of the text. With 15 seconds at the start
    // both "00:15" and "00:14" pass, so the frames already spent do not matter.
    EXPECT_EQ(timer->playerTimerText->GetText().rfind("00:1", 0), 0u) << timer->playerTimerText->GetText();
    // The player's turn is running, so the first message has to move the countdown to the enemy
    // and the second has to bring it back. The side follows the target of the skill, not its user.
    for (const auto& [target, playerSide] : {std::pair{EnemyId, false}, std::pair{LocalId, true}}) {
        GameShared::Pvp::Message::PvpSkillUsedMessage used;
        used.Header = GameShared::MessageHeader(GameShared::MessageId::PvpSkillUsedMessage);
        used.Attacker.RivuruvId = target == EnemyId ? LocalId : EnemyId;
        used.Target.RivuruvId = target;
        // The message goes in as bytes through the registered handler, the way a push arrives, so
        // decoding and subscription are both exercised.
        messages.TryGetHandler(GameShared::MessageId::PvpSkillUsedMessage)
            ->HandleMessage(Wire::Serialize(used));
        EXPECT_TRUE(timer->IsPlaying());
        EXPECT_EQ(timer->playerTimerRoot->ActiveSelf(), playerSide) << target;
        EXPECT_EQ(timer->enemyTimerRoot->ActiveSelf(), !playerSide) << target;
    }
    // The state is left while the view still exists; the object is destroyed only after that,
    // since the state was given a plain pointer to it.
    Run(state->OnExit({}));
    Engine::Object::DestroyImmediate(object);
}

// One entered state gets two ends in a row, then the pushes, and then the same again after its
// exit, when none of it may have an effect.
TEST_F(PvpAndLeavingStatesTest, TheBattlesEndIsReportedAndKeptUntilTheStateIsLeft) {
    manager->LoadToPvp(BattleData());
    const auto state = Make<InPvpBattleState>();
    Run(state->OnEnter({}));
    struct Case {
        Gameplay::NewBattle::Core::BattleResultType type;
        std::uint32_t healthLeft;
        const char* name;
    };
    // 4000000000 does not fit a signed 32-bit number, where it would turn into -294967296. The
    // event has to carry it widened to 64 bits, which the expected parameter checks. The second
    // case covers a health of 0.
    for (const Case c : {Case{Gameplay::NewBattle::Core::BattleResultType::Win, 4000000000u, "Win"},
                         Case{Gameplay::NewBattle::Core::BattleResultType::Lose, 0u, "Lose"}}) {
        SCOPED_TRACE(c.name);
        // Removes the start event in the first round and the previous end event in the second, so
        // that the count of one below speaks for this end alone.
        screens->events.clear();
        const Gameplay::NewBattle::Core::BattleResult result(Gameplay::NewBattle::Core::BattleType::PvP,
                                                             "pvp", c.healthLeft, c.type, 0, 2, {}, {});
        locations->LocationEvents().OnBattleEnded.Invoke(result);
        ASSERT_EQ(screens->events.size(), 1u);
        EXPECT_EQ(screens->events[0].first, AnalyticEventId::PvpEnd);
        EXPECT_EQ(screens->events[0].second,
                  (Services::Analytics::AnalyticParameters{
                      {AnaliticParameterId::EnemyRivuruvId, EnemyId},
                      {AnaliticParameterId::BattleResult, Services::Analytics::AnalyticEnumMember{c.name}},
                      {AnaliticParameterId::PlayerHealth, static_cast<std::int64_t>(c.healthLeft)}}));
        // The second result has to replace the first: after the Lose case a kept Win would fail
        // here.
        ASSERT_TRUE(manager->LastBattleResult());
        EXPECT_EQ(manager->LastBattleResult()->ResultType, c.type);
    }

    // The pushes are only logged while the state is active.
    GameShared::Pvp::Message::PvpSkillUsedMessage used;
    // Every number in this message is different, so a value printed in the wrong place changes the
    // expected line.
    used.Header = GameShared::MessageHeader(GameShared::MessageId::PvpSkillUsedMessage);
    used.Attacker.RivuruvId = LocalId;
    used.Attacker.Health = 90;
    used.Target.RivuruvId = EnemyId;
    used.Target.Health = 40;
    used.SkillId = GameShared::Config::SkillId("fang", 1);
    used.Round = 4;
    GameShared::Pvp::Message::PvpFinishedMessage finished;
    finished.Header = GameShared::MessageHeader(GameShared::MessageId::PvpFinishedMessage);
    finished.WinnerRivuruvId = EnemyId;
    // Sends the same two messages before and after the exit, so the difference in the log comes
    // from the state and not from the input.
    const auto push = [&] {
        messages.TryGetHandler(GameShared::MessageId::PvpSkillUsedMessage)
            ->HandleMessage(Wire::Serialize(used));
        messages.TryGetHandler(GameShared::MessageId::PvpFinishedMessage)
            ->HandleMessage(Wire::Serialize(finished));
    };
    push();
    // Matched literally, including the uneven brackets: health stands in parentheses for the
    // attacker and bare for the target.
    const std::string usedLine =
        "Pvp skill used. Attacker player ID: [7](90). Target player ID: [42]40. Skill: [fang:1] Round: [4]";
    EXPECT_TRUE(log->Contains(usedLine));
    EXPECT_TRUE(log->Contains("Pvp finished. Winner ID: [42]"));

    Run(state->OnExit({}));
    // The log still holds the lines from the first push, so only those added after this point are
    // searched.
    const auto before = log->Lines().size();
    push();
    screens->events.clear();
    locations->LocationEvents().OnBattleEnded.Invoke(Gameplay::NewBattle::Core::BattleResult(
        Gameplay::NewBattle::Core::BattleType::PvP, "pvp", 1,
        Gameplay::NewBattle::Core::BattleResultType::Win, 0, 1, {}, {}));
    EXPECT_TRUE(screens->events.empty());
    for (std::size_t i = before; i < log->Lines().size(); ++i)
        EXPECT_EQ(log->Lines()[i].find("Pvp "), std::string::npos) << log->Lines()[i];
}

// Each case takes away one thing the entry needs. The failure has to be logged, the overlay taken
// down and the way back requested, with no fight started.
TEST_F(PvpAndLeavingStatesTest, ABattleThatCannotBeSetUpFallsBackToNotBeingInARoom) {
    struct Case {
        const char* name;
        std::function<void()> breakIt;
    };
    // The case without data has to come first: the later ones load battle data into the same
    // manager.
    const std::vector<Case> cases{
        {"no battle data", [] {}},
        {"no location manager to tell the end",
         [this] {
             manager->LoadToPvp(BattleData());
             context.locationManager = nullptr;
         }},
        {"no battle manager",
         [this] {
             manager->LoadToPvp(BattleData());
             context.battleManager = [] { return std::shared_ptr<Gameplay::NewBattle::INewBattleManager>(); };
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        manager->CurrentState.SetValue(State::InRoom);
        // Runs before the state is made, because it may change the context the state is built
        // from.
        c.breakIt();
        const auto state = Make<InPvpBattleState>();
        Run(state->OnEnter({}));
        EXPECT_TRUE(log->Contains(Engine::LogType::Error, "InPvpBattleState OnEnter catch error"));
        EXPECT_TRUE(battles->starts.empty());
        // The request has to be the last step. Since the forced hide is found in the same list, it
        // must have come before the request, so the overlay does not stay up over the next state.
        EXPECT_EQ(calls.back(), "request NotInRoomTransition");
        EXPECT_NE(std::find(calls.begin(), calls.end(), "force hide loading"), calls.end());
        // A failed entry must leave no subscription behind, or the abandoned state would go on
        // hearing pushes.
        EXPECT_EQ(Subscribers<GameShared::Pvp::Message::PvpSkillUsedMessage>(
                      GameShared::MessageId::PvpSkillUsedMessage),
                  0u);
    }
}

// The shipped battle module has no team places: the fighters take the plain look, as in the PvE battles.
TEST_F(PvpAndLeavingStatesTest, AModuleWithoutTeamPlacesStartsTheFightWithThePlainLook) {
    manager->CurrentState.SetValue(State::InRoom);
    manager->LoadToPvp(BattleData());
    // Empties the lists in the very config the fake hands out, so the state sees no place at index
    // 0 and has to cope without reading one.
    pvp->moduleConfig->playerTeamConfigs.clear();
    pvp->moduleConfig->enemyTeamConfigs.clear();
    const auto state = Make<InPvpBattleState>();
    Run(state->OnEnter({}));
    EXPECT_FALSE(log->Contains(Engine::LogType::Error, "InPvpBattleState OnEnter catch error"));
    EXPECT_EQ(battles->starts.size(), 1u);
}

// ---- the reconnect ----

GameShared::Pvp::Data::PvpFullData RunningFight() {
    // The enemy stands at index 0 and the local player at index 1, so the sides have to be found
    // by id; taking them by position would give the local player 70 health and not 55.
    GameShared::Pvp::Data::PvpFullData data;
    std::vector<GameShared::Pvp::Data::PvpFullDataEntry> players(2);
    players[0].PvpPlayer.RivuruvId = EnemyId;
    players[0].PvpPlayer.Health = 70;
    players[0].FullInfo.RoomPlayerInfo = FullInfo(EnemyId, "Enemy", "avatar_enemy");
    players[0].FullInfo.DeckPvp = std::vector<GameShared::Config::SkillId>{{"mist", 1}};
    players[1].PvpPlayer.RivuruvId = LocalId;
    players[1].PvpPlayer.Health = 55;
    players[1].FullInfo.RoomPlayerInfo = FullInfo(LocalId, "Local", "avatar_local");
    data.Players = std::move(players);
    data.NextRound = 6;
    // 4500 ms in the wire's own time unit. The half second shows that the conversion to seconds
    // keeps the fraction: 4.5 and not 4.
    data.LeftTime = std::chrono::duration_cast<GameShared::TimeSpan>(std::chrono::milliseconds(4500));
    return data;
}

// Follows the running fight from the server's answer, through the manager, into the battle data
// that the battle state starts from.
TEST_F(PvpAndLeavingStatesTest, TheReconnectLoadsTheArenaAndHandsTheRunningFightToTheBattle) {
    manager->CurrentState.SetValue(State::NotInRoom);
    // Set before the manager asks: the answer is what the state later finds as the current fight.
    server->runningFight = RunningFight();
    EXPECT_EQ(Finish(manager->TryReconnectToPvpAsync()), Gameplay::Online::ReconnectingToPvpState::FoundPvp);
    ASSERT_TRUE(manager->CurrentPvpData());
    const auto state = Make<ReconnectInPvpState>();
    Run(state->OnEnter({}));
    // Run stops pumping as soon as the entry task is done, so the delayed hide needs frames of its
    // own.
    Frames(3);  // the overlay goes 0.15 s later

    EXPECT_TRUE(log->Contains("Try reconnecting in PvP..."));
    EXPECT_EQ(manager->CurrentState.Value(), State::ReconnectingInPvP);
    EXPECT_EQ(player->CurrentLocationObservable.Value(), "location3");
    // The order is part of the check: the target is chosen before the load, the camera is placed
    // between load and setup, and the overlay goes last.
    EXPECT_EQ(calls, (std::vector<std::string>{"target location_arena reconnecting", "refresh progress",
                                               "load loading_location", "camera 0.000000 1.000000 0.000000",
                                               "setup", "reset scale", "force hide loading"}));
    const auto& battle = manager->CurrentBattleData();
    ASSERT_TRUE(battle);
    // The enemy's id, round 6 and the local health of 55 come from three different places in the
    // server's answer, so a mix-up of the entries shows here.
    EXPECT_EQ(battle->EnemyRivuruvId, EnemyId);
    EXPECT_EQ(battle->RoundIndex, 6u);
    EXPECT_EQ(battle->PlayerPvpData.Health, 55u);
    EXPECT_DOUBLE_EQ(battle->SecondsLeft, 4.5);
}

// The two cases fail at different depths: the first before any step is taken, the second in the
// middle of the load.
TEST_F(PvpAndLeavingStatesTest, AReconnectThatFailsTakesTheOverlayDownAndGoesBack) {
    struct Case {
        const char* name;
        bool withData;
        bool failLoad;
        const char* error;
    };
    for (const Case c : {Case{"no fight data", false, false, "Current pvp data is null"},
                         Case{"the load fails", true, true, "load failed"}}) {
        SCOPED_TRACE(c.name);
        calls.clear();
        manager->CurrentState.SetValue(State::InRoom);
        // With no fight on the server the manager ends up without fight data, which the first case
        // needs. The outcome of the question is of no interest here and is dropped.
        server->runningFight = c.withData ? std::optional(RunningFight()) : std::nullopt;
        (void)Finish(manager->TryReconnectToPvpAsync());
        roomEntry->failLoad = c.failLoad;
        const auto state = Make<ReconnectInPvpState>();
        Run(state->OnEnter({}));
        EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                                  std::string("ReconnectInPvpState OnEnter catch error ") + c.error));
        EXPECT_EQ(calls.back(), "request NotInRoomTransition");
        // The last two steps are the same at either depth: first the overlay goes, then the way
        // back is requested.
        EXPECT_EQ(calls[calls.size() - 2], "force hide loading");
        // Without data the state is not even written.
        EXPECT_EQ(manager->CurrentState.Value(), c.withData ? State::ReconnectingInPvP : State::InRoom);
        // Holds for the failed load too, although the server's data was there: battle data may not
        // be left behind by a reconnect that did not finish.
        EXPECT_FALSE(manager->CurrentBattleData());
    }
}

// ---- leaving ----

TEST_F(PvpAndLeavingStatesTest, LeavingTheRoomSendsOneLeaveAndGoesBack) {
    // The plain leave, without a trip to the menu: the fixture's list holds the request and
    // nothing else, so no location is unloaded and no overlay is touched through the fakes.
    const auto state = Make<LeavingRoomState>();
    Run(state->OnEnter({}));
    EXPECT_TRUE(log->Contains("Leaving room"));
    EXPECT_EQ(manager->CurrentState.Value(), State::LeavingRoom);
    EXPECT_EQ(environment->calls, std::vector<std::string>{"hide CloseOnLeftRoom"});
    EXPECT_EQ(LeavesSent(), 1);
    EXPECT_EQ(calls, std::vector<std::string>{"request NotInRoomTransition"});
}

// The state and the room before the leave decide the rest: whether a leave is sent, whether the
// stored result is used up and whether the unions popup opens.
TEST_F(PvpAndLeavingStatesTest, LeavingToTheMenuGoesOnByWhereThePlayerWas) {
    struct Case {
        const char* name;
        State before;
        std::optional<Gameplay::Online::RoomType> room;
        int leaves;
        const char* then;  // the call after the overlay is hidden
        bool returnsFromFight;
    };
    // A leave is sent from InRoom and not from InBattle. The result is consumed for the arena and
    // also when there is no room at all, as after a reconnect; the coven keeps it and opens the
    // popup.
    for (const Case c :
         {Case{"in the arena", State::InRoom, Gameplay::Online::RoomType::Arena, 1, nullptr, true},
          Case{"after a fight", State::InBattle, Gameplay::Online::RoomType::Arena, 0, nullptr, true},
          Case{"after a reconnected fight", State::InBattle, std::nullopt, 0, nullptr, true},
          Case{"in the coven", State::InRoom, Gameplay::Online::RoomType::Coven, 1, "unions popup", false}}) {
        SCOPED_TRACE(c.name);
        calls.clear();
        // The cases share one fixture, so the lists they compare are emptied for each. The
        // server's list matters for the count of leaves.
        server->calls.clear();
        screens->shownLoadings.clear();
        screens->hiddenLoadings.clear();
        // Has to be set before the entry, which itself writes LeavingRoom. The earlier value is
        // what tells a player in a room from one coming out of a fight.
        manager->CurrentState.SetValue(c.before);
        manager->UpdateRoom(c.room ? Room(*c.room) : nullptr);
        // A stored result is consumed by the way back from a fight, and only by it.
        manager->SetLastBattleResult(std::make_shared<const Gameplay::NewBattle::Core::BattleResult>(
            Gameplay::NewBattle::Core::BattleType::PvP, "pvp", 1,
            Gameplay::NewBattle::Core::BattleResultType::Lose, 0, 1,
            std::vector<Gameplay::NewBattle::Core::SkillsSelectedResult>{},
            Gameplay::NewBattle::Core::BattleCharactersStatesSnapshot{}));
        const auto state = Make<LeavingRoomToMenuState>();
        Run(state->OnEnter({}));
        EXPECT_EQ(manager->CurrentState.Value(), State::LeavingRoom);
        EXPECT_EQ(LeavesSent(), c.leaves);
        // The character is taken down before its location is unloaded, and the lobby is shown only
        // after that. The popup, where there is one, comes between the music and the request.
        std::vector<std::string> expected{"deinit character", "unload", "lobby map", "left room message",
                                          "lobby music"};
        if (c.then) expected.push_back(c.then);
        expected.push_back("request NotInRoomTransition");
        EXPECT_EQ(calls, expected);
        ASSERT_EQ(screens->shownLoadings.size(), 1u);
        EXPECT_EQ(screens->shownLoadings[0].key, "loading");
        EXPECT_EQ(screens->shownLoadings[0].background,
                  Core::UI::IScreenOperations::LoadingBackground::Image);
        // The handle has to be the one returned when the overlay was shown, so that no other
        // loading screen is taken down by mistake.
        EXPECT_EQ(screens->hiddenLoadings, std::vector{screens->shownLoadings[0].handle});
        EXPECT_EQ(manager->LastBattleResult() == nullptr, c.returnsFromFight);
        // This list is not emptied between the cases, so its last entry is checked and not its
        // length.
        EXPECT_EQ(environment->calls.back(), "hide CloseOnLeftRoom");
    }
}

TEST_F(PvpAndLeavingStatesTest, LeavingToTheMenuWaitsForACustomizationAndAnArcadeGame) {
    manager->CurrentState.SetValue(State::InRoom);
    // The numbers differ, so both waits have to run to their own end; a state that polled just one
    // activity would leave the other counter above 0.
    pvp->customizationPolls = 3;
    pvp->arcadePolls = 4;
    const auto state = Make<LeavingRoomToMenuState>();
    // Called without Run so that the test can look at the lists while the entry is still waiting.
    auto entry = state->OnEnter({});
    Frames(1);
    EXPECT_TRUE(calls.empty()) << "nothing is taken down while they run";
    // Twice the usual limit, as the entry has seven positive polls to get through before its first
    // step.
    Run(std::move(entry), 80);
    EXPECT_EQ(pvp->customizationPolls, 0);
    EXPECT_EQ(pvp->arcadePolls, 0);
    const auto warnings = log->Lines(Engine::LogType::Warning);
    // std::count compares whole lines, so the text without "done" does not also match the longer
    // one. One of each means that the wait is announced once and not on every poll.
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "Leaving room to menu await IsOnCustomization"),
              1);
    EXPECT_EQ(
        std::count(warnings.begin(), warnings.end(), "Leaving room to menu await IsOnCustomization done"), 1);
    EXPECT_EQ(calls.back(), "request NotInRoomTransition");
}

TEST_F(PvpAndLeavingStatesTest, ACancelledLeaveStopsQuietlyAndAFailedOneGoesBack) {
    manager->CurrentState.SetValue(State::InRoom);
    // Far more polls than the few frames below can use up, so the entry can end here only through
    // the cancelled token.
    pvp->customizationPolls = 1000;
    // A separate source, so that the entry is cancelled while the fixture's lifetime token goes
    // on.
    Tasks::CancellationTokenSource flowToken;
    const auto waiting = Make<LeavingRoomToMenuState>();
    auto entry = waiting->OnEnter(flowToken.Token());
    Frames(2);
    flowToken.Cancel();
    // Three frames are enough for a wait that notices the token at once; the usual 40 would hide a
    // slow reaction.
    Run(std::move(entry), 3);
    // No step, no forced hide and no request: whoever cancelled the entry decides where the flow
    // goes, so the state must not ask for a transition of its own.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(LeavesSent(), 0);
    EXPECT_FALSE(log->Contains(Engine::LogType::Error, "OnEnter catch error"));

    // A failed unload does not leave the flow in the leaving state with the overlay up.
    pvp->customizationPolls = 0;
    // With the counter back at 0 the second state passes the wait at once and gets as far as the
    // unload.
    roomEntry->failUnload = true;
    const auto failing = Make<LeavingRoomToMenuState>();
    Run(failing->OnEnter({}));
    EXPECT_TRUE(
        log->Contains(Engine::LogType::Error, "LeavingRoomToMenuState OnEnter catch error unload failed"));
    EXPECT_EQ(LeavesSent(), 0);
    // "unload" is in the list because the fake notes it before it throws. The steps after it, from
    // "lobby map" on, are missing, and the recovery follows directly.
    EXPECT_EQ(calls, (std::vector<std::string>{"deinit character", "unload", "force hide loading",
                                               "request NotInRoomTransition"}));
}

}  // namespace
}  // namespace OnlineRoomsTests
