/*
 * Exercises Event and the Subscription handles it gives out: call order, handle lifetime, changes
 * made while a raise is running, and use from two threads. A handler stays subscribed while its
 * handle lives, unless the handle is released. A raise works from the handlers present at its
 * start, skips those removed before their turn, and leaves those added meanwhile to the next
 * raise.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Event.h"

namespace {

using Engine::Event;
using Engine::Subscription;

TEST(EventTest, InvokesHandlersInSubscriptionOrderWithArguments) {
    Event<int, const std::string&> event;
    std::vector<std::string> calls;
    // The handles are kept because dropping one would unsubscribe its handler before the event is
    // raised.
    auto a =
        event.Subscribe([&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
    auto b =
        event.Subscribe([&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
    event.Invoke(7, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a7x", "b7x"}));
    EXPECT_EQ(event.Count(), 2u);
}

TEST(EventTest, HandleUnsubscribesWhenDestroyedOrReassignedButNotWhenReleased) {
    Event<> event;
    int destroyed = 0, reassigned = 0, released = 0, replacement = 0;
    {
        // The handle ends with this block, and its handler goes with it before the first raise.
        auto scoped = event.Subscribe([&] { ++destroyed; });
    }
    auto handle = event.Subscribe([&] { ++reassigned; });
    // Assigning a new handle first drops the handler held by the old one.
    handle = event.Subscribe([&] { ++replacement; });
    // Release lets go of the handler without unsubscribing it, so it stays for the life of the
    // event even though the temporary handle is destroyed.
    event.Subscribe([&] { ++released; }).Release();
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(reassigned, 0);
    EXPECT_EQ(replacement, 2);
    EXPECT_EQ(released, 2);
    // The replacement and the released handler are the two left.
    EXPECT_EQ(event.Count(), 2u);

    // Moving hands over the subscription: the source becomes inactive and only the new handle can
    // end it.
    auto moved = std::move(handle);
    EXPECT_FALSE(handle.IsActive());
    EXPECT_TRUE(moved.IsActive());
    moved.Unsubscribe();
    event.Invoke();
    EXPECT_EQ(replacement, 2);
}

TEST(EventTest, HandlerUnsubscribedDuringRaiseIsNotCalledLaterInThatRaise) {
    Event<> event;
    std::vector<std::string> calls;
    // Declared ahead of the handlers because the first one refers to both of them.
    Subscription first, second;
    first = event.Subscribe([&] {
        calls.push_back("first");
        second.Unsubscribe();
        first.Unsubscribe();  // removing itself while running is fine too
    });
    second = event.Subscribe([&] { calls.push_back("second"); });
    auto third = event.Subscribe([&] { calls.push_back("third"); });
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    calls.clear();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"third"}));
}

TEST(EventTest, HandlerAddedDuringRaiseWaitsForTheNextRaise) {
    Event<int> event;
    std::vector<int> late;
    std::optional<Subscription> added;
    auto adder = event.Subscribe([&](int n) {
        // The check makes sure only the first raise adds a handler. The new one is subscribed
        // while 1 is being delivered, so 2 is the first value it sees.
        if (!added) added = event.Subscribe([&](int m) { late.push_back(m); });
    });
    event.Invoke(1);
    EXPECT_TRUE(late.empty());
    event.Invoke(2);
    EXPECT_EQ(late, std::vector<int>{2});
}

// The raise keeps a short list of handlers on the stack and copies a long one: both must keep the same
// snapshot rules, on either side of the limit.
TEST(EventTest, SnapshotRulesHoldForShortAndLongHandlerLists) {
    // List sizes on both sides of the point where the raise changes from its short form to
    // copying.
    for (const int handlers : {1, 2, 4, 5, 9}) {
        SCOPED_TRACE(handlers);
        Event<int> event;
        std::vector<int> calls;
        std::vector<Subscription> subscriptions(static_cast<std::size_t>(handlers));
        std::optional<Subscription> added;
        for (int i = 0; i < handlers; ++i) {
            // The index is captured by value, as each handler needs its own number after the loop
            // has moved on; the rest is shared by reference.
            subscriptions[static_cast<std::size_t>(i)] = event.Subscribe([&, i](int) {
                calls.push_back(i);
                if (i != 0) return;
                // The first handler removes the last one, which has not yet had its turn. With a
                // single handler the last is the first itself, so that case is left out.
                if (handlers > 1) subscriptions.back().Unsubscribe();
                if (!added) added = event.Subscribe([&](int) { calls.push_back(100); });
            });
        }
        event.Invoke(1);
        // With 5 handlers the first raise calls 0, 1, 2, 3: handler 4 was removed in time and 100
        // was added too late. The second raise gives 0, 1, 2, 3, 100.
        std::vector<int> expected;
        for (int i = 0; i < (handlers > 1 ? handlers - 1 : 1); ++i) expected.push_back(i);
        EXPECT_EQ(calls, expected);

        calls.clear();
        event.Invoke(2);
        expected.push_back(100);
        EXPECT_EQ(calls, expected);
    }
}

TEST(EventTest, ClearDuringRaiseStopsTheRestAndHandlesOutliveTheEvent) {
    // Declared outside the block so that this handle is still there after its event has been
    // destroyed.
    Subscription survivor;
    int after = 0;
    {
        Event<> event;
        auto clearer = event.Subscribe([&] { event.Clear(); });
        survivor = event.Subscribe([&] { ++after; });
        event.Invoke();
        // The clearer runs first and empties the list, so the second handler is dropped from the
        // raise in progress.
        EXPECT_EQ(after, 0);
        EXPECT_EQ(event.Count(), 0u);
    }
    survivor.Unsubscribe();  // the event is gone: nothing to do, nothing to crash
    EXPECT_FALSE(survivor.IsActive());
}

TEST(EventTest, RaisingOnOneThreadWhileAnotherSubscribesAndUnsubscribesIsSafe) {
    Event<int> event;
    // Both values are used by two threads at once, hence the atomics.
    std::atomic<bool> stop{false};
    std::atomic<long> total{0};
    auto base = event.Subscribe([&](int n) { total += n; });
    std::thread raiser([&] {
        while (!stop) event.Invoke(1);
    });
    for (int i = 0; i < 2000; ++i) {
        auto temporary = event.Subscribe([&](int n) { total += n; });
        // Even rounds unsubscribe by hand, odd ones leave it to the handle's destructor at the end
        // of the round, so both ways are tried against the running raise.
        if (i % 2 == 0) temporary.Unsubscribe();
    }
    while (total.load() < 10) std::this_thread::yield();
    // The wait above makes sure handlers really were called before the raiser is told to stop; the
    // subscribing loop alone could finish before that thread got going.
    stop = true;
    raiser.join();
    EXPECT_EQ(event.Count(), 1u);
}

}  // namespace
