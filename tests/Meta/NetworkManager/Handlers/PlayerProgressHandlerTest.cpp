/*
 * Runs the progress handler against scripted calls and checks what is sent, returned, logged and
 * shown. Outcomes are used up in call order, where a function throws and null lets the call
 * through; Answers supply responses by command name; Sent keeps the calls made. The fixture is new
 * for each test, so loops inside one test must reset the script, the log or Sent themselves before
 * counting again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Engine/Clock.h"
#include "Meta/NetworkManager/Handlers/PlayerProgressHandlerFixture.h"
#include "Network/RpcCommands/RpcCommands.h"

namespace NetworkTests {
namespace {

namespace Commands = Network::RpcCommands;
using GameShared::Nft::Data::ZylReward;
using GameShared::User::Data::AdWatchedData;
using GameShared::User::Data::SocialNetworkType;
using Network::RpcCommands::ResendRPCType;

using PlayerProgressHandlerTest = PlayerProgressHandlerFixture;

// Both fields are filled so that the nested wire form, ["user","ad"], shows their order.
AdWatchedData Ad() {
    AdWatchedData ad;
    ad.UserId = "user";
    ad.AdId = "ad";
    return ad;
}

// Reduces the calls to their names in sending order, so one comparison catches a missing, extra or
// misplaced call.
std::vector<std::string> SentNames(const FakeRpcCalls& calls) {
    std::vector<std::string> names;
    for (const auto& sent : calls.Sent) names.push_back(sent.Name);
    return names;
}

// The one wallet reward gives the tests something to count, and the server time is what the
// handler sets its clock difference from.
Commands::GetSelectedProgressCommand::Response Selected(std::string progressId, Wire::DateTime serverTime) {
    Commands::GetSelectedProgressCommand::Response answer;
    answer.Progress.ProgressId = std::move(progressId);
    answer.ServerTime = serverTime;
    answer.ZylRewardsReceivedOnWallet.push_back(ZylReward::RegisterMexc);
    return answer;
}

// The cast brings the device clock to the wire's time unit, which the DateTime type requires. A
// positive offset plays a server ahead of the device, a negative one a server behind it.
Wire::DateTime DeviceNowPlus(std::chrono::seconds offset) {
    return std::chrono::time_point_cast<Wire::TimeSpan>(Engine::Clock::UtcNow() + offset);
}

TEST_F(PlayerProgressHandlerTest, EachCallSendsItsCommandWithTheGivenFields) {
    using H = Handler;
    // A row holds the command name, the call, the reader of the first request of that type and the
    // expected wire text, an array of the fields in order. Lambdas declared to return Task<void>
    // await calls that give a value and drop it, so that all rows share one function type. The
    // ratings 5 and 255 both pass, 255 being the largest value one byte holds.
    const std::vector<HandlerCall<H>> cases = {
        {"ResolveInternalIdCommand", [](H& h) -> Tasks::Task<void> { co_await h.ResolveInternalId(); },
         FirstRequest<Commands::ResolveInternalIdCommand>, "[]"},
        {"GetAllAuthIdsCommand", [](H& h) -> Tasks::Task<void> { co_await h.GetAllAuthIds(); },
         FirstRequest<Commands::GetAllAuthIdsCommand>, "[]"},
        {"LinkFirebaseCommand", [](H& h) { return h.LinkAuthId("id-token"); },
         FirstRequest<Commands::LinkFirebaseCommand>, R"(["id-token"])"},
        {"LinkDeviceIdCommand", [](H& h) { return h.LinkDeviceId("device"); },
         FirstRequest<Commands::LinkDeviceIdCommand>, R"(["device"])"},
        {"RemoveAuthIdCommand", [](H& h) { return h.RemoveAuthId("auth"); },
         FirstRequest<Commands::RemoveAuthIdCommand>, R"(["auth"])"},
        {"DeleteAccountCommand", [](H& h) { return h.DeleteAccount(); },
         FirstRequest<Commands::DeleteAccountCommand>, "[]"},
        {"AssignReferrerCommand", [](H& h) { return h.AssignReferrer("0xref"); },
         FirstRequest<Commands::AssignReferrerCommand>, R"(["0xref"])"},
        {"UpgradePowerLevelCommand", [](H& h) { return h.UpgradePowerLevel(12); },
         FirstRequest<Commands::UpgradePowerLevelCommand>, "[12]"},
        {"GetOtherRivuruvCommand", [](H& h) -> Tasks::Task<void> { co_await h.GetOtherRivuruvProgress(77); },
         FirstRequest<Commands::GetOtherRivuruvCommand>, "[77]"},
        {"GetOthersRivuruvsShortCommand",
         [](H& h) -> Tasks::Task<void> {
             // The list is a local of the coroutine, so it stays alive until the awaited call
             // ends. On the wire the ids come second, after a field the handler leaves null.
             std::vector<std::int64_t> ids{5, 6};
             co_await h.GetOtherRivuruvsShortProgress(ids);
         },
         FirstRequest<Commands::GetOthersRivuruvsShortCommand>, "[null,[5,6]]"},
        {"UseBloodCommand", [](H& h) { return h.UseBloodAsync(30); }, FirstRequest<Commands::UseBloodCommand>,
         "[30]"},
        {"ClickOnSocialNetworkCommand",
         [](H& h) -> Tasks::Task<void> { co_await h.ClickOnSocialNetwork(SocialNetworkType::Discord); },
         FirstRequest<Commands::ClickOnSocialNetworkCommand>, "[2]"},
        {"TakeZylRewardCommand", [](H& h) { return h.TakeZylReward(ZylReward::RegisterGate, 99, 1234, 3); },
         FirstRequest<Commands::TakeZylRewardCommand>, "[2,99,3]"},
        {"TakeZylRewardCommand",
         [](H& h) {
             // Absent values go out as null and keep their places, so the array still has three
             // fields. The row above passes four arguments and expects [2,99,3]: the third
             // argument, 1234, is not part of the request.
             return h.TakeZylReward(ZylReward::FirstLevel, std::nullopt, std::nullopt, std::nullopt);
         },
         FirstRequest<Commands::TakeZylRewardCommand>, "[0,null,null]"},
        {"GetZylTransactionsCommand", [](H& h) -> Tasks::Task<void> { co_await h.GetZylTransactions(); },
         FirstRequest<Commands::GetZylTransactionsCommand>, "[]"},
        {"GetZylRateCommand", [](H& h) -> Tasks::Task<void> { co_await h.GetZylRate(); },
         FirstRequest<Commands::GetZylRateCommand>, "[]"},
        {"SpendCurrencyCommand", [](H& h) { return h.SpendCurrency("gold", 15); },
         FirstRequest<Commands::SpendCurrencyCommand>, R"(["gold",15])"},
        {"UseRecipeCommand", [](H& h) { return h.UseRecipe("recipe"); },
         FirstRequest<Commands::UseRecipeCommand>, R"(["recipe"])"},
        {"SaveOfferShowCommand", [](H& h) { return h.SaveOfferShow("offer"); },
         FirstRequest<Commands::SaveOfferShowCommand>, R"(["offer"])"},
        {"TakeDailyCheckInRewardCommand",
         [](H& h) -> Tasks::Task<void> { co_await h.TakeDailyCheckInReward(std::nullopt); },
         FirstRequest<Commands::TakeDailyCheckInRewardCommand>, "[null]"},
        {"TakeRewardForAdCommand", [](H& h) { return h.TakeRewardForAd("reward", Ad()); },
         FirstRequest<Commands::TakeRewardForAdCommand>, R"(["reward",["user","ad"]])"},
        {"BuyItemWithPriceProgressionCommand", [](H& h) { return h.BuyItemWithPriceProgression("item"); },
         FirstRequest<Commands::BuyItemWithPriceProgressionCommand>, R"(["item"])"},
        {"GetServerTimeCommand", [](H& h) -> Tasks::Task<void> { co_await h.GetServerTime(); },
         FirstRequest<Commands::GetServerTimeCommand>, "[]"},
        {"SetUserGameRatingCommand", [](H& h) { return h.SetUserGameRating(5); },
         FirstRequest<Commands::SetUserGameRatingCommand>, "[5]"},
        {"SetUserGameRatingCommand", [](H& h) { return h.SetUserGameRating(255); },
         FirstRequest<Commands::SetUserGameRatingCommand>, "[255]"},
        {"SendUserReviewCommand", [](H& h) { return h.SendUserReview("nice"); },
         FirstRequest<Commands::SendUserReviewCommand>, R"(["nice"])"},
        {"UpgradeLairFacilityCommand", [](H& h) { return h.UpgradeLairFacility("altar", 4); },
         FirstRequest<Commands::UpgradeLairFacilityCommand>, R"(["altar",4])"},
        {"TryRefreshLairRewardCommand", [](H& h) -> Tasks::Task<void> { co_await h.TryRefreshLairReward(); },
         FirstRequest<Commands::TryRefreshLairRewardCommand>, "[]"},
        {"ResolveReferralLinkCommand",
         [](H& h) -> Tasks::Task<void> { co_await h.ResolveReferralLink(ResendRPCType::Exception); },
         FirstRequest<Commands::ResolveReferralLinkCommand>, "[]"},
    };
    CheckCalls(handler, cases);
}

TEST_F(PlayerProgressHandlerTest, TheAnswerFieldsComeBackToTheCaller) {
    Commands::ResolveInternalIdCommand::Response internal;
    internal.InternalId = "internal-9";
    Commands::GetZylRateCommand::Response rate;
    // 0.125 is exact in binary, so the comparison below can be for equality.
    rate.Rate = 0.125;
    Commands::TryRefreshLairRewardCommand::Response lair;
    lair.Success = true;
    Commands::ResolveReferralLinkCommand::Response link;
    link.Link = "https://ref.example/abc";
    Commands::GetAllAuthIdsCommand::Response auth;
    auth.AuthIds = Wire::List<Wire::Text>{Wire::Text("google:1"), Wire::Text("device:2")};
    // The key must match the command name exactly, since that is how an answer finds its call.
    calls.Answers = {{"ResolveInternalIdCommand", {internal}},
                     {"GetZylRateCommand", {rate}},
                     {"TryRefreshLairRewardCommand", {lair}},
                     {"ResolveReferralLinkCommand", {link}},
                     {"GetAllAuthIdsCommand", {auth}}};

    // No RunUntilDone follows: with nothing to wait for, these calls are expected to be complete
    // when they return. All five are started before the first result is read, so an answer must go
    // to the call it belongs to and not simply to the next reader.
    auto internalId = handler.ResolveInternalId();
    auto zylRate = handler.GetZylRate();
    auto refreshed = handler.TryRefreshLairReward();
    auto referral = handler.ResolveReferralLink(ResendRPCType::ExceptionWithCode);
    auto authIds = handler.GetAllAuthIds();
    EXPECT_EQ(internalId.Result(), "internal-9");
    EXPECT_EQ(zylRate.Result(), 0.125);
    EXPECT_TRUE(refreshed.Result());
    EXPECT_EQ(referral.Result(), "https://ref.example/abc");
    // The list is compared through its wire text, which checks both the values and their order.
    EXPECT_EQ(WireText(authIds.Result()), R"(["google:1","device:2"])");
}

// A command can name refusal codes it expects, and the call path then writes no error line for
// them. The exception reaches the caller in both cases, so the list changes the log and not the
// control flow.
TEST_F(PlayerProgressHandlerTest, ListedRefusalsWriteNoErrorLineAndStillReachTheCaller) {
    struct Case {
        std::string name;
        std::function<Tasks::Task<void>(Handler&)> call;
        Code code;
        bool listed;
    };
    // The lists belong to single commands: NotAllowed is listed for the daily check-in and the ad
    // reward, but not for linking a device id. A code added to one command's list must not silence
    // another's.
    const std::vector<Case> cases = {
        {"LinkFirebaseCommand", [](Handler& h) { return h.LinkAuthId("t"); }, Code::TargetAuthAlreadyUsed,
         true},
        {"LinkDeviceIdCommand", [](Handler& h) { return h.LinkDeviceId("d"); }, Code::TargetAuthAlreadyUsed,
         true},
        {"LinkDeviceIdCommand", [](Handler& h) { return h.LinkDeviceId("d"); }, Code::NotAllowed, false},
        {"TakeZylRewardCommand", [](Handler& h) { return h.TakeZylReward({}, {}, {}, {}); },
         Code::MexcAlreadyUsedUid, true},
        {"TakeZylRewardCommand", [](Handler& h) { return h.TakeZylReward({}, {}, {}, {}); },
         Code::MexcNotFoundUid, true},
        {"TakeZylRewardCommand", [](Handler& h) { return h.TakeZylReward({}, {}, {}, {}); },
         Code::RewardAlreadyTaken, true},
        {"TakeDailyCheckInRewardCommand",
         [](Handler& h) -> Tasks::Task<void> { co_await h.TakeDailyCheckInReward(Ad()); }, Code::NotAllowed,
         true},
        {"TakeRewardForAdCommand", [](Handler& h) { return h.TakeRewardForAd("r", std::nullopt); },
         Code::NotAllowed, true},
        {"SpendCurrencyCommand", [](Handler& h) { return h.SpendCurrency("gold", 1); },
         Code::NotEnoughResources, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " " + GameShared::ToString(c.code));
        // Sent and the log are emptied per case because both are counted below, and earlier cases
        // would add to the counts.
        calls.Sent.clear();
        log->Clear();
        // Assigning the whole list drops whatever an earlier case left unused.
        calls.Outcomes = {Refusal(c.code, "no")};
        auto task = c.call(handler);
        RunUntilDone(task);
        try {
            task.Result();
            ADD_FAILURE() << "no refusal";
        } catch (const GameShared::ExceptionWithCode& error) {
            EXPECT_EQ(error.Code, c.code);
        }
        // One call means the refusal was not sent again.
        EXPECT_EQ(calls.Sent.size(), 1u);
        // A listed code gives no error line. An unlisted one gives exactly one, from the call
        // path, as the handler adds none of its own here.
        EXPECT_EQ(log->Count(Engine::LogType::Error), c.listed ? 0u : 1u);
    }
}

// Covers the short path of GetProgress: one read, no creation, and the server time of the answer
// taken over.
TEST_F(PlayerProgressHandlerTest, AnExistingProgressIsReadOnceAndSetsTheServerClock) {
    calls.Answers["GetSelectedProgressCommand"] = {
        Selected("wallet-progress", DeviceNowPlus(std::chrono::hours(3)))};
    auto task = handler.GetProgress(false);
    RunUntilDone(task);
    const auto& result = task.Result();
    EXPECT_FALSE(result.IsNewProgress);
    EXPECT_EQ(result.Progress.ProgressId, "wallet-progress");
    // This is the single reward that Selected puts into its answer.
    ASSERT_EQ(result.ZylRewardsReceivedOnWallet.size(), 1u);
    EXPECT_EQ(SentNames(calls), (std::vector<std::string>{"GetSelectedProgressCommand"}));
    // The difference is server time minus device time, about three hours here. The minute of slack
    // covers the time that passes between building the answer and reading it.
    EXPECT_GT(owner.serverTime.DeltaTime(), std::chrono::hours(3) - std::chrono::minutes(1));
    // With false passed to GetProgress, no analytics event is recorded.
    EXPECT_TRUE(owner.environment.events.empty());
}

// Follows the long path of GetProgress: the first read finds nothing, a progress is created, the
// saved referrer is assigned, the wallet's NFTs are synchronised, and a second read fetches the
// result.
TEST_F(PlayerProgressHandlerTest, AnAccountWithoutProgressGetsOneAndTheLoginReportsItNew) {
    owner.environment.referrer = "0xfriend";
    // Only the first read is refused. The second finds the script empty and gets the answer set
    // below, so the same command can fail and then succeed.
    calls.Outcomes = {Refusal(Code::ProgressNotFound, "none")};
    calls.Answers["GetSelectedProgressCommand"] = {
        Selected("fresh", DeviceNowPlus(std::chrono::minutes(-30)))};
    auto task = handler.GetProgress(true);
    RunUntilDone(task);
    const auto& result = task.Result();
    EXPECT_TRUE(result.IsNewProgress);
    EXPECT_EQ(result.Progress.ProgressId, "fresh");
    // The order matters: the referrer and the NFTs need the new progress to exist, and the final
    // read has to come last to include their effects.
    EXPECT_EQ(SentNames(calls),
              (std::vector<std::string>{"GetSelectedProgressCommand", "CreateNewProgressCommand",
                                        "AssignReferrerCommand", "SynchronizeWalletNftsCommand",
                                        "GetSelectedProgressCommand"}));
    // The analytics event is recorded before the referrer's toast, so the order of this list is
    // checked as well.
    EXPECT_EQ(owner.environment.events,
              (std::vector<std::string>{"analytics new", "toast popup/assign_referrer_notification 2000ms"}));
    // Clearing the saved referrer keeps the next login from sending it again.
    EXPECT_EQ(owner.environment.referrer, "");
    // ProgressNotFound is an expected answer here, so it must leave no error line.
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
    // A server 30 minutes behind gives a difference of about -30 minutes, which lies below -29.
    // This checks the sign as well as the size.
    EXPECT_LT(owner.serverTime.DeltaTime(), std::chrono::minutes(-29));
}

// No answer is scripted, so the default response counts as an existing progress. Compared with the
// call that passes false, true adds the analytics event.
TEST_F(PlayerProgressHandlerTest, TheLoginReportsAnExistingProgressAsGot) {
    auto task = handler.GetProgress(true);
    RunUntilDone(task);
    EXPECT_FALSE(task.Result().IsNewProgress);
    EXPECT_EQ(owner.environment.events, (std::vector<std::string>{"analytics get"}));
}

// Only ProgressNotFound may lead to a new progress. If another refusal did, a banned wallet would
// go on to the creation call.
TEST_F(PlayerProgressHandlerTest, AnotherRefusalOfTheProgressIsLoggedAndReachesTheCaller) {
    calls.Outcomes = {Refusal(Code::WalletIsBanned, "banned")};
    auto task = handler.GetProgress(true);
    RunUntilDone(task);
    EXPECT_THROW(task.Result(), GameShared::ExceptionWithCode);
    EXPECT_EQ(SentNames(calls), (std::vector<std::string>{"GetSelectedProgressCommand"}));
    EXPECT_TRUE(
        log->Contains(Engine::LogType::Error, "GetSelectedProgressCommand ExceptionWithCode WalletIsBanned"));
    // The ban is reported to the environment and no login analytics is recorded, since the login
    // did not succeed.
    EXPECT_EQ(owner.environment.events, (std::vector<std::string>{"wallet banned"}));
}

TEST_F(PlayerProgressHandlerTest, TheSavedReferrerIsSentOnceWhateverTheServerAnswers) {
    // none saved: nothing is sent
    auto none = handler.TryApplyReferrer();
    // Without a saved referrer the method ends before the call path, so the request read at index
    // 0 further down belongs to the refused case.
    RunUntilDone(none);
    EXPECT_TRUE(calls.Sent.empty());

    // refused: logged, cleared, no toast
    owner.environment.referrer = "0xbad";
    calls.Outcomes = {Refusal(Code::NotAllowed, "self referral")};
    auto refused = handler.TryApplyReferrer();
    RunUntilDone(refused);
    // The refusal is caught inside the handler, so a bad referrer cannot make the login fail.
    EXPECT_NO_THROW(refused.Result());
    // The referrer is cleared after a refusal too, otherwise it would be sent and refused again at
    // each later attempt.
    EXPECT_EQ(owner.environment.referrer, "");
    EXPECT_TRUE(owner.environment.events.empty());
    EXPECT_TRUE(log->Contains(Engine::LogType::Log, "ApplyReferrer: 0xbad"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "TryApplyReferrer catch error: self referral"));
    EXPECT_EQ(calls.RequestAt<Commands::AssignReferrerCommand::Request>(0).ReferrerWallet, "0xbad");
}

// A refusal is an answer from the server, while a decoding error leaves the outcome unknown. So
// the exception passes through and the referrer stays saved for another try.
TEST_F(PlayerProgressHandlerTest, AReferrerWhoseAnswerCouldNotBeReadIsKeptForLater) {
    owner.environment.referrer = "0xkeep";
    // Throws a different type from Refusal, which is what takes the handler past its catch for
    // refusals.
    calls.Outcomes = {[] { throw Wire::WireDecodeException("Invalid Guid Size."); }};
    auto task = handler.TryApplyReferrer();
    RunUntilDone(task);
    EXPECT_THROW(task.Result(), Wire::WireDecodeException);
    EXPECT_EQ(owner.environment.referrer, "0xkeep");
}

// CheckVip turns refusals into an empty state instead of throwing, so callers get no category and
// zero days.
TEST_F(PlayerProgressHandlerTest, TheVipStateIsEmptyAfterARefusal) {
    struct Case {
        Code code;
        std::size_t errorLines;  // the call path's line plus the handler's
    };
    // ProgressNotFound is silent, while NotAllowed is logged twice. NotAllowed has to stay last,
    // because the check after the loop reads its line and the log is cleared at the start of each
    // round.
    for (const Case c : {Case{Code::ProgressNotFound, 0}, Case{Code::NotAllowed, 2}}) {
        SCOPED_TRACE(GameShared::ToString(c.code));
        log->Clear();
        calls.Outcomes = {Refusal(c.code)};
        auto task = handler.CheckVip();
        RunUntilDone(task);
        const auto& vip = task.Result();
        EXPECT_FALSE(vip.VipCategory.has_value());
        EXPECT_EQ(vip.GoldVipDays, 0u);
        EXPECT_EQ(vip.PlatinumVipDays, 0u);
        EXPECT_EQ(log->Count(Engine::LogType::Error), c.errorLines);
    }
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "CheckVip catch exception NotAllowed"));

    Commands::CheckVipCommand::Response gold;
    gold.VipCategory = GameShared::User::Data::VipCategory::Gold;
    gold.GoldVipDays = 12;
    // The loop has used up its refusals, so this call gets the answer.
    calls.Answers["CheckVipCommand"] = {gold};
    auto answered = handler.CheckVip();
    RunUntilDone(answered);
    // The fields are category, gold days and platinum days. Gold is written as 0, so a zero there
    // differs from a missing category, which is why the loop checks has_value.
    EXPECT_EQ(WireText(answered.Result()), "[0,12,0]");
}

// The result is true when nothing is left to do: after a success, and also when there is no
// progress to synchronise. Other refusals give false and do not throw.
TEST_F(PlayerProgressHandlerTest, WalletNftSynchronisationCountsAMissingProgressAsDone) {
    struct Case {
        std::function<void()> outcome;
        bool result;
        std::size_t errorLines;
    };
    // The null outcome in the first row lets the call succeed. The two error lines in the last row
    // are the call path's and the handler's own.
    const std::vector<Case> cases = {{nullptr, true, 0},
                                     {Refusal(Code::ProgressNotFound), true, 0},
                                     {Refusal(Code::NotAllowed, "busy"), false, 2}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        log->Clear();
        calls.Outcomes = {cases[i].outcome};
        auto task = handler.SynchronizeWalletNftsAsync();
        RunUntilDone(task);
        EXPECT_EQ(task.Result(), cases[i].result);
        EXPECT_EQ(log->Count(Engine::LogType::Error), cases[i].errorLines);
    }
    // Reads the log of the last case, so the NotAllowed row must stay at the end.
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "SynchronizeWalletNftsAsync catch exception busy"));
}

}  // namespace
}  // namespace NetworkTests
