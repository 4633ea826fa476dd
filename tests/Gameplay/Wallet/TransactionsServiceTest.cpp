/*
 * Runs a TransactionsService against a fake environment and checks the entries it builds, the
 * state each one gets, which rewards are offered, where a tap leads and how a claim ends. A test
 * arranges the fake's progress, clock, blood or failure switches first, because Initialize is what
 * makes the service read them. It then looks at the entries and at the fake's ordered event list.
 * The table tests build a new environment and service per row, so events and entries do not leak
 * between rows. Asynchronous calls are pumped by the task fixture and need a few steps before
 * their outcome can be checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/CapturingLogSink.h"
#include "Engine/Debug.h"
#include "Gameplay/Wallet/FakeTransactionsEnvironment.h"
#include "Gameplay/Wallet/TransactionsService.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Tasks/TasksFixture.h"

namespace GameplayTests::Wallet {
namespace {

using Gameplay::Wallet::TransactionsService;
using GameShared::Nft::Data::ZylReward;
using GameShared::User::Data::PlayerProgressDto;
using Services::Wallets::ZylTransactionState;
using State = ZylTransactionState;

// The cast gives the wire's own duration type, so the result can be added to or taken from server
// times directly.
Wire::TimeSpan Hours(int hours) {
    return std::chrono::duration_cast<Wire::TimeSpan>(std::chrono::hours(hours));
}

// An empty sent time gives an entry without an expiry date. A set one starts the reward's
// lifetime: the tests below see a record sent 23 hours ago as live and one sent 25 hours ago as
// expired.
std::shared_ptr<GameShared::Nft::Data::ZylRewardRepeatable> Repeatable(float amount, int index,
                                                                       bool inProgress,
                                                                       std::optional<Wire::DateTime> sent) {
    auto record = std::make_shared<GameShared::Nft::Data::ZylRewardRepeatable>();
    record->Amount = amount;
    record->RepeatableIndex = index;
    record->InProgress = inProgress;
    record->SentTime = sent;
    return record;
}

// The index matters for the repeatable kind, where it tells one reward from another; the one-time
// kinds leave it at 0.
GameShared::Nft::Data::ZylRewardHistoryDto History(ZylReward kind, int index = 0,
                                                   std::string transaction = "0xtx") {
    GameShared::Nft::Data::ZylRewardHistoryDto record;
    record.ZylReward = kind;
    record.RepeatableIndex = index;
    record.Transaction = transaction;
    record.Amount = 4.0f;
    return record;
}

class TransactionsServiceTest : public TasksTest::TasksFixture {
protected:
    // The default sink is silenced because some tests provoke errors on purpose; the capturing log
    // still lets them check what was written.
    void SetUp() override {
        TasksFixture::SetUp();
        Engine::Debug::SetDefaultSinkEnabled(false);
        environment = std::make_shared<FakeTransactionsEnvironment>();
        service = std::make_unique<TransactionsService>(environment);
    }
    // Undoes SetUp in reverse, with the service disposed while the task fixture is still up. The
    // transfer test has already disposed its service by then, so Dispose has to tolerate a second
    // call.
    void TearDown() override {
        service->Dispose();
        Engine::Debug::SetDefaultSinkEnabled(true);
        TasksFixture::TearDown();
    }
    // A missing entry reads as None, so a test that expects a real state fails with a plain
    // mismatch instead of dereferencing null.
    State StateOf(ZylReward kind, std::optional<int> index = std::nullopt) const {
        auto entry = service->GetTransactionByRewardType(kind, index);
        return entry ? entry->Transaction.ZylTransactionState.Value() : State::None;
    }
    // Pumps a task and returns its result. A non-void function cannot use ASSERT_TRUE, so an
    // unfinished task is only recorded as a failure before the result is taken.
    template <class T>
    T Run(Tasks::Task<T> task) {
        // Two steps are the whole budget: a service call that needs more of them to finish fails
        // the expectation below.
        Steps(2);
        EXPECT_TRUE(task.IsCompleted());
        return std::move(task).Result();
    }

    Engine::CapturingLogSink log;
    std::shared_ptr<FakeTransactionsEnvironment> environment;
    // Declared last, so it is destroyed before the environment pointer and the log.
    std::unique_ptr<TransactionsService> service;
};

TEST_F(TransactionsServiceTest, EntriesFollowTheConfigurationWithTheirAmounts) {
    service->Initialize();
    const auto& entries = service->Transactions();
    // The progress holds no repeatable record yet, so only the first level, MEXC and gate rewards
    // have entries.
    ASSERT_EQ(entries.size(), 3u) << "the repeatable configuration only supplies visuals";
    EXPECT_EQ(entries[0]->ZylReward, ZylReward::FirstLevel);
    EXPECT_EQ(entries[0]->Transaction.Name, "reward/first");
    EXPECT_FLOAT_EQ(entries[0]->Transaction.ZylAmount, 10.0f);
    EXPECT_EQ(entries[0]->Transaction.BloodPriceForClaim, 50u);
    EXPECT_EQ(entries[1]->Transaction.BloodAmount, 30u);
    EXPECT_EQ(entries[2]->Transaction.BloodAmount, 40u);
    for (const auto& entry : entries) {
        EXPECT_EQ(entry->Transaction.ZylTransactionState.Value(), State::ReadyToClaim);
        EXPECT_FALSE(entry->Transaction.TransactionId);
        EXPECT_FALSE(entry->Transaction.RepeatableIndex);
    }
    // With no repeatable record there is no such entry to return, and 7 is not a configured kind.
    // Both lookups report that by throwing, while GetTransactionByRewardType returns null when
    // nothing matches.
    EXPECT_THROW(service->GetZylReward(ZylReward::Repeatable), std::out_of_range);
    EXPECT_THROW(service->IsRewardAvailable(static_cast<ZylReward>(7)), std::out_of_range);

    environment->progress->ZylRewardsRepeatable.push_back(Repeatable(3.3f, 5, false, std::nullopt));
    // The record was added after the first Initialize, so a second one is needed to turn it into
    // an entry.
    service->Initialize();
    auto repeatable = service->GetTransactionByRewardType(ZylReward::Repeatable, 5);
    ASSERT_TRUE(repeatable);
    EXPECT_EQ(repeatable->Transaction.Name, "account/zyl_reward_repeatable");
    // The product 8.25 goes up to 9. An exact product stays as it is: the tap and claim tests use
    // 2.5 x 2.0 and expect 5.
    EXPECT_EQ(repeatable->Transaction.BloodPriceForClaim, 9u) << "2.5 x 3.3 rounded up";
    EXPECT_FALSE(repeatable->Transaction.ExpireDate);
    // The index is part of the key for this kind, so asking without one does not find record 5.
    EXPECT_EQ(service->GetTransactionByRewardType(ZylReward::Repeatable, std::nullopt), nullptr);
}

// Covers the precedence between the sources of a state. Expiry beats being in progress. The gate
// looks at its click and ignores the history, while MEXC accepts a history entry as success
// without a click. MEXC in progress without a click falls back to ReadyToClaim.
TEST_F(TransactionsServiceTest, StatesComeFromTheProgress) {
    struct Expected {
        ZylReward kind;
        // Empty for the one-time kinds; for a repeatable reward it picks the record or history
        // entry.
        std::optional<int> index;
        State state;
    };
    const struct {
        const char* name;
        std::function<void(FakeTransactionsEnvironment&)> arrange;
        std::vector<Expected> expected;
    } cases[] = {
        {"received on the wallet",
         [](auto& e) {
             // The repeatable kind is listed without any record, which must not disturb the
             // others: first level succeeds and MEXC stays claimable.
             e.receivedOnWallet = std::vector{ZylReward::FirstLevel, ZylReward::Repeatable};
         },
         {{ZylReward::FirstLevel, {}, State::Success}, {ZylReward::RegisterMexc, {}, State::ReadyToClaim}}},
        {"in progress",
         [](auto& e) {
             e.progress->ZylRewardInProgress = {ZylReward::FirstLevel, ZylReward::Repeatable};
         },
         {{ZylReward::FirstLevel, {}, State::InProgress}}},
        {"repeatable history without a record",
         [](auto& e) { e.progress->ZylRewardHistory.push_back(History(ZylReward::Repeatable, 3)); },
         {{ZylReward::Repeatable, 3, State::Success}}},
        {"repeatable record expired while in progress",
         [](auto& e) {
             // The record is flagged as in progress and is 25 hours old; the age decides.
             e.progress->ZylRewardsRepeatable.push_back(Repeatable(1, 4, true, e.serverTime - Hours(25)));
         },
         {{ZylReward::Repeatable, 4, State::Expired}}},
        {"repeatable record in progress and not expired",
         [](auto& e) {
             // Same record two hours younger: the lifetime has not run out, so the flag decides.
             e.progress->ZylRewardsRepeatable.push_back(Repeatable(1, 4, true, e.serverTime - Hours(23)));
         },
         {{ZylReward::Repeatable, 4, State::InProgress}}},
        {"gate follows its click alone",
         [](auto& e) { e.progress->ZylRewardHistory.push_back(History(ZylReward::RegisterGate)); },
         {{ZylReward::RegisterGate, {}, State::ReadyToClaim}}},
        {"gate clicked",
         [](auto& e) { e.progress->SocialNetwork.GateClicked = true; },
         {{ZylReward::RegisterGate, {}, State::Success}}},
        {"mexc keeps the history's success without its click",
         [](auto& e) { e.progress->ZylRewardHistory.push_back(History(ZylReward::RegisterMexc)); },
         {{ZylReward::RegisterMexc, {}, State::Success}}},
        {"mexc in progress without its click",
         [](auto& e) { e.progress->ZylRewardInProgress = {ZylReward::RegisterMexc}; },
         {{ZylReward::RegisterMexc, {}, State::ReadyToClaim}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        environment = std::make_shared<FakeTransactionsEnvironment>();
        service = std::make_unique<TransactionsService>(environment);
        // Has to run before Initialize, which derives the states from what is arranged here.
        c.arrange(*environment);
        service->Initialize();
        for (const auto& e : c.expected)
            EXPECT_EQ(StateOf(e.kind, e.index), e.state) << static_cast<int>(e.kind);
        // One Initialize asks for exactly one promo sync, whatever the progress holds.
        EXPECT_EQ(environment->promoSyncs, 1);
    }
}

// Success is not sticky: it rests on the history and goes away when a refresh brings a progress
// without that entry.
TEST_F(TransactionsServiceTest, HistoryMarksThePaidTransactionAndAVanishedOneResets) {
    environment->progress->ZylRewardHistory.push_back(History(ZylReward::FirstLevel, 0, "0xpaid"));
    service->Initialize();
    // The pointer is kept across the refresh below, so the test also shows that the existing entry
    // is updated in place and not replaced by a new one.
    auto first = service->GetTransactionByRewardType(ZylReward::FirstLevel, std::nullopt);
    EXPECT_EQ(first->Transaction.ZylTransactionState.Value(), State::Success);
    EXPECT_EQ(first->Transaction.TransactionId, "0xpaid");
    ASSERT_TRUE(first->Transaction.Timestamp);

    // An empty progress, so the paid transaction is missing from the history after the refresh.
    environment->refreshedProgress = std::make_shared<PlayerProgressDto>();
    Run(service->RefreshTransactions());
    EXPECT_EQ(first->Transaction.ZylTransactionState.Value(), State::ReadyToClaim);
}

// Two records of the same age differ only in state, so the different outcome can only come from
// the success.
TEST_F(TransactionsServiceTest, ExpiryNeverTouchesASuccess) {
    environment->progress->ZylRewardsRepeatable.push_back(
        Repeatable(1, 1, false, environment->serverTime - Hours(1)));
    environment->progress->ZylRewardsRepeatable.push_back(
        Repeatable(1, 2, false, environment->serverTime - Hours(1)));
    service->Initialize();
    // Set directly on the entry, since the progress has nothing that would make this record a
    // success.
    service->GetTransactionByRewardType(ZylReward::Repeatable, 2)
        ->Transaction.ZylTransactionState.SetValue(State::Success);
    // Both records are now 31 hours old. The list is requested next, and its result dropped, so
    // that the service looks at the new time.
    environment->serverTime += Hours(30);
    (void)service->AvailableRewards();
    EXPECT_EQ(StateOf(ZylReward::Repeatable, 1), State::Expired);
    EXPECT_EQ(StateOf(ZylReward::Repeatable, 2), State::Success);
}

// The rows separate the conditions. Without the sync nothing is offered. The wallet login is
// needed by all kinds but the first level, and the sect by the first level alone. The switches
// take away one kind each.
TEST_F(TransactionsServiceTest, AvailabilityFollowsTheSyncLoginSectAndSwitches) {
    const struct {
        const char* name;
        std::function<void(FakeTransactionsEnvironment&)> arrange;
        std::vector<ZylReward> offered;
    } cases[] = {
        {"all",
         [](auto&) {},
         {ZylReward::FirstLevel, ZylReward::RegisterMexc, ZylReward::RegisterGate, ZylReward::Repeatable}},
        {"not synchronised", [](auto& e) { e.synchronized = false; }, {}},
        {"without the wallet login", [](auto& e) { e.walletLogin = false; }, {ZylReward::FirstLevel}},
        {"without a sect",
         [](auto& e) { e.sectId = 0; },
         {ZylReward::RegisterMexc, ZylReward::RegisterGate, ZylReward::Repeatable}},
        {"switches off",
         [](auto& e) {
             // The welcome bonus switch removes the first level reward and the gate switch removes
             // the gate reward, leaving the other two.
             e.wallet.IsWelcomeBonusEnabled = false;
             e.wallet.IsGateEnabled = false;
         },
         {ZylReward::RegisterMexc, ZylReward::Repeatable}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        environment = std::make_shared<FakeTransactionsEnvironment>();
        c.arrange(*environment);
        // Added in every row, because the repeatable kind can only be offered when a record
        // exists.
        environment->progress->ZylRewardsRepeatable.push_back(Repeatable(1, 1, false, std::nullopt));
        service = std::make_unique<TransactionsService>(environment);
        service->Initialize();
        std::vector<ZylReward> offered;
        // The kinds are asked in the order of the service's entries, so the same expected list
        // also fits the order of AvailableRewards below.
        for (const auto kind :
             {ZylReward::FirstLevel, ZylReward::RegisterMexc, ZylReward::RegisterGate, ZylReward::Repeatable})
            if (service->IsRewardAvailable(kind)) offered.push_back(kind);
        EXPECT_EQ(offered, c.offered);
        std::vector<ZylReward> listed;
        // The second way to ask the same question; the single check and the list have to agree.
        for (const auto& entry : service->AvailableRewards()) listed.push_back(entry->ZylReward);
        EXPECT_EQ(listed, c.offered);
    }
}

// A tap opens the wallet popup for the first level and repeatable kinds, the MEXC popup for MEXC,
// and the link itself for the gate. Without the wallet login the first level leads to linking one.
// Rewards in progress or already received ignore the tap and do not even hide the promo.
TEST_F(TransactionsServiceTest, ATapRoutesByKindLoginAndState) {
    const struct {
        const char* name;
        ZylReward kind;
        State state;
        bool walletLogin;
        std::vector<std::string> events;
    } cases[] = {
        {"first level", ZylReward::FirstLevel, State::ReadyToClaim, true, {"wallet popup", "hide promo"}},
        {"first level without the login",
         ZylReward::FirstLevel,
         State::ReadyToClaim,
         false,
         {"link wallet login", "hide promo"}},
        {"repeatable", ZylReward::Repeatable, State::Expired, true, {"wallet popup", "hide promo"}},
        {"mexc", ZylReward::RegisterMexc, State::ReadyToClaim, true, {"mexc popup", "hide promo"}},
        {"gate",
         ZylReward::RegisterGate,
         State::ReadyToClaim,
         true,
         {"follow link 2", "promo 2 done", "give blood 40", "hide promo"}},
        {"in progress", ZylReward::FirstLevel, State::InProgress, true, {}},
        {"success", ZylReward::RegisterGate, State::Success, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        environment = std::make_shared<FakeTransactionsEnvironment>();
        environment->walletLogin = c.walletLogin;
        environment->progress->ZylRewardsRepeatable.push_back(Repeatable(2.0f, 6, false, std::nullopt));
        service = std::make_unique<TransactionsService>(environment);
        service->Initialize();
        // Only the repeatable kind is looked up with an index; an index is what finds record 6.
        auto entry = service->GetTransactionByRewardType(
            c.kind, c.kind == ZylReward::Repeatable ? 6 : std::optional<int>{});
        // Replaces the state worked out by Initialize, so each row can start from the state it
        // needs without arranging progress for it.
        entry->Transaction.ZylTransactionState.SetValue(c.state);
        service->ClickOnReward(entry);
        EXPECT_EQ(environment->events, c.events);
        // The size is compared first because the rows that ignore the tap have no events to index.
        if (c.events.size() == 2 && c.events[0] == "wallet popup") {
            const auto& popup = environment->walletPopups.at(0);
            EXPECT_EQ(popup.kind, c.kind);
            EXPECT_EQ(popup.repeatableIndex,
                      c.kind == ZylReward::Repeatable ? std::optional(6) : std::nullopt);
            // The repeatable amount 2.0 times 2.5 gives 5; the first level carries its configured
            // price of 50.
            EXPECT_EQ(popup.bloodPriceForClaim, c.kind == ZylReward::Repeatable ? 5u : 50u);
        }
        // Following the gate's link is the whole task: the tap pays the 40 blood and marks the
        // entry as a success without a separate claim.
        if (c.kind == ZylReward::RegisterGate && c.state == State::ReadyToClaim)
            EXPECT_EQ(entry->Transaction.ZylTransactionState.Value(), State::Success);
    }
}

// Paid claims remove the blood before the server call and end in progress; MEXC costs nothing,
// ends as a success and pays 30. After a failure the entry is claimable again. MEXC id errors show
// a message and reopen the popup so that another id can be entered, while the other failures
// refresh the progress.
TEST_F(TransactionsServiceTest, AClaimRecoversByTheServersCode) {
    using Code = GameShared::RpcErrorCode;
    const struct {
        const char* name;
        ZylReward kind;
        // Empty together with genericFailure false means that the server accepts the claim.
        std::optional<Code> code;
        // A failure that carries no server code; it must take the same road as a code without
        // special handling.
        bool genericFailure;
        bool result;
        State state;
        // The order is checked too. A take event holds the kind's number, the MEXC id and the
        // index, with a dash for a value that was not sent.
        std::vector<std::string> events;
    } cases[] = {
        {"first level",
         ZylReward::FirstLevel,
         {},
         false,
         true,
         State::InProgress,
         {"remove blood 50", "take 0 mexc - index -"}},
        {"mexc",
         ZylReward::RegisterMexc,
         {},
         false,
         true,
         State::Success,
         {"take 1 mexc 77 index -", "promo 1 done", "give blood 30"}},
        {"repeatable",
         ZylReward::Repeatable,
         {},
         false,
         true,
         State::InProgress,
         {"remove blood 5", "take 3 mexc - index 6"}},
        {"already taken",
         ZylReward::FirstLevel,
         Code::RewardAlreadyTaken,
         false,
         false,
         State::ReadyToClaim,
         {"remove blood 50", "take 0 mexc - index -", "message account/zyl_reward_already_taken", "refresh"}},
        {"mexc id not found",
         ZylReward::RegisterMexc,
         Code::MexcNotFoundUid,
         false,
         false,
         State::ReadyToClaim,
         {"take 1 mexc 77 index -", "message account/zyl_reward_mexc_error_not_found", "mexc popup",
          "promo 1 open"}},
        {"mexc id used",
         ZylReward::RegisterMexc,
         Code::MexcAlreadyUsedUid,
         false,
         false,
         State::ReadyToClaim,
         {"take 1 mexc 77 index -", "message account/zyl_reward_mexc_error_already_activated", "mexc popup",
          "promo 1 open"}},
        {"other code",
         ZylReward::Repeatable,
         Code::ZylRewardIsExpired,
         false,
         false,
         State::ReadyToClaim,
         {"remove blood 5", "take 3 mexc - index 6", "refresh"}},
        {"no code",
         ZylReward::Repeatable,
         {},
         true,
         false,
         State::ReadyToClaim,
         {"remove blood 5", "take 3 mexc - index 6", "refresh"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        environment = std::make_shared<FakeTransactionsEnvironment>();
        environment->progress->ZylRewardsRepeatable.push_back(Repeatable(2.0f, 6, false, std::nullopt));
        if (c.code)
            environment->takeFailure = std::make_exception_ptr(GameShared::ExceptionWithCode(*c.code));
        // A plain runtime_error has no code to read, as when the connection drops.
        if (c.genericFailure)
            environment->takeFailure = std::make_exception_ptr(std::runtime_error("socket closed"));
        service = std::make_unique<TransactionsService>(environment);
        service->Initialize();
        const std::optional<std::int64_t> mexc =
            c.kind == ZylReward::RegisterMexc ? std::optional<std::int64_t>(77) : std::nullopt;
        const std::optional<int> index = c.kind == ZylReward::Repeatable ? std::optional(6) : std::nullopt;
        // A refused claim comes back as false and not as an exception, so the caller need not
        // catch the server's errors.
        EXPECT_EQ(Run(service->TakeReward(c.kind, mexc, std::nullopt, index)), c.result);
        EXPECT_EQ(environment->events, c.events);
        EXPECT_EQ(StateOf(c.kind, index), c.state);
    }
}

// Checks the conditions tested before the server is asked: expiry first with enough time passed,
// then the blood price.
TEST_F(TransactionsServiceTest, AClaimThatCannotGoAheadMakesNoServerCall) {
    environment->progress->ZylRewardsRepeatable.push_back(
        Repeatable(2.0f, 6, false, environment->serverTime - Hours(1)));
    service->Initialize();
    // The record was sent one hour before the start, so it is now 25 hours old. No list is
    // requested in between: the claim has to notice the expiry by itself.
    environment->serverTime += Hours(24);
    EXPECT_FALSE(Run(service->TakeReward(ZylReward::Repeatable, std::nullopt, std::nullopt, 6)));
    EXPECT_EQ(StateOf(ZylReward::Repeatable, 6), State::Expired);
    // An expired claim stops at once, with neither a blood change nor a refresh.
    EXPECT_TRUE(environment->events.empty());

    // Below the first level's price of 50.
    environment->blood = 10;
    EXPECT_FALSE(Run(service->TakeReward(ZylReward::FirstLevel, std::nullopt, std::nullopt, std::nullopt)));
    EXPECT_EQ(environment->events, (std::vector<std::string>{"refresh"}))
        << "lacking blood refreshes, sends nothing";

    // The blood is still 10, so this claim takes the refresh path again, and this time the refresh
    // throws.
    environment->failRefresh = true;
    // Stepped by hand and not through Run, because the task is expected to fault and has no result
    // to take.
    auto failing = service->TakeReward(ZylReward::FirstLevel, std::nullopt, std::nullopt, std::nullopt);
    Steps(2);
    EXPECT_TRUE(failing.IsFaulted()) << "a failing refresh reaches the caller";
}

// A rate is reused while it is younger than thirty seconds. A failed request answers 0 and is not
// kept as a rate.
TEST_F(TransactionsServiceTest, TheRateIsAskedAtMostEveryThirtySeconds) {
    service->Initialize();
    EXPECT_DOUBLE_EQ(Run(service->GetRate()), 0.25);
    environment->rate = 0.5;
    // The environment's rate is already 0.5, so getting 0.25 at 29 seconds proves that the stored
    // value was used.
    environment->localNow += std::chrono::seconds(29);
    EXPECT_DOUBLE_EQ(Run(service->GetRate()), 0.25);
    EXPECT_EQ(environment->rateCalls, 1);
    // Makes 31 seconds in total, which is past the limit, so the next call really asks.
    environment->localNow += std::chrono::seconds(2);
    environment->failRate = true;
    EXPECT_DOUBLE_EQ(Run(service->GetRate()), 0.0);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "rate down"));
    environment->failRate = false;
    // The clock has not moved since the failure, so a stored 0 would have been returned here.
    EXPECT_DOUBLE_EQ(Run(service->GetRate()), 0.5) << "after a failure the next call asks again";
    // The first request, the failed one and the retry; the call at 29 seconds added none.
    EXPECT_EQ(environment->rateCalls, 3);
}

TEST_F(TransactionsServiceTest, AFinishedTransferCreditsOnceAcrossGameplayEntries) {
    service->Initialize();
    // A second entry into gameplay. If it subscribed again, the transfer below would be credited
    // twice and give 3.0.
    service->Initialize();
    environment->transferFinished.Invoke(1.5);
    Steps(2);
    EXPECT_DOUBLE_EQ(environment->zylTokens, 1.5);
    // The numbers go through std::to_string, which prints six decimals, so the expected text ends
    // in 1.500000 2.000000.
    EXPECT_EQ(std::count(environment->events.begin(), environment->events.end(),
                         "toast ZYL " + std::to_string(1.5) + " " + std::to_string(2.0)),
              1);
    EXPECT_EQ(std::count(environment->events.begin(), environment->events.end(), "refresh"), 1);
    EXPECT_TRUE(log.Contains("TransactionsService OnZylTransferFinishedMessage"));

    // Dispose has to drop the subscription; otherwise the next transfer would raise the balance to
    // 2.5.
    service->Dispose();
    environment->transferFinished.Invoke(1.0);
    EXPECT_DOUBLE_EQ(environment->zylTokens, 1.5);
}

}  // namespace
}  // namespace GameplayTests::Wallet
