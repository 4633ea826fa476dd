// The power level service: records, availability, the optimistic upgrade and its repair, feature unlocks.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/InteractionSystem/InteractionFilters.h"
#include "Core/MessageSystem/IMessageListener.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Gameplay/Interfaces/PowerMessages.h"
#include "Gameplay/Player/Power/IPowerEnvironment.h"
#include "Gameplay/Player/Power/PowerService.h"
#include "Gameplay/Player/Power/PowerTestLadder.h"
#include "Network/GameShared/Static/Core/PowerLevelStatic.h"
#include "Tasks/TaskCompletionSource.h"

namespace PlayerTests {
namespace {

using Gameplay::Player::Power::PowerService;
using GameplayTests::LadderLevel;
using GameShared::Config::PowerFeatureUnlockType;

// The server as the service sees it: each upgrade waits for the test's answer; a reload gives
// `serverLevel` and sets the glory fragments the server holds.
class PowerEnvironmentDouble final : public Gameplay::Player::Power::IPowerEnvironment {
public:
    explicit PowerEnvironmentDouble(GameplayTests::LadderWorld& world) : _world(world) {}

    // Records the target, then suspends until the test completes the answer. A false answer
    // becomes an exception, so a refusal reaches the service as a failed task and not as a return
    // value.
    Tasks::Task<void> UpgradePowerLevelAsync(std::uint32_t targetLevel) override {
        targets.push_back(targetLevel);
        answer = std::make_shared<Tasks::TaskCompletionSource<bool>>();
        // The local copy keeps this call's source alive while it is suspended, even if a later
        // call replaces the member.
        auto pending = answer;
        if (!co_await pending->Task()) throw std::runtime_error("refused by the server");
    }
    // A failing reload throws before the fragments are touched. A successful one sets the
    // fragments first and then returns the level, so the service gets the level when the world
    // already holds the server's amount.
    Tasks::Task<std::uint32_t> ReloadPowerLevelAsync() override {
        ++reloads;
        if (failReload) throw std::runtime_error("no progress");
        _world.SetGlory(serverGlory);
        co_return serverLevel;
    }
    void OpenPowerPanel(const std::shared_ptr<Gameplay::Player::Power::IPowerService>& service) override {
        opened = service;
    }

    std::vector<std::uint32_t> targets;
    std::shared_ptr<Tasks::TaskCompletionSource<bool>> answer;
    int reloads = 0;
    bool failReload = false;
    std::uint32_t serverLevel = 0;
    std::int32_t serverGlory = 0;
    // Weak because the service is given a shared pointer to this environment; a shared pointer
    // back could keep both alive.
    std::weak_ptr<Gameplay::Player::Power::IPowerService> opened;

private:
    GameplayTests::LadderWorld& _world;
};

class UpgradedListener final
    : public Core::MessageSystem::IMessageListener<Gameplay::Player::Power::PowerUpgradedMessage> {
public:
    void OnMessage(const Gameplay::Player::Power::PowerUpgradedMessage&) override { ++count; }
    int count = 0;
};

// Levels 0..3: 1 needs 100 fragments, 2 needs 200 and "location2", 3 needs 300 and "location7" (never).
class PowerServiceTest : public CoreTests::EngineFixture {
protected:
    // Builds a new service on the fixture's world, bus and environment, so services made in one
    // test share that state. A row's position is its level, and its first two values are the
    // fragments and the location needed to reach it. An exception from the constructor or from
    // Initialize goes straight to the test.
    std::shared_ptr<PowerService> Make(std::uint32_t startLevel) {
        PowerService::Dependencies dependencies;
        dependencies.statics = GameplayTests::MakeLadder({
            {0, "", 1, 1, {PowerFeatureUnlockType::FlappyBatGame}},
            {100, "", 2, 1, {}},
            {200, "location2", 2, 2, {PowerFeatureUnlockType::FlappyBatGame}},
            {300, "location7", 3, 3, {}},
        });
        dependencies.playerInfo = world.player;
        dependencies.locationManager = world.locations;
        dependencies.messageBus = bus;
        dependencies.environment = environment;
        dependencies.startLevel = startLevel;
        auto service = std::make_shared<PowerService>(std::move(dependencies));
        service->Initialize();
        return service;
    }

