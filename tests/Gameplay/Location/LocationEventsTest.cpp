// The location's battle events: their raisers, the log line of a battle's end and the unsubscribe.

#include <gtest/gtest.h>

#include <vector>

#include "Engine/CapturingLogSink.h"
#include "Engine/Debug.h"
#include "Gameplay/Location/LocationEvents.h"
#include "Gameplay/NewBattle/Core/BattleResult.h"

namespace LocationTests {
namespace {

using Gameplay::NewBattle::Core::BattleResult;
using Gameplay::NewBattle::Core::BattleResultType;
using Gameplay::NewBattle::Core::BattleType;

BattleResult Result(BattleResultType type, const char* id) {
    return BattleResult(BattleType::PvE, id, 40, type, 1, 6, {}, {});
}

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
        log.Clear();
        events.BattleStarted();
        events.BattleEnded(Result(c.type, c.id));
    }
    EXPECT_EQ(started, 2);
    EXPECT_EQ(ended, (std::vector<std::string>{"b1", "b2"}));

    start = {};
    end = {};
    events.BattleStarted();
    events.BattleEnded(Result(BattleResultType::Win, "b3"));
    EXPECT_EQ(started, 2);
    EXPECT_EQ(ended.size(), 2u);
}

}  // namespace
}  // namespace LocationTests
