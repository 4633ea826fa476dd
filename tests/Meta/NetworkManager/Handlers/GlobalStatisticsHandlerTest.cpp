#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Meta/NetworkManager/CallPathFixture.h"
#include "Meta/NetworkManager/Handlers/GlobalStatisticsHandler.h"
#include "Network/GameShared/ExceptionWithCode.h"

namespace NetworkTests {
namespace {

using Network::RpcCommands::GetGlobalStatisticsCommand;

class GlobalStatisticsHandlerTest : public CallPathFixture {
protected:
    Meta::NetworkManager::GlobalStatisticsHandler<FakeRpcCalls> handler{calls};
};

TEST_F(GlobalStatisticsHandlerTest, AnAnsweredCallWritesNoLineAndGivesTheStatisticsAlone) {
    GetGlobalStatisticsCommand::Response answer;
    answer.Statistics.PersistentStatistics.RivuruvsTotal = 1200;
    answer.Statistics.OnlineStatistics.RivuruvsInArena = 17;
    calls.Answers["GetGlobalStatisticsCommand"].push_back(answer);
    auto call = handler.GetGlobalStatistics();
    RunUntilDone(call);
    ASSERT_TRUE(call.IsCompleted());
    EXPECT_EQ(call.Result().PersistentStatistics.RivuruvsTotal, 1200);
    EXPECT_EQ(call.Result().OnlineStatistics.RivuruvsInArena, 17);
    ASSERT_EQ(calls.Sent.size(), 1u);
    EXPECT_EQ(calls.Sent[0].Name, "GetGlobalStatisticsCommand");
    EXPECT_EQ(log->Count(), 0u);
}

TEST_F(GlobalStatisticsHandlerTest, FailuresAreStillLoggedButTheResendWritesNoLine) {
    calls.Outcomes = {[] { throw std::runtime_error("link dropped"); }};
    auto resent = handler.GetGlobalStatistics();
    RunUntilDone(resent);
    ASSERT_TRUE(resent.IsCompleted());
    EXPECT_FALSE(resent.IsFaulted());
    EXPECT_EQ(calls.Sent.size(), 2u);
    EXPECT_EQ(log->Lines(Engine::LogType::Error),
              (std::vector<std::string>{"GetGlobalStatisticsCommand catch exception link dropped"}));
    EXPECT_EQ(log->Count(), 1u);

    log->Clear();
    calls.Sent.clear();
    calls.Outcomes = {
        [] { throw GameShared::ExceptionWithCode(GameShared::RpcErrorCode::NotAllowed, "busy"); }};
    auto refused = handler.GetGlobalStatistics();
    RunUntilDone(refused);
    EXPECT_THROW(refused.Result(), GameShared::ExceptionWithCode);
    EXPECT_EQ(calls.Sent.size(), 1u);
    EXPECT_EQ(log->Lines(Engine::LogType::Error),
              (std::vector<std::string>{"GetGlobalStatisticsCommand: busy (NotAllowed)"}));
}

}  // namespace
}  // namespace NetworkTests
