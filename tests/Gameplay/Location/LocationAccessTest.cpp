// The access decision, the progress store, completion, time windows, points of interest and actor
// availability of the location manager.

#include "Engine/GameObject.h"
#include "Engine/Runtime.h"
#include "Gameplay/Location/LocationDoubles.h"

namespace LocationTests {
namespace {

using Access = LocationConfig::LocationAccessType;

class LocationAccessTest : public LocationFixture {
protected:
    // Runs a whole trip to its end and returns the answer. Where the task itself is expected to
    // fault, a test calls the manager directly and looks at the task.
    bool Enter(const std::string& id, bool reconnecting = false) {
        auto task = manager->TrySetTargetLocationAsync(id, reconnecting);
        RunUntilDone(task);
        return task.Result();
    }
};

// One row of the access table. The arrange function runs on a freshly built fixture, after the
// location was added and before the manager is initialized. Whether the server is asked is kept
// apart from the result, because a refusal has to come without a progress request.
struct AccessCase {
    const char* name;
    Access type;
    std::function<void(LocationAccessTest&)> arrange;
    bool allowed;
    bool asksServer;
};

TEST_F(LocationAccessTest, EachAccessTypeDecidesBeforeTheServerIsAsked) {
    // The minutes given to GiveScenario are the age of the run: at 10 it still admits the player,
    // at 61 it has expired. A closed run refuses even at an age of 1 minute. For a destroyable
    // location a variable holding 0 counts the same as a missing one, and 1 refuses.
    const std::vector<AccessCase> cases = {
        {"base", Access::Base, [](LocationAccessTest&) {}, true, true},
        {"event without run", Access::Event, [](LocationAccessTest&) {}, false, false},
        {"event running", Access::Event,
         [](LocationAccessTest& t) { t.GiveScenario("place", std::chrono::minutes(10)); }, true, true},
        {"event expired", Access::Event,
         [](LocationAccessTest& t) { t.GiveScenario("place", std::chrono::minutes(61)); }, false, false},
        {"event closed", Access::Event,
         [](LocationAccessTest& t) { t.GiveScenario("place", std::chrono::minutes(1), false, true); }, false,
         false},
        {"temporary inside window", Access::Temporary,
         [](LocationAccessTest& t) {
             // The window is laid around the server's clock, the one the access decision has to
             // agree with, here from one hour before to one hour after.
             const auto now = t.env->network.clock.CurrentServerTime();
             t.env->special = {"place", now - std::chrono::hours(1), now + std::chrono::hours(1)};
         },
         true, true},
        {"temporary after window", Access::Temporary,
         [](LocationAccessTest& t) {
             const auto now = t.env->network.clock.CurrentServerTime();
             // Both bounds lie in the past, and the end passed an hour ago.
             t.env->special = {"place", now - std::chrono::hours(2), now - std::chrono::hours(1)};
         },
         false, false},
        {"destroyable not destroyed", Access::Destroyable, [](LocationAccessTest&) {}, true, true},
        {"destroyable holding 0", Access::Destroyable,
         [](LocationAccessTest& t) { t.env->globals["place_complete"] = 0; }, true, true},
        {"destroyable destroyed", Access::Destroyable,
         [](LocationAccessTest& t) { t.env->globals["place_complete"] = 1; }, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new environment, module and manager, so no target, progress, event or
        // request of an earlier row remains. The manager is built from the other two and therefore
        // comes after them, and SetUp has to run again before a location is added.
        TearDown();
        env = std::make_shared<FakeLocationEnvironment>();
        module = std::make_shared<Configuration::LocationModuleConfig>();
        manager = LocationTests::MakeManager(env, player, module);
        SetUp();
        AddLocation("place", c.type);
        // Arranging comes before Initialize because that call fetches the scenario runs; a run
        // given afterwards would stay unknown until the next request.
        c.arrange(*this);
        auto init = manager->Initialize();
        RunUntilDone(init);
        EXPECT_EQ(Enter("place"), c.allowed);
        EXPECT_EQ(manager->TargetLocationId(), c.allowed ? "place" : "");
        // This exact count is what proves the order: a refused access type leaves it at 0, so the
        // decision fell before any request was made.
        EXPECT_EQ(env->network.Count("GetLocationProgress place"), c.asksServer ? 1 : 0);
        EXPECT_EQ(env->events.size(), c.allowed ? 1u : 0u);
        if (c.allowed) {
            EXPECT_EQ(env->events[0].first, "location_start");
            EXPECT_EQ(env->events[0].second.at(0),
                      (std::pair<std::string, std::string>{"location_id", "place"}));
        }
    }
}

TEST_F(LocationAccessTest, RoomStatesRefuseOrLeaveTheRoom) {
    // In each row, leave is the answer the room gives when asked to be left, and leaves is whether
    // it is asked at all.
    struct Case {
        OnlineRoomsState state;
        bool reconnecting;
        bool leave;
        bool allowed;
        bool leaves;
    };
    // A battle refuses even a reconnecting player. Reconnecting in PvP admits only a trip that is
    // itself a reconnect. Inside a room the trip depends on the answer to leaving it, and a room
    // already being left neither blocks nor is asked again, although its answer would be no.
    const std::vector<Case> cases = {
        {OnlineRoomsState::NotInRoom, false, true, true, false},
        {OnlineRoomsState::InBattle, true, true, false, false},
        {OnlineRoomsState::ReconnectingInPvP, false, true, false, false},
        {OnlineRoomsState::ReconnectingInPvP, true, true, true, false},
        {OnlineRoomsState::InRoom, false, true, true, true},
        {OnlineRoomsState::InRoom, false, false, false, true},
        {OnlineRoomsState::LeavingRoom, false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // Goes back to the lobby first, since a trip to the target already set answers at once and
        // would skip the room check. It works while the former case's room state is still in place
        // because the lobby is open in every state. The log is cleared afterwards so that only the
        // trip under test counts.
        manager->TrySetTargetLocationAsync("", false).Forget();
        env->log.clear();
        env->rooms = c.state;
        env->leaveRoom = c.leave;
        EXPECT_EQ(Enter("story", c.reconnecting), c.allowed);
        EXPECT_EQ(env->Logged("LeaveRoom check"), c.leaves);
        EXPECT_EQ(manager->TargetLocationId(), c.allowed ? "story" : "");
    }
}

TEST_F(LocationAccessTest, TheSameTargetAndTheLobbyAnswerAtOnceWithoutTheServer) {
    ASSERT_TRUE(Enter("story"));
    // Forgets the requests of the first trip, so the empty list below speaks for the repeated trip
    // and the lobby trip alone.
    env->network.calls.clear();
    EXPECT_TRUE(Enter("story"));
    // A battle refuses other trips, as the room table above shows, but not the way back to the
    // lobby.
    env->rooms = OnlineRoomsState::InBattle;
    EXPECT_TRUE(Enter(""));
    EXPECT_EQ(manager->TargetLocationId(), "");
    EXPECT_TRUE(env->network.calls.empty());
    EXPECT_EQ(env->events.size(), 1u) << "only the first trip fires location_start";
}

TEST_F(LocationAccessTest, ARefusedProgressRefusesTheTripAndKeepsTheOlderRecord) {
    // The first refresh stores a record with 4 losses. The server's value later becomes 9, so the
    // number found at the end tells whether the refused answer touched the store.
    env->network.progresses["story"].BattleLoses = 4;
    auto first = manager->RefreshLocationProgressAsync("story");
    RunUntilDone(first);
    ASSERT_TRUE(first.Result().has_value());
    // Counting starts after the successful refresh, so only an event raised by the refused one
    // would show.
    int raised = 0;
    auto subscription = manager->OnRefreshLocationProgressDto.Subscribe(
        [&](const std::string&, const std::optional<LocationProgressDto>&) { ++raised; });

    env->network.failures["GetLocationProgress"] = RpcErrorCode::NotAllowed;
    env->network.progresses["story"].BattleLoses = 9;
    // The refusal comes back as a plain false and a log entry, not as an exception to the caller.
    EXPECT_FALSE(Enter("story"));
    EXPECT_EQ(manager->TargetLocationId(), "");
    EXPECT_EQ(manager->TryGetLocationProgress("story")->BattleLoses, 4);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(logSink->Contains("LocationManager RefreshLocationProgressAsync catch error "));
}

TEST_F(LocationAccessTest, TheQuestListLocationIsRefreshedWithTheTripAndAnUnknownLocationFails) {
    // Removes the fixture's own configurations, so that the id "story" leads to the one added here
    // with its quest list key.
    module->_locationConfigs.clear();
    auto& config = AddLocation("story", Access::Base);
    config.questsListLocationKey = "story_quests";
    EXPECT_TRUE(Enter("story"));
    // One trip asks for two progresses, that of the location and that of the location holding its
    // quests.
    EXPECT_EQ(env->network.Count("GetLocationProgress story_quests"), 1);

    auto unknown = manager->TrySetTargetLocationAsync("nowhere", false);
    RunUntilDone(unknown);
    // An unknown id faults the task, unlike a refused access, which completes with false.
    EXPECT_TRUE(unknown.IsFaulted());
    EXPECT_TRUE(logSink->Contains("Could not find location config with id: nowhere"));
}

// Walks down the order of the sources. The variable alone decides for a destroyable location, then
// a scenario run where there is one, and the player's completed list only when neither applies.
TEST_F(LocationAccessTest, CompletionTakesDestroyableThenScenarioThenCompletedLocations) {
    AddLocation("ruin", Access::Destroyable);
    AddLocation("event", Access::Event);
    player->CompleteLocations.Add("ruin");
    player->CompleteLocations.Add("event");
    EXPECT_FALSE(manager->IsCompleteLocation("ruin"))
        << "a destroyable location is complete by its variable only";
    env->globals["ruin_complete"] = 1;
    EXPECT_TRUE(manager->IsCompleteLocation("ruin"));

    // The run is known to the manager only after Initialize has fetched it, and its reward is not
    // taken yet, so it overrules the entry in the completed list.
    GiveScenario("event", std::chrono::minutes(1));
    auto init = manager->Initialize();
    RunUntilDone(init);
    EXPECT_FALSE(manager->IsCompleteLocation("event")) << "a scenario run decides over the completed list";
    env->network.scenarios->Locations[0].ScenarioRewardTaken = true;
    // The changed reward flag counts once the list has been requested again, hence the second
    // round before the check.
    auto again = manager->RequestScenarioLocationsAsync();
    RunUntilDone(again);
    EXPECT_TRUE(manager->IsCompleteLocation("event"));

    EXPECT_FALSE(manager->IsCompleteLocation("story"));
    player->CompleteLocations.Add("story");
    EXPECT_TRUE(manager->IsCompleteLocation("story"));
}

TEST_F(LocationAccessTest, TheTemporaryWindowIncludesBothBounds) {
    auto& config = AddLocation("halloween", Access::Temporary);
    // Read once, so that all the windows below are measured from the same moment.
    const auto now = env->network.clock.CurrentServerTime();
    struct Case {
        std::chrono::minutes startFromNow, endFromNow;
        DestinationState state;
    };
    // Five minutes before its start the location is locked, five minutes after its end it is
    // hidden, and between the two it is available.
    const std::vector<Case> cases = {
        {std::chrono::minutes(5), std::chrono::minutes(60), DestinationState::LOCKED},
        {std::chrono::minutes(-60), std::chrono::minutes(-5), DestinationState::HIDDEN},
        {std::chrono::minutes(-60), std::chrono::minutes(60), DestinationState::AVAILABLE}};
    for (const auto& c : cases) {
        TemporaryLocationState state("halloween", now + c.startFromNow, now + c.endFromNow,
                                     env->network.clock, manager.get());
        EXPECT_EQ(state.GetState(), c.state);
    }
    TemporaryLocationState open("halloween", now - std::chrono::hours(1), now + std::chrono::hours(1),
                                env->network.clock, manager.get());
    player->CompleteLocations.Add("halloween");
    // The window is still open here, so completion takes precedence over the available state.
    EXPECT_EQ(open.GetState(), DestinationState::COMPLETE);
    // The length of the whole window, from one hour ago to one hour ahead, and not the hour that
    // remains.
    EXPECT_EQ(open.TotalTime(), std::chrono::hours(2));

    // The manager takes the window from the environment, which holds a single special location,
    // here halloween.
    env->special = {"halloween", now - std::chrono::hours(1), now + std::chrono::hours(1)};
    const auto made = manager->GetTemporaryLocationState(config);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(manager->GetTemporaryLocationState(config), made) << "made once";
    EXPECT_EQ(manager->GetTemporaryLocationState(*module->LocationConfigById("story", false)), nullptr);
    auto& other = AddLocation("other_temporary", Access::Temporary);
    // The type is temporary, but the only window known belongs to halloween, so there is nothing
    // to build a state from and the call throws.
    EXPECT_THROW(manager->GetTemporaryLocationState(other), std::out_of_range);
}

TEST_F(LocationAccessTest, ScenarioRunsAreReplacedByANewStartAndDroppedWhenNoLongerListed) {
    GiveScenario("story", std::chrono::minutes(5));
    // At 90 minutes the run is past its end: it stays listed with a negative time left, while
    // story, 5 minutes old, is the active one.
    GiveScenario("forest", std::chrono::minutes(90));
    auto init = manager->Initialize();
    RunUntilDone(init);
    const auto first = manager->GetLocationScenario("story");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(manager->GetActiveLocationScenario(), first);
    EXPECT_LT(manager->GetLocationScenario("forest")->LastTime(), std::chrono::seconds(0));

    // The start time is unchanged, so this is still the same run: its object is updated in place,
    // and whoever holds the pointer sees the new value.
    env->network.scenarios->Locations[0].FullInfoBought = true;
    auto same = manager->RequestScenarioLocationsAsync();
    RunUntilDone(same);
    EXPECT_EQ(manager->GetLocationScenario("story"), first);
    EXPECT_TRUE(first->FullInfoBought);

    // A start moved by one minute makes it a different run, which gets an object of its own
    // instead of altering the old one.
    env->network.scenarios->Locations[0].CreatedAt += std::chrono::minutes(1);
    // Takes forest, the last one given, off the server's list; the manager has to drop it on the
    // next request.
    env->network.scenarios->Locations.pop_back();
    auto renewed = manager->RequestScenarioLocationsAsync();
    RunUntilDone(renewed);
    EXPECT_NE(manager->GetLocationScenario("story"), first);
    EXPECT_EQ(manager->GetLocationScenario("forest"), nullptr);
    EXPECT_EQ(manager->GetLocationScenarios().size(), 1u);
}

TEST_F(LocationAccessTest, ScenarioListErrorsNeverReachTheCaller) {
    env->network.scenarios = std::make_shared<GameShared::Location::Rpc::GetScenarioLocationsResponse>();
    env->network.scenarios->NextLocationScenario =
        GameShared::Location::Data::NextLocationScenarioDto{"story", {}};
    // A successful first request stores the next scenario, which the failing requests below must
    // not wipe out.
    auto init = manager->Initialize();
    RunUntilDone(init);
    ASSERT_TRUE(manager->NextLocationScenario().has_value());

    // This code is an expected answer, so it is swallowed without an error in the log, unlike the
    // refusal further down.
    env->network.failures["GetScenarioLocations"] = RpcErrorCode::LocationIsNotReady;
    auto quiet = manager->RequestScenarioLocationsAsync();
    RunUntilDone(quiet);
    EXPECT_FALSE(quiet.IsFaulted());
    EXPECT_EQ(logSink->Count(Engine::LogType::Error), 0u);
    EXPECT_TRUE(manager->NextLocationScenario().has_value()) << "keeps its former value";

    env->network.failures["GetScenarioLocations"] = RpcErrorCode::NotAllowed;
    auto logged = manager->RequestScenarioLocationsAsync();
    RunUntilDone(logged);
    EXPECT_FALSE(logged.IsFaulted());
    EXPECT_TRUE(
        logSink->Contains(Engine::LogType::Error, "GetScenarioLocationsAsync catch ExceptionWithCode "));

    // The refusal is removed first, so that the request fails through the transport error alone
    // and reaches the general handler.
    env->network.failures.clear();
    env->network.scenariosTransportError = std::runtime_error("socket closed");
    auto other = manager->RequestScenarioLocationsAsync();
    RunUntilDone(other);
    EXPECT_FALSE(other.IsFaulted());
    EXPECT_TRUE(
        logSink->Contains(Engine::LogType::Error, "GetScenarioLocationsAsync catch Exception socket closed"));
}

TEST_F(LocationAccessTest, ActorAvailabilityFollowsTheServerEntityAndTheAccessType) {
    using GameShared::Config::EnableStatus;
    using GameShared::Config::SpawnedStatus;
    // This configuration keeps its default type; only the other one is made an event location.
    LocationConfig base;
    LocationConfig event;
    event.locationType = Access::Event;
    auto entity = [](EnableStatus enabled, SpawnedStatus spawned) {
        GameShared::Location::Data::LocationEntityDto dto;
        dto.Enabled = enabled;
        dto.Spawned = spawned;
        return std::optional<GameShared::Location::Data::LocationEntityDto>(dto);
    };
    const Engine::Vector3 origin{};
    const Engine::Vector3 placed{1.0f, 0.0f, 0.0f};
    struct Case {
        const char* name;
        bool spawn;
        Engine::Vector3 position;
        std::optional<GameShared::Location::Data::LocationEntityDto> data;
        const LocationConfig* config;
        bool available;
    };
    // Without an entity the spawn flag decides. A disabled entity at the origin is refused
    // although it is spawned and belongs to an event, which shows that this test comes before the
    // event rule. For an enabled entity an event location follows the spawned status alone, while
    // another location needs both that status and the flag.
    const std::vector<Case> cases = {
        {"no data follows spawn", false, placed, std::nullopt, &base, false},
        {"no data spawns", true, origin, std::nullopt, &base, true},
        {"disabled at origin", true, origin, entity(EnableStatus::Disabled, SpawnedStatus::Spawned), &event,
         false},
        {"disabled elsewhere", true, placed, entity(EnableStatus::Disabled, SpawnedStatus::Spawned), &base,
         true},
        {"event spawned ignores flag", false, placed, entity(EnableStatus::Enabled, SpawnedStatus::Spawned),
         &event, true},
        {"event not spawned", true, placed, entity(EnableStatus::Enabled, SpawnedStatus::NotSpawned), &event,
         false},
        {"base not spawned", true, placed, entity(EnableStatus::Enabled, SpawnedStatus::NotSpawned), &base,
         false},
        {"base spawned follows flag", false, placed, entity(EnableStatus::Enabled, SpawnedStatus::Spawned),
         &base, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LocationManager::IsAvailableActor(c.spawn, c.position, c.data, *c.config), c.available);
    }
}

TEST_F(LocationAccessTest, MissionsAreFilteredByVisibilityAndTheCurrentQuestListKey) {
    LocationQuestInfo shown;
    shown.ID = "q1";
    shown.IsVisible = true;
    LocationQuestInfo hidden;
    hidden.ID = "q2";
    // The second quest leaves its visibility at the default, so filtering gives 1 of 2 and no
    // filtering gives both.
    env->quests["story"] = {shown, hidden};
    EXPECT_EQ(manager->LocationMissions("story", "", true).size(), 1u);
    EXPECT_EQ(manager->LocationMissions("story", "", false).size(), 2u);
    // Filled beforehand to show that the call overwrites the key even when it finds nothing. No
    // trip was made in this test, so there is no current location to list missions for.
    std::string listed = "unchanged";
    EXPECT_TRUE(manager->CurrentLocationMissions(listed, false).empty());
    EXPECT_EQ(listed, "");
}

TEST_F(LocationAccessTest, DisposeClearsTheLocationStateButKeepsTheStores) {
    // The trip sets the target and also stores the progress of story, which is looked up again
    // after Dispose.
    ASSERT_TRUE(Enter("story"));
    manager->SetLastLocation("story", "sc");
    Engine::Runtime runtime;
    manager->RegisterPOI(
        Engine::GameObject::Create("Poi")->AddComponent<PointOfInterest::LocationPointOfInterest>());
    ASSERT_EQ(manager->PointsOfInterest()->size(), 1u);
    manager->Dispose();
    EXPECT_EQ(manager->TargetLocationId(), "");
    EXPECT_EQ(manager->LastLocationId(), "");
    EXPECT_EQ(manager->LastLocationScenarioId(), "");
    EXPECT_TRUE(manager->PointsOfInterest()->empty());
    // The record fetched by the trip outlives Dispose, although target, last location and points
    // of interest are gone.
    EXPECT_TRUE(manager->TryGetLocationProgress("story").has_value());
}

}  // namespace
}  // namespace LocationTests
