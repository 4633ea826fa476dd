/*
 * Exercises the points of the map one at a time: a story slot with and without a destination, a
 * pinned place, and the dungeon and event points that a pass unlocks. For the pass tests the
 * fixture builds both points over real destinations and shared doubles, then clicks an unlock
 * button. The popups never answer by themselves: the double keeps the callback it was handed, and
 * the test calls it later to play the player's choice. The outcome is read from the journal of
 * calls, the remaining count, the number of redraws and the logged errors.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Debug.h"
#include "Gameplay/Lobby/Map/Destinations/MapDestinations.h"
#include "Gameplay/Lobby/Map/MapDestinationDouble.h"
#include "Gameplay/Lobby/Map/MapDestinationsEnvironmentDouble.h"
#include "Gameplay/Lobby/Map/MapLocations/MapLocations.h"
#include "Gameplay/Lobby/Map/UI/MapViewsFixture.h"
#include "Tasks/TaskCompletionSource.h"

namespace GameplayTests {
namespace {

using namespace Gameplay::Lobby::Map::MapLocations;
using Gameplay::Lobby::Map::DestinationState;
using Gameplay::Lobby::Map::Destinations::DungeonDestination;
using Gameplay::Lobby::Map::Destinations::DungeonDestinationConfig;
using Gameplay::Lobby::Map::Destinations::EventLocationDestination;
using Gameplay::Lobby::Map::Destinations::EventLocationDestinationConfig;

// The shop and the server of the passes: the count the player holds, whether the starter pack is shown,
// and a record of the popups and spends.
class PassEnvironmentDouble : public IMapPassEnvironment {
public:
    // A kind no test has set reads as zero, because operator[] inserts a zero count, so a new
    // double stands for a player without passes.
    std::map<MapPassKind, std::int32_t> counts;
    bool starterPackShown = false;
    // Null lets the spend succeed; otherwise this exception is thrown in its place.
    std::exception_ptr spendRefusal;
    std::vector<std::string> calls;
    // The callback last handed to the use popup and, below it, the one handed to the purchase
    // popup. Each stays empty until its popup is shown.
    std::function<void()> use;
    std::function<void()> closePurchase;

    Product PassProduct(MapPassKind) override { return nullptr; }
    std::int32_t PassCount(MapPassKind kind) override { return counts[kind]; }
    void ShowUsePopup(const Product&, std::function<void()> onUse) override {
        calls.push_back("use popup");
        use = std::move(onUse);
    }
    bool TryShowCustomTriggerStarterPack(const std::string& purchaseId) override {
        // Recorded before the answer is given, so an offer that shows nothing still appears in the
        // journal.
        calls.push_back("starter pack " + purchaseId);
        return starterPackShown;
    }
    void ShowPurchasePopup(const Product&, const std::string& buttonId, const std::string& windowId,
                           std::function<void()> onClose) override {
        calls.push_back("purchase popup " + buttonId + " " + windowId);
        closePurchase = std::move(onClose);
    }
    // The attempt is recorded first and the refusal is thrown before the count goes down, so a
    // refused spend shows in the journal yet leaves the pass with the player.
    Tasks::Task<void> SpendPassAsync(MapPassKind kind) override {
        calls.push_back(kind == MapPassKind::Dungeon ? "spend dungeon pass" : "spend scenario pass");
        if (spendRefusal) std::rethrow_exception(spendRefusal);
        --counts[kind];
        co_return;
    }
};

// The empty slot has nothing to forward to, so its tap has to end quietly. The filled slot must
// take its state, its visited flag and its tap from the destination behind it.
TEST(StoryMapLocationTest, ASlotWithoutADestinationIsLockedNotVisitedAndIgnoresTaps) {
    StoryMapLocation empty(3);
    EXPECT_EQ(empty.StoryIndex(), 3);
    EXPECT_EQ(empty.DestinationState(), DestinationState::LOCKED);
    EXPECT_FALSE(empty.IsVisited());
    EXPECT_NO_THROW(empty.TryOpen({}));

    auto destination = std::make_shared<MapDestinationDouble>("location1");
    destination->state = DestinationState::COMPLETE;
    destination->visited = true;
    StoryMapLocation slot(0, destination);
    EXPECT_EQ(slot.DestinationState(), DestinationState::COMPLETE);
    EXPECT_TRUE(slot.IsVisited());
    slot.TryOpen({});
    EXPECT_EQ(destination->opens, 1);
}

// A map whose pinned statuses the test sets.
using PinnedStatusMap = MapUITests::MapServiceDouble;

TEST(PinnedMapLocationTest, ThePinnedPlaceReadsItsStatusFromTheMapOnEveryRead) {
    using Gameplay::Lobby::Map::PinnedLocationType;
    auto map = std::make_shared<PinnedStatusMap>();
    map->pinnedStatus = {{PinnedLocationType::Arena, DestinationState::AVAILABLE},
                         {PinnedLocationType::Lair, DestinationState::LOCKED}};
    // Both places share one map and differ only in their type, so each has to look up its own
    // entry.
    PinnedMapLocation arena(PinnedLocationType::Arena, map);
    PinnedMapLocation lair(PinnedLocationType::Lair, map);
    EXPECT_EQ(arena.DestinationState(), DestinationState::AVAILABLE);
    EXPECT_EQ(lair.DestinationState(), DestinationState::LOCKED);
    // The status changes after the place was built; a value copied at construction would still
    // read AVAILABLE.
    map->pinnedStatus[PinnedLocationType::Arena] = DestinationState::LOCKED;
    EXPECT_EQ(arena.DestinationState(), DestinationState::LOCKED);
    // This state belongs to the place and not to the map: the status reads above leave it at NONE,
    // and only the setter moves it.
    EXPECT_EQ(arena.LastShownAnimationState(), DestinationState::NONE);
    arena.SetLastShownAnimationState(DestinationState::LOCKED);
    EXPECT_EQ(arena.LastShownAnimationState(), DestinationState::LOCKED);
}

class MapPassTest : public ::testing::Test {
protected:
    // The framework runs this before each test, and the table tests call it again for every row.
    // It therefore has to replace or clear whatever a row can leave behind: counts, kept
    // callbacks, redraws and errors.
    void SetUp() override {
        destinations = std::make_shared<MapDestinationsEnvironmentDouble>();
        destinations->enabled = {"dungeon", "event"};
        passes = std::make_shared<PassEnvironmentDouble>();
        auto dungeonConfig = std::make_shared<DungeonDestinationConfig>();
        dungeonConfig->id = "dungeon";
        dungeon = std::make_shared<DungeonsMapLocation>(
            std::make_shared<DungeonDestination>(dungeonConfig, destinations), passes);
        auto eventConfig = std::make_shared<EventLocationDestinationConfig>();
        eventConfig->id = "event";
        eventConfig->locationSceneKey = "event1";
        event = std::make_shared<EventMapLocation>(
            std::make_shared<EventLocationDestination>(eventConfig, destinations), passes);
        updates = 0;
        errors.clear();
        // The new subscription replaces the one of the previous row. Two live ones would each
        // store the message, and the tests compare the whole list of errors.
        logged = Engine::Debug::OnMessageReceived.Subscribe(
            [this](const std::string& message, const std::string&, Engine::LogType type) {
                if (type == Engine::LogType::Error) errors.push_back(message);
            });
    }
    // Clicks the point's unlock button of that kind.
    void Click(MapPassKind kind) {
        // Stands in for the view's redraw, so that the count tells whether a flow reached it.
        auto update = [this] { ++updates; };
        if (kind == MapPassKind::Dungeon)
            dungeon->ProcessUnlockClick(update);
        else
            event->ProcessUnlockClick(update);
    }

    std::shared_ptr<MapDestinationsEnvironmentDouble> destinations;
    std::shared_ptr<PassEnvironmentDouble> passes;
    std::shared_ptr<DungeonsMapLocation> dungeon;
    std::shared_ptr<EventMapLocation> event;
    Engine::Subscription logged;
    std::vector<std::string> errors;
    int updates = 0;
};

struct PassRow {
    MapPassKind kind;
    const char* window;
    const char* spend;
    const char* error;
};
// Both kinds go through the same steps and differ in these texts. The error texts are worded
// differently ("Error using" against "Error on using") and are compared in full.
const PassRow PassRows[] = {
    {MapPassKind::Dungeon, "DungeonsLocation", "spend dungeon pass", "Error using DungeonPass: refused"},
    {MapPassKind::Scenario, "EventLocation", "spend scenario pass", "Error on using ScenarioPass: refused"},
};

TEST_F(MapPassTest, WithAPassTheUsePopupSpendsItAndRedrawsTheMap) {
    for (const auto& row : PassRows) {
        SetUp();
        passes->counts[row.kind] = 1;
        Click(row.kind);
        EXPECT_EQ(passes->calls, (std::vector<std::string>{"use popup"}));
        // Calling an empty std::function throws, so the test stops here if the click handed over
        // no callback. Up to this point nothing is spent; the count goes from 1 to 0 only when the
        // callback runs.
        ASSERT_TRUE(passes->use);
        passes->use();
        EXPECT_EQ(passes->calls, (std::vector<std::string>{"use popup", row.spend}));
        EXPECT_EQ(passes->counts[row.kind], 0);
        EXPECT_EQ(updates, 1);
        EXPECT_TRUE(errors.empty());
    }
}

TEST_F(MapPassTest, WithoutAPassTheStarterPackComesFirstThenThePurchasePopup) {
    for (const auto& row : PassRows) {
        SetUp();
        // The count is zero after SetUp. A starter pack that is shown ends the click; when the
        // second click finds none to show, the purchase popup follows in the same call.
        passes->starterPackShown = true;
        Click(row.kind);
        EXPECT_EQ(passes->calls, (std::vector<std::string>{"starter pack recipe_chase_depths"}));
        passes->starterPackShown = false;
        passes->calls.clear();
        Click(row.kind);
        EXPECT_EQ(passes->calls,
                  (std::vector<std::string>{"starter pack recipe_chase_depths",
                                            std::string("purchase popup Pass ") + row.window}));
    }
}

TEST_F(MapPassTest, APassBoughtInThePurchasePopupIsSpentAtOnceAndClosingWithoutBuyingDoesNothing) {
    for (const auto& row : PassRows) {
        for (const bool bought : {true, false}) {
            SetUp();
            Click(row.kind);
            ASSERT_TRUE(passes->closePurchase);
            passes->calls.clear();
            // The purchase is played by raising the count from 0 to 1 before the close callback
            // runs, so the point has to read the count again at that moment. No second use popup
            // is expected, only the spend.
            if (bought) passes->counts[row.kind] = 1;
            passes->closePurchase();
            EXPECT_EQ(passes->calls,
                      bought ? std::vector<std::string>{row.spend} : std::vector<std::string>{});
            EXPECT_EQ(updates, bought ? 1 : 0);
        }
    }
}

TEST_F(MapPassTest, ARefusedSpendIsLoggedKeepsThePassAndLeavesTheView) {
    for (const auto& row : PassRows) {
        SetUp();
        passes->counts[row.kind] = 1;
        passes->spendRefusal = std::make_exception_ptr(std::runtime_error("refused"));
        Click(row.kind);
        // The refusal must not escape from the callback: it ends as one logged error, with the
        // count still 1 and no redraw.
        passes->use();
        EXPECT_EQ(passes->counts[row.kind], 1);
        EXPECT_EQ(updates, 0);
        EXPECT_EQ(errors, (std::vector<std::string>{row.error}));
    }
}

TEST_F(MapPassTest, AViewGoneMeanwhileIsLoggedAsAFailure) {
    passes->counts[MapPassKind::Dungeon] = 1;
    // No refusal is set, so the error can come only from the redraw callback; it is reported with
    // the same prefix as a failed spend.
    dungeon->ProcessUnlockClick([] { throw std::runtime_error("the view is missing"); });
    passes->use();
    EXPECT_EQ(errors, (std::vector<std::string>{"Error using DungeonPass: the view is missing"}));
}

TEST_F(MapPassTest, APopupClosedAfterTheMapWentSpendsNothing) {
    passes->counts[MapPassKind::Dungeon] = 1;
    Click(MapPassKind::Dungeon);
    // Drops the fixture's reference while the popup's callback is still held. Calling it
    // afterwards has to be harmless, and the journal must not gain a spend although a pass is
    // there.
    dungeon.reset();
    passes->use();
    EXPECT_EQ(passes->calls, (std::vector<std::string>{"use popup"}));
}

TEST_F(MapPassTest, TheUnlockButtonsFollowTheirOwnRules) {
    struct Case {
        bool dungeonAvailable;
        bool dungeonLocked;
        bool dungeonButton;
    };
    // The dungeon's button shows only while the dungeon is neither available nor locked; either
    // flag alone hides it.
    for (const auto& c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        destinations->dungeonAvailable = c.dungeonAvailable;
        destinations->dungeonLocked = c.dungeonLocked;
        EXPECT_EQ(dungeon->ShowUnlockButton(), c.dungeonButton);
    }
    // The event point's button follows only the flag the map gives it, whatever the state.
    for (const bool withScenario : {false, true}) {
        // The scenario is given under the scene key "event1", not under the id "event", and turns
        // the point from LOCKED to AVAILABLE.
        if (withScenario)
            destinations->GiveScenario("event1", std::chrono::minutes(1), std::chrono::minutes(60));
        EXPECT_EQ(event->DestinationState(),
                  withScenario ? DestinationState::AVAILABLE : DestinationState::LOCKED);
        EXPECT_FALSE(event->ShowUnlockButton());
        event->SetShowUnlockButton(true);
        EXPECT_TRUE(event->ShowUnlockButton());
        // Hides the button again so that the second round also starts from a hidden one.
        event->SetShowUnlockButton(false);
    }
    EXPECT_EQ(dungeon->LastShownAnimationState(), DestinationState::NONE);
    EXPECT_EQ(event->LastShownAnimationState(), DestinationState::NONE);
}

}  // namespace
}  // namespace GameplayTests
