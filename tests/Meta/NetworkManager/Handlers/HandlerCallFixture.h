#pragma once
// A handler over the scripted call path: each case calls one handler operation, awaits it on the stepped
// frame loop and compares what went out with the record it should have sent, byte for byte on the wire
// (so nil and empty texts or lists stay apart).

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Meta/NetworkManager/CallPathFixture.h"
#include "Network/GameShared/Wire/WireCodec.h"
#include "Tasks/Task.h"

namespace NetworkTests {

using Bytes = std::vector<std::uint8_t>;

// The record a call should send, and how to read a sent one of the same type.
struct ExpectedRequest {
    Bytes Wire;
    std::function<Bytes(const std::any&)> Encode;  // throws std::bad_any_cast for another record type
};

template <class TRequest>
ExpectedRequest Sends(const TRequest& request) {
    return {Wire::Serialize(request),
            [](const std::any& sent) { return Wire::Serialize(std::any_cast<const TRequest&>(sent)); }};
}

template <class TRecord>
Bytes WireOf(const TRecord& record) {
    return Wire::Serialize(record);
}

// One row of a handler's table: the call (which also checks its result) and what it must send.
template <class TFixture>
struct HandlerCase {
    const char* Name;
    std::string WireName;
    ExpectedRequest Request;
    std::function<void(TFixture&)> CallAndCheck;
};

class HandlerCallFixture : public CallPathFixture {
public:  // the table rows call these
    // Runs the call to its end and gives its result (or rethrows its failure).
    template <class T>
    T Await(Tasks::Task<T> task) {
        RunUntilDone(task);
        EXPECT_TRUE(task.IsCompleted());
        return std::move(task).Result();
    }
    void Await(Tasks::Task<void> task) {
        RunUntilDone(task);
        EXPECT_TRUE(task.IsCompleted());
        std::move(task).Result();
    }

    template <class TAnswer>
    void Answer(const std::string& wireName, TAnswer answer) {
        calls.Answers[wireName].push_back(std::any(std::move(answer)));
    }

    // Exactly one send, under the wire name, with the expected record.
    void ExpectOneSend(const std::string& wireName, const ExpectedRequest& expected) {
        ASSERT_EQ(calls.Sent.size(), 1u);
        EXPECT_EQ(calls.Sent[0].Name, wireName);
        EXPECT_EQ(expected.Encode(calls.Sent[0].RequestValue), expected.Wire);
    }

    // Each row on its own: nothing sent or queued before it.
    template <class TFixture>
    void RunCases(const std::vector<HandlerCase<TFixture>>& cases) {
        for (const HandlerCase<TFixture>& c : cases) {
            SCOPED_TRACE(c.Name);
            calls.Sent.clear();
            calls.Answers.clear();
            c.CallAndCheck(static_cast<TFixture&>(*this));
            ExpectOneSend(c.WireName, c.Request);
        }
    }
};

}  // namespace NetworkTests
