// Reward, VIP, statistics, alliance and blood-sharing calls through the whole facade against the loopback
// server: typed requests as the server reads them, typed answers back.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Integration/FacadeFixture.h"
#include "Meta/NetworkManager/GameNetworkManagerRpc.h"
#include "Network/RpcCommands/RpcCommands.h"
#include "server/ScriptedAnswers.h"

namespace IntegrationTests {
namespace {

namespace Records = Network::RpcCommands::Records;
using GameShared::User::Data::VipCategory;

// Sends typed calls through the connected facade and checks both ends: what the server recorded
// and what the caller gets back. SetUp connects first, so each test scripts its answers on a live
// connection. A test then starts a call, pumps frames through Finish until the task completes, and
// only afterwards reads the result, the server's list of calls or the log. That list grows over a
// test, so its sizes and indexes depend on the order of the calls.
class RewardsCallTest : public FacadeFixture {
protected:
    void SetUp() override {
        FacadeFixture::SetUp();
        ConnectFacade();
    }
    // A refused call completes too, so this passes for failures as well; the refusal shows only
    // when the test asks for Result(). It returns void because ASSERT_TRUE needs a void function.
    template <class TTask>
    void Finish(TTask& call) {
        ASSERT_TRUE(FramesUntil([&] { return call.IsCompleted(); }));
    }
    // Counts lines of the whole log, whatever their type, and a line that holds the text twice
    // counts once.
    std::size_t LinesNaming(const std::string& text) const {
        const auto lines = log.Lines();
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(),
                          [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }
};

// A fixed rule shared by the scripted server and the expected list, with a missing category among
// its outcomes. 7'000'000'000 leaves 1 and is Gold, the next id leaves 2 and is Diamond, the one
// after leaves 0 and has none.
std::optional<VipCategory> CategoryOf(std::int64_t id) {
    if (id % 3 == 0) return std::nullopt;
    return id % 3 == 1 ? VipCategory::Gold : VipCategory::Diamond;
}

TEST_F(RewardsCallTest, VipCategoriesOfManyPlayersComeBackInIdOrderWhenTheFirstSliceAnswersLast) {
    server.OnCall("GetVipCategoriesCommand", [](const TestServer::CallInfo& call) {
        const auto request = TestServer::RequestOf<Records::GetVipCategoriesRequest>(call);
        Records::GetVipCategoriesResponse response;
        response.VipCategories.SetEmpty();
        for (std::int64_t id : request.RivuruvIds) response.VipCategories.push_back(CategoryOf(id));
        // The delay makes the answers arrive against the order of the ids. Were they joined on
        // arrival, with the lone last id (7'000'000'045, Gold) in front, the list would begin
        // Gold, Gold instead of Gold, Diamond.
        TestServer::Answer answer = TestServer::Reply(response);
        // The slice holding the first id answers last.
        if (!request.RivuruvIds.empty() && request.RivuruvIds.front() == 7'000'000'000)
            answer.Delay = std::chrono::milliseconds(300);
        return answer;
    });
    std::vector<std::int64_t> ids;
    std::vector<std::optional<VipCategory>> expected;
    // One id more than the 45 that fit in a slice, the smallest number that needs a second call.
    for (std::int64_t i = 0; i < 46; ++i) {
        ids.push_back(7'000'000'000 + i);
        expected.push_back(CategoryOf(ids.back()));
    }
    auto call = facade->GetVipCategories(ids);
    Finish(call);
    EXPECT_EQ(call.Result(), expected);
    const auto calls = server.Calls();
    ASSERT_EQ(calls.size(), 2u);
    std::vector<std::size_t> sizes;
    for (const auto& sent : calls)
        sizes.push_back(TestServer::RequestOf<Records::GetVipCategoriesRequest>(sent).RivuruvIds.size());
    // Sorted because the test does not fix which of the two slices the server records first.
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<std::size_t>{1, 45}));
}

TEST_F(RewardsCallTest, AGiftRefusedAsNotAllowedReachesTheCallerWithoutAnErrorLine) {
    server.OnCall("GetClientGiftCommand", [](const TestServer::CallInfo&) {
        return TestServer::Fail(GameShared::RpcErrorCode::NotAllowed, "limit reached");
    });
    auto call = facade->GetClientGift(12, GameShared::User::Data::AdWatchedData{"user-1", "ad-3"});
    Finish(call);
    // A try block rather than EXPECT_THROW, since the error's code is checked as well; the line
    // after Result() is reached only if nothing was thrown.
    try {
        call.Result();
        ADD_FAILURE() << "the refusal was swallowed";
    } catch (const GameShared::ExceptionWithCode& error) {
        EXPECT_EQ(error.Code, GameShared::RpcErrorCode::NotAllowed);
    }
    const auto calls = server.Calls();
    ASSERT_EQ(calls.size(), 1u);
    const auto request = TestServer::RequestOf<Records::GetClientGiftRequest>(calls[0]);
    EXPECT_EQ(request.StaticId, 12u);
    ASSERT_TRUE(request.AdWatchedData.has_value());
    EXPECT_EQ(request.AdWatchedData->AdId, "ad-3");
    // The same code does leave an error line when an alliance is deleted (see the refused alliance
    // call below), so the silence belongs to the gift call.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(RewardsCallTest, AnArcadeScoreIsAnsweredWithItsRewardAndStatisticsLeaveNoInformationLines) {
    server.OnCall("SetArcadeGameResultCommand", [](const TestServer::CallInfo& call) {
        const auto request = TestServer::RequestOf<Records::SetArcadeGameResultRequest>(call);
        // The reward is worked out from the points the server read, so 250 points giving 25 drops
        // shows that the score arrived intact.
        return TestServer::Reply(Records::SetArcadeGameResultResponse{
            GameShared::Config::RewardConfig({{"blood_drop", request.Points / 10}})});
    });
    Records::GetGlobalStatisticsResponse statistics;
    // Set before the handler is registered, because the lambda captures a copy of the response.
    statistics.Statistics.PersistentStatistics.PvpFightsTotal = 31337;
    server.OnCall("GetGlobalStatisticsCommand",
                  [statistics](const TestServer::CallInfo&) { return TestServer::Reply(statistics); });

    auto arcade = facade->GetArcadeGameResult(GameShared::User::Data::ArcadeGameType::FlappyBat, 250);
    Finish(arcade);
    ASSERT_EQ(arcade.Result().Reward.Items.size(), 1u);
    EXPECT_EQ(arcade.Result().Reward.GetAmount("blood_drop"), 25u);

    auto global = facade->GetGlobalStatistics();
    Finish(global);
    EXPECT_EQ(global.Result().PersistentStatistics.PvpFightsTotal, 31337);
    EXPECT_EQ(LinesNaming("GetGlobalStatisticsCommand"), 0u);
    // The arcade call's response line shows that the log does record answers, which gives the zero
    // for the statistics command its meaning.
    EXPECT_EQ(LinesNaming("NetworkManager Got RPC Response Command: SetArcadeGameResultCommand"), 1u);
}

TEST_F(RewardsCallTest, AllianceCallsCarryTheOtherPlayersIdAndTheGiveawayAnswerIsPassedOn) {
    server.OnCall("SendUnionRequestCommand",
                  [](const TestServer::CallInfo&) { return TestServer::Reply(Records::EmptyResponse{}); });
    // Shared, so that copies of the handler count together. The first call reads 0 and answers
    // false, the second reads 1 and answers true.
    auto asked = std::make_shared<std::atomic<int>>(0);
    server.OnCall("TryRefreshUnionGiveawayBalanceCommand", [asked](const TestServer::CallInfo&) {
        // Not due the first time, renewed the second.
        return TestServer::Reply(Records::TryRefreshUnionGiveawayBalanceResponse{asked->fetch_add(1) > 0});
    });
    // The id is above 4'294'967'295, so a cut to 32 bits anywhere on the way would show in the
    // recorded request.
    auto request = facade->SendUnionRequestAsync(5'123'456'789);
    Finish(request);
    EXPECT_NO_THROW(request.Result());
    auto first = facade->TryRefreshUnionGiveawayBalanceCommand();
    Finish(first);
    // Sent only after the first has finished, which settles which call gets which answer.
    auto second = facade->TryRefreshUnionGiveawayBalanceCommand();
    Finish(second);
    EXPECT_FALSE(first.Result());
    EXPECT_TRUE(second.Result());
    const auto calls = server.Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].CommandName, "SendUnionRequestCommand");
    EXPECT_EQ(TestServer::RequestOf<Records::SendUnionRequestRequest>(calls[0]).RivuruvId, 5'123'456'789);
}

TEST_F(RewardsCallTest, ARefusedAllianceCallReachesTheCallerAfterOneSending) {
    server.OnCall("DeleteUnionCommand", [](const TestServer::CallInfo&) {
        return TestServer::Fail(GameShared::RpcErrorCode::NotAllowed, "not allied");
    });
    auto call = facade->DeleteUnionAsync(77);
    Finish(call);
    EXPECT_THROW(call.Result(), GameShared::ExceptionWithCode);
    // One recorded call means the refusal was not followed by another attempt.
    EXPECT_EQ(server.Calls().size(), 1u);
    EXPECT_EQ(log.Lines(Engine::LogType::Error),
              (std::vector<std::string>{"DeleteUnionCommand: not allied (NotAllowed)"}));
}

// The result dropped: the rows below only need each call to finish.
template <class T>
Tasks::Task<void> Finished(Tasks::Task<T> task) {
    // The task is a by-value parameter, so the coroutine itself holds it until it is done, even
    // when the caller passed a temporary.
    co_await task;
}

TEST_F(RewardsCallTest, EveryOtherFacadeMethodReachesTheServerAsItsOwnCommandWithItsArguments) {
    using Facade = Meta::NetworkManager::GameNetworkManager;
    // One facade method per row: the command name expected on the wire, the scripted answer, the
    // call, and a check of the arguments. Calls with a result go through Finished so that they all
    // fit the one Task<void> signature.
    struct Row {
        std::string wireName;
        TestServer::Answer answer;
        std::function<Tasks::Task<void>(Facade&)> call;
        std::function<void(const TestServer::CallInfo&)> checkRequest;
    };
    // The record is passed only for its type, which selects the request to decode; its value is
    // not used. The rows use different ids, 101 to 105, so an id cannot be taken for another
    // row's.
    const auto rivuruvIdIs = [](auto record, std::int64_t id) {
        return [id](const TestServer::CallInfo& call) {
            EXPECT_EQ(TestServer::RequestOf<decltype(record)>(call).RivuruvId, id);
        };
    };
    // For the commands whose facade methods take no arguments.
    const auto nothing = [](const TestServer::CallInfo&) {};
    const TestServer::Answer done = TestServer::Reply(Records::EmptyResponse{});
    const std::vector<Row> rows = {
        {"GetRatingCommand", TestServer::Reply(Records::GetRatingResponse{}),
         [](Facade& f) { return Finished(f.GetRating("season_2")); },
         [](const TestServer::CallInfo& call) {
             EXPECT_EQ(TestServer::RequestOf<Records::GetRatingRequest>(call).RatingStaticId, "season_2");
         }},
        {"GetRatingHistoryCommand", TestServer::Reply(Records::GetRatingHistoryResponse{}),
         [](Facade& f) { return Finished(f.GetRatingHistory()); }, nothing},
        {"OpenRandomRewardCommand", TestServer::Reply(Records::OpenRandomRewardResponse{}),
         [](Facade& f) { return Finished(f.OpenRandomReward("lootbox_silver")); },
         [](const TestServer::CallInfo& call) {
             EXPECT_EQ(TestServer::RequestOf<Records::OpenRandomRewardRequest>(call).RewardId,
                       "lootbox_silver");
         }},
        {"AcceptIncomingUnionCommand", done, [](Facade& f) { return f.AcceptIncomingUnionAsync(101); },
         rivuruvIdIs(Records::AcceptIncomingUnionRequest{}, 101)},
        {"DeclineOrCancelUnionCommand", done, [](Facade& f) { return f.DeclineOrCancelUnionAsync(102); },
         rivuruvIdIs(Records::DeclineOrCancelUnionRequest{}, 102)},
        {"DeleteUnionCommand", done, [](Facade& f) { return f.DeleteUnionAsync(103); },
         rivuruvIdIs(Records::DeleteUnionRequest{}, 103)},
        {"AddUnionsMaxCountCommand", done, [](Facade& f) { return f.AddUnionsMaxCount(3); },
         [](const TestServer::CallInfo& call) {
             EXPECT_EQ(TestServer::RequestOf<Records::AddUnionsMaxCountRequest>(call).Amount, 3u);
         }},
        {"AddUnionsTimeUnlimitCommand", done, [](Facade& f) { return f.AddUnionsTimeUnlimit(); }, nothing},
        {"SendUnionBloodCommand", done, [](Facade& f) { return f.SendUnionBloodCommand(104); },
         rivuruvIdIs(Records::SendUnionBloodRequest{}, 104)},
        {"CollectUnionBloodCommand", done, [](Facade& f) { return f.CollectUnionBloodCommand(105); },
         rivuruvIdIs(Records::CollectUnionBloodRequest{}, 105)},
    };
    // Every answer is in place before the first call, so a method that sent another row's command
    // would still complete and then fail on the name.
    for (const Row& row : rows)
        server.OnCall(row.wireName, [answer = row.answer](const TestServer::CallInfo&) { return answer; });
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].wireName);
        auto call = rows[i].call(*facade);
        Finish(call);
        EXPECT_NO_THROW(call.Result());
        const auto calls = server.Calls();
        // The server's list is not cleared between rows: after the third row it must hold three
        // calls, the newest at index 2. This also shows that each method sends once, and it guards
        // the indexing below.
        ASSERT_EQ(calls.size(), i + 1);
        EXPECT_EQ(calls[i].CommandName, rows[i].wireName);
        rows[i].checkRequest(calls[i]);
    }
}

}  // namespace
}  // namespace IntegrationTests
