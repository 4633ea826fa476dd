/*
 * Checks how promises settle, chain, adopt one another and combine, and how a coroutine waits for
 * one. Most behaviour is visible synchronously: settling a promise runs its handlers before the
 * call returns. Only the coroutine test needs frames, so it uses the scheduler fixture. In an
 * untyped promise a rejection is read back as an exception pointer held in the value.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/CapturingLogSink.h"
#include "FrameFixture.h"
#include "Utils/Promise.h"

using Utils::Promise;

namespace {

// Rethrowing is the standard way to look inside an exception pointer. The pointer must not be
// null, and anything not derived from std::exception passes through to the caller.
std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

std::exception_ptr Failure(const char* text) {
    return std::make_exception_ptr(std::runtime_error(text));
}

}  // namespace

TEST(PromiseTest, SettlesOnceAndKeepsWaitingOnlyWhilePending) {
    auto promise = std::make_shared<Promise<int>>();
    EXPECT_EQ(promise->State(), "PENDING");
    EXPECT_TRUE(promise->KeepWaiting());
    promise->Reject(Failure("no"));
    // The first settlement wins, so neither this call nor the second rejection changes anything.
    promise->Fulfill(5);
    promise->Reject(Failure("again"));
    EXPECT_EQ(promise->State(), "REJECTED");
    EXPECT_FALSE(promise->KeepWaiting());
    EXPECT_EQ(MessageOf(promise->Exception()), "no");
    EXPECT_THROW(promise->Value(), std::bad_any_cast);

    auto twice = std::make_shared<Promise<int>>();
    twice->Fulfill(1);
    twice->Fulfill(2);
    EXPECT_EQ(twice->Value(), 1);
    EXPECT_EQ(twice->Exception(), nullptr);

    auto noValue = std::make_shared<Promise<std::shared_ptr<int>>>();
    noValue->Fulfill();
    EXPECT_EQ(noValue->Value(), nullptr);
    auto noInt = std::make_shared<Promise<int>>();
    noInt->Fulfill();
    EXPECT_THROW(noInt->Value(), std::bad_any_cast);
}

TEST(PromiseTest, DefaultRejectionAndSelfFulfilment) {
    auto rejected = Promise<>::Rejected();
    EXPECT_EQ(MessageOf(std::any_cast<std::exception_ptr>(rejected->Value())), "default exception");

    auto self = std::make_shared<Promise<>>();
    // A promise waiting for itself could not settle, so it is rejected at once, with an empty
    // message.
    self->Fulfill(self);
    EXPECT_EQ(self->State(), "REJECTED");
    EXPECT_EQ(MessageOf(std::any_cast<std::exception_ptr>(self->Value())), "");
}

TEST(PromiseTest, ThenRunsAtOnceWhenSettledAndInChainingOrderWhenPending) {
    auto done = Promise<>::Resolved(std::string("ok"));
    std::string seen;
    done->Then([&](const std::string& v) { seen = v; });
    EXPECT_EQ(seen, "ok");

    auto pending = std::make_shared<Promise<>>();
    std::vector<int> order;
    // A handler may ignore the value by taking no parameter; the next one on the same promise
    // still receives it.
    pending->Then([&] { order.push_back(1); });
    pending->Then([&](int v) { order.push_back(v); });
    EXPECT_TRUE(order.empty());
    pending->Fulfill(2);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(PromiseTest, ValuesFlowThroughTheChain) {
    auto start = std::make_shared<Promise<>>();
    int last = 0;
    // 4 becomes 40, the null handler passes it on unchanged, and the next link makes it 41. The
    // last handler returns nothing, so the final promise is fulfilled but holds no value.
    auto end = start->Then([](int v) { return v * 10; })
                   ->Then(nullptr)
                   ->Then([](int v) { return v + 1; })
                   ->Then([&](int v) { last = v; });
    start->Fulfill(4);
    EXPECT_EQ(last, 41);
    EXPECT_EQ(end->State(), "FULFILLED");
    EXPECT_FALSE(end->Value().has_value());

    // A rejection handler's result fulfils the chained promise.
    auto recovered = Promise<>::Rejected(Failure("lost"))->Catch([](std::exception_ptr e) {
        return std::string("recovered from ") + MessageOf(e);
    });
    EXPECT_EQ(std::any_cast<std::string>(recovered->Value()), "recovered from lost");
}

TEST(PromiseTest, RejectionPassesThroughLinksAndIsLoggedAtEach) {
    Engine::CapturingLogSink log;
    auto start = std::make_shared<Promise<>>();
    int fulfilled = 0;
    auto a = start->Then([&] { ++fulfilled; });
    auto b = a->Then([&] { ++fulfilled; });
    auto c = b->Then([&] { ++fulfilled; });
    start->Reject(Failure("down"));
    for (const auto& p : {a, b, c}) {
        ASSERT_EQ(p->State(), "REJECTED");
        EXPECT_EQ(MessageOf(std::any_cast<std::exception_ptr>(p->Value())), "down");
    }
    EXPECT_EQ(fulfilled, 0);
    // One entry for each of the three chained promises the failure went through.
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 3u);
}

TEST(PromiseTest, ThrowingOrMistypedHandlerRejectsTheChainedPromise) {
    Engine::CapturingLogSink log;
    auto thrown = Promise<>::Resolved(1)->Then([](int) -> int { throw std::logic_error("handler"); });
    EXPECT_EQ(MessageOf(std::any_cast<std::exception_ptr>(thrown->Value())), "handler");
    // The stored string cannot be handed over as an int, and the failed conversion is treated like
    // an exception thrown by the handler.
    auto mistyped = Promise<>::Resolved(std::string("x"))->Then([](int v) { return v; });
    EXPECT_EQ(mistyped->State(), "REJECTED");
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 2u);
}

TEST(PromiseTest, FulfillingWithAPendingPromiseAdoptsItsOutcome) {
    auto inner = std::make_shared<Promise<int>>();
    auto outer = std::make_shared<Promise<int>>();
    // Fulfilling with another promise does not settle this one; it stays pending until the inner
    // one has an outcome and then takes that over, whether value or failure.
    outer->Fulfill(inner);
    EXPECT_EQ(outer->State(), "PENDING");
    inner->Fulfill(7);
    EXPECT_EQ(outer->Value(), 7);

    auto failing = std::make_shared<Promise<>>();
    auto adopter = std::make_shared<Promise<>>();
    adopter->Fulfill(failing);
    failing->Reject(Failure("inner failed"));
    EXPECT_EQ(adopter->State(), "REJECTED");

    // A handler that returns a promise makes the chained promise wait for it.
    auto later = std::make_shared<Promise<>>();
    // The outer promise is already resolved, so the handler runs here, before later has settled.
    auto chained = Promise<>::Resolved()->Then([&] { return later; });
    EXPECT_EQ(chained->State(), "PENDING");
    later->Fulfill(std::string("late"));
    EXPECT_EQ(std::any_cast<std::string>(chained->Value()), "late");
}

TEST(PromiseTest, AllWaitsForEveryPromiseAndFailsOnTheFirstRejection) {
    // With nothing to wait for, an empty or null list is fulfilled immediately.
    EXPECT_EQ(Promise<>::All(std::vector<std::shared_ptr<Promise<>>>{})->State(), "FULFILLED");
    EXPECT_EQ(Promise<>::All(nullptr)->State(), "FULFILLED");

    auto a = std::make_shared<Promise<>>();
    auto b = std::make_shared<Promise<>>();
    auto all = Promise<>::All({a, b});
    a->Fulfill(1);
    EXPECT_EQ(all->State(), "PENDING");
    b->Fulfill(2);
    EXPECT_EQ(all->State(), "FULFILLED");
    EXPECT_FALSE(all->Value().has_value());

    Engine::CapturingLogSink log;
    auto first = std::make_shared<Promise<>>();
    auto second = std::make_shared<Promise<>>();
    auto failed = Promise<>::All({first, second});
    // The first promise is still pending, so the combined one must not wait for it before failing.
    second->Reject(Failure("second"));
    EXPECT_EQ(failed->State(), "REJECTED");
    EXPECT_EQ(MessageOf(std::any_cast<std::exception_ptr>(failed->Value())), "second");

    EXPECT_THROW(Promise<>::All({a, nullptr}), std::invalid_argument);
}

class PromiseWaitTest : public UtilsTest::FrameFixture {};

TEST_F(PromiseWaitTest, AFrameLoopRoutineResumesInTheFirstFrameAfterSettling) {
    auto promise = std::make_shared<Promise<>>();
    bool resumed = false;
    // The lambda captures nothing, because a coroutine can outlive the closure it was started
    // from. The promise is copied into the coroutine; the flag is a reference and must outlive the
    // task.
    auto routine = [](std::shared_ptr<Promise<>> p, bool& flag) -> Tasks::Task<void> {
        co_await p->Wait();
        flag = true;
    };
    auto task = routine(promise, resumed);
    Step(0.1);
    Step(0.1);
    EXPECT_FALSE(resumed);
    promise->Fulfill();
    // Fulfilling does not resume the coroutine inside the call; that happens in the next step.
    EXPECT_FALSE(resumed);
    Step(0.1);
    EXPECT_TRUE(resumed);
    EXPECT_TRUE(task.IsCompleted());
}
