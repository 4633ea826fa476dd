// Every call of the reward, VIP, statistics, leaderboard, alliance and blood-sharing handlers: the wire
// name it goes out under, the request fields it fills and what it gives back.

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Meta/NetworkManager/CallPathFixture.h"
#include "Meta/NetworkManager/Handlers/ArcadeGameResultHandler.h"
#include "Meta/NetworkManager/Handlers/GiftsHandler.h"
#include "Meta/NetworkManager/Handlers/GlobalStatisticsHandler.h"
#include "Meta/NetworkManager/Handlers/LeaderboardsHandler.h"
#include "Meta/NetworkManager/Handlers/PurchasesHandler.h"
#include "Meta/NetworkManager/Handlers/RefusalOf.h"
#include "Meta/NetworkManager/Handlers/ShareBloodHandler.h"
#include "Meta/NetworkManager/Handlers/UnionHandler.h"
#include "Network/GameShared/ExceptionWithCode.h"

namespace NetworkTests {
namespace {

namespace Commands = Network::RpcCommands;
namespace Records = Network::RpcCommands::Records;
using GameShared::Config::ItemPair;
using GameShared::Config::RewardConfig;
using GameShared::User::Data::AdWatchedData;
using GameShared::User::Data::ArcadeGameType;

// The handlers of all the rows, built over one call path, so whichever handler a row uses, its
// request is found in the same Sent list.
struct Handlers {
    explicit Handlers(FakeRpcCalls& calls)
        : arcade(calls),
          gifts(calls),
          statistics(calls),
          leaderboards(calls),
          purchases(calls),
          unions(calls),
          blood(calls) {}
    Meta::NetworkManager::ArcadeGameResultHandler<FakeRpcCalls> arcade;
    Meta::NetworkManager::GiftsHandler<FakeRpcCalls> gifts;
    Meta::NetworkManager::GlobalStatisticsHandler<FakeRpcCalls> statistics;
    Meta::NetworkManager::LeaderboardsHandler<FakeRpcCalls> leaderboards;
    Meta::NetworkManager::PurchasesHandler<FakeRpcCalls> purchases;
    Meta::NetworkManager::UnionHandler<FakeRpcCalls> unions;
    Meta::NetworkManager::ShareBloodHandler<FakeRpcCalls> blood;
};

// The result of any call as std::any (empty for a call without one).
template <class T>
Tasks::Task<std::any> AsAny(Tasks::Task<T> task) {
    // A failed call rethrows at this co_await and faults the wrapping task with the same
    // exception, so RefusalOf still finds the server's code. The std::any holds exactly the
    // handler's return type, and a row's any_cast must name that type.
    T value = co_await task;
    co_return std::any(std::move(value));
}
// A void result cannot be stored in a variable, so these calls need their own overload; it is
// preferred over the template for Task<void>. The empty std::any it returns is what NoResult
// checks for.
Tasks::Task<std::any> AsAny(Tasks::Task<void> task) {
    co_await task;
    co_return std::any();
}

// One handler call with its expectations. Results are flattened to std::any so that calls with
// different return types fit in one table.
struct Row {
    std::string name;      // of the row, for the trace
    std::string wireName;  // what goes out
    std::any answer;       // queued for the wire name; empty: the default answer
    // Takes the handlers as an argument instead of capturing them, so the table can be built
    // without a fixture and reused by both tests.
    std::function<Tasks::Task<std::any>(Handlers&)> call;
    // Runs after the call has finished and reads the request at index 0; the test asserts first
    // that exactly one was sent.
    std::function<void(const FakeRpcCalls&)> checkRequest;
    // Used only when the call succeeds; the refusal test ignores it together with answer and
    // checkRequest.
    std::function<void(const std::any&)> checkResult;
};

// A check for the requests whose one interesting field is RivuruvId. The id is captured by value
// because the check runs long after the row was built.
template <class TRequest>
std::function<void(const FakeRpcCalls&)> RivuruvIdIs(std::int64_t id) {
    return [id](const FakeRpcCalls& calls) { EXPECT_EQ(calls.RequestAt<TRequest>(0).RivuruvId, id); };
}
// For calls without arguments there is no field to compare, so the check is that the first request
// can be read as an EmptyRequest without an exception.
std::function<void(const FakeRpcCalls&)> EmptyRequestSent() {
    return [](const FakeRpcCalls& calls) { EXPECT_NO_THROW(calls.RequestAt<Records::EmptyRequest>(0)); };
}
std::function<void(const std::any&)> NoResult() {
    return [](const std::any& result) { EXPECT_FALSE(result.has_value()); };
}

// A reward of a single "blood" item, used both as the server's answer and as the expected value.
RewardConfig Blood(std::uint32_t count) {
    return RewardConfig({ItemPair("blood", count)});
}

// Builds the table anew for each test. Lambdas that need the player id capture it by value, since
// they run after this function has returned.
std::vector<Row> Rows() {
    // Larger than 4,294,967,295, so an id cut to 32 bits anywhere on the way would no longer
    // match. The rows add different offsets to it, up to 5, so most of the calls carry an id of
    // their own.
    const std::int64_t player = 9'000'000'123;
    Records::GetRatingResponse rating;
    rating.Top = {{11, 500, "Ana", "a1"}, {12, 400, "Bo", ""}};
    // The player's own place, third with 380, is kept apart from the two entries of Top, so the
    // check can tell the two parts of the answer from each other.
    rating.Player = {3, 380};
    Records::GetRatingHistoryResponse history;
    history.History = {GameShared::Rating::Data::RatingResult{"weekly_1", {{11, 500, "Ana", "a1"}}, {}}};
    Records::GetGlobalStatisticsResponse statistics;
    statistics.Statistics.OnlineStatistics.RivuruvsTotal = 77;
    Records::GetVipCategoriesResponse vip;
    // One category and one gap for the two ids asked below. The gap must come back as an empty
    // optional in second place, not be dropped from the list.
    vip.VipCategories = {GameShared::User::Data::VipCategory::Diamond, std::nullopt};
    RewardConfig emptyReward;
    // Makes the item list present but empty, so the row tests a reward with nothing in it rather
    // than a reward whose list is missing.
    emptyReward.Items.SetEmpty();

    return {
        {"arcade result", "SetArcadeGameResultCommand", Records::SetArcadeGameResultResponse{Blood(5)},
         [](Handlers& h) { return AsAny(h.arcade.GetArcadeGameResult(ArcadeGameType::FlappyBat, 1234)); },
         [](const FakeRpcCalls& calls) {
             const auto& request = calls.RequestAt<Records::SetArcadeGameResultRequest>(0);
             EXPECT_EQ(request.ArcadeGameType, ArcadeGameType::FlappyBat);
             EXPECT_EQ(request.Points, 1234u);
         },
         [](const std::any& result) {
             // This handler gives back the whole response record, so the cast names the response
             // and the reward is read from it.
             EXPECT_EQ(std::any_cast<Records::SetArcadeGameResultResponse>(result).Reward, Blood(5));
         }},
        {"arcade result with an empty reward", "SetArcadeGameResultCommand",
         Records::SetArcadeGameResultResponse{emptyReward},
         [](Handlers& h) { return AsAny(h.arcade.GetArcadeGameResult(ArcadeGameType::Dino, 0)); },
         [](const FakeRpcCalls& calls) {
             EXPECT_EQ(calls.RequestAt<Records::SetArcadeGameResultRequest>(0).ArcadeGameType,
                       ArcadeGameType::Dino);
         },
         [](const std::any& result) {
             // An empty reward is a normal result and reaches the caller as such; the call does
             // not fail because of it.
             EXPECT_TRUE(std::any_cast<Records::SetArcadeGameResultResponse>(result).Reward.IsEmpty());
         }},
        {"gift without an ad",
         "GetClientGiftCommand",
         {},
         [](Handlers& h) { return AsAny(h.gifts.GetClientGift(42, std::nullopt)); },
         [](const FakeRpcCalls& calls) {
             const auto& request = calls.RequestAt<Records::GetClientGiftRequest>(0);
             EXPECT_EQ(request.StaticId, 42u);
             // Without an ad the field must stay unset; a present record with blank ids would be a
             // different request.
             EXPECT_FALSE(request.AdWatchedData.has_value());
         },
         NoResult()},
        {"gift after an ad",
         "GetClientGiftCommand",
         {},
         [](Handlers& h) {
             return AsAny(h.gifts.GetClientGift(43, AdWatchedData{"user-7", "ad-unit-2"}));
         },
         [](const FakeRpcCalls& calls) {
             const auto& request = calls.RequestAt<Records::GetClientGiftRequest>(0);
             EXPECT_EQ(request.StaticId, 43u);
             // Asserted rather than expected, because the lines below dereference the optional.
             ASSERT_TRUE(request.AdWatchedData.has_value());
             EXPECT_EQ(request.AdWatchedData->UserId, "user-7");
             EXPECT_EQ(request.AdWatchedData->AdId, "ad-unit-2");
         },
         NoResult()},
        {"global statistics", "GetGlobalStatisticsCommand", statistics,
         [](Handlers& h) { return AsAny(h.statistics.GetGlobalStatistics()); }, EmptyRequestSent(),
         [](const std::any& result) {
             // The handler unwraps the answer: the caller gets the statistics record itself.
             // Casting to GetGlobalStatisticsResponse would throw here.
             EXPECT_EQ(std::any_cast<GameShared::Global::Data::GlobalStatisticsDto>(result)
                           .OnlineStatistics.RivuruvsTotal,
                       77);
         }},
        {"rating", "GetRatingCommand", rating,
         [](Handlers& h) { return AsAny(h.leaderboards.GetRating("weekly")); },
         [](const FakeRpcCalls& calls) {
             EXPECT_EQ(calls.RequestAt<Records::GetRatingRequest>(0).RatingStaticId, "weekly");
         },
         [](const std::any& result) {
             // Casting to a const reference reads the record inside the std::any without copying
             // it; the result outlives this check.
             const auto& got = std::any_cast<const Records::GetRatingResponse&>(result);
             // Stops the check before Top is indexed below if an entry was lost.
             ASSERT_EQ(got.Top.size(), 2u);
             EXPECT_EQ(got.Top[1].RivuruvId, 12);
             EXPECT_EQ(got.Top[0].Name, "Ana");
             EXPECT_EQ(got.Player.Position, 3u);
             EXPECT_EQ(got.Player.Value, 380);
         }},
        {"rating history", "GetRatingHistoryCommand", history,
         [](Handlers& h) { return AsAny(h.leaderboards.GetRatingHistory()); }, EmptyRequestSent(),
         [](const std::any& result) {
             const auto& got = std::any_cast<const Records::GetRatingHistoryResponse&>(result);
             ASSERT_EQ(got.History.size(), 1u);
             EXPECT_EQ(got.History[0].RatingId, "weekly_1");
             ASSERT_EQ(got.History[0].Top.size(), 1u);
         }},
        {"vip categories", "GetVipCategoriesCommand", vip,
         [player](Handlers& h) {
             // Two ids fit in one slice, which keeps this row to a single request as the test
             // demands for the whole table.
             return AsAny(h.purchases.GetVipCategories({player, player + 1}));
         },
         [player](const FakeRpcCalls& calls) {
             EXPECT_EQ(calls.RequestAt<Records::GetVipCategoriesRequest>(0).RivuruvIds.Vec(),
                       (std::vector<std::int64_t>{player, player + 1}));
         },
         [](const std::any& result) {
             using Categories = std::vector<std::optional<GameShared::User::Data::VipCategory>>;
             // The caller gets the joined plain list, not the response record, with the player
             // without VIP still in its place.
             EXPECT_EQ(std::any_cast<Categories>(result),
                       (Categories{GameShared::User::Data::VipCategory::Diamond, std::nullopt}));
         }},
        {"loot box", "OpenRandomRewardCommand", Records::OpenRandomRewardResponse{Blood(9)},
         [](Handlers& h) { return AsAny(h.purchases.OpenRandomReward("lootbox_gold")); },
         [](const FakeRpcCalls& calls) {
             EXPECT_EQ(calls.RequestAt<Records::OpenRandomRewardRequest>(0).RewardId, "lootbox_gold");
         },
         [](const std::any& result) {
             EXPECT_EQ(std::any_cast<Records::OpenRandomRewardResponse>(result).Reward, Blood(9));
         }},
        {"union request",
         "SendUnionRequestCommand",
         {},
         [player](Handlers& h) { return AsAny(h.unions.SendUnionRequestAsync(player)); },
         RivuruvIdIs<Records::SendUnionRequestRequest>(player),
         NoResult()},
        {"accept union",
         "AcceptIncomingUnionCommand",
         {},
         [player](Handlers& h) { return AsAny(h.unions.AcceptIncomingUnionAsync(player + 1)); },
         RivuruvIdIs<Records::AcceptIncomingUnionRequest>(player + 1),
         NoResult()},
        {"decline union",
         "DeclineOrCancelUnionCommand",
         {},
         [player](Handlers& h) { return AsAny(h.unions.DeclineOrCancelUnionAsync(player + 2)); },
         RivuruvIdIs<Records::DeclineOrCancelUnionRequest>(player + 2),
         NoResult()},
        {"delete union",
         "DeleteUnionCommand",
         {},
         [player](Handlers& h) { return AsAny(h.unions.DeleteUnionAsync(player + 3)); },
         RivuruvIdIs<Records::DeleteUnionRequest>(player + 3),
         NoResult()},
        {"more union places",
         "AddUnionsMaxCountCommand",
         {},
         [](Handlers& h) { return AsAny(h.unions.AddUnionsMaxCount(4'000'000'000u)); },
         [](const FakeRpcCalls& calls) {
             // Above 2,147,483,647 but within an unsigned 32-bit value, so an amount passed
             // through a signed int would be noticed.
             EXPECT_EQ(calls.RequestAt<Records::AddUnionsMaxCountRequest>(0).Amount, 4'000'000'000u);
         },
         NoResult()},
        {"no union delay",
         "AddUnionsTimeUnlimitCommand",
         {},
         [](Handlers& h) { return AsAny(h.unions.AddUnionsTimeUnlimit()); },
         EmptyRequestSent(),
         NoResult()},
        {"send blood",
         "SendUnionBloodCommand",
         {},
         [player](Handlers& h) { return AsAny(h.blood.SendUnionBloodCommand(player + 4)); },
         RivuruvIdIs<Records::SendUnionBloodRequest>(player + 4),
         NoResult()},
        {"collect blood",
         "CollectUnionBloodCommand",
         {},
         [player](Handlers& h) { return AsAny(h.blood.CollectUnionBloodCommand(player + 5)); },
         RivuruvIdIs<Records::CollectUnionBloodRequest>(player + 5),
         NoResult()},
        {"giveaway renewed", "TryRefreshUnionGiveawayBalanceCommand",
         Records::TryRefreshUnionGiveawayBalanceResponse{true},
         [](Handlers& h) { return AsAny(h.blood.TryRefreshUnionGiveawayBalanceCommand()); },
         EmptyRequestSent(), [](const std::any& result) { EXPECT_TRUE(std::any_cast<bool>(result)); }},
        {"giveaway not due", "TryRefreshUnionGiveawayBalanceCommand",
         Records::TryRefreshUnionGiveawayBalanceResponse{false},
         [](Handlers& h) { return AsAny(h.blood.TryRefreshUnionGiveawayBalanceCommand()); },
         EmptyRequestSent(), [](const std::any& result) { EXPECT_FALSE(std::any_cast<bool>(result)); }},
    };
}

class RewardsAndUnionsHandlersTableTest : public CallPathFixture {
protected:
    // Both tests run every row on the same fixture, so what one row leaves behind must not reach
    // the next. An unused answer or outcome could be taken by a later row with the same command,
    // and old requests or log lines would break the exact counts.
    void Reset() {
        calls.Sent.clear();
        calls.Outcomes.clear();
        calls.Answers.clear();
        log->Clear();
    }
    // Built once per test and kept across rows; Reset clears the call path and the log but not the
    // handlers.
    Handlers handlers{calls};
};

TEST_F(RewardsAndUnionsHandlersTableTest, EachCallSendsOneCommandWithItsFieldsAndGivesBackItsResult) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.name);
        Reset();
        // An empty answer is not queued at all, which leaves the call path to reply with its
        // default. Queuing the empty std::any would hand the handler an answer without a response
        // in it.
        if (row.answer.has_value()) calls.Answers[row.wireName].push_back(row.answer);
        auto call = row.call(handlers);
        RunUntilDone(call);
        ASSERT_TRUE(call.IsCompleted());
        // A faulted call also counts as finished, so it is ruled out here before Result would
        // rethrow its exception.
        ASSERT_FALSE(call.IsFaulted());
        ASSERT_EQ(calls.Sent.size(), 1u);
        EXPECT_EQ(calls.Sent[0].Name, row.wireName);
        row.checkRequest(calls);
        // Runs last, since it relies on the call having succeeded.
        row.checkResult(call.Result());
    }
}

TEST_F(RewardsAndUnionsHandlersTableTest, AServerRefusalReachesTheCallerAfterOneErrorLineAndNoResend) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.name);
        Reset();
        // The single outcome throws in place of an answer, so no row needs its answer queued here,
        // whatever its result type.
        calls.Outcomes = {[] {
            throw GameShared::ExceptionWithCode(GameShared::RpcErrorCode::NotEnoughResources, "refused");
        }};
        auto call = row.call(handlers);
        RunUntilDone(call);
        ASSERT_TRUE(call.IsFaulted());
        EXPECT_EQ(RefusalOf(call), GameShared::RpcErrorCode::NotEnoughResources);
        // The refusal is final: one request went out and no second attempt followed.
        EXPECT_EQ(calls.Sent.size(), 1u);
        // The whole list of error lines is compared, so a second line fails the row too. For the
        // union request the line is "SendUnionRequestCommand: refused (NotEnoughResources)".
        EXPECT_EQ(log->Lines(Engine::LogType::Error),
                  (std::vector<std::string>{row.wireName + ": refused (NotEnoughResources)"}));
    }
}

}  // namespace
}  // namespace NetworkTests
