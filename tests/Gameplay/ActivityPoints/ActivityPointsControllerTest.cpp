/*
 * Checks that finished interactions end up in the player's activity counts under the right
 * activity and location. The fixture wires a real controller to a real PlayerInfo and to a
 * location manager double whose events the tests raise by hand. Complete and Fail invoke one of
 * those events with a short-lived Point; the controller turns its type into a count on the
 * player's model, which Total and In read back. The current location has to be set before the
 * event, because a point counts for the location that is current when it is raised.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/CapturingLogSink.h"
#include "Engine/Debug.h"
#include "Gameplay/ActivityPoints/ActivityPointsController.h"
#include "Gameplay/Location/ILocationManager.h"
#include "Gameplay/Player/PlayerInfo.h"

namespace GameplayTests {
namespace {

using Core::Gameplay::InteractionSystem::IInteractable;
using Core::Gameplay::InteractionSystem::InteractEventArgs;
using Core::Gameplay::InteractionSystem::InteractionType;
using Gameplay::ActivityPoints::ActivityId;
using Gameplay::ActivityPoints::ActivityPointsController;

// Only the current location and its events are used.
class LocationManagerDouble final : public Gameplay::Location::ILocationManager {
public:
    bool IsCompleteLocation(const std::string&) const override { return false; }
    Tasks::Task<std::optional<LocationProgressDto>> RefreshLocationProgressAsync(std::string) override {
        return Tasks::FromResult(std::optional<LocationProgressDto>{});
    }
    std::optional<LocationProgressDto> TryGetLocationProgress(const std::string&) const override {
        return std::nullopt;
    }
    std::shared_ptr<const Gameplay::Location::Configuration::LocationConfig> LocationConfigById(
        const std::string&, bool) const override {
        return nullptr;
    }
    std::shared_ptr<Gameplay::Location::TemporaryLocationState> GetTemporaryLocationState(
        const Gameplay::Location::Configuration::LocationConfig&) override {
        return nullptr;
    }
    // Returns a reference to the member, so the controller subscribes to the very object that
    // Complete and Fail invoke.
    Gameplay::Location::LocationEvents& LocationEvents() override { return events; }
    std::string CurrentLocationId() const override { return currentLocationId; }
    void Dispose() override {}

    Gameplay::Location::LocationEvents events;
    std::string currentLocationId;
};

// Carries nothing but a type: the actor and scene object are null, so the counting tested here has
// to work without them.
struct Point final : IInteractable {
    explicit Point(InteractionType type) : type(type) {}
    InteractionType Type() const override { return type; }
    Core::Gameplay::ActorSystem::IActor* Actor() const override { return nullptr; }
    Engine::GameObject* SceneObject() const override { return nullptr; }
    void ExecuteInteraction(Core::Gameplay::InteractionSystem::InteractionNames,
                            Core::Gameplay::InteractionSystem::IInteractor*) override {}
    void RequestToCancelInteractions() override {}
    InteractionType type;
};

class ActivityPointsControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This switch is global and outlives the fixture, so TearDown has to turn it back on for
        // the tests that follow.
        Engine::Debug::SetDefaultSinkEnabled(false);
        controller.Initialize();
    }
    void TearDown() override {
        controller.Dispose();
        Engine::Debug::SetDefaultSinkEnabled(true);
    }
    void Complete(InteractionType type) {
        // The point lives only until this method returns, so a handler may use the pointer during
        // Invoke but must not keep it.
        Point point(type);
        locations->events.OnTriggerCompleted.Invoke(InteractEventArgs(nullptr, &point));
    }
    void Fail(InteractionType type) {
        Point point(type);
        locations->events.OnTriggerFailed.Invoke(InteractEventArgs(nullptr, &point));
    }
    // Looks the entry up on each call, because Clear drops the old entries and a kept pointer
    // would stay on a dropped one. The total covers the base count and all location counts.
    int Total(ActivityId id) { return player->ActivityPoints().GetEntry(id)->totalCount.Value(); }
    int In(ActivityId id, const std::string& location) {
        return player->ActivityPoints().GetEntry(id)->GetCountByLocation(location);
    }

    std::shared_ptr<Gameplay::Player::PlayerInfo> player = std::make_shared<Gameplay::Player::PlayerInfo>();
    std::shared_ptr<LocationManagerDouble> locations = std::make_shared<LocationManagerDouble>();
    // Must stay below player and locations: members are built in declaration order, and the
    // controller takes both pointers in its constructor.
    ActivityPointsController controller{{player, locations}};
    Engine::CapturingLogSink log;
};

TEST_F(ActivityPointsControllerTest, CompletedAndFailedPointsCountUnderTheCurrentLocation) {
    struct Case {
        const char* name;
        InteractionType type;
        bool completed;
        int won, victims, lost;
    };
    const Case cases[] = {
        {"battle won", InteractionType::Battle, true, 1, 0, 0},
        {"victim killed", InteractionType::Victim, true, 0, 1, 0},
        {"battle lost", InteractionType::Battle, false, 0, 0, 1},
        {"a failed victim counts nothing", InteractionType::Victim, false, 0, 0, 0},
        {"an item counts nothing", InteractionType::Item, true, 0, 0, 0},
        {"general", InteractionType::General, true, 0, 0, 0},
        {"animal", InteractionType::Animal, true, 0, 0, 0},
        {"leaves", InteractionType::Leaves, false, 0, 0, 0},
        {"destroyable", InteractionType::Destroyable, true, 0, 0, 0},
    };
    locations->currentLocationId = "location3";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, points would pile up across the cases: "victim killed" would still see the
        // battle won in the case before it.
        player->ActivityPoints().Clear();
        c.completed ? Complete(c.type) : Fail(c.type);
        EXPECT_EQ(In(ActivityId::BattleWon, "location3"), c.won);
        EXPECT_EQ(In(ActivityId::VictimKill, "location3"), c.victims);
        EXPECT_EQ(In(ActivityId::BattleLost, "location3"), c.lost);
        // Catches points booked somewhere the checks above don't look. A won battle that also
        // counted into the base would pass them with 1 for location3, but give a total of 2 here.
        EXPECT_EQ(
            Total(ActivityId::BattleWon) + Total(ActivityId::VictimKill) + Total(ActivityId::BattleLost),
            c.won + c.victims + c.lost);
    }
    // Types that earn no points are still known types, so they must pass without an error.
    EXPECT_TRUE(log.Lines(Engine::LogType::Error).empty());
}

TEST_F(ActivityPointsControllerTest, EachLocationKeepsItsOwnCountAndTheLobbyCountsIntoTheBase) {
    locations->currentLocationId = "location3";
    Complete(InteractionType::Battle);
    Complete(InteractionType::Battle);
    locations->currentLocationId = "location4";
    Complete(InteractionType::Battle);
    // An empty id stands for the lobby. Its point goes to the base count, so the total becomes 2 +
    // 1 + 1 = 4 while the two location counts keep 2 and 1.
    locations->currentLocationId = "";
    Complete(InteractionType::Battle);

    auto won = player->ActivityPoints().GetEntry(ActivityId::BattleWon);
    EXPECT_EQ(won->GetCountByLocation("location3"), 2);
    EXPECT_EQ(won->GetCountByLocation("location4"), 1);
    EXPECT_EQ(won->totalCount.Value(), 4);

    // The next server record rebuilds the counts; later points count into the new entries.
    player->ActivityPoints().Clear();
    locations->currentLocationId = "location4";
    Fail(InteractionType::Battle);
    EXPECT_EQ(Total(ActivityId::BattleWon), 0);
    EXPECT_EQ(In(ActivityId::BattleLost, "location4"), 1);
}

TEST_F(ActivityPointsControllerTest, AnUnknownTypeIsLoggedAndCountsNothing) {
    locations->currentLocationId = "location3";
    // The casts make values that the controller has no case for. It must survive them and log the
    // number, including a negative one.
    Complete(static_cast<InteractionType>(7));
    Fail(static_cast<InteractionType>(-1));
    EXPECT_EQ(log.Lines(Engine::LogType::Error),
              (std::vector<std::string>{"Unknown InteractionType 7", "Unknown InteractionType -1"}));
    EXPECT_EQ(Total(ActivityId::BattleWon) + Total(ActivityId::BattleLost), 0);
}

TEST_F(ActivityPointsControllerTest, AfterDisposeNothingIsCounted) {
    // TearDown disposes the controller again after this, so a second Dispose must be harmless.
    controller.Dispose();
    Complete(InteractionType::Battle);
    EXPECT_EQ(Total(ActivityId::BattleWon), 0);
    // A missing dependency is refused at construction, not at the first event.
    EXPECT_THROW(ActivityPointsController({player, nullptr}), std::invalid_argument);
}

}  // namespace
}  // namespace GameplayTests
