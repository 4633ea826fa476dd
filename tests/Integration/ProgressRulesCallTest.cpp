// The account, economy, token and social calls through the whole facade against the loopback server:
// each one's command and request bytes, the order of commands of a progress load that delivers a saved
// referrer, the transfer to another wallet, the banned wallet, and the bounded asking of a refused
// referral link.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Integration/FacadeFixture.h"
#include "Network/Ethereum/EthereumAccount.h"
#include "Network/GameShared/Wire/WireCodec.h"
#include "Network/RpcCommands/RpcCommands.h"
#include "server/ScriptedAnswers.h"

namespace IntegrationTests {
namespace {

namespace Commands = Network::RpcCommands;
using Facade = Meta::NetworkManager::GameNetworkManager;
using GameShared::RpcErrorCode;

// Checks what the facade sends, in which order, and what it leaves behind in the environment, the
// log and the connection. A table of rows covers the simple calls: the template helpers below
// supply a row's answer and expected request and bring calls with different results to one task
// type. The remaining tests script several answers and follow a whole flow. Expected requests are
// serialized with the client's own codec, so they prove which values land in which fields rather
// than the byte layout itself. Answers are registered before ConnectFacade, and results are read
// after Done.
class ProgressRulesCallTest : public FacadeFixture {
protected:
    std::vector<std::string> CommandNames() const {
        std::vector<std::string> names;
        for (const auto& call : server.Calls()) names.push_back(call.CommandName);
        return names;
    }
};

// An untouched response is enough for the table test, which checks the requests and only that
// reading the result does not throw.
template <class TCommand>
TestServer::Answer DefaultAnswer() {
    return TestServer::Reply(typename TCommand::Response{});
}

// Fields that fill leaves alone keep their defaults, so the comparison also fails when the facade
// sets a field that the row does not mention. TCommand must be named by the caller, because it
// cannot be deduced from a lambda.
template <class TCommand>
std::vector<std::uint8_t> BytesOf(std::function<void(typename TCommand::Request&)> fill) {
    typename TCommand::Request request;
    fill(request);
    return Wire::Serialize(request);
}

// Turns a task with a value into one without, so that it fits the row's call type. The task is
// taken by value: the coroutine then owns it while suspended, where a reference to the caller's
// temporary would dangle.
template <class T>
Tasks::Task<void> Dropped(Tasks::Task<T> task) {
    co_await task;
}

TEST_F(ProgressRulesCallTest, EachCallGoesOutAsItsCommandWithItsRequestBytes) {
    // The call takes the facade as a parameter because the table is filled before ConnectFacade;
    // the rows themselves hold no facade.
    struct Row {
        std::string wireName;
        TestServer::Answer answer;
        std::function<Tasks::Task<void>(Facade&)> call;
        std::vector<std::uint8_t> request;
    };
    // The same data goes into the facade call and into the expected request, both by copy, so the
    // two sides cannot drift apart.
    GameShared::User::Data::AdWatchedData ad;
    ad.UserId = "user-1";
    ad.AdId = "ad-7";
    const std::vector<Row> rows = {
        {"SpendCurrencyCommand", DefaultAnswer<Commands::SpendCurrencyCommand>(),
         [](Facade& f) { return f.SpendCurrency("currency_blooddrop", 12); },
         BytesOf<Commands::SpendCurrencyCommand>([](auto& r) {
             r.CurrencyId = "currency_blooddrop";
             r.Amount = 12;
         })},
        {"BuyItemWithPriceProgressionCommand", DefaultAnswer<Commands::BuyItemWithPriceProgressionCommand>(),
         [](Facade& f) { return f.BuyItemWithPriceProgression("item_amulet"); },
         BytesOf<Commands::BuyItemWithPriceProgressionCommand>([](auto& r) { r.ItemId = "item_amulet"; })},
        {"TakeDailyCheckInRewardCommand", DefaultAnswer<Commands::TakeDailyCheckInRewardCommand>(),
         [](Facade& f) { return Dropped(f.TakeDailyCheckInReward(std::nullopt)); },
         BytesOf<Commands::TakeDailyCheckInRewardCommand>([](auto&) {})},
        {"TakeRewardForAdCommand", DefaultAnswer<Commands::TakeRewardForAdCommand>(),
         [ad](Facade& f) { return f.TakeAdWatchedReward("reward_ad_1", ad); },
         BytesOf<Commands::TakeRewardForAdCommand>([ad](auto& r) {
             r.RewardForAdId = "reward_ad_1";
             r.AdWatchedData = ad;
         })},
        {"UseRecipeCommand", DefaultAnswer<Commands::UseRecipeCommand>(),
         [](Facade& f) { return f.UseRecipe("recipe_1"); },
         BytesOf<Commands::UseRecipeCommand>([](auto& r) { r.RecipeId = "recipe_1"; })},
        {"UpgradeLairFacilityCommand", DefaultAnswer<Commands::UpgradeLairFacilityCommand>(),
         [](Facade& f) { return f.UpgradeLairFacility("altar", 3); },
         BytesOf<Commands::UpgradeLairFacilityCommand>([](auto& r) {
             r.FacilityId = "altar";
             r.TargetLevel = 3;
         })},
        {"UpgradePowerLevelCommand", DefaultAnswer<Commands::UpgradePowerLevelCommand>(),
         [](Facade& f) { return f.UpgradePowerLevel(9); },
         BytesOf<Commands::UpgradePowerLevelCommand>([](auto& r) { r.TargetPowerLevel = 9; })},
        {"UseBloodCommand", DefaultAnswer<Commands::UseBloodCommand>(),
         [](Facade& f) { return f.UseBloodAsync(40); },
         BytesOf<Commands::UseBloodCommand>([](auto& r) { r.CountToHeal = 40; })},
        {"SaveOfferShowCommand", DefaultAnswer<Commands::SaveOfferShowCommand>(),
         [](Facade& f) { return f.SaveOfferShow("offer_recipe"); },
         BytesOf<Commands::SaveOfferShowCommand>([](auto& r) { r.RecipeId = "offer_recipe"; })},
        {"TakeZylRewardCommand", DefaultAnswer<Commands::TakeZylRewardCommand>(),
         [](Facade& f) {
             // The expected request sets Reward alone, so the 555 passed here must not show up in
             // the sent bytes.
             return f.TakeZylReward(GameShared::Nft::Data::ZylReward::RegisterGate, std::nullopt, 555,
                                    std::nullopt);
         },
         BytesOf<Commands::TakeZylRewardCommand>(
             [](auto& r) { r.Reward = GameShared::Nft::Data::ZylReward::RegisterGate; })},
        {"ClickOnSocialNetworkCommand", DefaultAnswer<Commands::ClickOnSocialNetworkCommand>(),
         [](Facade& f) -> Tasks::Task<void> {
             // Awaiting inside the lambda drops the result just as Dropped does. The lambda has to
             // spell out its return type, since a coroutine's cannot be deduced.
             co_await f.ClickOnSocialNetwork(GameShared::User::Data::SocialNetworkType::Mexc);
         },
         BytesOf<Commands::ClickOnSocialNetworkCommand>(
             [](auto& r) { r.SocialNetworkType = GameShared::User::Data::SocialNetworkType::Mexc; })},
        {"SendUserReviewCommand", DefaultAnswer<Commands::SendUserReviewCommand>(),
         [](Facade& f) { return f.SendUserReviewAsync("great game"); },
         BytesOf<Commands::SendUserReviewCommand>([](auto& r) { r.Message = "great game"; })},
        {"AssignReferrerCommand", DefaultAnswer<Commands::AssignReferrerCommand>(),
         [](Facade& f) { return f.AssignReferrer("0xfriend"); },
         BytesOf<Commands::AssignReferrerCommand>([](auto& r) { r.ReferrerWallet = "0xfriend"; })},
        {"GetOtherRivuruvCommand", DefaultAnswer<Commands::GetOtherRivuruvCommand>(),
         [](Facade& f) { return Dropped(f.GetOtherRivuruvProgress(4242)); },
         BytesOf<Commands::GetOtherRivuruvCommand>([](auto& r) { r.RivuruvId = 4242; })},
        {"GetOthersRivuruvsShortCommand", DefaultAnswer<Commands::GetOthersRivuruvsShortCommand>(),
         [](Facade& f) {
             return Dropped(f.GetOtherRivuruvsShortProgress({7, 8, 9}));
         },
         BytesOf<Commands::GetOthersRivuruvsShortCommand>([](auto& r) {
             // The ids must arrive in the order in which they were passed; the same three in
             // another order would give other bytes.
             r.RivuruvIds = Wire::List<std::int64_t>{7, 8, 9};
         })},
        {"LinkFirebaseCommand", DefaultAnswer<Commands::LinkFirebaseCommand>(),
         [](Facade& f) { return f.LinkAuthId("id-token"); },
         BytesOf<Commands::LinkFirebaseCommand>([](auto& r) { r.IdToken = "id-token"; })},
        {"LinkDeviceIdCommand", DefaultAnswer<Commands::LinkDeviceIdCommand>(),
         [](Facade& f) { return f.LinkDeviceId("device-1"); },
         BytesOf<Commands::LinkDeviceIdCommand>([](auto& r) { r.DeviceId = "device-1"; })},
        {"RemoveAuthIdCommand", DefaultAnswer<Commands::RemoveAuthIdCommand>(),
         [](Facade& f) { return f.RemoveAuthId("google:1"); },
         BytesOf<Commands::RemoveAuthIdCommand>([](auto& r) { r.AuthId = "google:1"; })},
        {"DeleteAccountCommand", DefaultAnswer<Commands::DeleteAccountCommand>(),
         [](Facade& f) { return f.DeleteAccount(); }, BytesOf<Commands::DeleteAccountCommand>([](auto&) {})},
    };
    // Answers for the whole table are registered up front. Each handler owns a copy of its answer
    // and so does not depend on the row.
    for (const Row& row : rows)
        server.OnCall(row.wireName, [answer = row.answer](const TestServer::CallInfo&) { return answer; });
    ConnectFacade();
    // Rows run one after another on a single connection, each finished before the next starts,
    // which makes the row's index the index of its recorded call as well.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].wireName);
        auto call = rows[i].call(*facade);
        ASSERT_TRUE(Done(call));
        EXPECT_NO_THROW(call.Result());
        const auto calls = server.Calls();
        // The count includes the earlier rows: at i = 2 exactly three calls must be recorded, so a
        // row that sends a second command or none fails here. The assertion also stops the test
        // before calls[i] could run past the end.
        ASSERT_EQ(calls.size(), i + 1);
        EXPECT_EQ(calls[i].CommandName, rows[i].wireName);
        EXPECT_EQ(calls[i].Request, rows[i].request);
    }
}

TEST_F(ProgressRulesCallTest, AnExistingProgressIsReadThenTheSavedReferrerDelivered) {
    // Stored before the load, as if left from an earlier visit; the load itself has to pick it up,
    // since the test never calls AssignReferrer.
    progressEnvironment->referrer = "0xinviter";
    Commands::GetSelectedProgressCommand::Response selected;
    selected.Progress.ProgressId = "progress-1";
    server.OnCall("GetSelectedProgressCommand", [selected](const TestServer::CallInfo&) {
        return TestServer::Reply(selected, TestServer::BodyForm::Lz4Block);
    });
    server.OnCall("AssignReferrerCommand",
                  [](const TestServer::CallInfo&) { return TestServer::Reply(GameShared::EmptyResponse{}); });
    ConnectFacade();
    auto call = facade->GetProgress();
    ASSERT_TRUE(Done(call));
    // The first read succeeds, so nothing is created and the progress is not reported as new.
    EXPECT_FALSE(call.Result().IsNewProgress);
    EXPECT_EQ(CommandNames(),
              (std::vector<std::string>{"GetSelectedProgressCommand", "AssignReferrerCommand"}));
    EXPECT_EQ(
        TestServer::RequestOf<Commands::AssignReferrerCommand::Request>(server.Calls()[1]).ReferrerWallet,
        "0xinviter");
    // The saved referrer is cleared after its delivery, so a later load finds nothing left to
    // send.
    EXPECT_EQ(progressEnvironment->referrer, "");
    EXPECT_EQ(progressEnvironment->events,
              (std::vector<std::string>{"toast popup/assign_referrer_notification 2000ms"}));
}

TEST_F(ProgressRulesCallTest, AProgressMovesToAWalletWithOnlyTemporaryProgressesAndTheSocketCloses) {
    const auto account = std::make_shared<Network::Ethereum::EthereumAccount>(
        "4c0883a69102937d6231471b5dbb6204fe5129617082792ae468d01a3f362318");
    const std::string target = "0x00000000000000000000000000000000000000aa";
    server.OnCall("GetUserProgressesByWalletCommand", [](const TestServer::CallInfo&) {
        Commands::GetUserProgressesByWalletCommand::Response answer;
        GameShared::User::Data::PlayerProgressDto temporary;
        // The wallet is not empty, yet its one progress has a temporary id, so the transfer may go
        // ahead.
        temporary.ProgressId = "tmp_guest";
        answer.UserProgresses = {temporary};
        return TestServer::Reply(answer);
    });
    server.OnCall("TransferProgressCommand", [target](const TestServer::CallInfo&) {
        Commands::TransferProgressCommand::Response answer;
        // The answer names the wallet that was asked for, which the call then reports as a
        // success.
        answer.NewWalletAddress = target;
        return TestServer::Reply(answer);
    });
    ConnectFacade();
    auto call =
        facade->TryTransferProgressToNewAccountAsync(Services::Wallets::WalletService::None, account, target);
    ASSERT_TRUE(Done(call));
    EXPECT_TRUE(call.Result());
    EXPECT_EQ(CommandNames(),
              (std::vector<std::string>{"GetUserProgressesByWalletCommand", "TransferProgressCommand"}));
    const auto calls = server.Calls();
    EXPECT_EQ(calls[0].Request, BytesOf<Commands::GetUserProgressesByWalletCommand>(
                                    [&](auto& r) { r.WalletAddress = target; }));
    // The signature is made over the target address with the account being left, and it travels
    // next to that address. Signing again here must give the same text, so the comparison relies
    // on equal key and message producing equal signatures.
    EXPECT_EQ(calls[1].Request, BytesOf<Commands::TransferProgressCommand>([&](auto& r) {
                  r.WalletAddress = target;
                  r.SignedWalletAddress = account->SignPersonalMessage(target);
              }));
    // A finished transfer ends the connection, so code that runs after it cannot go on using this
    // facade as if it were still signed in.
    EXPECT_FALSE(facade->IsReady()) << "the socket is closed for a new sign-in";
}

TEST_F(ProgressRulesCallTest, ABannedWalletStartsTheAccountFlowAndFailsTheLoad) {
    server.OnCall("GetSelectedProgressCommand", [](const TestServer::CallInfo&) {
        return TestServer::Fail(RpcErrorCode::WalletIsBanned, "banned");
    });
    ConnectFacade();
    auto call = facade->GetProgressOnLogin();
    ASSERT_TRUE(Done(call));
    // A try block instead of EXPECT_THROW, because the error's code is checked too. Reaching the
    // line after Result means that nothing was thrown, which is reported as a failure of its own.
    try {
        call.Result();
        ADD_FAILURE() << "the load did not fail";
    } catch (const GameShared::ExceptionWithCode& error) {
        EXPECT_EQ(error.Code, RpcErrorCode::WalletIsBanned);
    }
    // The ban ends the load at its first command: unlike ProgressNotFound on a first login, it
    // neither creates a progress nor reads again.
    EXPECT_EQ(CommandNames(), (std::vector<std::string>{"GetSelectedProgressCommand"}));
    EXPECT_EQ(progressEnvironment->events, (std::vector<std::string>{"wallet banned"}));
    // The log line must carry the command and the name of the code, so the cause can be read from
    // the log alone.
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error, "GetSelectedProgressCommand ExceptionWithCode WalletIsBanned"));
}

TEST_F(ProgressRulesCallTest, APermanentlyRefusedReferralLinkIsAskedThreeTimesAndTheRefusalReported) {
    auto asks = std::make_shared<std::atomic<int>>(0);
    server.OnCall("ResolveReferralLinkCommand", [asks](const TestServer::CallInfo&) {
        // Counts every ask and refuses them all, so only the client's own limit can end the
        // repeats.
        ++*asks;
        return TestServer::Fail(RpcErrorCode::NotAllowed, "no referral program");
    });
    ConnectFacade();
    auto call = facade->ResolveReferralLink(Network::RpcCommands::ResendRPCType::ExceptionWithCode);
    ASSERT_TRUE(Done(call));
    // After the last attempt the caller gets the server's refusal as an exception, not an empty
    // link.
    EXPECT_THROW(call.Result(), GameShared::ExceptionWithCode);
    // Three counts the first ask too: one ask and two repeats.
    EXPECT_EQ(asks->load(), 3);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "ResolveReferralLink gave up after 3 attempts"));
}

}  // namespace
}  // namespace IntegrationTests
