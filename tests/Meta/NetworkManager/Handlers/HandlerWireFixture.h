#pragma once
// Handler calls against the scripted call path: a record as it goes on the wire, written as text
// ("[\"loc\",null,[1,2]]"), so that a test states the exact keys, nils and values a call sends, and a
// table runner that checks each call's one send.

#include <gtest/gtest.h>

#include <functional>
#include <msgpack.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "Meta/NetworkManager/CallPathFixture.h"
#include "Network/GameShared/Wire/WireCodec.h"
#include "Tasks/Task.h"

namespace NetworkTests {

template <class TRecord>
std::string WireText(const TRecord& record) {
    const std::vector<std::uint8_t> bytes = Wire::Serialize(record);
    const msgpack::object_handle handle =
        msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::ostringstream text;
    text << handle.get();
    return text.str();
}

// The wire text of the first request sent, read as the command's own request record.
template <class TCommand>
std::string FirstRequest(const FakeRpcCalls& calls) {
    return WireText(calls.RequestAt<typename TCommand::Request>(0));
}

template <class THandler>
struct HandlerCall {
    std::string wireName;
    std::function<Tasks::Task<void>(THandler&)> call;
    std::function<std::string(const FakeRpcCalls&)> sentRequest;
    std::string expectedRequest;
};

class HandlerWireFixture : public CallPathFixture {
protected:
    // Each call completes after exactly one send of its command with the expected request.
    template <class THandler>
    void CheckCalls(THandler& handler, const std::vector<HandlerCall<THandler>>& cases) {
        for (const HandlerCall<THandler>& c : cases) {
            SCOPED_TRACE(c.wireName + " " + c.expectedRequest);
            calls.Sent.clear();
            auto task = c.call(handler);
            RunUntilDone(task);
            ASSERT_TRUE(task.IsCompleted());
            EXPECT_FALSE(task.IsFaulted());
            ASSERT_EQ(calls.Sent.size(), 1u);
            EXPECT_EQ(calls.Sent[0].Name, c.wireName);
            EXPECT_EQ(c.sentRequest(calls), c.expectedRequest);
        }
    }
};

}  // namespace NetworkTests
