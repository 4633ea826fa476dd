/*
 * Checks how the dungeon service turns the server's answer and clock into a state, a countdown and
 * further resolves, then checks the countdown timer by itself. A test sets dungeon and now on the
 * fake environment, starts the service, and then lets time pass with Run or sends application
 * messages. Commands sent to the server collect in environment->calls; a resolve made during
 * start-up does not show there, so counts begin at zero after Started.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Gameplay/Dungeons/DungeonDoubles.h"
#include "Gameplay/Dungeons/DungeonService.h"
#include "Gameplay/Dungeons/DungeonTimer.h"
#include "Gameplay/Dungeons/States/DungeonFlow.h"

namespace DungeonTests {
namespace {

using Gameplay::Dungeons::DungeonService;
using Gameplay::Dungeons::DungeonState;
using Gameplay::Dungeons::DungeonTimer;
using namespace std::chrono_literals;

class DungeonServiceTest : public DungeonFixture {
protected:
    void SetUp() override {
        DungeonFixture::SetUp();
        // The usual starting point is a completed location; the test of the locked dungeon clears
        // it again.
        player->CompleteLocations.Add("location1");
    }
    // Compares whole entries, so other commands in calls are not counted.
    int Resolves() const {
        return static_cast<int>(std::count(environment->calls.begin(), environment->calls.end(),
                                           std::string("ResolveDungeonCommand")));
    }
};

// Uses Make, not Started, so the service has no answer yet. The tutorial flag set on the player is
// not enough to make IsDungeonTutorial true.
TEST_F(DungeonServiceTest, BeforeTheFirstResolveNothingIsKnown) {
    player->SetDungeonTutorialStarted(true);
    auto& dungeons = Make();
    EXPECT_EQ(dungeons.State(), DungeonState::NotAvailable);
    EXPECT_EQ(dungeons.CurrentScenario(), nullptr);
    EXPECT_FALSE(dungeons.IsDungeonTutorial());
    EXPECT_TRUE(dungeons.IsTimeLimited());
    EXPECT_TRUE(dungeons.IsCompleteDungeonTutorial());
    EXPECT_FALSE(dungeons.IsAvailable());
}

// Lifetime and wait are each one second longer in the service than in the configuration. An open
// dungeon therefore has lifetime + 1s - age left, and a closed one lifetime + wait + 2s - age. At
// an age of exactly one lifetime it is still open with 1s to go; at lifetime + 5s it is closed
// with wait - 3s to go. Closing early does not shorten the wait, which is still counted from
// creation.
TEST_F(DungeonServiceTest, AResolveSetsTheStateAndTheCountdownFromTheServerClock) {
    struct Case {
        const char* name;
        DungeonDto dungeon;
        std::chrono::seconds age;
        DungeonState state;
        std::optional<std::chrono::seconds> countdown;  // none: no countdown runs
    };
    const auto lifetime = std::chrono::duration_cast<std::chrono::seconds>(Lifetime);
    const auto wait = std::chrono::duration_cast<std::chrono::seconds>(WaitPeriod);
    const std::vector<Case> cases{
        {"open", Dungeon("crypt", {}), 3600s, DungeonState::Activated, lifetime + 1s - 3600s},
        {"made exactly its lifetime ago", Dungeon("crypt", {}), lifetime, DungeonState::Activated, 1s},
        {"past its lifetime", Dungeon("crypt", {}), lifetime + 5s, DungeonState::Deactivated,
         lifetime + wait + 2s - (lifetime + 5s)},
        {"closed by the server", Dungeon("crypt", {}, true), 60s, DungeonState::Deactivated,
         lifetime + wait + 2s - 60s},
        {"finish completed", Dungeon("crypt", {"st_hall", "st_throne"}), 60s, DungeonState::Deactivated,
         lifetime + wait + 2s - 60s},
        {"tutorial never expires", Dungeon("tutorial", {}), lifetime * 3, DungeonState::Activated,
         std::nullopt},
        {"tutorial finished", Dungeon("tutorial", {"st_hall"}), 60s, DungeonState::Deactivated, std::nullopt},
    };
    for (const auto& c : cases) {
        // A new environment for each case, so neither the clock nor the recorded calls carry over.
        environment = std::make_shared<FakeDungeonEnvironment>();
        environment->now = c.dungeon.CreatedAt + c.age;
        auto& dungeons = Started(c.dungeon);
        EXPECT_EQ(dungeons.State(), c.state) << c.name;
        EXPECT_EQ(dungeons.Lifetime(), Lifetime + 1s) << c.name;
        EXPECT_EQ(dungeons.WaitPeriod(), WaitPeriod + 1s) << c.name;
        EXPECT_EQ(dungeons.Timer()->IsRunning(), c.countdown.has_value()) << c.name;
        // Tutorial cases have no countdown, and reading an empty optional would be undefined.
        if (c.countdown)
            EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(dungeons.Timer()->RemainingTime()),
                      *c.countdown)
                << c.name;
        ASSERT_NE(dungeons.Flow(), nullptr) << c.name;
        EXPECT_TRUE(dungeons.Flow()->IsNotInDungeon()) << c.name;
        dungeons.Dispose();
    }
}

TEST_F(DungeonServiceTest, ALockedDungeonAsksNothingUntilItsLocationIsCompleted) {
    player->CompleteLocations.Clear();
    environment->unlocked = false;
    auto& dungeons = Started(Dungeon("crypt", {}));
    EXPECT_EQ(dungeons.State(), DungeonState::NotAvailable);
    EXPECT_EQ(Resolves(), 0);
    EXPECT_FALSE(dungeons.Timer()->IsRunning());
    // Set before the location is added, because Add triggers the resolve at once: the count is
    // checked with no frame in between.
    environment->unlocked = true;
    player->CompleteLocations.Add("location1");
    EXPECT_EQ(Resolves(), 1);
    EXPECT_EQ(dungeons.State(), DungeonState::Activated);
    // Already resolved: a further completed location asks nothing more.
    player->CompleteLocations.Add("location2");
    EXPECT_EQ(Resolves(), 1);
}

TEST_F(DungeonServiceTest, AFailedResolveIsLoggedAndLeavesTheStateAsItWas) {
    auto& dungeons = Started(Dungeon("crypt", {}));
    ASSERT_EQ(dungeons.State(), DungeonState::Activated);
    environment->resolveFailure = GameShared::RpcErrorCode::DungeonClosed;
    bool failed = false;
    // The test body is no coroutine, so a small one awaits the task and catches what it throws. It
    // captures nothing and takes references as parameters, because captures would die with the
    // temporary lambda if the coroutine were suspended.
    [](DungeonService& s, bool& out) -> Tasks::Task<void> {
        try {
            co_await s.ProcessStateAndResolve(0);
        } catch (const GameShared::ExceptionWithCode&) {
            out = true;
        }
    }(dungeons, failed)
                                            .Forget();
    // Checked without running a frame: the failure has already reached the caller, and it is
    // logged as well as thrown.
    EXPECT_TRUE(failed);
    EXPECT_EQ(dungeons.State(), DungeonState::Activated);
    const auto errors = log->Lines(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("ProcessStateAndResolve catch exception"), std::string::npos);
}

TEST_F(DungeonServiceTest, AResolveAnsweredWithoutADungeonSaysSoAndLeavesTheStateAsItWas) {
    auto& dungeons = Started(Dungeon("crypt", {}));
    ASSERT_EQ(dungeons.State(), DungeonState::Activated);
    // The call itself succeeds but brings no dungeon, which has to surface as an exception and not
    // as a change of state.
    environment->dungeon.reset();
    bool failed = false;
    [](DungeonService& s, bool& out) -> Tasks::Task<void> {
        try {
            co_await s.ProcessStateAndResolve(0);
        } catch (const std::runtime_error&) {
            out = true;
        }
    }(dungeons, failed)
                                            .Forget();
    EXPECT_TRUE(failed);
    EXPECT_EQ(dungeons.State(), DungeonState::Activated);
    EXPECT_EQ(
        log->Lines(Engine::LogType::Error),
        std::vector<std::string>{"ProcessStateAndResolve catch exception Dungeon resolved with no data"});
}

// The flow must exist even when the first resolve throws, since later triggers work on the same
// service.
TEST_F(DungeonServiceTest, AFailedFirstResolveStillSetsUpTheFlowAndALaterTriggerResolves) {
    environment->resolveFailure = GameShared::RpcErrorCode::DungeonNotExist;
    auto& dungeons = Started(Dungeon("crypt", {}));
    EXPECT_EQ(dungeons.State(), DungeonState::NotAvailable);
    ASSERT_NE(dungeons.Flow(), nullptr);
    EXPECT_TRUE(dungeons.Flow()->IsNotInDungeon());
    environment->resolveFailure.reset();
    dungeons.OnMessage(Core::ApplicationFocusMessage(true));
    // Resolving after a focus message is delayed, so the count changes once this time has passed.
    Run(200ms);
    EXPECT_EQ(Resolves(), 1);
    EXPECT_EQ(dungeons.State(), DungeonState::Activated);
}

TEST_F(DungeonServiceTest, ANewDungeonForgetsTheCurrentStation) {
    auto& dungeons = Started(Dungeon("crypt", {"st_hall"}));
    // Picks the current station from the completed ones; without it there would be nothing to
    // forget.
    dungeons.RefreshCurrentStation();
    ASSERT_NE(dungeons.CurrentStationConfig(), nullptr);
    EXPECT_EQ(dungeons.CurrentStationConfig()->StaticId, "st_hall");
    // The same dungeon again keeps it; a later one clears it.
    dungeons.ProcessStateAndResolve(0).Forget();
    EXPECT_NE(dungeons.CurrentStationConfig(), nullptr);
    // The scenario is the same, but the dungeon was created a day later. The clock moves along to
    // 25h, which makes the new dungeon one hour old.
    environment->dungeon = Dungeon("crypt", {}, false, Created + 24h);
    environment->now = Created + 25h;
    dungeons.ProcessStateAndResolve(0).Forget();
    EXPECT_EQ(dungeons.CurrentStationConfig(), nullptr);
    EXPECT_EQ(dungeons.PreviousStationConfig(), nullptr);
}

TEST_F(DungeonServiceTest, TheEndOfTheLifetimeShowsTheElapsedPopupAndClosesTheTab) {
    // Two seconds before the end of the lifetime leaves 3s on the countdown, because of the extra
    // second.
    environment->now = Created + Lifetime - 2s;
    environment->screen = DungeonNavigationScreen::Map;
    auto& dungeons = Started(Dungeon("crypt", {}));
    dungeons.ShowDungeon(Gameplay::Dungeons::DungeonOpenType::Auto);
    ASSERT_EQ(dungeons.State(), DungeonState::Activated);
    // Puts the server clock one second past the lifetime before the countdown fires, so the
    // dungeon counts as expired by then. The 3500ms that follow outlast the 3s countdown.
    environment->now += 3s;
    Run(3500ms);
    EXPECT_EQ(dungeons.State(), DungeonState::Deactivated);
    EXPECT_EQ(screens->popups, (std::vector<std::string>{"dungeons/info_dungeon_elapsed_title"}));
    EXPECT_EQ(environment->screen, DungeonNavigationScreen::Map);
    // Now counting down the wait period.
    EXPECT_TRUE(dungeons.Timer()->IsRunning());
    // One second past the lifetime leaves wait + 1s; the margin covers the time that ran after the
    // countdown fired.
    EXPECT_GT(dungeons.Timer()->RemainingTime(),
              std::chrono::duration_cast<DungeonTimer::TimeSpan>(WaitPeriod - 2s));
}

TEST_F(DungeonServiceTest, ADungeonPastItsWaitIsAskedAgainAfterGrowingPausesNotInALoop) {
    // The wait ended an hour ago, so the time left is negative. A countdown started from it would
    // fire at once and ask again without end.
    environment->now = Created + Lifetime + WaitPeriod + 1h;
    auto& dungeons = Started(Dungeon("crypt", {}));
    ASSERT_EQ(dungeons.State(), DungeonState::Deactivated);
    EXPECT_EQ(Resolves(), 0);
    Run(1000ms);
    EXPECT_EQ(Resolves(), 0);
    Run(1500ms);  // the first pause: 2 s
    EXPECT_EQ(Resolves(), 1);
    // 5.5s have run in total, and the second resolve is due at about 6s, 4s after the first.
    Run(3000ms);  // the next: 4 s
    EXPECT_EQ(Resolves(), 1);
    Run(1500ms);
    EXPECT_EQ(Resolves(), 2);
    // The server's next dungeon ends the pauses.
    environment->dungeon = Dungeon("crypt", {}, false, environment->now);
    // The third pause is 8s. The dungeon set above has age zero on the server clock, so a full
    // lifetime is left afterwards.
    Run(8500ms);
    EXPECT_EQ(Resolves(), 3);
    EXPECT_EQ(dungeons.State(), DungeonState::Activated);
    EXPECT_GT(dungeons.Timer()->RemainingTime(),
              std::chrono::duration_cast<DungeonTimer::TimeSpan>(Lifetime - 1min));
}

// Losing focus and entering a pause ask for nothing: of the first three messages one leads to a
// resolve, and not before the short wait is over.
TEST_F(DungeonServiceTest, FocusGainedAndPauseEndedResolveAfterAShortWait) {
    auto& dungeons = Started(Dungeon("crypt", {}));
    dungeons.OnMessage(Core::ApplicationFocusMessage(true));
    dungeons.OnMessage(Core::ApplicationFocusMessage(false));
    dungeons.OnMessage(Core::ApplicationPauseMessage(true));
    EXPECT_EQ(Resolves(), 0);
    Run(200ms);
    EXPECT_EQ(Resolves(), 1);
    dungeons.OnMessage(Core::ApplicationPauseMessage(false));
    Run(200ms);
    EXPECT_EQ(Resolves(), 2);
}

// Needs the engine runtime alone, with no service or player.
class DungeonTimerCountdownTest : public CoreTests::EngineFixture {};

// The same timer is started twice: once to run out, once to be stopped on the way.
TEST_F(DungeonTimerCountdownTest, CountsDownEverySecondThenElapsesAndAStopSilencesIt) {
    DungeonTimer timer;
    std::vector<std::int64_t> updates;
    int elapsed = 0;
    auto subscription = timer.OnUpdated.Subscribe([&](DungeonTimer::TimeSpan left) {
        updates.push_back(std::chrono::duration_cast<std::chrono::seconds>(left).count());
    });
    timer.Start(std::chrono::seconds(2), [&] { ++elapsed; });
    for (int i = 0; i < 25; ++i) runtime->Step(0.1f);
    // 25 steps of 0.1s cover 2.5s, enough for the 2s countdown. Zero is published twice, yet the
    // callback runs once.
    EXPECT_EQ(updates, (std::vector<std::int64_t>{2, 1, 0, 0}));
    EXPECT_EQ(elapsed, 1);
    updates.clear();
    timer.Start(std::chrono::seconds(5), [&] { ++elapsed; });
    // One step just over a second brings a single tick, from 5 to 4.
    runtime->Step(1.05f);
    timer.Stop();
    // Six seconds are more than the four that were left, so a timer still running would have
    // published again and raised elapsed to 2.
    for (int i = 0; i < 60; ++i) runtime->Step(0.1f);
    EXPECT_EQ(updates, (std::vector<std::int64_t>{5, 4}));
    EXPECT_EQ(elapsed, 1);
}

}  // namespace
}  // namespace DungeonTests
