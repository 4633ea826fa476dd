/*
 * Checks which kind of destination the factory builds for a config, which state that destination
 * reports, what a tap, a visit or a purchase causes, and which location a group currently stands
 * for. The usual path is to fill the environment double, build a destination with Make(), call
 * Initialize() where an act or a predecessor matters, and then compare the state or the recorded
 * calls. Several table-driven tests call SetUp() again for a row, since destinations keep some of
 * their input from when they were built and the record would otherwise carry over. Time comes from
 * clocks fixed in the fixture, so spans can be compared exactly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "Engine/Clock.h"
#include "Engine/TypeName.h"
#include "Gameplay/Lobby/Map/Destinations/MapDestinations.h"
#include "Gameplay/Lobby/Map/Destinations/MapDestinationsFactory.h"
#include "Gameplay/Lobby/Map/MapDestinationDouble.h"
#include "Gameplay/Lobby/Map/MapDestinationsEnvironmentDouble.h"
#include "Gameplay/Lobby/Map/StoryAct.h"
#include "Network/GameShared/ExceptionWithCode.h"

namespace GameplayTests {
namespace {

using namespace Gameplay::Lobby::Map::Destinations;
using Gameplay::Lobby::Map::DestinationState;
using Gameplay::Lobby::Map::IMapDestination;
using Gameplay::Lobby::Map::StoryAct;
using std::chrono::hours;
using std::chrono::minutes;

// Only the presence of an act matters to a destination; it never reads the act.
std::shared_ptr<StoryAct> SomeAct() {
    return std::make_shared<StoryAct>(0, "act1", "act1_title", StoryAct::Slots{}, nullptr);
}

// Every SetUp() installs a new environment, and a destination keeps the one it was built with. A
// test that calls SetUp() in a loop must therefore fill env and call Make() after it, not before.
class MapDestinationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // On a repeated call env still points to the previous row's environment, and its lists
        // must be emptied before the pointer is overwritten. On the first call env is null and
        // nothing happens.
        Release();
        Engine::Clock::SetUtcNow(Engine::Clock::TimePoint{} + hours(24 * 365 * 50));
        env = std::make_shared<MapDestinationsEnvironmentDouble>();
        // Starting far from zero leaves room for moments in the past, such as two hours before
        // now.
        env->clock.SetTime(Wire::DateTime{} + hours(24 * 365 * 2000));
    }
    void TearDown() override {
        Release();
        // The engine clock is shared by the whole process, so a fixed time left behind would reach
        // the tests that run afterwards.
        Engine::Clock::UseSystemClock();
    }
    // The record of what was shown holds destinations that hold the environment (cases call SetUp anew).
    void Release() {
        if (!env) return;
        env->shownPopups.clear();
        env->openedDestinations.clear();
    }

    // The texts derive from the id, so a recorded call shows which one was used: id "s" gives
    // "s_name", "s_locked" and "s_complete".
    template <class TConfig>
    std::shared_ptr<TConfig> Config(const std::string& id, const std::string& location) {
        auto config = std::make_shared<TConfig>();
        config->id = id;
        config->name = id + "_name";
        config->descriptionLocked = id + "_locked";
        config->descriptionComplete = id + "_complete";
        // For a config class without this member the assignment is dropped at compile time and the
        // location argument has no effect.
        if constexpr (requires { config->locationSceneKey; }) config->locationSceneKey = location;
        return config;
    }
    // The factory is made anew over the current env, so the destination belongs to the environment
    // of the latest SetUp().
    std::shared_ptr<IMapDestination> Make(const std::shared_ptr<const IMapDestinationConfig>& config) {
        return MapDestinationsFactory(env).Create(config);
    }

    std::shared_ptr<MapDestinationsEnvironmentDouble> env;
};

// A record of an unknown class.
class OtherConfig : public BaseMapDestinationConfig {
public:
    // The factory puts this name into its failure message, which is how the test below recognises
    // the record.
    std::string TypeName() const override { return "OtherConfig"; }
};

// The comparison is for the exact dynamic class. A cast would also accept a subclass and so miss a
// record that was matched by the wrong branch of the factory.
TEST_F(MapDestinationsTest, TheFactoryBuildsTheKindOfTheMostDerivedRecordClass) {
    struct Case {
        std::shared_ptr<const IMapDestinationConfig> config;
        // A reference, because type_info cannot be copied; the objects typeid refers to last until
        // the program ends.
        const std::type_info& kind;
    };
    const Case cases[] = {
        {Config<DungeonDestinationConfig>("d", ""), typeid(DungeonDestination)},
        {Config<EventLocationDestinationConfig>("e", "ev"), typeid(EventLocationDestination)},
        {Config<TemporaryLocationDestinationConfig>("t", "tmp"), typeid(TemporaryLocationDestination)},
        {Config<FakeDestinationConfig>("f", "fake"), typeid(FakeDestination)},
        {Config<LocationsGroupDestinationConfig>("g", ""), typeid(LocationsGroupDestination)},
        {Config<LocationsVariableGroupDestinationConfig>("v", ""), typeid(LocationsVariableGroupDestination)},
        {Config<TutorialDungeonDestinationConfig>("td", "tut"), typeid(TutorialDungeonDestination)},
        {Config<LocationDestinationConfig>("l", "loc"), typeid(LocationDestination)},
    };
    for (const auto& c : cases) {
        const auto destination = Make(c.config);
        ASSERT_NE(destination, nullptr);
        EXPECT_EQ(typeid(*destination), c.kind) << c.config->TypeName();
        EXPECT_EQ(destination->Id(), c.config->Id());
    }
}

// The base config class is refused just like a foreign one: a record needs a class the factory
// knows, and there is no default kind.
TEST_F(MapDestinationsTest, TheFactoryRefusesARecordOfAnotherClass) {
    const std::shared_ptr<const IMapDestinationConfig> records[] = {
        std::make_shared<OtherConfig>(), std::make_shared<BaseMapDestinationConfig>()};
    const char* names[] = {"Unknown map destination type: OtherConfig",
                           "Unknown map destination type: BaseMapDestinationConfig"};
    for (int i = 0; i < 2; ++i) {
        try {
            static_cast<void>(Make(records[i]));
            // Reached only when nothing was thrown. An exception of another type passes the
            // handler below and fails the test as well.
            ADD_FAILURE() << names[i];
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), names[i]);
        }
    }
}

// The rows fix an order of precedence. Not being enabled wins over everything, so even a complete
// location is then LOCKED. Completion comes next and outweighs both an unfinished predecessor and
// a missing act. Only for an enabled, incomplete location do the predecessor and the act decide
// between AVAILABLE and LOCKED.
TEST_F(MapDestinationsTest, AStoryLocationOpensWhenItsPredecessorIsCompleteAndAnActPlacesIt) {
    struct Case {
        const char* name;
        bool enabled;
        bool complete;
        int previous;  // 0 none, 1 incomplete, 2 complete
        bool placed;
        bool completeAvailable;
        DestinationState state;
        bool openAvailable;
    };
    const Case cases[] = {
        {"first, placed", true, false, 0, true, false, DestinationState::AVAILABLE, true},
        {"first, in no act", true, false, 0, false, false, DestinationState::LOCKED, false},
        {"in no act, complete", true, true, 0, false, false, DestinationState::COMPLETE, false},
        {"predecessor complete", true, false, 2, true, false, DestinationState::AVAILABLE, true},
        {"predecessor open", true, false, 1, true, false, DestinationState::LOCKED, false},
        {"not enabled", false, false, 2, true, false, DestinationState::LOCKED, false},
        {"not enabled, complete", false, true, 2, true, true, DestinationState::LOCKED, false},
        {"complete", true, true, 1, true, false, DestinationState::COMPLETE, false},
        {"complete, may be opened", true, true, 1, true, true, DestinationState::COMPLETE, true},
        {"available, may be opened complete", true, false, 2, true, true, DestinationState::AVAILABLE, true},
    };
    for (const auto& c : cases) {
        // A new environment for the row; otherwise "location2", once completed, would stay
        // complete in the rows that follow.
        SetUp();
        auto config = Config<LocationDestinationConfig>("story2", "location2");
        config->completeAvailable = c.completeAvailable;
        // The enable list holds the config id and the completed set holds the location key. The
        // two differ here, so a lookup with the wrong one would show.
        if (c.enabled) env->enabled = {"story2"};
        if (c.complete) env->completed.insert("location2");
        auto destination = Make(config);
        std::shared_ptr<MapDestinationDouble> previous;
        // For 0 the predecessor stays null, which counts as no obstacle: the row "first, placed"
        // is AVAILABLE.
        if (c.previous != 0) {
            previous = std::make_shared<MapDestinationDouble>("location1");
            previous->complete = c.previous == 2;
        }
        destination->Initialize(c.placed ? SomeAct() : nullptr, previous);
        EXPECT_EQ(destination->State(), c.state) << c.name;
        // An AVAILABLE location can be opened whatever completeAvailable says, a COMPLETE one only
        // when it is set, and a LOCKED one not even then.
        EXPECT_EQ(destination->IsOpenAvailable(), c.openAvailable) << c.name;
    }
}

TEST_F(MapDestinationsTest, TheEnableListIsReadOnceAndMatchedExactly) {
    // One entry differs from "story1" only in case and the other is a prefix of it, so neither a
    // loose comparison nor a partial one would pass.
    env->enabled = {"Story1", "story"};
    auto destination = Make(Config<LocationDestinationConfig>("story1", "location1"));
    destination->Initialize(SomeAct(), nullptr);
    EXPECT_EQ(destination->State(), DestinationState::LOCKED) << "the match is case-sensitive";
    env->enabled = {"story1"};
    EXPECT_EQ(destination->State(), DestinationState::LOCKED) << "a later change does not reach it";
    // This destination is built after the list was corrected, so its id is found. It stays locked
    // because Initialize() was not called and no act places it.
    EXPECT_EQ(Make(Config<LocationDestinationConfig>("story1", "location1"))->State(),
              DestinationState::LOCKED)
        << "not placed";
}

// A tap that opens goes through OpenMapDestinationAsync, which shows the destination; that marks
// the location visited and then raises the popup. The other taps end in a single info popup made
// of the name, the text for the state and the button key. The fake kind gives its locked text even
// when it is enabled and its location is complete.
TEST_F(MapDestinationsTest, ATapDoesWhatTheStateSays) {
    struct Case {
        const char* name;
        std::shared_ptr<const IMapDestinationConfig> config;
        bool enabled;
        bool complete;
        std::vector<std::string> calls;
    };
    auto completeAvailable = Config<LocationDestinationConfig>("s", "loc");
    completeAvailable->completeAvailable = true;
    const Case cases[] = {
        {"available: the popup after the refresh",
         Config<LocationDestinationConfig>("s", "loc"),
         true,
         false,
         {"open loc", "visited loc", "popup loc"}},
        {"locked: its locked text",
         Config<LocationDestinationConfig>("s", "loc"),
         false,
         false,
         {"info s_name s_locked location/level_info_popup_ok_button"}},
        {"complete: its complete text",
         Config<LocationDestinationConfig>("s", "loc"),
         true,
         true,
         {"info s_name s_complete location/level_info_popup_ok_button"}},
        {"complete and may be opened: the popup",
         completeAvailable,
         true,
         true,
         {"open loc", "visited loc", "popup loc"}},
        {"fake: always its locked text",
         Config<FakeDestinationConfig>("s", "loc"),
         true,
         true,
         {"info s_name s_locked location/level_info_popup_ok_button"}},
    };
    for (const auto& c : cases) {
        SetUp();
        if (c.enabled) env->enabled = {"s"};
        if (c.complete) env->completed.insert("loc");
        auto destination = Make(c.config);
        destination->Initialize(SomeAct(), nullptr);
        auto open = destination->TryOpen({});
        // Nothing in the environment is left pending here, so the tap must have finished by the
        // time TryOpen() returns.
        ASSERT_TRUE(open.IsCompleted()) << c.name;
        // Rethrows a failure kept in the task, which would otherwise go unnoticed.
        open.Result();
        EXPECT_EQ(env->calls, c.calls) << c.name;
    }
}

// A kind whose state is NONE, which no tap handles.
class StatelessDestination : public BaseMapDestination<FakeDestinationConfig> {
public:
    using BaseMapDestination::BaseMapDestination;

protected:
    // Replaces the state that TryOpen() acts on, which is all the test below needs to get past the
    // handled states.
    DestinationState GetState() const override { return DestinationState::NONE; }
};

TEST_F(MapDestinationsTest, ATapInAStateNoRuleHandlesFailsNamingTheStateAndTheDestination) {
    // Built directly, because the factory has no record class that leads to this kind.
    auto destination =
        std::make_shared<StatelessDestination>(Config<FakeDestinationConfig>("odd", "loc"), env);
    auto open = destination->TryOpen({});
    // TryOpen() itself does not throw: the failure is kept in the finished task and comes out of
    // Result().
    ASSERT_TRUE(open.IsCompleted());
    try {
        open.Result();
        ADD_FAILURE() << "no failure";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Unknown target state NONE for destination odd");
    }
    // The failure comes before any effect, so not even an info popup was asked for.
    EXPECT_TRUE(env->calls.empty());
}

TEST_F(MapDestinationsTest, ACancelledTapShowsNoPopup) {
    env->enabled = {"s"};
    auto destination = Make(Config<LocationDestinationConfig>("s", "loc"));
    destination->Initialize(SomeAct(), nullptr);
    Tasks::CancellationTokenSource source;
    // Cancelled before the tap. The environment is still asked to open the destination but then
    // does not show it, so the "visited" line is missing along with the "popup" line.
    source.Cancel();
    auto open = destination->TryOpen(source.Token());
    open.Result();
    EXPECT_EQ(env->calls, (std::vector<std::string>{"open loc"}));
}

// The "-" in the recorded trip means that no entry point was given. A refused trip neither throws
// nor causes a further call such as an error message.
TEST_F(MapDestinationsTest, VisitTravelsThroughTheGameplayFlowAndIgnoresARefusal) {
    auto destination = Make(Config<LocationDestinationConfig>("s", "loc"));
    for (const bool accepted : {true, false}) {
        // Both passes use the same destination and environment, so the first trip must not remain
        // in the record.
        env->calls.clear();
        env->tripAccepted = accepted;
        auto visit = destination->Visit();
        ASSERT_TRUE(visit.IsCompleted());
        EXPECT_NO_THROW(visit.Result());
        EXPECT_EQ(env->calls, (std::vector<std::string>{"travel loc - loading_location"}));
    }
}

TEST_F(MapDestinationsTest, TheDungeonPointFollowsTheDungeonService) {
    struct Case {
        const char* name;
        bool enabled;
        bool locked;
        bool tutorial;
        bool available;
        DestinationState state;
        bool visited;
        std::vector<std::string> tap;
    };
    // A locked dungeon and one in its tutorial scenario are both HIDDEN and ignore the tap, even
    // though the tutorial row is available. Merely closed means LOCKED, and the tap then gives the
    // locked text.
    const Case cases[] = {
        {"available", true, false, false, true, DestinationState::AVAILABLE, true, {"dungeon 2"}},
        {"closed",
         true,
         false,
         false,
         false,
         DestinationState::LOCKED,
         true,
         {"info d_name d_locked location/level_info_popup_ok_button"}},
        {"locked", true, true, false, false, DestinationState::HIDDEN, false, {}},
        {"tutorial scenario", true, false, true, true, DestinationState::HIDDEN, true, {}},
        // Off the enable list it reports LOCKED, yet the tap opens the dungeon while it is available.
        {"not enabled, available", false, false, false, true, DestinationState::LOCKED, true, {"dungeon 2"}},
    };
    for (const auto& c : cases) {
        SetUp();
        if (c.enabled) env->enabled = {"d"};
        env->dungeonLocked = c.locked;
        env->dungeonTutorial = c.tutorial;
        env->dungeonAvailable = c.available;
        auto destination = Make(Config<DungeonDestinationConfig>("d", ""));
        EXPECT_EQ(destination->State(), c.state) << c.name;
        // Follows the dungeon's locked flag and not the visited set, which stays empty here: only
        // the "locked" row reads as not visited.
        EXPECT_EQ(destination->IsVisited(), c.visited) << c.name;
        // Completion is simply the reverse of availability, so a closed dungeon counts as complete
        // although its state is LOCKED and not COMPLETE.
        EXPECT_EQ(destination->IsComplete(), !c.available) << c.name;
        EXPECT_EQ(destination->Icon(), "") << c.name;
        EXPECT_FALSE(destination->DrawSects() || destination->DrawClans() || destination->DrawBuildings());
        destination->TryOpen({}).Result();
        EXPECT_EQ(env->calls, c.tap) << c.name;
    }
}

// Unlike the dungeon point, this kind has a location of its own and goes through the ordinary
// opening, but it ends in the dungeon and not in a popup.
TEST_F(MapDestinationsTest, TheTutorialDungeonRefreshesMarksVisitedAndOpensTheDungeonWithoutAPopup) {
    for (const bool available : {true, false}) {
        SetUp();
        env->enabled = {"td"};
        env->dungeonAvailable = available;
        auto destination = Make(Config<TutorialDungeonDestinationConfig>("td", "tutorial_loc"));
        destination->Initialize(SomeAct(), nullptr);
        destination->TryOpen({}).Result();
        // The progress is refreshed before the location is marked visited. Both steps happen even
        // when the dungeon is unavailable; only the last one is then left out.
        std::vector<std::string> expected = {"open tutorial_loc", "refresh tutorial_loc",
                                             "visited tutorial_loc"};
        if (available) expected.push_back("dungeon 2");
        EXPECT_EQ(env->calls, expected);
        EXPECT_TRUE(env->shownPopups.empty());
    }
}

TEST_F(MapDestinationsTest, AGroupShowsWhereThePlayerStandsElseTheFirstLocationLeftToPlay) {
    struct Case {
        const char* name;
        std::vector<std::string> completed;
        std::map<std::string, Engine::Vector3> positions;
        std::string standing;
        std::string current;
    };
    // Standing in a location or having a saved position there outweighs the order of play: with
    // nothing completed, a position in "b" gives "b" and not "a". Without either, the first
    // incomplete location is taken, and the last one when all are complete. The final two rows
    // bracket the zero test: a tolerance wider than 1e-5 would take the position in "c" for none
    // and answer "a".
    const Case cases[] = {
        {"nothing played", {}, {}, "", "a"},
        {"first complete, second without progress", {"a"}, {}, "", "b"},
        {"first two complete", {"a", "b"}, {}, "", "c"},
        {"all complete", {"a", "b", "c"}, {}, "", "c"},
        {"standing in the third", {}, {}, "c", "c"},
        {"a saved position in the second", {}, {{"b", {1.0f, 0.0f, 0.0f}}}, "", "b"},
        {"a zero saved position counts as none", {}, {{"b", {0.0f, 0.0f, 0.0f}}}, "", "a"},
        {"a position just above zero counts", {}, {{"c", {1e-5f, 0.0f, 0.0f}}}, "", "c"},
    };
    for (const auto& c : cases) {
        SetUp();
        auto config = Config<LocationsGroupDestinationConfig>("g", "");
        config->locations = {{"a", "a_icon", "a_name"}, {"b", "b_icon", "b_name"}, {"c", "c_icon", "c_name"}};
        for (const auto& id : c.completed) env->completed.insert(id);
        env->savedPositions = c.positions;
        env->playerLocation = c.standing;
        // Only "b" is visited, so the group's visited flag has to follow the current location and
        // cannot be a fixed answer.
        env->visited = {"b"};
        auto destination = Make(config);
        EXPECT_EQ(destination->LocationSceneKey(), c.current) << c.name;
        EXPECT_EQ(destination->SubName(), c.current + "_name") << c.name;
        // The name stays that of the group while the sub-name changes with the current location.
        EXPECT_EQ(destination->Name(), "g_name") << c.name;
        EXPECT_EQ(destination->IsVisited(), c.current == "b") << c.name;
        // With "a" and "b" complete the group is still open; it closes only once "c" is complete.
        EXPECT_EQ(destination->IsComplete(), env->completed.contains("c"))
            << c.name << ": the last one decides";
    }
}

// The same destination is read after every change of the variables, so a location remembered from
// an earlier read would fail the next step.
TEST_F(MapDestinationsTest, AVariableGroupFollowsTheDialogVariablesOnEveryRead) {
    auto config = Config<LocationsVariableGroupDestinationConfig>("v", "");
    config->locations = {{{"one", "one_icon", "one_name"}, "choice", 1},
                         {{"two", "two_icon", "two_name"}, "choice", 2},
                         {{"zero", "zero_icon", "zero_name"}, "other", 0}};
    config->defaultLocation = {"default", "default_icon", "default_name"};
    auto destination = Make(config);
    struct Step {
        std::map<std::string, int> variables;
        std::string current;
    };
    // The first entry in list order whose variable has the wanted value wins. In the third step
    // "other" is unset and reads as 0, so "zero" matches too, but "two" stands before it; in the
    // last step "one" beats "zero" in the same way. In the first step "choice" reads as 0 and
    // "other" is 5, so nothing matches and the default is used.
    const Step steps[] = {
        {{{"other", 5}}, "default"},
        {{}, "zero"},  // a variable never set reads as 0
        {{{"choice", 2}}, "two"},
        {{{"choice", 1}, {"other", 0}}, "one"},
    };
    for (const auto& step : steps) {
        env->variables = step.variables;
        EXPECT_EQ(destination->LocationSceneKey(), step.current);
        // Here the name follows the current location as well, unlike in the plain group above.
        EXPECT_EQ(destination->Name(), step.current + "_name");
        EXPECT_EQ(destination->SubName(), step.current + "_name");
        EXPECT_EQ(destination->Icon(), step.current + "_icon");
    }
    // The variables still select "one" from the last step, so completing it completes the group.
    // Selecting "two" below undoes that at once, because completion is read from the current
    // location.
    env->completed.insert("one");
    EXPECT_TRUE(destination->IsComplete());
    env->variables = {{"choice", 2}};
    EXPECT_FALSE(destination->IsComplete());
}

TEST_F(MapDestinationsTest, AnEventLocationFollowsItsScenarioAndTheServerClock) {
    struct Case {
        const char* name;
        bool enabled;
        bool unlocked;
        bool scenario;
        Wire::TimeSpan age;
        bool complete;
        DestinationState state;
    };
    // The age is how long ago the run began, and a run lasts 60 minutes: at 10 there are 50 left
    // and the event is AVAILABLE. At exactly 60 it is already LOCKED, so the end does not belong
    // to the run. Events that are not unlocked hide the point even while a scenario is running.
    const Case cases[] = {
        {"running", true, true, true, minutes(10), false, DestinationState::AVAILABLE},
        {"not enabled", false, true, true, minutes(10), false, DestinationState::LOCKED},
        {"events not unlocked", true, false, true, minutes(10), false, DestinationState::HIDDEN},
        {"no scenario", true, true, false, minutes(0), false, DestinationState::LOCKED},
        {"complete", true, true, true, minutes(10), true, DestinationState::COMPLETE},
        {"remaining time zero", true, true, true, minutes(60), false, DestinationState::LOCKED},
        {"over", true, true, true, minutes(90), false, DestinationState::LOCKED},
    };
    for (const auto& c : cases) {
        SetUp();
        if (c.enabled) env->enabled = {"e"};
        env->eventsUnlocked = c.unlocked;
        if (c.scenario) env->GiveScenario("event1", c.age, minutes(60));
        if (c.complete) env->completed.insert("event1");
        auto destination = Make(Config<EventLocationDestinationConfig>("e", "event1"));
        EXPECT_EQ(destination->State(), c.state) << c.name;
        // True although the visited set is empty: an event does not consult it.
        EXPECT_TRUE(destination->IsVisited()) << c.name;
    }
}

// The event is enabled and its scenario is running, so the missing unlock alone accounts for the
// ignored tap.
TEST_F(MapDestinationsTest, AHiddenEventIgnoresTaps) {
    env->enabled = {"e"};
    env->eventsUnlocked = false;
    env->GiveScenario("event1", minutes(10), minutes(60));
    auto destination = Make(Config<EventLocationDestinationConfig>("e", "event1"));
    destination->TryOpen({}).Result();
    EXPECT_TRUE(env->calls.empty());
}

TEST_F(MapDestinationsTest, TheTimeForUnlockCountsToTheNextScenarioOfThisLocation) {
    env->enabled = {"e"};
    env->expireSoon = minutes(15);
    // The cast gives access to the concrete event class and yields null for any other kind, hence
    // the check that follows.
    auto destination = std::dynamic_pointer_cast<EventLocationDestination>(
        Make(Config<EventLocationDestinationConfig>("e", "event1")));
    ASSERT_NE(destination, nullptr);
    Wire::TimeSpan time{};
    Wire::TimeSpan total{};

    // The run is exactly as old as it is long, so it is over and the event is locked, which
    // waiting for an unlock requires.
    env->GiveScenario("event1", minutes(60), minutes(60));
    EXPECT_FALSE(destination->TryGetTimeForUnlock(time, total)) << "nothing announced";
    EXPECT_EQ(time, Wire::TimeSpan::zero());
    EXPECT_FALSE(destination->IsWaitForUnlock());

    // An announcement counts only when it names this location, here "event1".
    env->nextScenario = NextScenario{"event2", env->clock.CurrentServerTime() + minutes(5)};
    EXPECT_FALSE(destination->TryGetTimeForUnlock(time, total)) << "announced for another location";

    env->nextScenario = NextScenario{"event1", env->clock.CurrentServerTime() + minutes(5)};
    ASSERT_TRUE(destination->TryGetTimeForUnlock(time, total));
    EXPECT_EQ(time, minutes(5));
    EXPECT_EQ(total, minutes(15)) << "no active scenario: the expire-soon span";
    EXPECT_TRUE(destination->IsWaitForUnlock());

    // The total is now 120 - 15 = 105 minutes. The minute that the active run has already lasted
    // plays no part in it.
    env->activeScenario = env->GiveScenario("event3", minutes(1), minutes(120));
    ASSERT_TRUE(destination->TryGetTimeForUnlock(time, total));
    EXPECT_EQ(total, minutes(105)) << "the active scenario's duration minus the expire-soon span";

    // The announced start stays where it is while the clock moves on, so 5 - 2 = 3 minutes remain.
    env->clock.SetTime(env->clock.CurrentServerTime() + minutes(2));
    ASSERT_TRUE(destination->TryGetTimeForUnlock(time, total));
    EXPECT_EQ(time, minutes(3)) << "on the server clock";

    // Replaces the finished run with one that has 50 minutes left. The announcement is still
    // there, but an available event is not waiting.
    env->GiveScenario("event1", minutes(10), minutes(60));
    EXPECT_EQ(destination->State(), DestinationState::AVAILABLE);
    EXPECT_FALSE(destination->IsWaitForUnlock()) << "only while locked";
}

// A window that has not begun leaves the point visible but LOCKED, while one that has ended hides
// it. Being off the enable list locks it even inside the window.
TEST_F(MapDestinationsTest, ATemporaryLocationFollowsItsWindow) {
    const auto now = env->clock.CurrentServerTime();
    struct Case {
        const char* name;
        bool enabled;
        Wire::DateTime start;
        Wire::DateTime end;
        DestinationState state;
    };
    const Case cases[] = {
        {"before its start", true, now + hours(1), now + hours(2), DestinationState::LOCKED},
        {"within", true, now - hours(1), now + hours(1), DestinationState::AVAILABLE},
        {"after its end", true, now - hours(2), now - hours(1), DestinationState::HIDDEN},
        {"not enabled", false, now - hours(1), now + hours(1), DestinationState::LOCKED},
    };
    for (const auto& c : cases) {
        env->enabled = c.enabled ? std::vector<std::string>{"t"} : std::vector<std::string>{};
        // SetUp() is not called again for the rows, so the record has to be emptied by hand for
        // the check of a single lookup to hold.
        env->calls.clear();
        env->temporaryStates["tmp"] =
            std::make_shared<Gameplay::Location::TemporaryLocationState>("tmp", c.start, c.end, env->clock);
        auto destination = Make(Config<TemporaryLocationDestinationConfig>("t", "tmp"));
        // The window is taken once, at construction.
        env->temporaryStates.clear();
        EXPECT_EQ(destination->State(), c.state) << c.name;
        // One lookup in total: reading the state did not ask the environment a second time.
        EXPECT_EQ(env->calls, (std::vector<std::string>{"temporary tmp"})) << c.name;
    }
}

// The purchase is stopped half-way to show the order: the server call comes first, then the price
// is taken, then the scenarios are requested again.
TEST_F(MapDestinationsTest, TheFullInfoPriceLeavesTheInventoryOnlyAfterTheServerAccepted) {
    env->enabled = {"e"};
    env->fullInfoPrice = {Gameplay::Items::InventoryItemPair("currency_blooddrop", 30)};
    env->GiveScenario("event1", minutes(10), minutes(60));
    auto destination = Make(Config<EventLocationDestinationConfig>("e", "event1"));
    EXPECT_FALSE(destination->IsFullInfoAvailable());
    EXPECT_TRUE(destination->IsPurchaseFullInfoAvailable());
    EXPECT_EQ(destination->FullInfoPrice(), env->fullInfoPrice);

    // Creates an answer without a result, so the purchase stays suspended until the test completes
    // it.
    env->buyAnswer.emplace();
    int completions = 0;
    destination->PurchaseFullInfo([&] { ++completions; });
    EXPECT_EQ(env->calls, (std::vector<std::string>{"buy event1"}));
    EXPECT_TRUE(env->removed.empty()) << "nothing is taken while the server decides";
    // The rest of the purchase runs within this call, which is why the checks below need no
    // waiting.
    env->buyAnswer->TrySetResult();
    EXPECT_EQ(env->calls, (std::vector<std::string>{"buy event1", "remove price", "request scenarios"}));
    EXPECT_EQ(env->removed,
              (std::vector<std::vector<Gameplay::Items::InventoryItemPair>>{env->fullInfoPrice}));
    EXPECT_EQ(completions, 1);
    // Turns true because the repeated scenario request marked the run as bought; the purchase call
    // alone does not change the scenario.
    EXPECT_TRUE(destination->IsFullInfoAvailable());
    EXPECT_FALSE(destination->IsPurchaseFullInfoAvailable());
}

// A refusal skips both later steps: the record has neither "remove price" nor "request scenarios",
// only the error. The completion callback still runs exactly once, so a caller waiting for it is
// not left hanging.
TEST_F(MapDestinationsTest, ARefusedFullInfoPurchaseKeepsThePriceShowsTheErrorAndStillCompletes) {
    env->enabled = {"e"};
    env->fullInfoPrice = {Gameplay::Items::InventoryItemPair("currency_blooddrop", 30)};
    env->GiveScenario("event1", minutes(10), minutes(60));
    auto destination = Make(Config<EventLocationDestinationConfig>("e", "event1"));
    // The environment throws this from within the buy call, before it notes the location as
    // bought.
    env->buyRefusal =
        std::make_exception_ptr(GameShared::ExceptionWithCode(GameShared::RpcErrorCode{}, "refused"));
    int completions = 0;
    destination->PurchaseFullInfo([&] { ++completions; });
    EXPECT_EQ(env->calls, (std::vector<std::string>{"buy event1", "error"}));
    EXPECT_TRUE(env->removed.empty());
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(destination->IsPurchaseFullInfoAvailable()) << "the scenario stays as it was";
}

// Full information and the offer to buy it are separate answers. An event without a scenario gives
// false for both, so one cannot be derived from the other.
TEST_F(MapDestinationsTest, OnlyAnEventWithAnUnboughtScenarioOffersThePurchase) {
    struct Case {
        const char* name;
        std::shared_ptr<const IMapDestinationConfig> config;
        int scenario;  // 0 none, 1 not bought, 2 bought
        bool fullInfo;
        bool offered;
    };
    // The story location shares its key with an unbought scenario and still has its full
    // information, so the scenario matters to events alone.
    const Case cases[] = {
        {"event, no scenario", Config<EventLocationDestinationConfig>("e", "event1"), 0, false, false},
        {"event, not bought", Config<EventLocationDestinationConfig>("e", "event1"), 1, false, true},
        {"event, bought", Config<EventLocationDestinationConfig>("e", "event1"), 2, true, false},
        {"story location", Config<LocationDestinationConfig>("s", "event1"), 1, true, false},
    };
    for (const auto& c : cases) {
        SetUp();
        if (c.scenario != 0) env->GiveScenario("event1", minutes(10), minutes(60), c.scenario == 2);
        auto destination = Make(c.config);
        EXPECT_EQ(destination->IsFullInfoAvailable(), c.fullInfo) << c.name;
        EXPECT_EQ(destination->IsPurchaseFullInfoAvailable(), c.offered) << c.name;
    }
    // Runs on the environment of the last row, whose record is still empty because the queries
    // above write nothing to it.
    auto story = Make(Config<LocationDestinationConfig>("s", "event1"));
    bool completed = false;
    // Another kind ignores the request entirely and does not run the callback, so a caller must
    // not count on being called back unless the purchase was offered.
    story->PurchaseFullInfo([&] { completed = true; });
    EXPECT_FALSE(completed) << "no effect for other kinds";
    EXPECT_TRUE(env->calls.empty());
}

}  // namespace
}  // namespace GameplayTests
