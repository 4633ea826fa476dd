/*
 * Drives each sent command of the catalogue through one connected fake link, using
 * default-constructed requests and responses. For each, the fake transport is primed with an
 * answer, the call is made, and the recorded frame is compared with the command's compile-time
 * name and compression flag. One link serves the whole loop, so leftovers of a call would show in
 * the final checks of stored answers and compression marks.
 */
#include <gtest/gtest.h>

#include <string>

#include "Meta/NetworkManager/SocketFixture.h"
#include "Network/RpcCommands/RpcCommands.h"

namespace NetworkTests {
namespace {

class WebSocketCatalogueTest : public SocketFixture {};

// Every command this client sends goes through the one call: its wire name and compression flag in the
// envelope, its request record behind it, and its response record read back (compressed where marked).
TEST_F(WebSocketCatalogueTest, EveryClientCommandRoundTripsThroughTheOneCall) {
    Connect();
    int sent = 0;
    Network::RpcCommands::AllCommands::ForEach([&]<class Command>() {
        if constexpr (Command::IsSent) {
            using Request = typename Command::Request;
            using Response = typename Command::Response;
            SCOPED_TRACE(std::string(Command::WireName));
            // Must be set before SendRpc: the task is expected to be complete on return, with no
            // frame run in between.
            transport.OnCall = [](const SeenCall& seen) {
                return std::vector<Bytes>{
                    FakeTransport::Answer(seen.Envelope.CallNumber, Response{}, Command::IsCompressed)};
            };
            const std::size_t before = transport.Calls.size();
            auto task = handler->SendRpc<Request, Response>(std::string(Command::WireName), Request{});
            ASSERT_TRUE(task.IsCompleted());
            EXPECT_EQ(Wire::Serialize(task.Result()), Wire::Serialize(Response{}));
            ASSERT_EQ(transport.Calls.size(), before + 1);
            const auto& envelope = transport.Calls.back().Envelope;
            EXPECT_EQ(envelope.CommandName, Command::WireName);
            EXPECT_EQ(envelope.UseCompression, Command::IsCompressed);
            const auto& frame = transport.Calls.back().Frame;
            // Deserialize reports where the envelope stops, and the bytes from there to the end
            // must be exactly the serialized request.
            std::size_t envelopeEnd = 0;
            (void)Wire::Deserialize<GameShared::RpcRequest>(frame, &envelopeEnd);
            EXPECT_EQ(Bytes(frame.begin() + static_cast<std::ptrdiff_t>(envelopeEnd), frame.end()),
                      Wire::Serialize(Request{}));
            ++sent;
        }
    });
    // A failed ASSERT leaves just the lambda, so a call that broke off before the increment also
    // shows here as a mismatch.
    EXPECT_EQ(sent, static_cast<int>(transport.Calls.size()));
    EXPECT_EQ(Access::StoredAnswers(*handler), 0u);
    EXPECT_TRUE(Access::CompressionMarks(*handler).empty());
}

}  // namespace
}  // namespace NetworkTests
