// The progress calls that could wait or resend without end, or wrap a value, are bounded: the referral
// link's refusals, the transfer's wait for the socket, the rating's range; and a transfer lets a failed
// lookup reach the caller.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Meta/NetworkManager/Handlers/PlayerProgressHandlerFixture.h"
#include "Network/RpcCommands/RpcCommands.h"

namespace NetworkTests {
namespace {

namespace Commands = Network::RpcCommands;
using Network::RpcCommands::ResendRPCType;
using Services::Wallets::WalletService;

using PlayerProgressBoundsTest = PlayerProgressHandlerFixture;

TEST_F(PlayerProgressBoundsTest, APermanentlyRefusedReferralLinkIsAskedThreeTimesWithPausesThenFails) {
    // Four refusals are scripted though three asks are expected. Once the script runs out a call
    // succeeds, so a fourth ask has to be refused too, or an extra ask could end with a link.
    calls.Outcomes = {Refusal(Code::NotAllowed, "no link"), Refusal(Code::NotAllowed, "no link"),
                      Refusal(Code::NotAllowed, "no link"), Refusal(Code::NotAllowed, "no link")};
    auto task = handler.ResolveReferralLink(ResendRPCType::ExceptionWithCode);
    RunUntilDone(task);
    ASSERT_TRUE(task.IsCompleted());
    try {
        // Result rethrows what the task ended with, so the failure line is reached when the
        // refusal was swallowed.
        task.Result();
        ADD_FAILURE() << "the refusal did not reach the caller";
    } catch (const GameShared::ExceptionWithCode& error) {
        EXPECT_EQ(error.Code, Code::NotAllowed);
    }
    // This has to be an ASSERT, because the lines below index up to Sent[2].
    ASSERT_EQ(calls.Sent.size(), 3u);
    // Pauses of 2 s and then 4 s between the asks.
    EXPECT_NEAR(calls.Sent[1].GameTime - calls.Sent[0].GameTime, 2.0, 0.05);
    EXPECT_NEAR(calls.Sent[2].GameTime - calls.Sent[1].GameTime, 4.0, 0.05);
    EXPECT_TRUE(
        log->Contains(Engine::LogType::Error, "ResolveReferralLink gave up after 3 attempts: no link"));
    // The call path's line for each refusal, and the handler's.
    EXPECT_EQ(log->Count(Engine::LogType::Error), 4u);
}

TEST_F(PlayerProgressBoundsTest, TheTransferGivesUpWhenTheSocketStaysUnready) {
    owner.ready = false;
    auto task = handler.TryTransferProgressToNewAccountAsync(WalletService::None, nullptr, "0xtarget");
    // A step advances the game by 10 ms, so 2950 steps stop half a second short of the 30 s limit,
    // where the task must still be waiting.
    for (int i = 0; i < 2950; ++i) Step();  // 29.5 s
    EXPECT_FALSE(task.IsCompleted());
    RunUntilDone(task);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.Result());
    // The one call is the lookup of the target's progresses, which is sent before the wait for the
    // socket.
    EXPECT_EQ(calls.Sent.size(), 1u) << "no transfer without a ready socket";
    EXPECT_TRUE(owner.closes.empty());
    EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                              "TryTransferProgressToNewAccountAsync the connection is not ready after 30 s"));
}

TEST_F(PlayerProgressBoundsTest, TheTransferWaitsAPollPeriodEvenWhenTheSocketIsReady) {
    auto task = handler.TryTransferProgressToNewAccountAsync(WalletService::None, nullptr, "0xtarget");
    RunUntilDone(task);
    ASSERT_TRUE(task.Result());
    ASSERT_EQ(calls.Sent.size(), 2u);
    // The lookup and the transfer lie at least one 0.1 s poll apart. The 1e-9 absorbs
    // floating-point rounding in the game time.
    EXPECT_GE(calls.Sent[1].GameTime - calls.Sent[0].GameTime, 0.1 - 1e-9);
}

TEST_F(PlayerProgressBoundsTest, ARefusedProgressLookupReachesTheTransfersCaller) {
    // The first outcome goes to the first call, which is the lookup.
    calls.Outcomes = {Refusal(Code::NotAllowed, "lookup refused")};
    auto task = handler.TryTransferProgressToNewAccountAsync(WalletService::None, nullptr, "0xtarget");
    RunUntilDone(task);
    EXPECT_THROW(task.Result(), GameShared::ExceptionWithCode);
    EXPECT_TRUE(owner.signedMessages.empty());
    // A refused transfer command is caught, logged with this text and turned into false. The
    // lookup's refusal must bypass that branch, hence no such line.
    EXPECT_FALSE(log->Contains(Engine::LogType::Error, "TryTransferProgressToNewAccountAsync catch error"));
}

TEST_F(PlayerProgressBoundsTest, ARatingOutsideOneByteIsRefusedWithoutACall) {
    // Cut to one byte, these would look valid: -1 becomes 255, 256 becomes 0, 261 becomes 5 and
    // 100000 becomes 160.
    for (const std::int32_t rating : {-1, 256, 261, 100000}) {
        SCOPED_TRACE(rating);
        calls.Sent.clear();
        auto task = handler.SetUserGameRating(rating);
        RunUntilDone(task);
        EXPECT_THROW(task.Result(), std::out_of_range);
        EXPECT_TRUE(calls.Sent.empty());
    }
    // Zero is the lower edge and must still be sent, so the range check may not treat it as
    // missing.
    auto lowest = handler.SetUserGameRating(0);
    RunUntilDone(lowest);
    EXPECT_NO_THROW(lowest.Result());
    EXPECT_EQ(FirstRequest<Commands::SetUserGameRatingCommand>(calls), "[0]");
}

}  // namespace
}  // namespace NetworkTests
