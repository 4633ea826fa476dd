/*
 * Drives a DungeonService against the doubles of DungeonFixture and compares what it leaves
 * behind: the calls in environment->calls, the screen in environment->screen and the analytics in
 * screens->events. Most tests take one path: Dungeon() builds the progress from a scenario id and
 * its completed stations, Started() returns a running service, an action follows and the recorded
 * traces are compared. Asynchronous calls are detached with Forget() and checked on the very next
 * line, so with these doubles they have to run to their end at once. A test that starts several
 * services disposes the earlier one before the next. The two DungeonConfigTest cases at the end
 * need no service and check plain conversion and the route search.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Gameplay/Battle/BattleStateData.h"
#include "Gameplay/Dungeons/DungeonDoubles.h"
#include "Gameplay/Dungeons/DungeonService.h"
#include "Gameplay/Dungeons/ScenarioPathGraph.h"
#include "Gameplay/Dungeons/States/DungeonFlow.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Gameplay/Shop/Configs/InAppProductConfig.h"
#include "Network/GameShared/Static/Dungeon/DungeonScenarioStatic.h"

namespace DungeonTests {
namespace {

using Gameplay::Dungeons::DungeonOpenType;
using Gameplay::Dungeons::DungeonService;
using Gameplay::Dungeons::DungeonState;
using Gameplay::Dungeons::StationBattleResult;
using Services::Analytics::AnaliticParameterId;
using Services::Analytics::AnalyticEventId;
using Services::Analytics::AnalyticValue;
using namespace std::chrono_literals;

class DungeonStationsTest : public DungeonFixture {
protected:
    // The count at that location; without one, the entry's whole count.
    std::int32_t Activity(Gameplay::ActivityPoints::ActivityId id, const std::string& location) {
        const auto entry = player->ActivityPoints().GetEntry(id);
        // An activity that was not recorded has no entry at all; reading that as 0 lets a test
        // expect zero without telling "no entry" from "an entry of nothing".
        if (!entry) return 0;
        return location.empty() ? entry->totalCount.Value() : entry->GetCountByLocation(location);
    }
};

// The cases walk the crypt one station at a time: st_hall is open from the start, completing it
// opens st_well, then st_door, then st_throne. A completed station drops out again, as st_hall
// does from the second case on, so at any point of this walk just one station is playable.
TEST_F(DungeonStationsTest, AStationIsPlayableOnceANeighbourIsTheStartOrCompleted) {
    struct Case {
        std::vector<std::string> completed;
        std::vector<std::string> playable;
    };
    const std::vector<Case> cases{
        {{}, {"st_hall"}},
        {{"st_hall"}, {"st_well"}},
        {{"st_hall", "st_well"}, {"st_door"}},
        {{"st_hall", "st_well", "st_door"}, {"st_throne"}},
    };
    for (const auto& c : cases) {
        auto& dungeons = Started(Dungeon("crypt", c.completed));
        std::vector<std::string> playable;
        // Asking about all the ids, not just the expected one, also proves that the start, the
        // completed stations and an id of no station are refused, the last one without an
        // exception.
        for (const char* id : {"st_gate", "st_hall", "st_well", "st_door", "st_throne", "st_nowhere"})
            if (dungeons.IsStationAvailable(id)) playable.push_back(id);
        EXPECT_EQ(playable, c.playable) << c.completed.size();
        // The start passes the connection check in all four cases and is still missing from the
        // playable list, so availability asks for more than a connection.
        EXPECT_TRUE(dungeons.IsStationConnectedToCompleted("st_gate"));
        dungeons.Dispose();
    }
}

// The kinds come from the scenario's entries and not from progress, so an untouched crypt is
// enough to ask for them.
TEST_F(DungeonStationsTest, StationKindsFollowTheirScenarioEntries) {
    auto& dungeons = Started(Dungeon("crypt", {}));
    // A missing enemy list is no resource station; only a present empty one is.
    EXPECT_FALSE(dungeons.IsResourceStation("st_gate"));
    // st_well has an enemy list with nothing in it, while st_hall has enemies (ghoul and bat, as
    // the analytics of a won battle show).
    EXPECT_TRUE(dungeons.IsResourceStation("st_well"));
    EXPECT_FALSE(dungeons.IsResourceStation("st_hall"));
    EXPECT_TRUE(dungeons.IsExitStation("st_door"));
    EXPECT_FALSE(dungeons.IsExitStation("st_throne"));
    EXPECT_FALSE(dungeons.IsResourceStation("st_nowhere"));
    // sc_night is the location scenario that leads to st_door, the exit station; finishing it
    // reports that station's result in a later test.
    EXPECT_TRUE(dungeons.TryFindScenarioForLocationScenario("sc_night"));
    EXPECT_FALSE(dungeons.TryFindScenarioForLocationScenario(""));
    // EXPECT_THROW looks at the type alone, so the inner handler compares the message and throws
    // again. Without that second throw the block would end normally and the outer check would
    // fail.
    EXPECT_THROW(
        {
            try {
                dungeons.GetScenarioEntry("");
            } catch (const std::exception& e) {
                EXPECT_STREQ(e.what(), "Attempt to get scenario entry which is null");
                throw;
            }
        },
        std::exception);
    // A lookup of an unknown id gives null and SetStation throws on null, so handing a failed
    // lookup straight on ends in an exception and does not clear the current station.
    EXPECT_EQ(dungeons.GetStationById("st_nowhere"), nullptr);
    EXPECT_THROW(dungeons.SetStation(nullptr), std::exception);
}

// The cases agree with one rule: the previous station is the last completed one other than the
// station being set, or the start if none is left. With st_hall and st_well completed, setting
// st_well gives st_hall, and going on to st_door gives st_well.
TEST_F(DungeonStationsTest, ThePreviousStationFollowsTheCompletedStations) {
    struct Case {
        const char* name;
        std::vector<std::string> completed;
        const char* first;     // the station set first
        const char* then;      // then this one (nullptr: only the first)
        const char* previous;  // the previous station after the last set
    };
    const std::vector<Case> cases{
        {"none completed", {}, "st_hall", nullptr, "st_gate"},
        {"one completed", {"st_hall"}, "st_hall", nullptr, "st_gate"},
        {"re-set with two", {"st_hall", "st_well"}, "st_well", "st_well", "st_hall"},
        {"moving on", {"st_hall", "st_well"}, "st_well", "st_door", "st_well"},
    };
    for (const auto& c : cases) {
        auto& dungeons = Started(Dungeon("crypt", c.completed));
        dungeons.SetStation(dungeons.GetStationById(c.first));
        // In the "re-set" case this sets st_well a second time, which must not make st_well its
        // own previous station.
        if (c.then) dungeons.SetStation(dungeons.GetStationById(c.then));
        // Stops the test here, because the next line reads through the pointer.
        ASSERT_NE(dungeons.PreviousStationConfig(), nullptr) << c.name;
        EXPECT_EQ(dungeons.PreviousStationConfig()->StaticId, c.previous) << c.name;
        dungeons.Dispose();
    }
}

TEST_F(DungeonStationsTest, TheCurrentStationIsTheLastCompletedOrTheStart) {
    auto& fresh = Started(Dungeon("crypt", {}));
    fresh.RefreshCurrentStation();
    EXPECT_EQ(fresh.CurrentStationConfig()->StaticId, "st_gate");
    // The scenario entry follows the refreshed station: with nothing completed it is the entry
    // with the Start role.
    EXPECT_EQ(fresh.CurrentDungeonScenarioEntry()->Role, GameShared::Config::DungeonEntryRole::Start);
    fresh.Dispose();
    // The last element of the completed list decides, so the order in which the stations are
    // passed matters here.
    auto& played = Started(Dungeon("crypt", {"st_hall", "st_well"}));
    played.RefreshCurrentStation();
    EXPECT_EQ(played.CurrentStationConfig()->StaticId, "st_well");
}

// The whole call list is compared at once, so a missing, additional or swapped call fails. The
// order matters to the player: the result has to be known before its reward is taken, and the
// dungeon is resolved after both.
TEST_F(DungeonStationsTest, AWonBattleReportsTheKillsThenTakesTheRewardThenResolvesThenRefreshes) {
    auto& dungeons = Started(Dungeon("crypt", {}));
    dungeons.SetStation(dungeons.GetStationById("st_hall"));
    // The progress as it stands after the win. It has to be in place before the finish, because
    // that call runs through to its refresh before the next line, and CompletedStations is
    // compared afterwards.
    environment->dungeon = Dungeon("crypt", {"st_hall"});
    // The result holds the win, the health 42, the 1 that comes back as the last number of the
    // command, and two zeros. The reported kills are 3, one more than the zeros; the refused
    // reward below has one zero and reports 2 in the same way.
    dungeons.FinishStationBattleAsync(StationBattleResult{true, 42, 1, {0, 0}}, 2).Forget();
    EXPECT_EQ(environment->calls,
              (std::vector<std::string>{"SetDungeonStationResultCommand win 42 st_hall 3 1",
                                        "TakeDungeonStationRewardCommand st_hall", "GiveReward goldx10",
                                        "ResolveDungeonCommand", "RefreshPlayerProgress"}));
    EXPECT_EQ(dungeons.CompletedStations(), (std::vector<std::string>{"st_hall"}));
    // The map has a newly reached station to move to, so the transition is due; after a lost
    // battle the same flag stays false.
    EXPECT_TRUE(dungeons.HaveToAnimateTransition());
    EXPECT_FALSE(dungeons.InBattle());
    // BattleWon grows by the reported kills, 3, and not by one for the battle. VictimKill is read
    // over all locations and takes the 1 from the result.
    EXPECT_EQ(Activity(Gameplay::ActivityPoints::ActivityId::BattleWon, "location_dungeon"), 3);
    EXPECT_EQ(Activity(Gameplay::ActivityPoints::ActivityId::BattleLost, "location_dungeon"), 0);
    EXPECT_EQ(Activity(Gameplay::ActivityPoints::ActivityId::VictimKill, ""), 1);
    // A fatal check, since the following lines index the first event.
    ASSERT_EQ(screens->events.size(), 1u);
    EXPECT_EQ(screens->events[0].id, AnalyticEventId::StationPass);
    // The enemies arrive as one comma-joined string, and the kill count is the 3 of the command,
    // not the two ids in that string.
    EXPECT_EQ(screens->events[0].parameters,
              (Services::Analytics::AnalyticParameters{
                  {AnaliticParameterId::DungeonScenarioId, std::string("crypt")},
                  {AnaliticParameterId::DungeonStationId, std::string("st_hall")},
                  {AnaliticParameterId::DungeonEnemies, std::string("ghoul,bat")},
                  {AnaliticParameterId::DungeonEnemiesKilled, std::int32_t(3)}}));
    EXPECT_EQ(dungeons.State(), DungeonState::Activated);
}

// Of the entries 0 and 5 just the 0 is a dead enemy, so the command reports 1, without the
// additional kill that a win gets. The reward command and GiveReward are absent, but the dungeon
// is still resolved and the player's progress refreshed.
TEST_F(DungeonStationsTest, ALostBattleReportsTheDeadEnemiesAloneAndTakesNoReward) {
    auto& dungeons = Started(Dungeon("crypt", {}));
    dungeons.SetStation(dungeons.GetStationById("st_hall"));
    dungeons.FinishStationBattleAsync(StationBattleResult{false, 0, 0, {0, 5}}, 1).Forget();
    EXPECT_EQ(environment->calls,
              (std::vector<std::string>{"SetDungeonStationResultCommand loss 0 st_hall 1 0",
                                        "ResolveDungeonCommand", "RefreshPlayerProgress"}));
    // The one dead enemy still counts under BattleWon, next to the battle itself under BattleLost,
    // so a loss can raise both counters.
    EXPECT_EQ(Activity(Gameplay::ActivityPoints::ActivityId::BattleWon, "location_dungeon"), 1);
    EXPECT_EQ(Activity(Gameplay::ActivityPoints::ActivityId::BattleLost, "location_dungeon"), 1);
    ASSERT_EQ(screens->events.size(), 1u);
    EXPECT_EQ(screens->events[0].id, AnalyticEventId::StationFailed);
    EXPECT_FALSE(dungeons.HaveToAnimateTransition());
}

TEST_F(DungeonStationsTest, ARefusedRewardEndsTheReportThere) {
    auto& dungeons = Started(Dungeon("crypt", {}));
    dungeons.SetStation(dungeons.GetStationById("st_hall"));
    // Makes the reward command fail after the result command has been accepted, which is the point
    // where the sequence has to break off.
    environment->rewardFailure = GameShared::RpcErrorCode::DungeonRewardAlreadyTaken;
    bool failed = false;
    // The exception reaches a caller that awaits the task, so a small coroutine awaits it and
    // turns it into a flag. Service and flag are parameters and not captures: parameters live in
    // the coroutine's frame, while captures would go with the temporary lambda at the end of the
    // statement.
    [](DungeonService& s, bool& out) -> Tasks::Task<void> {
        // A named local of the coroutine, so the result outlives the awaited call, which may take
        // it by reference.
        const StationBattleResult won{true, 10, 0, std::vector<std::uint32_t>(1, 0u)};
        try {
            co_await s.FinishStationBattleAsync(won, 1);
        } catch (const GameShared::ExceptionWithCode&) {
            out = true;
        }
    }(dungeons, failed)
                                            .Forget();
    EXPECT_TRUE(failed);
    // The failed command is the last entry: nothing is given, resolved or refreshed. Hence the
    // station does not become completed and no StationPass event is sent, although the battle was
    // won.
    EXPECT_EQ(environment->calls,
              (std::vector<std::string>{"SetDungeonStationResultCommand win 10 st_hall 2 0",
                                        "TakeDungeonStationRewardCommand st_hall"}));
    EXPECT_TRUE(dungeons.CompletedStations().empty());
    EXPECT_TRUE(screens->events.empty());
}

// Neither a resource station nor a location scenario brings a battle result, so the commands carry
// the player's own health, 64, and zeros for both kill numbers.
TEST_F(DungeonStationsTest, AResourceStationAndAWonLocationScenarioReportNoKillsWithTheCurrentHealth) {
    player->SetHealthLimit(100);
    player->SetMaxHealth(100);
    player->SetCurrentHealth(64);
    auto& dungeons = Started(Dungeon("crypt", {"st_hall"}));
    // This path differs from a won battle in two ways: the reward is given with a notification,
    // and RefreshPlayerProgress is not called.
    dungeons.ClaimResourceStationReward(dungeons.GetStationById("st_well")).Forget();
    EXPECT_EQ(environment->calls,
              (std::vector<std::string>{"SetDungeonStationResultCommand win 64 st_well 0 0",
                                        "TakeDungeonStationRewardCommand st_well",
                                        "GiveReward notify goldx10", "ResolveDungeonCommand"}));
    // Clears the record so that the next comparisons see the calls of their own step alone.
    environment->calls.clear();
    int completed = 0;
    // The handler refers to the counter, so the counter is declared first and is destroyed after
    // the subscription.
    auto subscription = dungeons.OnLocationScenarioComplete.Subscribe([&] { ++completed; });
    // sc_other belongs to no station of the crypt, so it is ignored. That it raises no completion
    // event either shows below, where the count is 1 after two calls.
    dungeons.FinishScenarioLocation("sc_other", true).Forget();
    EXPECT_TRUE(environment->calls.empty());
    dungeons.FinishScenarioLocation("sc_night", true).Forget();
    EXPECT_EQ(environment->calls,
              (std::vector<std::string>{"SetDungeonStationResultCommand win 64 st_door 0 0",
                                        "TakeDungeonStationRewardCommand st_door", "GiveReward goldx10",
                                        "ResolveDungeonCommand"}));
    // The station was not set by the test: finishing its location scenario made st_door the
    // current one.
    EXPECT_EQ(dungeons.CurrentStationConfig()->StaticId, "st_door");
    EXPECT_EQ(completed, 1);
    environment->calls.clear();
    // Just the first call and the last event are compared here, as the test is about a loss being
    // reported for the same station with the same health.
    dungeons.FinishScenarioLocation("sc_night", false).Forget();
    EXPECT_EQ(environment->calls.front(), "SetDungeonStationResultCommand loss 64 st_door 0 0");
    EXPECT_EQ(screens->events.back().id, AnalyticEventId::StationFailed);
    // The event tells that the scenario has ended, not that it was won, so the loss raises it as
    // well.
    EXPECT_EQ(completed, 2);
}

// The pass is found in two steps: the shop's product with the id DungeonPassConfigId names an
// inventory item, and that item is the currency the service counts and spends.
TEST_F(DungeonStationsTest, APassStartsTheNextDungeonAndSpendsOneAndWithoutTheProductPassesAreOff) {
    auto shop = std::make_shared<Gameplay::Shop::Configs::InAppModuleConfig>();
    auto pass = std::make_shared<Gameplay::Shop::Configs::InAppProductConfig>();
    pass->_productId = DungeonService::DungeonPassConfigId;
    pass->_inventoryItemId = "currency_dungeon_pass";
    shop->SetProductConfigs({pass});
    // Two passes, so that the 1 left afterwards tells spending one apart from emptying the stack.
    player->Inventory().GetItemOrCreate("currency_dungeon_pass")->SetCount(2);
    auto& dungeons = Started(Dungeon("crypt", {}), MakeClientConfig(), shop);
    ASSERT_NE(dungeons.DungeonPassCurrency(), nullptr);
    dungeons.DungeonPassAsync().Forget();
    // The dungeon is resolved right after the forced start, so the service takes over the new one
    // in the same call.
    EXPECT_EQ(environment->calls,
              (std::vector<std::string>{"ForceStartNewDungeonCommand", "ResolveDungeonCommand"}));
    EXPECT_EQ(dungeons.DungeonPassCurrency()->Count(), 1);
    dungeons.Dispose();

    // The second half repeats the call with a shop that has no products: product and currency are
    // then both null.
    environment->calls.clear();
    auto& without = Started(Dungeon("crypt", {}), MakeClientConfig(),
                            std::make_shared<Gameplay::Shop::Configs::InAppModuleConfig>());
    EXPECT_EQ(without.DungeonPassProduct(), nullptr);
    EXPECT_EQ(without.DungeonPassCurrency(), nullptr);
    bool refused = false;
    // Awaits inside a coroutine, as in the refused reward test, because the refusal comes as an
    // exception from the task.
    [](DungeonService& s, bool& out) -> Tasks::Task<void> {
        try {
            co_await s.DungeonPassAsync();
        } catch (const std::logic_error&) {
            out = true;
        }
    }(without, refused)
                                            .Forget();
    EXPECT_TRUE(refused);
    // The refusal comes before the first command, so nothing was started and nothing has to be
    // undone.
    EXPECT_TRUE(environment->calls.empty());
}

// An ad that was not watched leaves one call, so asking for the ad is itself recorded and the
// claim is the second call. A watched ad with a refused claim makes both calls and still gives
// false; a watched ad with an accepted claim gives true.
TEST_F(DungeonStationsTest, TheAdRewardIsClaimedOnlyForAWatchedAdAndARefusalGivesFalse) {
    auto& dungeons = Started(Dungeon("crypt", {}));
    struct Case {
        bool watched;
        bool refused;
        bool result;
        std::size_t calls;
    };
    for (const Case c :
         {Case{false, false, false, 1}, Case{true, true, false, 2}, Case{true, false, true, 2}}) {
        // One service runs all three cases, so the record, the watched ad and the failure are put
        // back before each; otherwise the refusal of the second case would spill into the third.
        environment->calls.clear();
        environment->watched.reset();
        if (c.watched) environment->watched = GameShared::User::Data::AdWatchedData{"user", "ad_unit"};
        environment->adRewardFailure.reset();
        if (c.refused) environment->adRewardFailure = GameShared::RpcErrorCode::DungeonNotHaveStation;
        // An optional tells a task that has not finished from one that finished with false.
        std::optional<bool> result;
        [](DungeonService& s, std::optional<bool>& out) -> Tasks::Task<void> {
            out = co_await s.TryTakeDungeonStationAdReward("crypt", "st_hall");
        }(dungeons, result)
                                                               .Forget();
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(*result, c.result);
        EXPECT_EQ(environment->calls.size(), c.calls);
        // The claim carries the ad unit of the watched ad, which is why it can be built in the
        // cases with a second call alone.
        if (c.calls == 2)
            EXPECT_EQ(environment->calls[1], "TakeDungeonStationAdRewardCommand crypt st_hall ad_unit");
    }
    // One error line for all three cases together, so the two false results are not both logged as
    // errors.
    EXPECT_EQ(log->Lines(Engine::LogType::Error).size(), 1u);
}

TEST_F(DungeonStationsTest, TheTabClosesToWhereItWasOpenedFrom) {
    struct Case {
        DungeonOpenType openType;
        bool onStartBattle;
        DungeonNavigationScreen after;
    };
    // The target follows from how the tab was opened, except that starting a battle from a map
    // point leaves no screen open where closing it would return to the map.
    const std::vector<Case> cases{
        {DungeonOpenType::Auto, false, DungeonNavigationScreen::Map},
        {DungeonOpenType::GameMenuButton, false, DungeonNavigationScreen::None},
        {DungeonOpenType::MapPointButton, true, DungeonNavigationScreen::None},
        {DungeonOpenType::MapPointButton, false, DungeonNavigationScreen::Map},
        {DungeonOpenType::ProfileButton, false, DungeonNavigationScreen::Profile},
    };
    // The same service runs through the rows, so each starts on the screen the one before it left.
    // The fourth row starts on None and still ends on the map, which shows that the screen before
    // opening does not decide.
    auto& dungeons = Started(Dungeon("crypt", {}));
    environment->screen = DungeonNavigationScreen::Map;
    for (const auto& c : cases) {
        dungeons.ShowDungeon(c.openType);
        EXPECT_TRUE(dungeons.IsDungeonShown());
        dungeons.HideDungeon(c.onStartBattle);
        EXPECT_EQ(environment->screen, c.after) << static_cast<int>(c.openType);
    }
    // Only the tabs opened by the player report an entry.
    std::size_t enters = 0;
    // A comparison adds as 0 or 1, so the sum is the number of entry events: five openings less
    // the Auto one gives 4.
    for (const auto& event : screens->events) enters += event.id == AnalyticEventId::DungeonEnter;
    EXPECT_EQ(enters, 4u);
}

TEST_F(DungeonStationsTest, LeavingALostBattleForgetsTheStationAndAWonOneReopensTheTab) {
    auto& dungeons = Started(Dungeon("crypt", {"st_hall"}));
    dungeons.SetStation(dungeons.GetStationById("st_hall"));
    // False stands for a battle that was not lost: the station is kept and the dungeon tab comes
    // back.
    dungeons.Leave(false);
    EXPECT_EQ(environment->screen, DungeonNavigationScreen::Dungeon);
    EXPECT_EQ(dungeons.CurrentStationConfig()->StaticId, "st_hall");
    // The tab reopened by Leave reports no entry, as the player did not open it.
    EXPECT_TRUE(screens->events.empty());
    // Closes the dungeon before the second call, which then ends on the map with the current
    // station cleared.
    dungeons.SetState(DungeonState::Deactivated);
    dungeons.Leave(true);
    EXPECT_EQ(dungeons.CurrentStationConfig(), nullptr);
    EXPECT_EQ(environment->screen, DungeonNavigationScreen::Map);
}

TEST_F(DungeonStationsTest, AStationBattleStartsOnceAndACheatOnlyMovesThePlayer) {
    auto& dungeons = Started(Dungeon("crypt", {}));
    // With true the call stops after setting the station: InBattle stays false and the flow
    // remains outside the dungeon.
    dungeons.StartStationBattle("st_hall", true);
    EXPECT_EQ(dungeons.CurrentStationConfig()->StaticId, "st_hall");
    EXPECT_FALSE(dungeons.InBattle());
    EXPECT_TRUE(dungeons.Flow()->IsNotInDungeon());
    // Without a flow environment the loading state fails at once and the service gives the battle up.
    dungeons.StartStationBattle("st_hall", false);
    // The failure is over before the call returns, and it must not leave InBattle set, or the
    // service would look busy with a battle that does not run.
    EXPECT_FALSE(dungeons.InBattle());
}

TEST_F(DungeonStationsTest, ASavedStationBattleIsResumedOnlyInAnOpenDungeonOfItsTime) {
    auto& dungeons = Started(Dungeon("crypt", {}));
    // A saved state without dungeon battle data is no dungeon battle, so there is nothing to
    // resume.
    Gameplay::Battle::BattleStateData saved("", std::nullopt, 0);
    EXPECT_FALSE(dungeons.ShouldLoadToBattle(saved));
    // Brings the wire time to the tick of the battle clock. The cast is explicit because time
    // points do not convert by themselves to a coarser tick.
    const auto at = [](Wire::DateTime time) {
        return std::chrono::time_point_cast<Gameplay::Battle::BattleClock::duration>(time);
    };
    saved.DungeonBattleStateData.emplace(at(Created), "st_hall");
    EXPECT_TRUE(dungeons.ShouldLoadToBattle(saved));
    // Goes back a full lifetime and wait period, then 3 seconds more to be clearly past the edge,
    // so this battle belongs to an earlier dungeon even though its station id is the same.
    saved.DungeonBattleStateData.emplace(at(environment->now - Lifetime - WaitPeriod - 3s), "st_hall");
    EXPECT_FALSE(dungeons.ShouldLoadToBattle(saved));
    // Puts the fitting time back first, so that the closed dungeon is the sole reason for the
    // false below.
    saved.DungeonBattleStateData.emplace(at(Created), "st_hall");
    dungeons.SetState(DungeonState::Deactivated);
    EXPECT_FALSE(dungeons.ShouldLoadToBattle(saved));
}

TEST(DungeonConfigTest, EntriesConvertToTheirClientRecordsAndLookupsMissWithNull) {
    Gameplay::Dungeons::DungeonModuleConfig config;
    Gameplay::Dungeons::DungeonStationConfig station;
    // Read before the fields are set: this is the default, and the client record below has to
    // carry it over unchanged.
    EXPECT_EQ(station.battlePositionKey, "BattlePosition_0");
    station.staticId = "st_gate";
    station.name = "gate";
    station.locationSceneKey = "arena";
    station.position = {12.5f, -3.0f};
    config.stations = {station};
    config.labels = {{"label_1", {1.0f, 2.0f}}};
    // The link is written on st_hall alone. Conversion keeps it that way: st_gate's connections
    // stay empty and no reverse link is added.
    config.scenarios = {{"crypt", {{"st_gate", {}}, {"st_hall", {"st_gate"}}}}};
    const auto client = station.GetClientConfig();
    EXPECT_EQ(client.StaticId, "st_gate");
    EXPECT_EQ(client.Name, "gate");
    EXPECT_EQ(client.LocationSceneKey, "arena");
    EXPECT_EQ(client.BattlePositionKey, "BattlePosition_0");
    EXPECT_FLOAT_EQ(client.PositionX, 12.5f);
    EXPECT_FLOAT_EQ(client.PositionY, -3.0f);
    const auto scenario = config.scenarios[0].GetClientConfig();
    ASSERT_EQ(scenario.Stations.size(), 2u);
    EXPECT_TRUE(scenario.Stations[0]->Connections.empty());
    EXPECT_EQ(scenario.Stations[1]->Connections, (std::vector<std::string>{"st_gate"}));
    // The lookup returns a pointer into the configuration's own vector, not a copy, so it holds
    // just as long as that vector is left unchanged.
    EXPECT_EQ(config.StationById("st_gate"), &config.stations[0]);
    EXPECT_EQ(config.StationById("st_none"), nullptr);
    EXPECT_NE(config.LabelById("label_1"), nullptr);
    EXPECT_EQ(config.LabelById("label_2"), nullptr);
    // The dropdown lists the stations of the configuration; st_hall, named in the scenario alone,
    // is not among them.
    EXPECT_EQ(config.GetValuesDropdown(), (std::vector<std::string>{"st_gate"}));
}

TEST(DungeonConfigTest, TheRouteSearchPrefersTheShortestDrawnPath) {
    using Gameplay::Dungeons::DungeonSpline;
    using Gameplay::Dungeons::ScenarioNodeConnection;
    using Gameplay::Dungeons::ScenarioPathNode;
    // A straight spline of 10 and a curved one of the same ends, longer.
    const DungeonSpline straight{{{{0, 0, 0}, {}, {}}, {{10, 0, 0}, {}, {}}}};
    const DungeonSpline bent{{{{0, 0, 0}, {}, {0, 20, 0}}, {{10, 0, 0}, {0, 20, 0}, {}}}};
    EXPECT_NEAR(straight.Length(), 10.0f, 1e-3f);
    // The bound is 20 because the detour over c takes two straight splines of 10; the direct path
    // has to be longer for the search to choose the detour.
    EXPECT_GT(bent.Length(), 20.0f);
    ScenarioPathNode a({"a", {"b", "c"}}, nullptr), b({"b", {}}, nullptr), c({"c", {"b"}}, nullptr);
    // A connection keeps the addresses of its nodes and of its spline, so those are locals that
    // live until the end of the test.
    ScenarioNodeConnection ab(&a, &b, &bent), ac(&a, &c, &straight), cb(&c, &b, &straight);
    // Links go one way: a leads to b and c, c leads to b, and b, the target, gets none.
    a.SetConnections({&ab, &ac});
    c.SetConnections({&cb});
    EXPECT_FLOAT_EQ(ab.Cost(), bent.Length());
    const std::vector<ScenarioPathNode*> nodes{&a, &b, &c};
    // An estimate of 0 cannot overrate the remaining way, so the A* search goes by the costs alone
    // and finds the cheapest path: 20 over c against more than 20 directly.
    const auto path =
        Core::Pathfinding::PathUtils::GetShortestPathAstar<Gameplay::Dungeons::ScenarioStationClientConfig>(
            &a, &b, nodes, [](auto*, auto*) { return 0.0f; });
    std::vector<std::string> ids;
    for (const auto& node : path) ids.push_back(node.StationId);
    // The path includes both ends. The direct link has fewer steps, so this order proves that
    // length counts and not the number of stations.
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "c", "b"}));
}

}  // namespace
}  // namespace DungeonTests
