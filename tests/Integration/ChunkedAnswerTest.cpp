// The chunked LZ4 answer form (an array led by extension 98) through the real call path: read like the
// plain and single-block forms for a compressed command, never unpacked for any other command.

#include "Integration/ClientFixture.h"
#include "Meta/NetworkManager/WebSocketHandlerRpc.h"
#include "Network/GameShared/EmptyRequest.h"
#include "Network/GameShared/User/Rpc/ProgressRequests.h"
#include "server/ScriptedAnswers.h"

namespace IntegrationTests {
namespace {

using GameShared::EmptyRequest;
using GameShared::User::Rpc::GetSelectedProgressResponse;
using GameShared::User::Rpc::GetServerTimeResponse;
using TestServer::BodyForm;

// Each test scripts the double's answer to one command in chunked form, sends that command through
// the real socket handler and steps frames until its task ends. The outcome is read from the
// task's Result(), which gives the decoded response or rethrows the decoding error.
class ChunkedAnswerTest : public ClientFixture {
protected:
    template <class T>
    void Finish(Tasks::Task<T>& task) {
        // A failed task counts as completed too, so this passes for both outcomes. The assertion
        // returns only from this helper, not from the calling test.
        ASSERT_TRUE(FramesUntil([&] { return task.IsCompleted(); }));
    }
};

TEST_F(ChunkedAnswerTest, CompressedCommandReadsChunkedAnswersOfOneOrManyChunks) {
    GetSelectedProgressResponse progress;
    progress.Progress.Name = "a vampire whose progress is long enough to travel in several chunks";
    progress.Progress.Level = 17;
    const std::size_t plainSize = Wire::Serialize(progress).size();
    Connect();
    // The sizes are derived from the plain body's length: for 100 bytes, 101 fits everything in
    // one chunk, 51 splits it into 51 and 49, and 1 gives a chunk per byte. All four calls share
    // one link.
    for (std::size_t chunkSize : {plainSize + 1, plainSize / 2 + 1, std::size_t{16}, std::size_t{1}}) {
        SCOPED_TRACE(chunkSize);
        server.OnCall("GetSelectedProgressCommand", [&, chunkSize](const TestServer::CallInfo&) {
            TestServer::Answer answer = TestServer::Reply(progress, BodyForm::Lz4Chunks);
            answer.ChunkSize = chunkSize;
            return answer;
        });
        auto task =
            handler->SendRpc<EmptyRequest, GetSelectedProgressResponse>("GetSelectedProgressCommand", {});
        Finish(task);
        EXPECT_EQ(task.Result().Progress.Name, progress.Progress.Name);
        EXPECT_EQ(task.Result().Progress.Level, 17);
    }
}

TEST_F(ChunkedAnswerTest, ChunkedBodyOfAnUnflaggedCommandFailsToDecode) {
    server.OnCall("GetServerTimeCommand", [](const TestServer::CallInfo&) {
        return TestServer::Reply(GetServerTimeResponse{Wire::DateTime(Wire::TimeSpan(5))},
                                 BodyForm::Lz4Chunks);
    });
    Connect();
    auto task = handler->SendRpc<EmptyRequest, GetServerTimeResponse>("GetServerTimeCommand", {});
    Finish(task);
    // The chunked array is left packed and does not fit the response type, so the error surfaces
    // here and not in SendRpc.
    EXPECT_THROW((void)task.Result(), Wire::WireDecodeException);
}

}  // namespace
}  // namespace IntegrationTests
