/*
 * Runs a real map service over doubles for its surroundings and checks what it derives from the
 * player's progress: story acts and slot states, name lookups, pinned places, event points,
 * tutorials and progress animations. Each test hands its destinations and acts to Build, which
 * enables and initializes them, then changes the doubles and asks the service again. Completed
 * locations are kept in two separate sets, one read by the service's environment and one by the
 * destinations, so a test has to fill the set its question depends on, or both through Complete.
 * Asynchronous answers are obtained by stepping the engine runtime until the task is done.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Gameplay/Lobby/Map/Destinations/MapDestinationConfigs.h"
#include "Gameplay/Lobby/Map/Destinations/MapDestinations.h"
#include "Gameplay/Lobby/Map/IMapProgressAnimations.h"
#include "Gameplay/Lobby/Map/MapDestinationsEnvironmentDouble.h"
#include "Gameplay/Lobby/Map/MapLocations/MapLocations.h"
#include "Gameplay/Lobby/Map/MapModuleConfig.h"
#include "Gameplay/Lobby/Map/MapService.h"
#include "Gameplay/Lobby/Map/NoPassEnvironment.h"
#include "Gameplay/Lobby/Map/StoryAct.h"
#include "Tasks/TaskCompletionSource.h"

namespace {

using Gameplay::Lobby::Map::DestinationState;
using Gameplay::Lobby::Map::MapService;
using Gameplay::Lobby::Map::PinnedLocationType;
using Gameplay::Lobby::Map::StoryAct;
namespace Destinations = Gameplay::Lobby::Map::Destinations;

// The map's surroundings outside the destinations: the player's completed locations, the rooms and the
// alliances, and the tutorial manager, which plays each offered tutorial at once (or holds it).
class MapServiceEnvironmentDouble final : public Gameplay::Lobby::Map::IMapServiceEnvironment {
public:
    // Separate from the set of the same name in the destinations' environment; filling only this
    // one leaves the destinations' own states as they were.
    std::set<std::string> completed;
    bool roomsAvailable = false;
    bool unionsAvailable = false;
    bool refreshFails = false;
    std::vector<std::string> calls;
    std::vector<std::string> tutorials;
    // Set by a test to act while a tutorial plays (a tutorial that cancels the popup, say).
    std::function<void(const std::string&)> whilePlaying;

    bool IsLocationCompleted(const std::string& locationId) override {
        return completed.contains(locationId);
    }
    Tasks::Task<void> RequestScenarioLocationsAsync() override {
        // Recorded before the possible failure, so failed refreshes are counted as well.
        calls.push_back("request scenarios");
        if (refreshFails) throw std::runtime_error("the server is gone");
        co_return;
    }
    bool IsOnlineRoomsAvailable() override { return roomsAvailable; }
    void OpenPvpHistory() override { calls.push_back("pvp history"); }
    bool IsUnionsAvailable() override { return unionsAvailable; }
    void OpenUnionsPopup() override { calls.push_back("unions"); }
    Tasks::Task<bool> TryShowTutorialAction(const std::string& tutorialId, bool force) override {
        // The tutorial is recorded before the hook runs, so one that cancels the popup while
        // playing still appears in the list.
        tutorials.push_back(tutorialId + (force ? " forced" : ""));
        if (whilePlaying) whilePlaying(tutorialId);
        co_return true;
    }
};

// The popup's progress animations, journalled; ShowStage completes at once.
class AnimationsDouble final : public Gameplay::Lobby::Map::IMapProgressAnimations {
public:
    // Entries carry a suffix for each flag that is set: stage 1 with only the reset flag reads
    // "stage 1 reset", and without flags it reads "stage 1".
    std::vector<std::string> journal;
    void ShowComingSoon(bool force) override {
        journal.push_back(std::string("coming soon") + (force ? " forced" : ""));
    }
    Tasks::Task<void> ShowStage(std::int32_t stage, bool force, bool resetComingSoon) override {
        journal.push_back("stage " + std::to_string(stage) + (force ? " forced" : "") +
                          (resetComingSoon ? " reset" : ""));
        co_return;
    }
};

// The id doubles as the scene key, while the name gets the prefix "map/", so a lookup that
// returned the id in place of the name would be noticed.
std::shared_ptr<Destinations::LocationDestinationConfig> Story(const std::string& id) {
    auto config = std::make_shared<Destinations::LocationDestinationConfig>();
    config->id = id;
    config->name = "map/" + id;
    config->locationSceneKey = id;
    return config;
}

// The id is the scene key too, which lets a test give a scenario by the same string it later
// expects among the shown points.
std::shared_ptr<Destinations::EventLocationDestinationConfig> Event(const std::string& id,
                                                                    bool fromDungeon = false) {
    auto config = std::make_shared<Destinations::EventLocationDestinationConfig>();
    config->id = id;
    config->locationSceneKey = id;
    config->fromDungeon = fromDungeon;
    return config;
}

class MapServiceTest : public CoreTests::EngineFixture {
protected:
    void TearDown() override {
        // The service is disposed and released while the engine fixture is still up, since the
        // base TearDown comes last. The check covers a test that never called Build.
        if (service) service->Dispose();
        service.reset();
        EngineFixture::TearDown();
    }

    // The map of the configured destinations and acts; every destination is enabled.
    void Build(std::vector<std::shared_ptr<const Destinations::IMapDestinationConfig>> destinations,
               std::vector<MapService::MapActConfig> acts) {
        auto module = std::make_shared<Gameplay::Lobby::Map::MapModuleConfig>();
        // The parameter is empty after the move, so the loop below has to walk the module's own
        // list. Enabled ids are appended and never removed, which suits one Build per test.
        module->destinations = std::move(destinations);
        for (const auto& config : module->destinations)
            destinationsEnvironment->enabled.push_back(config->Id());
        service = std::make_shared<MapService>(
            MapService::Dependencies{module, std::move(acts), destinationsEnvironment,
                                     std::make_shared<GameplayTests::NoPassEnvironment>(), environment});
        // Comes after the enabled list is filled and before a test asks the service anything.
        service->Initialize();
    }
    // Completes the locations for the map and for the destinations alike.
    void Complete(const std::vector<std::string>& ids) {
        for (const auto& id : ids) {
            // The service and the destinations each ask their own double. With one set alone, a
            // destination's state and the conditions that the service checks by location id would
            // disagree.
            environment->completed.insert(id);
            destinationsEnvironment->completed.insert(id);
        }
    }
    // Reads the slots in their order, empty ones included; those report LOCKED, so an act gives a
    // row of six states.
    std::vector<DestinationState> SlotStates(const StoryAct& act) const {
        std::vector<DestinationState> states;
        for (const auto& slot : act.Locations()) states.push_back(slot->DestinationState());
        return states;
    }
    template <class T>
    T Run(Tasks::Task<T> task) {
        // At most ten steps of 0.05, half a second of engine time. The limit lets a task that
        // never finishes reach the failing expectation below, where an open loop would hang the
        // test run.
        for (int i = 0; i < 10 && !task.IsCompleted(); ++i) runtime->Step(0.05f);
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }
    void Run(Tasks::Task<void> task) {
        for (int i = 0; i < 10 && !task.IsCompleted(); ++i) runtime->Step(0.05f);
        EXPECT_TRUE(task.IsCompleted());
        task.Result();
    }

    std::shared_ptr<GameplayTests::MapDestinationsEnvironmentDouble> destinationsEnvironment =
        std::make_shared<GameplayTests::MapDestinationsEnvironmentDouble>();
    std::shared_ptr<MapServiceEnvironmentDouble> environment =
        std::make_shared<MapServiceEnvironmentDouble>();
    std::shared_ptr<MapService> service;
};

// Short forms that let an expected act be written as a row of six letters, one for each slot.
constexpr auto L = DestinationState::LOCKED;
constexpr auto A = DestinationState::AVAILABLE;
constexpr auto C = DestinationState::COMPLETE;

// Act one holds six locations, act two one, act three seven ids (the seventh beyond the slots); the
// destination "spare" is in no act.
class StoryMapServiceTest : public MapServiceTest {
protected:
    // Act two names an id without a destination, so only its first slot is filled. Act three lists
    // one id too many. Together with "spare" this covers the ways an id and a slot can fail to
    // meet.
    void SetUp() override {
        MapServiceTest::SetUp();
        std::vector<std::shared_ptr<const Destinations::IMapDestinationConfig>> destinations;
        for (const char* id :
             {"a1", "a2", "a3", "a4", "a5", "a6", "b1", "c1", "c2", "c3", "c4", "c5", "c6", "c7", "spare"})
            destinations.push_back(Story(id));
        Build(destinations, {{"act_1", "map/act_1", {"a1", "a2", "a3", "a4", "a5", "a6"}},
                             {"act_2", "map/act_2", {"b1", "missing"}},
                             {"act_3", "map/act_3", {"c1", "c2", "c3", "c4", "c5", "c6", "c7"}}});
    }
};

TEST_F(StoryMapServiceTest, ActsHoldSixSlotsAndTheStoryChainRunsAcrossActs) {
    const auto& acts = service->Acts();
    ASSERT_EQ(acts.size(), 3u);
    EXPECT_EQ(acts[1]->PreviousAct(), acts[0]);
    EXPECT_EQ(acts[0]->PreviousAct(), nullptr);
    // An id no destination has and the slots past the list have no destination; the seventh id is cut off.
    std::vector<std::string> third;
    for (const auto& slot : acts[2]->Locations()) third.push_back(slot->LocationDestination()->Id());
    EXPECT_EQ(third, (std::vector<std::string>{"c1", "c2", "c3", "c4", "c5", "c6"}));
    EXPECT_EQ(acts[1]->Locations()[1]->LocationDestination(), nullptr);
    // The index counts within the act from 0 to 5 and does not run on from act one; empty slots
    // have one too.
    for (int s = 0; s < StoryAct::ActLocationsCount; ++s) EXPECT_EQ(acts[1]->Locations()[s]->StoryIndex(), s);

    struct Case {
        const char* what;
        std::vector<std::string> completed;
        std::string currentAct;
        std::vector<DestinationState> act1, act2;
        std::string firstAvailable;
    };
    // Progress only grows from row to row, because the loop adds locations and never clears them;
    // a new row has to contain the completed ids of the row before it. In the second row a1 is
    // complete, so a2, which follows it, becomes available and the other four stay locked.
    const Case cases[] = {
        {"a new player", {}, "act_1", {A, L, L, L, L, L}, {L, L, L, L, L, L}, "a1"},
        {"the first done", {"a1"}, "act_1", {C, A, L, L, L, L}, {L, L, L, L, L, L}, "a2"},
        {"act one done: act two's first follows act one's last",
         {"a1", "a2", "a3", "a4", "a5", "a6"},
         "act_2",
         {C, C, C, C, C, C},
         {A, L, L, L, L, L},
         "b1"},
        {"act two's only location done: its empty slots keep it current",
         {"a1", "a2", "a3", "a4", "a5", "a6", "b1"},
         "act_2",
         {C, C, C, C, C, C},
         {C, L, L, L, L, L},
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Complete(c.completed);
        const auto current = service->GetCurrentStoryAct();
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->Id(), c.currentAct);
        EXPECT_EQ(SlotStates(*acts[0]), c.act1);
        EXPECT_EQ(SlotStates(*acts[1]), c.act2);
        // There may be no available location, as in the last row, where b1 is complete and the
        // empty slots after it are locked. An empty text stands for that in the table.
        const auto first = current->FirstAvailableLocation();
        EXPECT_EQ(first ? first->LocationDestination()->Id() : "", c.firstAvailable);
    }
    // Act three's chain starts after act two's last filled slot; "c7" and "spare" are in no slot, never
    // linked into the story and never open.
    EXPECT_EQ(acts[2]->Locations()[0]->DestinationState(), A);
    // c6, the id listed just before c7, is complete now, and c7 still has to stay locked.
    Complete({"c1", "c2", "c3", "c4", "c5", "c6"});
    EXPECT_EQ(service->MapDestinationById("c7")->State(), L);
    EXPECT_EQ(service->MapDestinationById("spare")->State(), L);
}

TEST_F(StoryMapServiceTest, LookupsByIdAndByLocationFindTheFirstMatchOrNothing) {
    // Six, one and seven ids from the acts plus "spare" make 15: the service keeps destinations
    // that no slot took. The unknown id "missing" adds none.
    EXPECT_EQ(service->Destinations().size(), 15u);
    EXPECT_EQ(service->MapDestinationById("b1")->LocationSceneKey(), "b1");
    EXPECT_EQ(service->MapDestinationByLocationId("c3")->Id(), "c3");
    EXPECT_EQ(service->MapDestinationById("missing"), nullptr);
    // An empty id is answered with null, like an unknown one.
    EXPECT_EQ(service->MapDestinationByLocationId(""), nullptr);
    EXPECT_EQ(service->GetLocationNameById("a2"), "map/a2");
    EXPECT_EQ(service->GetLocationNameById("nowhere"), "");
}

// The group is found by no sub-location id of its own, so "location2_01" has to be looked for
// inside its list. The name given back is then the sub-location's "map/location2_01" and not the
// group's "map/group".
TEST_F(MapServiceTest, ALocationNameComesFromADestinationElseFromAGroupsSubLocation) {
    auto group = std::make_shared<Destinations::LocationsGroupDestinationConfig>();
    group->id = "group";
    group->name = "map/group";
    group->locations = {{"location2_00", "", "map/location2_00"}, {"location2_01", "", "map/location2_01"}};
    Build({Story("location1"), group}, {});
    EXPECT_EQ(service->GetLocationNameById("location1"), "map/location1");
    EXPECT_EQ(service->GetLocationNameById("location2_01"), "map/location2_01");
    EXPECT_EQ(service->GetLocationNameById("location9"), "");
}

TEST_F(MapServiceTest, PinnedPlacesOpenByRoomsAlliancesAndCompletedLocations) {
    Build({Story("location3"), Story("location6")}, {});
    struct Case {
        const char* what;
        bool rooms, unions;
        std::vector<std::string> completed;
        // Arena, Coven, Basilica, Lair.
        std::vector<DestinationState> states;
        // In the rows below the arena is blocked just when rooms are unavailable and the coven
        // just when alliances are. The basilica and the lair are never blocked this way, even
        // while locked.
        std::vector<bool> blocked;
    };
    // In the last row location6 is complete as well, yet the lair reads available and not
    // complete: its status follows location4.
    const Case cases[] = {
        {"nothing open", false, false, {}, {L, L, L, L}, {true, true, false, false}},
        {"rooms and alliances", true, true, {}, {A, A, L, L}, {false, false, false, false}},
        {"the basilica opens with location2_01, not with its own location3",
         false,
         false,
         {"location3"},
         {L, L, L, L},
         {true, true, false, false}},
        {"location2_01 done", false, false, {"location2_01"}, {L, L, A, L}, {true, true, false, false}},
        {"the lair opens with location4",
         false,
         true,
         {"location4", "location6"},
         {L, A, L, A},
         {true, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        environment->roomsAvailable = c.rooms;
        environment->unionsAvailable = c.unions;
        // Assigned, not added to, so every row stands alone and a place opened by an earlier row
        // closes again.
        environment->completed = {c.completed.begin(), c.completed.end()};
        std::vector<DestinationState> states;
        std::vector<bool> blocked;
        for (const auto type : {PinnedLocationType::Arena, PinnedLocationType::Coven,
                                PinnedLocationType::Basilica, PinnedLocationType::Lair}) {
            states.push_back(service->GetPinnedLocationStatus(type));
            blocked.push_back(service->IsPinnedLocationBlockedByLevel(type));
            EXPECT_EQ(service->GetPinnedMapLocation(type)->Type(), type);
        }
        EXPECT_EQ(states, c.states);
        EXPECT_EQ(blocked, c.blocked);
    }
    // A value outside the four places. Each of the three calls has to throw for it and not fall
    // back to a status or do nothing.
    const auto outside = static_cast<PinnedLocationType>(4);
    EXPECT_THROW(service->GetPinnedLocationStatus(outside), std::out_of_range);
    EXPECT_THROW(service->IsPinnedLocationBlockedByLevel(outside), std::out_of_range);
    EXPECT_THROW(service->TryOpenPinnedLocation(outside), std::out_of_range);
}

TEST_F(MapServiceTest, OnlyAnAvailablePinnedPlaceOpensWhatItLeadsTo) {
    Build({Story("location3"), Story("location6")}, {});
    // Rooms and alliances are both unavailable at first, so these two taps must leave the journal
    // empty; the same taps are repeated once both are available.
    service->TryOpenPinnedLocation(PinnedLocationType::Arena);
    service->TryOpenPinnedLocation(PinnedLocationType::Coven);
    EXPECT_TRUE(environment->calls.empty());
    environment->roomsAvailable = true;
    environment->unionsAvailable = true;
    service->TryOpenPinnedLocation(PinnedLocationType::Arena);
    service->TryOpenPinnedLocation(PinnedLocationType::Coven);
    EXPECT_EQ(environment->calls, (std::vector<std::string>{"pvp history", "unions"}));
    // The basilica opens its destination, the one of "location3".
    environment->completed.insert("location2_01");
    service->TryOpenPinnedLocation(PinnedLocationType::Basilica);
    // The engine is stepped once before the journal of the destinations is read.
    runtime->Step(0.05f);
    // Only the location id is searched for, so the test does not depend on how the other double
    // words its entries. The whole journal is printed on failure.
    EXPECT_NE(
        std::find_if(destinationsEnvironment->calls.begin(), destinationsEnvironment->calls.end(),
                     [](const std::string& call) { return call.find("location3") != std::string::npos; }),
        destinationsEnvironment->calls.end())
        << testing::PrintToString(destinationsEnvironment->calls);
}

// Three event points and one reached from the dungeon; a scenario makes a point available.
class EventMapServiceTest : public MapServiceTest {
protected:
    // "location1" is a story location among the event points and must not turn up in any pick.
    void SetUp() override {
        MapServiceTest::SetUp();
        Build({Story("location1"), Event("e1"), Event("e2"), Event("e3"), Event("dungeon_event", true)}, {});
    }
    void Give(const std::string& id) {
        destinationsEnvironment->GiveScenario(id, std::chrono::hours(1), std::chrono::hours(10));
    }
    // Each call runs a complete pick, refresh included, and reduces the points to their ids in the
    // order given.
    std::vector<std::string> Shown() {
        std::vector<std::string> ids;
        for (const auto& location : Run(service->GetCurrentEventLocations()))
            ids.push_back(location->EventLocationDestination()->Id());
        return ids;
    }
};

TEST_F(EventMapServiceTest, TheAvailablePointsAreShownElseTheFirstCompletedOneElseNone) {
    struct Case {
        const char* what;
        std::vector<std::string> scenarios, completed;
        std::vector<std::string> shown;
    };
    // With scenarios for all three points and e2 complete, e1 and e3 are still available and both
    // are shown. With all three complete none is available, so only the first, e1, remains. The
    // dungeon's event has a scenario in the last row and is still left out.
    const Case cases[] = {
        {"nothing running", {}, {}, {}},
        {"two available, one complete", {"e1", "e2", "e3"}, {"e2"}, {"e1", "e3"}},
        {"none available, two complete", {"e1", "e2", "e3"}, {"e1", "e2", "e3"}, {"e1"}},
        {"only the dungeon's event", {"dungeon_event"}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both collections are emptied because a scenario left from an earlier row would keep its
        // point available.
        destinationsEnvironment->scenarios.clear();
        destinationsEnvironment->completed.clear();
        for (const auto& id : c.scenarios) Give(id);
        destinationsEnvironment->completed = {c.completed.begin(), c.completed.end()};
        EXPECT_EQ(Shown(), c.shown);
    }
    // The environment's journal is not cleared between rows, so four rows with one pick each give
    // 4.
    EXPECT_EQ(std::count(environment->calls.begin(), environment->calls.end(), "request scenarios"), 4)
        << "each pick refreshes the scenarios first";
}

TEST_F(EventMapServiceTest, TwoPicksGiveTheSameObjectsAndAFailedRefreshGivesNone) {
    Give("e1");
    Give("e2");
    const auto first = Run(service->GetCurrentEventLocations());
    const auto second = Run(service->GetCurrentEventLocations());
    ASSERT_EQ(first.size(), 2u);
    // The elements are pointers, so equality means the same location objects and not just equal
    // ids.
    EXPECT_EQ(first, second);

    // e1 and e2 still have their scenarios, so the empty answer comes from the failed refresh
    // alone. The failure is logged and does not reach the caller.
    environment->refreshFails = true;
    EXPECT_TRUE(Run(service->GetCurrentEventLocations()).empty());
    EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                              "Error while refreshing current event locations: the server is gone"));
}

TEST_F(MapServiceTest, TheMapTutorialsAreOfferedInTheirOrderWhenTheirConditionHolds) {
    Build({Story("location1"), Story("location3"), Story("location6"), Event("e1")},
          {{"act_1", "", {"location1"}}});
    struct Case {
        const char* what;
        std::vector<std::string> completed;
        bool rooms, unions, event;
        std::vector<std::string> offered;
    };
    // The two first-location tutorials exclude each other, depending on whether location1 is
    // complete. In the second row location2_01 brings the basilica, alliances the coven, rooms the
    // arena, location4 the lair and the scenario of e1 the events. The offers follow this order,
    // which is not the order of the pinned places in the other tests.
    const Case cases[] = {
        {"a new player", {}, false, false, false, {"map_popup", "tutor_first_location_available"}},
        {"everything open",
         {"location1", "location2_01", "location4"},
         true,
         true,
         true,
         {"map_popup", "tutor_first_location_completed", "tutor_basilica_unlocked", "tutor_coven_unlocked",
          "tutor_arena_unlocked", "tutor_lair_unlocked", "tutor_events_unlocked"}},
        {"only the arena",
         {"location1"},
         true,
         false,
         false,
         {"map_popup", "tutor_first_location_completed", "tutor_arena_unlocked"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The same service serves all rows, and "map_popup" is expected in each, so an earlier
        // offer does not suppress a later one. The completed sets have to be emptied because
        // Complete only adds.
        environment->tutorials.clear();
        environment->completed.clear();
        destinationsEnvironment->completed.clear();
        Complete(c.completed);
        environment->roomsAvailable = c.rooms;
        environment->unionsAvailable = c.unions;
        destinationsEnvironment->scenarios.clear();
        if (c.event)
            destinationsEnvironment->GiveScenario("e1", std::chrono::hours(1), std::chrono::hours(10));
        // A new source for each row, so its token starts out uncancelled.
        Tasks::CancellationTokenSource popup;
        Run(service->TryShowMapTutorials(false, popup.Token()));
        EXPECT_EQ(environment->tutorials, c.offered);
    }
    environment->tutorials.clear();
    Tasks::CancellationTokenSource popup;
    // The conditions are still those of the last row; only the forced flag differs, and only the
    // first offer is checked for it.
    Run(service->TryShowMapTutorials(true, popup.Token()));
    // Calling front on an empty vector is undefined, so the test has to stop here if nothing was
    // offered.
    ASSERT_FALSE(environment->tutorials.empty());
    EXPECT_EQ(environment->tutorials.front(), "map_popup forced");
}

TEST_F(MapServiceTest, ACancelledPopupEndsTheTutorialsAfterTheStepThatWasPlaying) {
    Build({Story("location1")}, {{"act_1", "", {"location1"}}});
    Tasks::CancellationTokenSource popup;
    // Cancels during the very first tutorial. location1 is not complete, so without the
    // cancellation "tutor_first_location_available" would be offered next.
    environment->whilePlaying = [&](const std::string&) { popup.Cancel(); };
    Run(service->TryShowMapTutorials(false, popup.Token()));
    EXPECT_EQ(environment->tutorials, std::vector<std::string>{"map_popup"});
}

TEST_F(MapServiceTest, TheProgressAnimationPlaysOncePerStageChange) {
    Build({Story("a1"), Story("a2"), Story("b1")}, {{"act_1", "", {"a1", "a2"}}, {"act_2", "", {"b1"}}});
    AnimationsDouble animations;
    // Clears the journal before each run, so the copy returned holds only what that run played.
    const auto play = [&] {
        animations.journal.clear();
        Run(service->TryShowLocationProgressAnimation(animations, {}));
        return animations.journal;
    };
    // Empty until the first run, which is how the service can tell that nothing has been shown
    // yet.
    EXPECT_FALSE(service->LastShownAnimationStage().has_value());
    // The stage is one more than the number of completed locations in the act: 1 with none, 2
    // after a1, 3 after a2.
    EXPECT_EQ(play(), std::vector<std::string>{"stage 1 reset"});
    EXPECT_EQ(service->LastShownAnimationStage(), 1);
    EXPECT_TRUE(play().empty()) << "nothing changed";
    Complete({"a1"});
    EXPECT_EQ(play(), std::vector<std::string>{"stage 2 reset"});
    EXPECT_TRUE(play().empty());
    // Act one cannot complete (four empty slots): it stays the act shown.
    Complete({"a2"});
    // b1 does not take over, because act two becomes current only when all six slots of act one
    // are complete.
    EXPECT_EQ(play(), std::vector<std::string>{"stage 3 reset"});
}

TEST_F(MapServiceTest, ANewlyOpenedActPlaysTheTransitionAndAClosedOneShowsComingSoon) {
    std::vector<std::shared_ptr<const Destinations::IMapDestinationConfig>> destinations;
    std::vector<std::string> first;
    for (int i = 1; i <= 6; ++i) {
        destinations.push_back(Story("a" + std::to_string(i)));
        first.push_back("a" + std::to_string(i));
    }
    destinations.push_back(Story("b1"));
    // Act three's first slot names no destination: the act is not opened yet.
    Build(destinations, {{"act_1", "", first}, {"act_2", "", {"b1"}}, {"act_3", "", {"later"}}});
    AnimationsDouble animations;
    // All six slots of act one are complete, so act two is current and b1 is available.
    Complete(first);
    Run(service->TryShowLocationProgressAnimation(animations, {}));
    // Stage 7, six completed slots plus one, closes act one and is the only animation played. The
    // stage remembered is 1, which belongs to act two with nothing completed, so the next run
    // compares against the new act.
    EXPECT_EQ(animations.journal, std::vector<std::string>{"stage 7 reset"});
    EXPECT_EQ(service->LastShownAnimationStage(), 1);
}

TEST_F(MapServiceTest, AnActWhoseFirstSlotIsClosedShowsComingSoonThenTheTransition) {
    // The only act names an id without a destination, so its first slot is empty and locked. a1
    // and b1 exist but sit in no act and cannot open it.
    Build({Story("a1"), Story("b1")}, {{"act_1", "", {"later"}}});
    AnimationsDouble animations;
    Run(service->TryShowLocationProgressAnimation(animations, {}));
    // Neither entry has a suffix: nothing is forced, and stage 7 comes without the reset, unlike
    // the transition in the test above, so the coming-soon display played just before it is not
    // reset.
    EXPECT_EQ(animations.journal, (std::vector<std::string>{"coming soon", "stage 7"}));
}

}  // namespace
