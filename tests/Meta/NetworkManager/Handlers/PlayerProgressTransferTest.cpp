/*
 * Checks moving a progress to another wallet, for a chosen target and for a guest, and two smaller
 * calls, the short progress list and the referral link. The wallet transfer first looks up the
 * target's progresses and stops with a popup if one is real. Otherwise it needs a signature and a
 * ready socket before it sends the command, and closes the socket after success. Sent therefore
 * holds one call when the transfer stopped early and two when it was tried.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Meta/NetworkManager/Handlers/PlayerProgressHandlerFixture.h"
#include "Network/RpcCommands/RpcCommands.h"

namespace NetworkTests {
namespace {

namespace Commands = Network::RpcCommands;
using Network::RpcCommands::ResendRPCType;
using Services::Wallets::WalletService;

using PlayerProgressTransferTest = PlayerProgressHandlerFixture;

// The environment records a popup as one line: the word popup, then the keys of title, text and
// button. The literals join without a separator, so the trailing spaces are part of the expected
// text.
const std::string ConflictPopup =
    "popup popup/error_transfer_target_has_player_progress_title "
    "popup/error_transfer_target_has_player_progress_text "
    "popup/error_transfer_target_has_player_progress_yes";

// SetEmpty comes before the loop, so the answer carries a list even before an id is added. The ids
// are taken by value and can be moved out.
Commands::GetUserProgressesByWalletCommand::Response ProgressesOf(std::vector<std::string> ids) {
    Commands::GetUserProgressesByWalletCommand::Response answer;
    answer.UserProgresses.SetEmpty();
    for (auto& id : ids) {
        GameShared::User::Data::PlayerProgressDto progress;
        progress.ProgressId = std::move(id);
        answer.UserProgresses.push_back(std::move(progress));
    }
    return answer;
}

TEST_F(PlayerProgressTransferTest,
       AWalletWithOnlyTemporaryProgressesReceivesTheSignedTransferOnceTheSocketIsReady) {
    // Both tmp_1 and an empty id count as temporary, so neither blocks the transfer.
    calls.Answers["GetUserProgressesByWalletCommand"] = {ProgressesOf({"tmp_1", ""})};
    owner.ready = false;
    auto task = handler.TryTransferProgressToNewAccountAsync(WalletService::Metamask, nullptr, "0xtarget");
    // Thirty steps are 0.3 s, several poll periods, during which the lookup must remain the only
    // call.
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(calls.Sent.size(), 1u);
    owner.ready = true;
    RunUntilDone(task);

    EXPECT_TRUE(task.Result());
    ASSERT_EQ(calls.Sent.size(), 2u);
    EXPECT_EQ(FirstRequest<Commands::GetUserProgressesByWalletCommand>(calls), R"(["0xtarget"])");
    EXPECT_EQ(calls.Sent[1].Name, "TransferProgressCommand");
    EXPECT_EQ(WireText(calls.RequestAt<Commands::TransferProgressCommand::Request>(1)),
              R"(["0xtarget","0xsigned"])");
    // The message to sign is the target address itself.
    EXPECT_EQ(owner.signedMessages, (std::vector<std::string>{"0xtarget"}));
    // The single entry is true: the socket is closed once, with dispose set.
    EXPECT_EQ(owner.closes, (std::vector<bool>{true}));
    EXPECT_TRUE(log->Contains(Engine::LogType::Log, "Progresses 0xtarget count: 2"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Log, "Progresses: tmp_1 temp: True"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Log, "Signature is valid"));
}

TEST_F(PlayerProgressTransferTest, AWalletWithARealProgressStopsTheTransferWithTheConflictPopup) {
    // One real progress is enough to stop the transfer, even beside a temporary one.
    calls.Answers["GetUserProgressesByWalletCommand"] = {ProgressesOf({"tmp_1", "real-7"})};
    auto task = handler.TryTransferProgressToNewAccountAsync(WalletService::None, nullptr, "0xtarget");
    RunUntilDone(task);
    EXPECT_FALSE(task.Result());
    EXPECT_EQ(calls.Sent.size(), 1u);
    // The stop comes before signing, so the player is not asked for a signature that would go
    // unused.
    EXPECT_TRUE(owner.signedMessages.empty());
    EXPECT_EQ(owner.environment.events, (std::vector<std::string>{ConflictPopup}));
    EXPECT_TRUE(owner.closes.empty());
}

TEST_F(PlayerProgressTransferTest, AnEmptySignatureEndsTheTransferWithoutSendingIt) {
    owner.signature.clear();
    auto task = handler.TryTransferProgressToNewAccountAsync(WalletService::None, nullptr, "0xtarget");
    RunUntilDone(task);
    EXPECT_FALSE(task.Result());
    // The one call is the lookup, and no popup follows, as the target wallet is not at fault.
    EXPECT_EQ(calls.Sent.size(), 1u);
    EXPECT_TRUE(owner.environment.events.empty());
}

TEST_F(PlayerProgressTransferTest, ARefusedTransferGivesFalseAndShowsThePopupOnlyForAnOccupiedWallet) {
    struct Case {
        Code code;
        std::vector<std::string> events;
        std::size_t errorLines;  // the handler's line, plus the call path's for an unlisted code
    };
    for (const Case& c : {Case{Code::TargetWalletAlreadyHaveNftProgress, {ConflictPopup}, 1},
                          Case{Code::NotAllowed, {}, 2}}) {
        SCOPED_TRACE(GameShared::ToString(c.code));
        calls.Sent.clear();
        log->Clear();
        owner.environment.events.clear();
        // The null outcome lets the lookup through, so the refusal meets the second call, the
        // transfer itself.
        calls.Outcomes = {nullptr, Refusal(c.code, "occupied")};
        auto task = handler.TryTransferProgressToNewAccountAsync(WalletService::None, nullptr, "0xtarget");
        RunUntilDone(task);
        EXPECT_FALSE(task.Result());
        EXPECT_EQ(calls.Sent.size(), 2u);
        EXPECT_EQ(owner.environment.events, c.events);
        // The occupied-wallet code is on the transfer's ignore list, which leaves the handler's
        // line alone. NotAllowed adds the call path's line and makes two.
        EXPECT_EQ(log->Count(Engine::LogType::Error), c.errorLines);
        EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                                  "TryTransferProgressToNewAccountAsync catch error: occupied"));
        // A refused transfer leaves the socket open, so the current session goes on.
        EXPECT_TRUE(owner.closes.empty());
    }
}

TEST_F(PlayerProgressTransferTest, TheGuestTransferSendsEmptyAddressesAndReturnsTheNewWallet) {
    Commands::TransferProgressCommand::Response answer;
    answer.NewWalletAddress = "0xnew";
    calls.Answers["TransferProgressCommand"] = {answer};
    auto task = handler.TryTransferProgressToFakeAccountAsync();
    RunUntilDone(task);
    EXPECT_EQ(task.Result(), (std::pair<bool, std::string>{true, "0xnew"}));
    // The guest transfer uses the same command with address and signature empty, and the new
    // wallet comes from the answer.
    EXPECT_EQ(FirstRequest<Commands::TransferProgressCommand>(calls), R"(["",""])");
    EXPECT_EQ(owner.closes, (std::vector<bool>{true}));
}

TEST_F(PlayerProgressTransferTest, AFailedGuestTransferGivesFalseWithoutAnAddress) {
    // The guest transfer has no ignore list: the call path logs the refusal too.
    calls.Outcomes = {Refusal(Code::TargetWalletAlreadyHaveNftProgress, "taken")};
    auto task = handler.TryTransferProgressToFakeAccountAsync();
    RunUntilDone(task);
    // The refusal becomes a pair, so callers must check the flag before using the address, which
    // is empty here.
    EXPECT_EQ(task.Result(), (std::pair<bool, std::string>{false, ""}));
    EXPECT_EQ(log->Count(Engine::LogType::Error), 2u);
    EXPECT_TRUE(
        log->Contains(Engine::LogType::Error, "TryTransferProgressToFakeAccountAsync catch exception taken"));
    EXPECT_TRUE(owner.closes.empty());
}

TEST_F(PlayerProgressTransferTest, NoIdsGiveAnEmptyListWithoutACall) {
    auto task = handler.GetOtherRivuruvsShortProgress({});
    // The empty list is answered by the handler itself, so no request with an empty id list goes
    // out.
    RunUntilDone(task);
    EXPECT_TRUE(task.Result().empty());
    EXPECT_TRUE(calls.Sent.empty());
}

TEST_F(PlayerProgressTransferTest, TheReferralLinkIsAskedWithTheCallersResendType) {
    // ExceptionWithCode: a refusal is sent again until a link comes.
    Commands::ResolveReferralLinkCommand::Response link;
    link.Link = "https://ref.example/x";
    calls.Answers["ResolveReferralLinkCommand"] = {link};
    // Two refusals fit within the limit of three asks, so the third ask still gets the link.
    calls.Outcomes = {Refusal(Code::NotAllowed), Refusal(Code::NotAllowed)};
    auto resent = handler.ResolveReferralLink(ResendRPCType::ExceptionWithCode);
    RunUntilDone(resent);
    EXPECT_EQ(resent.Result(), "https://ref.example/x");
    EXPECT_EQ(calls.Sent.size(), 3u);

    // Exception: a refusal reaches the caller at once.
    calls.Sent.clear();
    calls.Outcomes = {Refusal(Code::NotAllowed)};
    auto refused = handler.ResolveReferralLink(ResendRPCType::Exception);
    RunUntilDone(refused);
    EXPECT_THROW(refused.Result(), GameShared::ExceptionWithCode);
    EXPECT_EQ(calls.Sent.size(), 1u);
}

}  // namespace
}  // namespace NetworkTests
