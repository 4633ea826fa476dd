// Dungeon calls through the whole network manager against the loopback server: resolving re-bases the
// server clock on the time sent with the dungeon.

#include <chrono>

#include "Integration/FacadeFixture.h"
#include "Meta/NetworkManager/GameNetworkManagerRpc.h"
#include "Meta/NetworkManager/ServerTime.h"
#include "Network/RpcCommands/RpcCommands.h"
#include "server/ScriptedAnswers.h"

namespace IntegrationTests {
namespace {

namespace Records = Network::RpcCommands::Records;
using GameShared::RpcErrorCode;

// Every test scripts the server's answer first, then connects the facade, runs one call to its end
// with Finish and checks what came of it.
class DungeonCallTest : public FacadeFixture {
protected:
    // Far from the device clock of the fixture, so that a clock left alone cannot pass for a moved one.
    static constexpr Wire::DateTime AnswerTime{Wire::TimeSpan(639'000'000'000'000'000)};
};

TEST_F(DungeonCallTest, AResolvedDungeonMovesTheServerClockToTheAnswersTime) {
    Records::ResolveDungeonResponse answer;
    // emplace() fills the optional and hands back the new dungeon; the arrow on the next statement
    // relies on it being filled.
    answer.Dungeon.emplace().DungeonScenarioId = "crypt";
    answer.Dungeon->IsClosed = true;
    answer.ServerTime = AnswerTime;
    // The handler captures the answer by value, so it must be complete here: later changes to the
    // local would not reach the reply.
    server.OnCall("ResolveDungeonCommand",
                  [answer](const TestServer::CallInfo&) { return TestServer::Reply(answer); });
    ConnectFacade();
    const auto dungeon = Finish(facade->ResolveDungeonAsync());
    // An assert rather than an expect, because reading through an empty optional below would be
    // undefined.
    ASSERT_TRUE(dungeon.has_value());
    EXPECT_EQ(dungeon->DungeonScenarioId, "crypt");
    EXPECT_TRUE(dungeon->IsClosed);
    auto& clock = facade->GetServerTimeClock();
    EXPECT_EQ(clock.CurrentServerTime(), AnswerTime);
    Frame(0.5);  // the device clock moves on, and the server clock with it
    // The comparison is exact: a frame of 0.5 s has to show as AnswerTime plus 500 ms, with no
    // other device time in between.
    EXPECT_EQ(clock.CurrentServerTime(),
              AnswerTime + std::chrono::duration_cast<Wire::TimeSpan>(std::chrono::milliseconds(500)));
}

TEST_F(DungeonCallTest, AnAnswerWithANilDungeonResolvesToNoneAndStillMovesTheClock) {
    Records::ResolveDungeonResponse answer;
    answer.ServerTime = AnswerTime;
    server.OnCall("ResolveDungeonCommand",
                  [answer](const TestServer::CallInfo&) { return TestServer::Reply(answer); });
    ConnectFacade();
    const auto dungeon = Finish(facade->ResolveDungeonAsync());
    // A missing dungeon comes back as an empty optional, not as an exception, which Finish would
    // throw here and fail the test.
    EXPECT_FALSE(dungeon.has_value());
    EXPECT_EQ(facade->GetServerTimeClock().CurrentServerTime(), AnswerTime);
    EXPECT_FALSE(log.Contains(Engine::LogType::Error, "typecode is null"));
}

TEST_F(DungeonCallTest, ARefusedResolveFailsTheCallerAndLeavesTheServerClockAlone) {
    server.OnCall("ResolveDungeonCommand", [](const TestServer::CallInfo&) {
        return TestServer::Fail(RpcErrorCode::NotAllowed, "closed");
    });
    ConnectFacade();
    auto& clock = facade->GetServerTimeClock();
    // CurrentServerTime runs on with the device clock, so DeltaTime is the value that can be
    // compared across the call.
    const auto before = clock.DeltaTime();
    try {
        Finish(facade->ResolveDungeonAsync());
        // Reached only when Finish returns normally; without it a call that wrongly succeeded
        // would skip the catch unnoticed.
        ADD_FAILURE() << "no refusal";
    } catch (const GameShared::ExceptionWithCode& error) {
        EXPECT_EQ(error.Code, RpcErrorCode::NotAllowed);
    }
    EXPECT_EQ(clock.DeltaTime(), before);
    // One recorded call means the refusal was not retried, and that connecting adds no entry of
    // its own.
    EXPECT_EQ(server.Calls().size(), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "ResolveDungeonCommand: closed (NotAllowed)"));
}

TEST_F(DungeonCallTest, AStationResultReachesTheServerAsGiven) {
    server.OnCall("SetDungeonStationResultCommand",
                  [](const TestServer::CallInfo&) { return TestServer::Reply(Records::EmptyResponse{}); });
    ConnectFacade();
    // The arguments land in IsSuccess, HealthLeft, StationId, EnemiesKilled and AidKitsUsed, in
    // that order; the closing 2 sets the last count apart from the two zeros.
    Finish(facade->SetDungeonStationResultAsync(false, 0, "st-9", 0, 2));
    const auto calls = server.Calls();
    // Stops the test before calls[0] is read from an empty list.
    ASSERT_EQ(calls.size(), 1u);
    const auto sent = TestServer::RequestOf<Records::SetDungeonStationResultRequest>(calls[0]);
    EXPECT_FALSE(sent.IsSuccess);
    EXPECT_EQ(sent.HealthLeft, 0u);
    EXPECT_EQ(sent.StationId, "st-9");
    EXPECT_EQ(sent.EnemiesKilled, 0u);
    EXPECT_EQ(sent.AidKitsUsed, 2u);
}

}  // namespace
}  // namespace IntegrationTests
