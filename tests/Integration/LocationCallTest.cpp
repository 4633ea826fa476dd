// Location calls through the facade to the loopback server: the scenario list moves the server clock, the
// location progress comes back decoded from its compressed answer.

#include <chrono>
#include <memory>

#include "Engine/Clock.h"
#include "Integration/FacadeFixture.h"
#include "Network/RpcCommands/RpcCommands.h"

namespace IntegrationTests {
namespace {

namespace Commands = Network::RpcCommands;
using LocationCallTest = FacadeFixture;

// The time is counted from the engine's clock, so an offset of two hours gives a server time two
// hours ahead of this device; the cast drops whatever is finer than the wire's time unit.
Wire::DateTime DeviceNowPlus(std::chrono::seconds offset) {
    return std::chrono::time_point_cast<Wire::TimeSpan>(Engine::Clock::UtcNow() + offset);
}

TEST_F(LocationCallTest, TheScenarioListSetsTheServerClockAlsoWhenItIsEmpty) {
    auto answer = std::make_shared<GameShared::Location::Rpc::GetScenarioLocationsResponse>();
    answer->Locations.SetEmpty();
    answer->ServerTimeNow = DeviceNowPlus(std::chrono::hours(2));
    server.OnCall("GetScenarioLocationsCommand",
                  [answer](const TestServer::CallInfo&) { return TestServer::Reply(answer); });
    ConnectFacade();

    auto call = facade->GetScenarioLocationsAsync();
    ASSERT_TRUE(Done(call));
    // A list with no locations is still an answer, unlike the nil body of the next test, so the
    // result must be there to be read.
    ASSERT_NE(call.Result(), nullptr);
    EXPECT_TRUE(call.Result()->Locations.empty());
    EXPECT_FALSE(call.Result()->NextLocationScenario.has_value());
    // The difference is cut to whole seconds. Time passes between building the answer and reading
    // it here, so the bounds leave a minute on either side of 7200 seconds: 7141 to 7259 pass.
    const auto delta =
        std::chrono::duration_cast<std::chrono::seconds>(facade->GetServerTimeClock().DeltaTime());
    EXPECT_GT(delta, std::chrono::hours(2) - std::chrono::minutes(1));
    EXPECT_LT(delta, std::chrono::hours(2) + std::chrono::minutes(1));
}

// The answer is a reference record: a nil body is no decoding failure but an absent answer, which carries
// no time for the clock.
TEST_F(LocationCallTest, ANilScenarioListGivesNoAnswerAndLeavesTheServerClockAsItWas) {
    server.OnCall("GetScenarioLocationsCommand", [](const TestServer::CallInfo&) {
        return TestServer::Reply(std::shared_ptr<GameShared::Location::Rpc::GetScenarioLocationsResponse>());
    });
    ConnectFacade();
    // Read after connecting, so that anything the connection does to the clock is not counted
    // against the scenario call.
    const auto before = facade->GetServerTimeClock().DeltaTime();

    auto call = facade->GetScenarioLocationsAsync();
    ASSERT_TRUE(Done(call));
    // Checked ahead of the result, because reading the result of a faulted call throws, as the
    // refused list below shows.
    EXPECT_FALSE(call.IsFaulted());
    EXPECT_EQ(call.Result(), nullptr);
    EXPECT_EQ(facade->GetServerTimeClock().DeltaTime(), before);
    EXPECT_EQ(server.Calls().size(), 1u) << "nothing is sent again";
}

TEST_F(LocationCallTest, ARefusedScenarioListLeavesTheServerClockAsItWas) {
    server.OnCall("GetScenarioLocationsCommand", [](const TestServer::CallInfo&) {
        return TestServer::Fail(GameShared::RpcErrorCode::NotAllowed, "closed");
    });
    ConnectFacade();
    const auto before = facade->GetServerTimeClock().DeltaTime();

    // A refusal also counts as done: the wait succeeds, and the server's error comes out as an
    // exception only when the result is read.
    auto call = facade->GetScenarioLocationsAsync();
    ASSERT_TRUE(Done(call));
    EXPECT_THROW(call.Result(), GameShared::ExceptionWithCode);
    EXPECT_EQ(facade->GetServerTimeClock().DeltaTime(), before);
}

TEST_F(LocationCallTest, TheLocationProgressIsAskedCompressedAndComesBackWhole) {
    Commands::GetLocationProgressCommand::Response answer;
    // These fields get values that differ from an empty progress, while the checkpoint stays
    // unset, so the checks below cover both what must arrive and what must remain absent.
    answer.LocationProgress.LocationCompleted = true;
    answer.LocationProgress.BattleLoses = 2;
    answer.LocationProgress.PlayerPosition = GameShared::Config::SharedVector3(1.f, 2.f, 3.f);
    server.OnCall("GetLocationProgressCommand", [answer](const TestServer::CallInfo&) {
        return TestServer::Reply(answer, TestServer::BodyForm::Lz4Block);
    });
    ConnectFacade();

    auto call = facade->GetLocationProgressAsync("crypt");
    ASSERT_TRUE(Done(call));
    const auto& progress = call.Result();
    EXPECT_TRUE(progress.LocationCompleted);
    EXPECT_EQ(progress.BattleLoses, 2);
    ASSERT_TRUE(progress.PlayerPosition.has_value());
    EXPECT_EQ(progress.PlayerPosition->Z, 3.f);
    EXPECT_FALSE(progress.Checkpoint.has_value());
    const auto calls = server.Calls();
    // Stops the test here if the count is off, since the lines below index the first call.
    ASSERT_EQ(calls.size(), 1u);
    // The answer's compressed body is chosen by the handler above; this checks the other side,
    // that the client's own request asked for compression.
    EXPECT_TRUE(calls[0].UseCompression);
    EXPECT_EQ(TestServer::RequestOf<Commands::GetLocationProgressCommand::Request>(calls[0]).LocationStaticId,
              "crypt");
}

}  // namespace
}  // namespace IntegrationTests
