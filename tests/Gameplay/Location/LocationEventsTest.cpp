// The location's battle events: their raisers, the log line of a battle's end and the unsubscribe, also as
// the battle reaches them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/CapturingLogSink.h"
#include "Engine/Debug.h"
#include "Gameplay/Interfaces/ILocationBattleEvents.h"
#include "Gameplay/Location/LocationEvents.h"
#include "Gameplay/NewBattle/Core/BattleResult.h"

namespace LocationTests {
namespace {

using Gameplay::NewBattle::Core::BattleResult;
using Gameplay::NewBattle::Core::BattleResultType;
using Gameplay::NewBattle::Core::BattleType;

// Only the type and the battle id differ between the results here, since those are what the tests
// read back; the remaining arguments are fixed.
BattleResult Result(BattleResultType type, const char* id) {
    return BattleResult(BattleType::PvE, id, 40, type, 1, 6, {}, {});
}

// Each test gets its own log and its own events, so no line or subscription carries over. The
// default sink switch is static and outlives the test, which is why TearDown has to turn it on
// again for whatever runs next in the process.
class LocationBattleEventsTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Debug::SetDefaultSinkEnabled(false); }
    void TearDown() override { Engine::Debug::SetDefaultSinkEnabled(true); }

    Engine::CapturingLogSink log;
    Gameplay::Location::LocationEvents events;
};

TEST_F(LocationBattleEventsTest, ABattlesStartAndEndReachTheSubscribersAndTheEndIsLogged) {
    // Without subscribers the end is still logged.
    events.BattleStarted();
    events.BattleEnded(Result(BattleResultType::Lose, "b0"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "LocationEvents BattleEnded Lose"));

    int started = 0;
    std::vector<std::string> ended;
    // The handles keep the subscriptions alive and the lambdas hold references to the locals. The
    // handles are declared after those locals, so they are destroyed before them.
    auto start = events.OnBattleStarted.Subscribe([&] { ++started; });
    auto end = events.OnBattleEnded.Subscribe([&](const BattleResult& result) {
        // The line comes before the subscribers hear of it.
        EXPECT_TRUE(log.Contains(Engine::LogType::Log,
                                 std::string("LocationEvents BattleEnded ") +
                                     (result.ResultType == BattleResultType::Win ? "Win" : "Lose")));
        ended.push_back(result.BattleId);
    });
    struct Case {
        BattleResultType type;
        const char* id;
    };
    for (const auto& c : {Case{BattleResultType::Win, "b1"}, Case{BattleResultType::Lose, "b2"}}) {
        // A Lose line from b0 is already in the log. Without the clear, the check inside the
        // handler would find that old line when b2 ends and prove nothing about the order.
        log.Clear();
        events.BattleStarted();
        events.BattleEnded(Result(c.type, c.id));
    }
    EXPECT_EQ(started, 2);
    EXPECT_EQ(ended, (std::vector<std::string>{"b1", "b2"}));

    // Overwriting a handle with an empty one ends its subscription, so the b3 round leaves both at
    // 2.
    start = {};
    end = {};
    events.BattleStarted();
    events.BattleEnded(Result(BattleResultType::Win, "b3"));
    EXPECT_EQ(started, 2);
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(LocationBattleEventsTest, TheBattlesSideRaisesTheSameEventsAndItsSubscriptionEndsWithItsHandle) {
    // The same object seen through its interface: whatever is raised on one side must arrive at
    // subscribers made on the other.
    Gameplay::Location::ILocationBattleEvents& battle = events;
    int started = 0;
    std::vector<std::string> hubEnded;
    std::vector<std::string> battleEnded;
    auto start = events.OnBattleStarted.Subscribe([&] { ++started; });
    auto hub = events.OnBattleEnded.Subscribe(
        [&](const BattleResult& result) { hubEnded.push_back(result.BattleId); });
    auto followed = battle.SubscribeBattleEnded([&](const BattleResult& result) {
        EXPECT_TRUE(log.Contains(Engine::LogType::Log, "LocationEvents BattleEnded Win"));
        battleEnded.push_back(result.BattleId);
    });

    battle.BattleStarted();
    battle.BattleEnded(Result(BattleResultType::Win, "b1"));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(hubEnded, (std::vector<std::string>{"b1"}));
    EXPECT_EQ(battleEnded, (std::vector<std::string>{"b1"}));

    // An end raised on the hub reaches the battle's subscriber until its handle goes.
    events.BattleEnded(Result(BattleResultType::Win, "b2"));
    // Only this handle is dropped. The hub's own subscription goes on, so b3 is added to hubEnded
    // while battleEnded stops at b2.
    followed = {};
    events.BattleEnded(Result(BattleResultType::Lose, "b3"));
    EXPECT_EQ(hubEnded, (std::vector<std::string>{"b1", "b2", "b3"}));
    EXPECT_EQ(battleEnded, (std::vector<std::string>{"b1", "b2"}));
}

}  // namespace
}  // namespace LocationTests
