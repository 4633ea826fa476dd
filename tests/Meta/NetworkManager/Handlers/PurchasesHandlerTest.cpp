/*
 * Checks how PurchasesHandler turns a list of ids into GetVipCategoriesCommand requests and joins
 * the answers into one list. Two handlers are driven: one over the fixture's FakeRpcCalls, where
 * answers are queued before the call, and one over HeldRpcCalls, where the test finishes the sent
 * requests by hand. The category is a fixed function of the id, so the same helper builds the
 * server's answer and the expected result, and a wrong order or a lost id shows as a mismatch.
 * Sent requests pile up in the path's Sent list, so a test that makes several calls on one path
 * must clear it in between.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Meta/NetworkManager/CallPathFixture.h"
#include "Meta/NetworkManager/Handlers/PurchasesHandler.h"
#include "Meta/NetworkManager/Handlers/RefusalOf.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Tasks/TaskCompletionSource.h"

namespace NetworkTests {
namespace {

using GameShared::RpcErrorCode;
using GameShared::User::Data::VipCategory;
using Network::RpcCommands::GetVipCategoriesCommand;
using Categories = std::vector<std::optional<VipCategory>>;

// A call path whose sends stay unanswered until the test answers or fails each one, in any order.
class HeldRpcCalls final : public Meta::NetworkManager::RpcCallPath<HeldRpcCalls> {
public:
    struct Held {
        // Name and Request record what was sent, while Answer and Fail finish that one call. The
        // std::any given to Answer must hold exactly the call's response type, or the cast throws
        // std::bad_any_cast into the test.
        std::string Name;
        std::any Request;
        std::function<void(std::any)> Answer;
        std::function<void(std::exception_ptr)> Fail;
    };
    std::vector<Held> Sent;

    template <class TRequest, class TResponse>
    Tasks::Task<TResponse> SendRpc(std::string commandName, TRequest request) {
        // The request is recorded before the first co_await, so it is visible in Sent while the
        // caller is still waiting. Both callbacks hold copies of the source, which keeps the
        // pending call reachable through Sent for as long as the entry stays there.
        Tasks::TaskCompletionSource<TResponse> source;
        Sent.push_back(
            {commandName, std::any(request),
             [source](std::any answer) mutable { source.TrySetResult(std::any_cast<TResponse>(answer)); },
             [source](std::exception_ptr error) mutable { source.TrySetException(error); }});
        auto answer = source.Task();
        co_return co_await answer;
    }
};

// The category the double's server gives a player: a fixed pattern over the id, with no VIP for some.
std::optional<VipCategory> CategoryOf(std::int64_t id) {
    // Neighbouring ids differ, so swapped entries are noticed: 1000 gives category 0, 1001 gives
    // 1, 1002 gives 2 and 1003 gives none.
    if (id % 4 == 3) return std::nullopt;
    return static_cast<VipCategory>(id % 4);
}

GetVipCategoriesCommand::Response AnswerFor(const std::vector<std::int64_t>& ids) {
    GetVipCategoriesCommand::Response answer;
    // A default response carries a nil list, which the handler treats as a failure. Making the
    // list present first means that no ids would give an empty list rather than nil.
    answer.VipCategories.SetEmpty();
    for (std::int64_t id : ids) answer.VipCategories.push_back(CategoryOf(id));
    return answer;
}

// Consecutive ids, first included: IdsFrom(5, 6) is 5 to 10.
std::vector<std::int64_t> IdsFrom(std::int64_t first, int count) {
    std::vector<std::int64_t> ids;
    for (int i = 0; i < count; ++i) ids.push_back(first + i);
    return ids;
}

Categories CategoriesOf(const std::vector<std::int64_t>& ids) {
    Categories categories;
    for (std::int64_t id : ids) categories.push_back(CategoryOf(id));
    return categories;
}

class PurchasesHandlerTest : public CallPathFixture {
protected:
    Meta::NetworkManager::PurchasesHandler<FakeRpcCalls> handler{calls};
    // Declared before heldHandler because members are built in declaration order and heldHandler
    // is constructed from it.
    HeldRpcCalls held;
    Meta::NetworkManager::PurchasesHandler<HeldRpcCalls> heldHandler{held};

    // The ids a held request asked for, so that a test can answer it with exactly the categories
    // that belong to it. An index past the sent requests throws std::out_of_range.
    std::vector<std::int64_t> HeldIds(std::size_t index) const {
        return std::any_cast<const GetVipCategoriesCommand::Request&>(held.Sent.at(index).Request)
            .RivuruvIds.Vec();
    }
};

TEST_F(PurchasesHandlerTest, VipIdsGoInConsecutiveSlicesOfAtMost45AndTheAnswersJoinInIdOrder) {
    struct Case {
        int count;
        std::vector<std::size_t> slices;
    };
    // The sizes sit on both sides of the limit and of its multiples. For 91 ids the slices are 45,
    // 45 and 1; for 90 there must be no empty third request.
    const std::vector<Case> cases = {
        {1, {1}},
        {44, {44}},
        {45, {45}},
        {46, {45, 1}},
        {90, {45, 45}},
        {91, {45, 45, 1}},
        {136, {45, 45, 45, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // All cases share one call path, so requests of the case before would spoil the count and
        // the indexes below.
        calls.Sent.clear();
        const std::vector<std::int64_t> ids = IdsFrom(1000, c.count);
        std::size_t from = 0;
        for (std::size_t size : c.slices) {
            // The answers are queued in slice order, since each one fits only its own ids. With 46
            // ids the first answer covers 1000 to 1044 and the second only 1045.
            calls.Answers["GetVipCategoriesCommand"].push_back(
                AnswerFor({ids.begin() + static_cast<std::ptrdiff_t>(from),
                           ids.begin() + static_cast<std::ptrdiff_t>(from + size)}));
            from += size;
        }
        auto call = handler.GetVipCategories(ids);
        RunUntilDone(call);
        ASSERT_TRUE(call.IsCompleted());
        EXPECT_EQ(call.Result(), CategoriesOf(ids));
        ASSERT_EQ(calls.Sent.size(), c.slices.size());
        // The same walk over the slices, this time against what was sent: together the requests
        // must cover every id once, with no gap or overlap.
        from = 0;
        for (std::size_t i = 0; i < c.slices.size(); ++i) {
            EXPECT_EQ(calls.Sent[i].Name, "GetVipCategoriesCommand");
            const auto& sent = calls.RequestAt<GetVipCategoriesCommand::Request>(i).RivuruvIds;
            EXPECT_EQ(sent.Vec(), std::vector<std::int64_t>(
                                      ids.begin() + static_cast<std::ptrdiff_t>(from),
                                      ids.begin() + static_cast<std::ptrdiff_t>(from + c.slices[i])));
            from += c.slices[i];
        }
    }
}

TEST_F(PurchasesHandlerTest, NoVipIdsAnswerAnEmptyListWithoutARequest) {
    // The call is already complete on return; no frame is run here, so an implementation that
    // waited for anything would fail.
    auto call = handler.GetVipCategories({});
    ASSERT_TRUE(call.IsCompleted());
    EXPECT_TRUE(call.Result().empty());
    EXPECT_TRUE(calls.Sent.empty());
}

TEST_F(PurchasesHandlerTest, AnIdGivenTwiceIsAskedTwice) {
    // The answer is matched to the ids by position, so dropping the second 7 would shift the
    // category of 8. The expected result has three entries: none, none, and category 0.
    const std::vector<std::int64_t> ids = {7, 7, 8};
    calls.Answers["GetVipCategoriesCommand"].push_back(AnswerFor(ids));
    auto call = handler.GetVipCategories(ids);
    RunUntilDone(call);
    ASSERT_EQ(calls.Sent.size(), 1u);
    EXPECT_EQ(calls.RequestAt<GetVipCategoriesCommand::Request>(0).RivuruvIds.Vec(), ids);
    EXPECT_EQ(call.Result(), CategoriesOf(ids));
}

TEST_F(PurchasesHandlerTest, EverySliceIsInFlightBeforeAnyAnswerAndReverseAnswersStillJoinInIdOrder) {
    // 91 ids make three requests: 500 to 544, 545 to 589, and 590 alone.
    const std::vector<std::int64_t> ids = IdsFrom(500, 91);
    auto call = heldHandler.GetVipCategories(ids);
    // Nothing has been answered and no frame has run, so all three sends must happen inside the
    // call itself. Sending one slice after another would leave only one entry here.
    ASSERT_EQ(held.Sent.size(), 3u);
    EXPECT_FALSE(call.IsCompleted());
    held.Sent[2].Answer(AnswerFor(HeldIds(2)));
    held.Sent[1].Answer(AnswerFor(HeldIds(1)));
    EXPECT_FALSE(call.IsCompleted());
    held.Sent[0].Answer(AnswerFor(HeldIds(0)));
    RunUntilDone(call);
    ASSERT_TRUE(call.IsCompleted());
    EXPECT_EQ(call.Result(), CategoriesOf(ids));
}

TEST_F(PurchasesHandlerTest, ARefusedSliceFailsTheWholeCallWithItsCodeAndNothingIsResent) {
    const std::vector<std::int64_t> ids = IdsFrom(1, 91);
    auto call = heldHandler.GetVipCategories(ids);
    ASSERT_EQ(held.Sent.size(), 3u);
    // The slices around the refused one succeed, so the failure has to come from the middle slice
    // alone. The last one is answered after the refusal, which leaves no held call pending.
    held.Sent[0].Answer(AnswerFor(HeldIds(0)));
    held.Sent[1].Fail(std::make_exception_ptr(GameShared::ExceptionWithCode(RpcErrorCode::NotAllowed, "no")));
    held.Sent[2].Answer(AnswerFor(HeldIds(2)));
    RunUntilDone(call);
    ASSERT_TRUE(call.IsFaulted());
    EXPECT_EQ(RefusalOf(call), RpcErrorCode::NotAllowed);
    // Still the three first sends: the refusal caused no retry. It is also logged just once, as
    // command name, message and code name.
    EXPECT_EQ(held.Sent.size(), 3u);
    EXPECT_EQ(log->Lines(Engine::LogType::Error),
              (std::vector<std::string>{"GetVipCategoriesCommand: no (NotAllowed)"}));
}

TEST_F(PurchasesHandlerTest, AnAnswerWithoutItsListFailsTheWholeCall) {
    const std::vector<std::int64_t> ids = IdsFrom(1, 46);
    // 46 ids need two requests. The first gets its full 45 categories, so only the missing list in
    // the second can make the call fail.
    calls.Answers["GetVipCategoriesCommand"].push_back(AnswerFor(IdsFrom(1, 45)));
    calls.Answers["GetVipCategoriesCommand"].push_back(GetVipCategoriesCommand::Response{});  // nil list
    auto call = handler.GetVipCategories(ids);
    RunUntilDone(call);
    ASSERT_TRUE(call.IsFaulted());
    EXPECT_THROW(call.Result(), std::runtime_error);
}

TEST_F(PurchasesHandlerTest, ASliceOutsideTheIdsThrowsBeforeSending) {
    const std::vector<std::int64_t> ids = IdsFrom(1, 10);
    // The arguments after the ids are a start index and a count. 5 + 6 = 11 runs past the 10 ids,
    // and -1 starts before them. The exception comes out of the call itself, not through the
    // returned task.
    EXPECT_THROW((void)handler.GetVipCategories(ids, 5, 6), std::out_of_range);
    EXPECT_THROW((void)handler.GetVipCategories(ids, -1, 2), std::out_of_range);
    EXPECT_TRUE(calls.Sent.empty());
    // 4 + 6 = 10 ends exactly at the last id and is accepted. Index 4 holds id 5, so ids 5 to 10
    // go out. Only the request is checked, as no answer was queued for it.
    auto slice = handler.GetVipCategories(ids, 4, 6);
    RunUntilDone(slice);
    ASSERT_EQ(calls.Sent.size(), 1u);
    EXPECT_EQ(calls.RequestAt<GetVipCategoriesCommand::Request>(0).RivuruvIds.Vec(), IdsFrom(5, 6));
}

}  // namespace
}  // namespace NetworkTests
