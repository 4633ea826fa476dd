// Room, PvP and chat calls through the whole network manager against the loopback server.

#include "Integration/FacadeFixture.h"
#include "Meta/NetworkManager/GameNetworkManagerRpc.h"
#include "Network/RpcCommands/RpcCommands.h"
#include "server/ScriptedAnswers.h"

namespace IntegrationTests {
namespace {

namespace Records = Network::RpcCommands::Records;
using GameShared::RpcErrorCode;
using GameShared::Chat::Data::ChatSource;

// Runs the facade's room, PvP and chat calls against a scripted server and checks both what comes
// back and what was sent. Each test registers its answers with server.OnCall, connects the facade,
// and then lets Finish run one call at a time to its result or its exception. The server's
// recorded calls and the client's log lines serve as evidence for what the return value cannot
// show.
class RoomsCallTest : public FacadeFixture {};

TEST_F(RoomsCallTest, JoiningTheArenaGivesTheServersRoomBack) {
    // All three fields get values other than zero or empty, one of them in a nested record, so an
    // answer that comes back default-made cannot pass.
    Records::JoinArenaResponse answer;
    answer.Result.RoomId = "arena-3";
    answer.Result.OnlineCount = 17;
    answer.Result.RoomPlayer.RoomPlayerId = 9;
    server.OnCall("JoinArenaCommand",
                  [answer](const TestServer::CallInfo&) { return TestServer::Reply(answer); });
    ConnectFacade();
    const auto joined = Finish(facade->JoinArenaAsync());
    EXPECT_EQ(joined.RoomId, "arena-3");
    EXPECT_EQ(joined.OnlineCount, 17);
    EXPECT_EQ(joined.RoomPlayer.RoomPlayerId, 9);
}

TEST_F(RoomsCallTest, ThePositionUpdateReachesTheServerWithItsPackedHeading) {
    server.OnCall("SetRoomTransformCommand",
                  [](const TestServer::CallInfo&) { return TestServer::Reply(Records::EmptyResponse{}); });
    ConnectFacade();
    Finish(facade->SendRoomTransformAsync({1000, 20, 3000}, 180.0f));
    const auto calls = server.Calls();
    // Exactly one recorded call also means that connecting the facade leaves nothing in this list,
    // so calls[0] is the update itself.
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].CommandName, "SetRoomTransformCommand");
    const auto sent = TestServer::RequestOf<Records::SetRoomTransformRequest>(calls[0]);
    EXPECT_EQ(sent.Position.PackedX, 1000);
    EXPECT_EQ(sent.Position.PackedY, 20);
    EXPECT_EQ(sent.Position.PackedZ, 3000);
    // The heading goes in as 180.0 and arrives as 125, while the three position numbers pass
    // through unchanged.
    EXPECT_EQ(sent.ViewAngle, 125);
    EXPECT_TRUE(LinesAbout("SetRoomTransformCommand").empty());  // the position update writes no lines
}

TEST_F(RoomsCallTest, APositionUpdateOutsideARoomFailsTheCallerAndWritesNothing) {
    server.OnCall("SetRoomTransformCommand", [](const TestServer::CallInfo&) {
        return TestServer::Fail(RpcErrorCode::PlayerNotInRoom, "not in a room");
    });
    ConnectFacade();
    try {
        Finish(facade->SendRoomTransformAsync({}, 0.0f));
        // Reached only when the refusal is swallowed; without it a call that wrongly succeeds
        // would pass the error check by skipping it.
        ADD_FAILURE() << "no refusal";
    } catch (const GameShared::ExceptionWithCode& error) {
        EXPECT_EQ(error.Code, RpcErrorCode::PlayerNotInRoom);
    }
    // One call means the refused update is not sent again.
    EXPECT_EQ(server.Calls().size(), 1u);
    EXPECT_TRUE(LinesAbout("SetRoomTransformCommand").empty());
}

TEST_F(RoomsCallTest, NoRunningFightIsAnEmptyAnswerAndTheChatHistoryComesBackTyped) {
    server.OnCall("GetPvpFullDataCommand", [](const TestServer::CallInfo&) {
        return TestServer::Reply(Records::GetPvpFullDataResponse{});
    });
    Records::GetChatHistoryResponse history;
    history.History = std::vector<GameShared::Chat::Data::ChatMessageData>(2);
    history.History[0].Message = "first";
    history.History[1].SenderRivuruvId = 31;
    server.OnCall("GetChatHistoryCommand", [history](const TestServer::CallInfo& call) {
        // Checked inside the handler because the same history is returned for whatever source is
        // asked.
        EXPECT_EQ(TestServer::RequestOf<Records::GetChatHistoryRequest>(call).Target, ChatSource::Global);
        return TestServer::Reply(history);
    });
    ConnectFacade();
    // A default response has to turn into an empty optional, not into a fight filled with default
    // values.
    EXPECT_FALSE(Finish(facade->GetPvpFullDataAsync()).has_value());
    const auto lines = Finish(facade->GetChatHistory(ChatSource::Global));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Message, "first");
    EXPECT_EQ(lines[1].SenderRivuruvId, 31);
}

}  // namespace
}  // namespace IntegrationTests
