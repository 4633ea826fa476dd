// Account and progress calls through the facade to the loopback server: a first login creates the
// progress, the referral link is asked again after a refusal, the rating goes out as one byte and one
// outside a byte's range is refused.

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Clock.h"
#include "Integration/FacadeFixture.h"
#include "Network/RpcCommands/RpcCommands.h"

namespace IntegrationTests {
namespace {

namespace Commands = Network::RpcCommands;
using ProgressCallTest = FacadeFixture;

// Drives the facade against the scripted loopback server of FacadeFixture and checks both what the
// caller gets and what the server recorded. The tests script their answers with OnCall before
// ConnectFacade, start a facade call, wait for it with Done and only then read its Result.
// Handlers that must answer differently on a repeat keep a shared counter. CommandNames reduces
// the recorded calls to their names in order, so one comparison catches an extra, missing or
// misplaced command.
std::vector<std::string> CommandNames(const std::vector<TestServer::CallInfo>& calls) {
    std::vector<std::string> names;
    for (const auto& call : calls) names.push_back(call.CommandName);
    return names;
}

TEST_F(ProgressCallTest, AFirstLoginCreatesTheProgressAndReadsItAgain) {
    Commands::GetSelectedProgressCommand::Response selected;
    selected.Progress.ProgressId = "new-progress";
    selected.Progress.Name = "Vlad";
    // Puts the server five hours ahead of the client, far more than a slow run could add, so the
    // clock check at the end can tell a taken-over server time from an untouched clock.
    selected.ServerTime =
        std::chrono::time_point_cast<Wire::TimeSpan>(Engine::Clock::UtcNow() + std::chrono::hours(5));
    // Held through a shared pointer because the handler's captures are const inside it: the
    // pointer stays fixed while the count behind it grows, also across copies of the handler.
    auto reads = std::make_shared<std::atomic<int>>(0);
    server.OnCall("GetSelectedProgressCommand", [selected, reads](const TestServer::CallInfo&) {
        // The post-increment compares the old value: the first read sees 0 and is refused, the
        // second sees 1 and gets the progress.
        if ((*reads)++ == 0)
            return TestServer::Fail(GameShared::RpcErrorCode::ProgressNotFound, "no progress");
        return TestServer::Reply(selected, TestServer::BodyForm::Lz4Block);
    });
    server.OnCall("CreateNewProgressCommand", [](const TestServer::CallInfo&) {
        return TestServer::Reply(Commands::CreateNewProgressCommand::Response{},
                                 TestServer::BodyForm::Lz4Block);
    });
    server.OnCall("SynchronizeWalletNftsCommand",
                  [](const TestServer::CallInfo&) { return TestServer::Reply(GameShared::EmptyResponse{}); });
    ConnectFacade();

    auto call = facade->GetProgressOnLogin();
    ASSERT_TRUE(Done(call));
    const auto& result = call.Result();
    EXPECT_TRUE(result.IsNewProgress);
    EXPECT_EQ(result.Progress.ProgressId, "new-progress");
    EXPECT_EQ(result.Progress.Name, "Vlad");
    EXPECT_EQ(CommandNames(server.Calls()),
              (std::vector<std::string>{"GetSelectedProgressCommand", "CreateNewProgressCommand",
                                        "SynchronizeWalletNftsCommand", "GetSelectedProgressCommand"}));
    EXPECT_EQ(progressEnvironment->events, (std::vector<std::string>{"analytics new"}));
    // Only a lower bound, since the time spent between building the answer and reading it shrinks
    // the difference: 4 h 59 min 58 s still passes.
    EXPECT_GT(facade->GetServerTimeClock().DeltaTime(), std::chrono::hours(5) - std::chrono::minutes(1));
    // The refused first read is part of the normal path for a new player, so it must not be logged
    // as an error.
    EXPECT_FALSE(log.Contains(Engine::LogType::Error, "GetSelectedProgressCommand"));
}

TEST_F(ProgressCallTest, TheReferralLinkIsAskedAgainAfterARefusalUntilTheServerGivesIt) {
    auto asks = std::make_shared<std::atomic<int>>(0);
    server.OnCall("ResolveReferralLinkCommand", [asks](const TestServer::CallInfo&) {
        if ((*asks)++ == 0) return TestServer::Fail(GameShared::RpcErrorCode::NotAllowed, "not yet");
        Commands::ResolveReferralLinkCommand::Response link;
        link.Link = "https://ref.example/vlad";
        return TestServer::Reply(link);
    });
    ConnectFacade();
    auto call = facade->ResolveReferralLink(Network::RpcCommands::ResendRPCType::ExceptionWithCode);
    ASSERT_TRUE(Done(call));
    EXPECT_EQ(call.Result(), "https://ref.example/vlad");
    EXPECT_EQ(server.Calls().size(), 2u);
}

TEST_F(ProgressCallTest, TheRatingReachesTheServerAsOneByteAndOneOutsideItsRangeIsRefused) {
    server.OnCall("SetUserGameRatingCommand",
                  [](const TestServer::CallInfo&) { return TestServer::Reply(GameShared::EmptyResponse{}); });
    ConnectFacade();
    // 261 is 256 + 5, so a silent cut to one byte would send 5, a value that the valid call below
    // also sends.
    auto refused = facade->SetUserGameRatingAsync(261);
    ASSERT_TRUE(Done(refused));
    // The refusal is kept in the finished task and thrown when its result is read, not by the
    // facade call itself.
    EXPECT_THROW(refused.Result(), std::out_of_range);
    auto call = facade->SetUserGameRatingAsync(5);
    ASSERT_TRUE(Done(call));
    EXPECT_NO_THROW(call.Result());
    const auto calls = server.Calls();
    // One recorded call for two ratings shows that the refused one never reached the server.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(TestServer::RequestOf<Commands::SetUserGameRatingCommand::Request>(calls[0]).Rating, 5);
}

}  // namespace
}  // namespace IntegrationTests
