#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "Meta/NetworkManager/SocketFixture.h"
#include "Network/GameShared/EmptyRequest.h"
#include "Network/GameShared/User/Rpc/GetServerTimeResponse.h"

namespace NetworkTests {
namespace {

using GameShared::EmptyRequest;
using GameShared::User::Rpc::GetServerTimeResponse;

// Connect through the session, call, lose the link, call again: with one transport operation failing
// at every position in turn, both calls still end with their own answers and the link ends up ready.
class WebSocketFaultSweepTest
    : public SocketFixture,
      public ::testing::WithParamInterface<std::tuple<FakeTransport::FailMode, int>> {};

TEST_P(WebSocketFaultSweepTest, ConnectCallsAndReconnectionSurviveAFailureAtOperationN) {
    const auto [mode, failAt] = GetParam();
    transport.Mode = mode;
    transport.FailAt = failAt;
    transport.OnCall = [](const SeenCall& call) {
        const auto n = call.Envelope.CallNumber;
        return std::vector<Bytes>{
            FakeTransport::Answer(n, GetServerTimeResponse{Wire::DateTime(Wire::TimeSpan(n))})};
    };
    auto call = [&] {
        return handler->SendRpc<EmptyRequest, GetServerTimeResponse>("GetServerTimeCommand", EmptyRequest{});
    };

    manager.TryAuthorizeAsync().Forget();
    auto first = call();
    ASSERT_TRUE(FramesUntil([&] { return first.IsCompleted(); }, 3000));
    const auto firstTime = Wire::Ticks(first.Result().ServerTime);
    ASSERT_TRUE(FramesUntil([&] { return handler->IsReady(); }, 3000));
    Link()->Drop();
    auto second = call();
    ASSERT_TRUE(FramesUntil([&] { return second.IsCompleted(); }, 3000));
    const auto secondTime = Wire::Ticks(second.Result().ServerTime);

    EXPECT_GE(transport.Operations, failAt) << "the failure was never injected";
    EXPECT_GT(secondTime, firstTime);  // each answer is the one of the attempt that took it
    EXPECT_EQ(Access::StoredAnswers(*handler), 0u);
    ASSERT_TRUE(FramesUntil([&] { return handler->IsReady(); }, 3000));
    // One popup per loss of an authorised link: the injected one (when it hit a ready link) and ours.
    EXPECT_GE(account->PopupKeys.size(), 1u);
    EXPECT_LE(account->PopupKeys.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    EveryOperation, WebSocketFaultSweepTest,
    ::testing::Combine(::testing::Values(FakeTransport::FailMode::Drop, FakeTransport::FailMode::Throw),
                       ::testing::Range(1, 11)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param) == FakeTransport::FailMode::Drop ? "Drop" : "Throw") +
               std::to_string(std::get<1>(info.param));
    });

}  // namespace
}  // namespace NetworkTests