    // Comes before the environment, which keeps a reference to it.
    GameplayTests::LadderWorld world;
    std::shared_ptr<PowerEnvironmentDouble> environment = std::make_shared<PowerEnvironmentDouble>(world);
    std::shared_ptr<Core::MessageSystem::MessageBus> bus =
        std::make_shared<Core::MessageSystem::MessageBus>();
};

TEST_F(PowerServiceTest, RecordsAndAvailabilityFollowTheLevelTheFragmentsAndTheLocations) {
    struct Case {
        const char* name;
        std::uint32_t level;
        std::int32_t glory;
        bool location2Done;
        // No value means that no next record is expected, as at the top of the ladder.
        std::optional<std::uint32_t> next;
        bool available;
    };
    // Glory and location are tested apart: at level 1 the next level costs 200, so 500 fragments
    // without location2 give false, while exactly 200 with it give true. The price is therefore an
    // inclusive limit.
    const std::vector<Case> cases = {
        {"empty location needs only the price", 0, 100, false, 1, true},
        {"one fragment short", 0, 99, false, 1, false},
        {"price held, location not done", 1, 500, false, 2, false},
        {"price held and location done", 1, 200, true, 2, true},
        {"coming-soon location is never done", 2, 1000, true, 3, false},
        {"top level has no next", 3, 1000, true, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world.SetGlory(c.glory);
        // The rows share one world, so each starts from a cleared set and does not depend on the
        // rows before it.
        world.locations->completedByScenario.clear();
        if (c.location2Done) world.locations->completedByScenario.insert("location2");
        world.locations->completedByScenario.insert("location7");  // the manager's word does not count
        auto service = Make(c.level);
        // The assertion ends the test on a null record, before the next line dereferences it.
        ASSERT_NE(service->CurrentPowerLevelStatic(), nullptr);
        EXPECT_EQ(service->CurrentPowerLevelStatic()->StaticId, c.level);
        if (c.next) {
            ASSERT_NE(service->NextPowerLevelStatic(), nullptr);
            EXPECT_EQ(service->NextPowerLevelStatic()->StaticId, *c.next);
        } else {
            EXPECT_EQ(service->NextPowerLevelStatic(), nullptr);
        }
        EXPECT_EQ(service->IsUpgradeAvailable().Value(), c.available);
        EXPECT_EQ(service->CanUpgradePower(), c.available);
        // Stops this service following the shared player before the next row changes the
        // fragments.
        service->Dispose();
    }
}

TEST_F(PowerServiceTest, GainingFragmentsOrCompletingTheLocationTurnsTheUpgradeOnByItself) {
    world.SetGlory(150);
    auto service = Make(1);
    std::vector<bool> seen;
    auto watch =
        service->IsUpgradeAvailable().OnValueChanged.Subscribe([&](const bool& v) { seen.push_back(v); });
    // The manager answers yes from now on; the change of the player's list is what refreshes.
    world.locations->completedByScenario.insert("location2");
    // With 150 of 200 fragments the refresh gives false again, so no callback runs here.
    world.player->CompleteLocations.Add("location2");
    EXPECT_FALSE(service->IsUpgradeAvailable().Value()) << "still 50 short";
    world.SetGlory(200);
    EXPECT_TRUE(service->IsUpgradeAvailable().Value());
    // 210 still covers the price of 200, so the value stays true and the list keeps its single
    // entry.
    world.SetGlory(210);
    EXPECT_EQ(seen, std::vector<bool>{true}) << "raised only on a change";

    service->Dispose();
    // Zero fragments would turn the value false if the service were still listening; the old true
    // shows that it is not.
    world.SetGlory(0);
    EXPECT_TRUE(service->IsUpgradeAvailable().Value()) << "nothing followed after Dispose";
}

TEST_F(PowerServiceTest, LocationCompletionTreatsEmptyAndComingSoonSpecially) {
    auto service = Make(0);
    // The manager reports both ids as completed, so the different answer for location7 must come
    // from the service itself.
    world.locations->completedByScenario = {"location2", "location7"};
    EXPECT_TRUE(service->IsLocationCompleted(""));
    EXPECT_TRUE(service->IsLocationCompleted("location2"));
    EXPECT_FALSE(service->IsLocationCompleted("location3"));
    EXPECT_FALSE(service->IsLocationCompleted("location7"));
}

TEST_F(PowerServiceTest, AnAcceptedUpgradeIsVisibleAtOnceAndAnnouncedWhenTheServerAgrees) {
    world.SetGlory(130);
    auto service = Make(0);
    UpgradedListener listener;
    bus->Subscribe(&listener);

    // The call runs up to the wait for the server's answer before it returns. The checks below
    // therefore see the state in between: level 1, and 130 - 100 = 30 fragments.
    auto upgrade = service->UpgradePowerLevel();
    EXPECT_EQ(service->PowerLevelObservable().Value(), 1u) << "optimistic";
    EXPECT_EQ(world.Glory(), 30);
    EXPECT_EQ(service->CurrentPowerLevelStatic()->StaticId, 1u);
    EXPECT_EQ(environment->targets, std::vector<std::uint32_t>{1});
    EXPECT_EQ(listener.count, 0) << "not before the answer";

    // Nothing is pumped between this line and the next, so the test relies on the waiting
    // coroutines being resumed inside this call.
    environment->answer->TrySetResult(true);
    ASSERT_TRUE(upgrade.IsCompleted());
    EXPECT_TRUE(upgrade.Result());
    EXPECT_EQ(listener.count, 1);
    EXPECT_EQ(environment->reloads, 0);
    // The bus was given the address of a local and outlives it, so the listener has to be removed
    // before the test ends.
    bus->Unsubscribe(&listener);
}

TEST_F(PowerServiceTest, ARefusedUpgradeLogsAndTakesTheServersLevelAndFragmentsBack) {
    world.SetGlory(130);
    auto service = Make(0);
    // The world drops to 30 fragments during the attempt. The reload then restores level 0 and
    // 130, which covers the price of 100 again, so the upgrade must end up available.
    environment->serverLevel = 0;
    environment->serverGlory = 130;

    auto upgrade = service->UpgradePowerLevel();
    environment->answer->TrySetResult(false);
    ASSERT_TRUE(upgrade.IsCompleted());
    // The refusal itself is caught and logged, so the caller gets false and no exception.
    EXPECT_FALSE(upgrade.Result());
    EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                              "Exception while upgrading power level: refused by the server"));
    EXPECT_EQ(environment->reloads, 1);
    EXPECT_EQ(service->PowerLevelObservable().Value(), 0u);
    EXPECT_EQ(service->NextPowerLevelStatic()->StaticId, 1u);
    EXPECT_EQ(world.Glory(), 130);
    EXPECT_TRUE(service->IsUpgradeAvailable().Value());
}

TEST_F(PowerServiceTest, AFailedReloadAfterARefusalReachesTheCaller) {
    world.SetGlory(100);
    auto service = Make(0);
    // The reload that should repair the refusal throws too. The task still completes, but it
    // carries the exception, which Result rethrows.
    environment->failReload = true;
    auto upgrade = service->UpgradePowerLevel();
    environment->answer->TrySetResult(false);
    ASSERT_TRUE(upgrade.IsCompleted());
    EXPECT_THROW(upgrade.Result(), std::runtime_error);
}

TEST_F(PowerServiceTest, WithoutThePriceOrAtTheTopNothingChangesAndNothingIsSent) {
    struct Case {
        const char* name;
        std::uint32_t level;
        std::int32_t glory;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"one short", 0, 99, "Doesn't have price for upgrade level. Need [100] Glory fragments"},
        {"top level", 3, 5000, "There is no power level after the current one"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world.SetGlory(c.glory);
        auto service = Make(c.level);
        // Both cases are turned down before the environment is called, so the task is complete at
        // once and no answer has to be given.
        auto upgrade = service->UpgradePowerLevel();
        ASSERT_TRUE(upgrade.IsCompleted());
        EXPECT_FALSE(upgrade.Result());
        EXPECT_TRUE(log->Contains(Engine::LogType::Error, c.logged));
        EXPECT_EQ(service->PowerLevelObservable().Value(), c.level);
        EXPECT_EQ(world.Glory(), c.glory);
        EXPECT_TRUE(environment->targets.empty());
        service->Dispose();
    }
}

TEST_F(PowerServiceTest, OnlyTheCurrentLevelsListUnlocksAFeature) {
    // Level 0 and 2 list the flying game; level 1 follows a level that had it, level 3 has none.
    const std::vector<std::pair<std::uint32_t, bool>> cases = {{0, true}, {1, false}, {2, true}, {3, false}};
    auto service = Make(0);
    for (const auto& [level, unlocked] : cases) {
        SCOPED_TRACE(level);
        // Sets the level directly, without price or location, and the one service must answer for
        // the new level each time. Level 1 gives false although level 0 lists the feature, so
        // unlocks do not add up over levels.
        service->PowerLevelObservable().SetValue(level);
        EXPECT_EQ(service->IsFeatureUnlocked(PowerFeatureUnlockType::FlappyBatGame), unlocked);
    }
}

TEST_F(PowerServiceTest, TheInteractionFilterAsksThePowerServiceAndLetsNothingThroughWithoutOne) {
    auto service = Make(1);
    Core::Gameplay::InteractionSystem::FeatureUnlockedInteractionFilter filter;
    filter._unlockType = PowerFeatureUnlockType::FlappyBatGame;
    EXPECT_FALSE(filter.Filter(nullptr, nullptr)) << "no gameplay services, no power service";
    filter._powerService = service;
    EXPECT_FALSE(filter.Filter(nullptr, nullptr));
    // The filter is left as it is and only the service's level changes, so the new result shows
    // that it asks again on each call.
    service->PowerLevelObservable().SetValue(2);
    EXPECT_TRUE(filter.Filter(nullptr, nullptr));
}

TEST_F(PowerServiceTest, AMissingRecordOrDependencyFails) {
    // The ladder ends at level 3. Any standard exception passes, as the test does not fix which
    // step of Make throws.
    EXPECT_THROW(Make(9), std::exception) << "no record of level 9";
    PowerService::Dependencies none;
    // Braces are needed: with parentheses the statement would declare a new variable called none
    // instead of building a service from it.
    EXPECT_THROW(PowerService{none}, std::invalid_argument);
}

TEST_F(PowerServiceTest, TheLastSeenLevelIsKeptAndThePanelOpensForThisService) {
    auto service = Make(0);
    // An empty optional keeps "nothing seen yet" apart from having seen level 0.
    EXPECT_EQ(service->GetLastSeenPowerLevelAnimation(), std::nullopt);
    service->SetLastSeenPowerAnimation(2);
    EXPECT_EQ(service->GetLastSeenPowerLevelAnimation(), std::optional<std::uint32_t>(2));
    service->OpenPowerPanel();
    // The test still owns the service, so the lock succeeds, and equality shows that the panel was
    // given this very object.
    EXPECT_EQ(environment->opened.lock(), service);
}

}  // namespace
}  // namespace PlayerTests
