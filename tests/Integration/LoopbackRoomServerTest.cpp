// The loopback double's rooms and fights, checked with two bare socket clients signed in as two guests:
// joins, the pushes each one sees of the other, invitations, the start and the scripted fight, and the chat.

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Integration/RoomGuest.h"
#include "Network/GameShared/AuthorizeWebsocket.h"
#include "Network/GameShared/Chat/Message/ChatMessage.h"
#include "Network/GameShared/Chat/Rpc/GetChatHistoryRequest.h"
#include "Network/GameShared/Chat/Rpc/GetChatHistoryResponse.h"
#include "Network/GameShared/Chat/Rpc/SendChatMessageRequest.h"
#include "Network/GameShared/EmptyRequest.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/Frames.h"
#include "Network/GameShared/Pvp/Message/PvpMessages.h"
#include "Network/GameShared/Pvp/Rpc/PvpRequests.h"
#include "Network/GameShared/Room/Message/RoomBatchMessage.h"
#include "Network/GameShared/Room/Message/RoomPlayerAnimationMessage.h"
#include "Network/GameShared/Room/Message/RoomPlayerJoinMessage.h"
#include "Network/GameShared/Room/Message/RoomPlayerLeaveMessage.h"
#include "Network/GameShared/Room/Rpc/GetRoomPlayersInfoRequest.h"
#include "Network/GameShared/Room/Rpc/JoinRoomResponses.h"
#include "Network/GameShared/Room/Rpc/RoomPlayerRequests.h"
#include "Network/GameShared/User/Rpc/ProgressRequests.h"
#include "Support/ConfigRootBuilder.h"
#include "Support/RawLink.h"
#include "server/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;
using GameShared::MessageId;
using GameShared::RpcErrorCode;
using GameShared::Config::SkillId;
using GameShared::User::Data::RivuruvClan;
using GameShared::User::Data::RivuruvGender;
using GameShared::User::Data::RivuruvSect;
using TestLink::Bytes;
using TestServer::LoopbackServer;
namespace PvpMessage = GameShared::Pvp::Message;
namespace PvpRpc = GameShared::Pvp::Rpc;
namespace RoomMessage = GameShared::Room::Message;
namespace RoomRpc = GameShared::Room::Rpc;
using IntegrationTests::Guest;

// The two entries differ, so a fight's pushes show which one was played. The scripted fight goes
// through the deck by round and starts over at its end: round 1 plays entry 0, round 2 entry 1 and
// round 3 entry 0 again.
const std::vector<SkillId> StartDeck{{"skill_bite", 1}, {"skill_claw", 2}};

// Each test gets its own server with two guests signed in and their looks set, but in no room.
// Tests that need both in the arena call BothInArena, which also fixes the room ids: Ada is 1 and
// Bo is 2.
class LoopbackRoomServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameShared::Config::UserStartConfig start;
        start.MaxHealth = 120;
        start.StartHealth = 90;
        start.Defence = 7;
        start.DeckPvp = StartDeck;
        server.SetConfigRoot(ConfigRootFixtures::ConfigRootBuilder()
                                 .Set(&GameShared::Config::SharedConfigRoot::UserStart, start)
                                 .Compressed());
        server.SetPvpRoundPeriod(0ms);  // rounds only on skill uses unless a test asks for the timer
        server.Start();
        ada.emplace(server, "device-ada");
        bo.emplace(server, "device-bo");
        // The two looks differ in clan, gender, sect and name, so a push that carried the wrong
        // guest's data fails a comparison. A fatal failure in SetUp makes GoogleTest skip the test
        // body, so no test runs with half-set guests.
        ASSERT_TRUE(server.SetProgressLook(ada->address, RivuruvClan::Aristo, RivuruvGender{1},
                                           RivuruvSect::Lyssa, "Ada"));
        ASSERT_TRUE(server.SetProgressLook(bo->address, RivuruvClan::Vizari, RivuruvGender{0},
                                           RivuruvSect::Pluto, "Bo"));
    }

    // Both in the arena, Ada first; Ada's view of Bo's join is read.
    void BothInArena() {
        // Each call returns with its answer, so Ada is in the room before Bo asks. Swapping the
        // two lines would swap the room ids that the tests compare with fixed numbers.
        ada->Call<RoomRpc::JoinArenaResponse>("JoinArenaCommand");
        bo->Call<RoomRpc::JoinArenaResponse>("JoinArenaCommand");
        // Taken off here so that the join does not turn up later, where a test expects another
        // push or none at all.
        ada->Expect<RoomMessage::RoomPlayerJoinMessage>(MessageId::RoomPlayerJoinMessage);
    }

    // Declared before the guests, so it is destroyed after them: members go in reverse order, and
    // both guests are gone before the server is.
    LoopbackServer server;
    std::optional<Guest> ada;
    std::optional<Guest> bo;
};

TEST_F(LoopbackRoomServerTest, TwoGuestsAreTwoVampiresAndJoinTheArenaUnderTheirOwnRoomIds) {
    EXPECT_NE(ada->address, bo->address);
    EXPECT_NE(ada->rivuruvId, bo->rivuruvId);
    EXPECT_EQ(server.ProgressRivuruvId(ada->address), ada->rivuruvId);
    EXPECT_EQ(server.ProgressRivuruvId(bo->address), bo->rivuruvId);

    const auto first = ada->Call<RoomRpc::JoinArenaResponse>("JoinArenaCommand").Result;
    const auto second = bo->Call<RoomRpc::JoinArenaResponse>("JoinArenaCommand").Result;
    EXPECT_EQ(first.RoomPlayer.RoomPlayerId, 1);
    EXPECT_EQ(second.RoomPlayer.RoomPlayerId, 2);
    EXPECT_EQ(first.OnlineCount, 1);
    EXPECT_EQ(second.OnlineCount, 2);
    EXPECT_EQ(first.RoomId, second.RoomId);
    EXPECT_NE(first.RoomPlayer.Position.PackedX, second.RoomPlayer.Position.PackedX);

    // Ada sees Bo come in with his public face; Bo gets no push of his own join.
    const auto join = ada->Expect<RoomMessage::RoomPlayerJoinMessage>(MessageId::RoomPlayerJoinMessage);
    EXPECT_EQ(join.Player.RoomPlayerId, 2);
    EXPECT_EQ(join.RoomId.ToString(), std::string(first.RoomId));
    EXPECT_EQ(std::string(join.PlayerFullInfo.Name), "Bo");
    EXPECT_EQ(join.PlayerFullInfo.Clan, RivuruvClan::Vizari);
    EXPECT_EQ(join.PlayerFullInfo.RivuruvId, bo->rivuruvId);
    EXPECT_FALSE(bo->NextPush(300ms).has_value());

    // The coven is another room: Ada is refused while she is in the arena.
    EXPECT_EQ(ada->Refusal("JoinSectCommand"), RpcErrorCode::PlayerAlreadyInRoom);
    // Index 0 is the arena and 1 the coven, with members listed in the order they joined. The
    // second check shows that the refused call changed nothing: Ada is still in the first room and
    // did not get into the other.
    EXPECT_EQ(server.RoomMembers(0), (std::vector<std::string>{ada->address, bo->address}));
    EXPECT_TRUE(server.RoomMembers(1).empty());
}

TEST_F(LoopbackRoomServerTest, PositionsAnimationsInfoAndLeavesReachTheOthers) {
    BothInArena();
    RoomRpc::SetRoomTransformRequest transform;
    transform.Position = {1234, 56, 7890};
    transform.ViewAngle = 63;
    ada->Send("SetRoomTransformCommand", transform);
    // Bo's batches carry Ada's new place, and ticks go up.
    std::uint16_t tick = 0;
    const auto batch = bo->BatchWhere([&](const GameShared::Room::Data::RoomBatch& b) {
        for (const auto& player : b.RoomPlayers)
            if (player.RoomPlayerId == 1 && player.Position.PackedX == 1234) return true;
        // Not reached for the matching batch, so tick keeps the number of the batch before it and
        // the later comparison is strict. If the very first batch matches, tick is still 0 and the
        // batch only needs a tick above 0.
        tick = b.Tick;
        return false;
    });
    ASSERT_TRUE(batch.has_value());
    ASSERT_EQ(batch->RoomPlayers.size(), 2u);
    EXPECT_EQ(batch->RoomPlayers[0].Position.PackedY, 56);
    EXPECT_EQ(batch->RoomPlayers[0].Position.PackedZ, 7890);
    EXPECT_EQ(batch->RoomPlayers[0].ViewDirection, 63);
    EXPECT_GT(batch->Tick, tick);

    RoomRpc::PlayerRoomAnimationRequest animation;
    animation.Animation = GameShared::User::Data::CharacterAnimationType{3};
    bo->Send("PlayerRoomAnimationCommand", animation);
    const auto played =
        ada->Expect<RoomMessage::RoomPlayerAnimationMessage>(MessageId::RoomPlayerAnimationMessage);
    EXPECT_EQ(played.PlayerId, 2);
    EXPECT_EQ(played.Animation, animation.Animation);
    EXPECT_FALSE(bo->NextPush(300ms).has_value());

    // The info answer follows the asked order and leaves out an id the room does not hold.
    RoomRpc::GetRoomPlayersInfoRequest ask;
    // 2 comes before 1, so an answer sorted by id would fail, and 9 belongs to nobody. The
    // expected answer is two entries, Bo and then Ada, with no empty entry in place of 9.
    ask.RoomPlayersIds = std::vector<std::uint16_t>{2, 9, 1};
    const auto info = ada->Call<RoomRpc::GetRoomPlayersInfoResponse>("GetRoomPlayersInfoCommand", ask);
    ASSERT_EQ(info.RoomPlayersInfo.size(), 2u);
    EXPECT_EQ(std::string(info.RoomPlayersInfo[0].Name), "Bo");
    EXPECT_EQ(std::string(info.RoomPlayersInfo[1].Name), "Ada");
    EXPECT_EQ(info.RoomPlayersInfo[1].Sect, RivuruvSect::Lyssa);
    EXPECT_EQ(info.RoomPlayersInfo[1].Gender, RivuruvGender{1});

    bo->Send("LeaveAnyRoomCommand");
    const auto left = ada->Expect<RoomMessage::RoomPlayerLeaveMessage>(MessageId::RoomPlayerLeaveMessage);
    EXPECT_EQ(left.PlayerId, 2);
    EXPECT_EQ(left.Reason, GameShared::Room::Data::RoomLeaveReason::Manual);
    EXPECT_EQ(server.RoomMembers(0), std::vector<std::string>{ada->address});

    // Outside a room the room calls are refused; a second leave is answered.
    for (const char* command : {"SetRoomTransformCommand", "PlayerRoomAnimationCommand",
                                "GetRoomPlayersInfoCommand", "PvpSendInviteCommand", "StartPvpCommand"}) {
        SCOPED_TRACE(command);
        // The calls are made without a request, so no invited or challenged player is named. The
        // expected code is still PlayerNotInRoom and not EnemyPlayerNotInRoom: the caller's own
        // place is judged before the other player's.
        EXPECT_EQ(bo->Refusal(command), RpcErrorCode::PlayerNotInRoom);
    }
    EXPECT_NO_THROW(bo->Send("LeaveAnyRoomCommand"));
}

TEST_F(LoopbackRoomServerTest, AnInvitationReachesOnlyTheInvitedAndNeedsHimInTheRoom) {
    BothInArena();
    PvpRpc::PvpSendInviteRequest invite;
    invite.RivuruvId = bo->rivuruvId;
    invite.PlayerStrategyName = "Strategy 1";
    ada->Send("PvpSendInviteCommand", invite);
    const auto received = bo->Expect<PvpMessage::PvpInviteMessage>(MessageId::PvpInviteMessage);
    // The id changes its meaning on the way: in the request it names the invited player, in the
    // push the one who invites. Bo therefore reads Ada's id here, which is also the id he would
    // send in StartPvpRequest to accept.
    EXPECT_EQ(received.RivuruvId, ada->rivuruvId);
    EXPECT_EQ(std::string(received.PlayerStrategyName), "Strategy 1");
    EXPECT_FALSE(ada->NextPush(300ms).has_value());

    invite.RivuruvId = 424242;  // nobody
    EXPECT_EQ(ada->Refusal("PvpSendInviteCommand", invite), RpcErrorCode::EnemyPlayerNotInRoom);
    PvpRpc::StartPvpRequest start;
    start.RivuruvId = 424242;
    EXPECT_EQ(bo->Refusal("StartPvpCommand", start), RpcErrorCode::EnemyPlayerNotInRoom);
    EXPECT_TRUE(server.RunningFights().empty());
}

// Bo starts the fight, so he is the First and Ada the Second in the messages that list both,
// whoever receives them. The test reads what the onlooker sees, then the fight as the server holds
// it, then plays three rounds and compares the pushes of both fighters with one script.
TEST_F(LoopbackRoomServerTest, AStartedFightIsPushedToBothInOrderUntilTheWinner) {
    BothInArena();
    // A third player in the room sees both fighters leave it.
    Guest cy(server, "device-cy");
    ASSERT_TRUE(server.SetProgressLook(cy.address, RivuruvClan::Lunacy, RivuruvGender{0},
                                       RivuruvSect::Melinoe, "Cy"));
    cy.Call<RoomRpc::JoinArenaResponse>("JoinArenaCommand");
    // Both fighters take Cy's join out of the way before the start, so that the next push each one
    // reads is about the fight.
    ada->Expect<RoomMessage::RoomPlayerJoinMessage>(MessageId::RoomPlayerJoinMessage);
    bo->Expect<RoomMessage::RoomPlayerJoinMessage>(MessageId::RoomPlayerJoinMessage);

    PvpRpc::StartPvpRequest start;  // Bo accepts Ada's invitation
    start.RivuruvId = ada->rivuruvId;
    start.PlayerStrategyName = "Strategy 1";
    start.OtherStrategyName = "no such strategy";
    bo->Send("StartPvpCommand", start);
    // Both fighters get the same content: First is the one who started, not the one who reads the
    // message.
    for (Guest* fighter : {&*ada, &*bo}) {
        const auto started = fighter->Expect<PvpMessage::PvpStartedMessage>(MessageId::PvpStartedMessage);
        EXPECT_EQ(started.First.RoomPlayerInfo.RivuruvId, bo->rivuruvId);
        EXPECT_EQ(started.Second.RoomPlayerInfo.RivuruvId, ada->rivuruvId);
        EXPECT_EQ(std::string(started.Second.RoomPlayerInfo.Name), "Ada");
        // An unknown strategy name falls back to the first PvP deck.
        EXPECT_EQ(std::vector<SkillId>(started.First.DeckPvp), StartDeck);
        EXPECT_EQ(std::vector<SkillId>(started.Second.DeckPvp), StartDeck);
    }
    // The starter leaves before the target, and the reasons tell the two apart. The ids are room
    // ids, so 2 is Bo and 1 is Ada.
    const auto firstLeave = cy.Expect<RoomMessage::RoomPlayerLeaveMessage>(MessageId::RoomPlayerLeaveMessage);
    const auto secondLeave =
        cy.Expect<RoomMessage::RoomPlayerLeaveMessage>(MessageId::RoomPlayerLeaveMessage);
    EXPECT_EQ(firstLeave.PlayerId, 2);
    EXPECT_EQ(firstLeave.Reason, GameShared::Room::Data::RoomLeaveReason::PvpStartInitiator);
    EXPECT_EQ(secondLeave.PlayerId, 1);
    EXPECT_EQ(secondLeave.Reason, GameShared::Room::Data::RoomLeaveReason::PvpStartTarget);
    EXPECT_EQ(server.RoomMembers(0), std::vector<std::string>{cy.address});
    EXPECT_EQ(server.RunningFights(),
              (std::vector<std::pair<std::string, std::string>>{{bo->address, ada->address}}));
    // She has left the room but is still refused, with the fight as the reason and not the room.
    EXPECT_EQ(ada->Refusal("JoinArenaCommand"), RpcErrorCode::PlayerAlreadyInPvp);

    // The running fight as a reconnect fetches it: the start record's health and defence, round 1 next.
    const auto running = ada->Call<PvpRpc::GetPvpFullDataResponse>("GetPvpFullDataCommand").ActivePvp;
    ASSERT_TRUE(running.has_value());
    ASSERT_EQ(running->Players.size(), 2u);
    // No round has been played, and with a period of 0 no timer can play one in the meantime, so
    // this number does not depend on how fast the test runs.
    EXPECT_EQ(running->NextRound, 1u);
    EXPECT_EQ(running->Players[0].PvpPlayer.RivuruvId, bo->rivuruvId);
    // The 120 is MaxHealth from SetUp; 90 would mean that the fight had taken StartHealth.
    EXPECT_EQ(running->Players[1].PvpPlayer.Health, 120u);
    EXPECT_EQ(running->Players[1].PvpPlayer.PersistentDefence, 7u);
    EXPECT_EQ(running->Players[1].FullInfo.RoomPlayerInfo.RivuruvId, ada->rivuruvId);

    // Three rounds, one per skill use: 34, then Bo's and Ada's uses; Bo (the First) wins in the third.
    struct Use {
        std::uint32_t round;
        bool boAttacks;
        std::uint32_t adaHealth, boHealth;
        std::optional<SkillId> skill;
    };
    // Bo's hits take 40 each, so Ada goes 120, 80, 40, 0; Ada's take 13, so Bo goes 120, 107, 94.
    // Round 3 has one entry only: Ada is at 0 after Bo's hit and does not strike back.
    const std::vector<Use> script{{1, true, 80, 120, StartDeck[0]},
                                  {1, false, 80, 107, StartDeck[0]},
                                  {2, true, 40, 107, StartDeck[1]},
                                  {2, false, 40, 94, StartDeck[1]},
                                  {3, true, 0, 94, StartDeck[0]}};
    // Only Ada calls, and each call plays a whole round for both sides. The pushes are read
    // afterwards, first all of Ada's and then all of Bo's.
    for (int round = 1; round <= 3; ++round) ada->Send("PvpUseSkillCommand", PvpRpc::PvpUseSkillRequest{});
    int fighterIndex = 0;
    for (Guest* fighter : {&*ada, &*bo}) {
        SCOPED_TRACE(fighterIndex == 0 ? "Ada" : "Bo");
        // Runs on across the rounds: the five uses are numbered 1 to 5 and do not start again at 1
        // in a new round.
        std::uint32_t lastCounter = 0;
        // Also kept across the rounds. The inner loop takes script entries as long as they belong
        // to the current round, two for rounds 1 and 2 and one for round 3, and so stops at the
        // first entry of the following round.
        std::size_t next = 0;
        for (std::uint32_t round = 1; round <= 3; ++round) {
            const auto selected =
                fighter->Expect<PvpMessage::PvpSkillsSelectedMessage>(MessageId::PvpSkillsSelectedMessage);
            EXPECT_EQ(selected.Round, round);
            ASSERT_EQ(selected.Entities.size(), 2u);
            EXPECT_EQ(selected.Entities[0].RivuruvId, bo->rivuruvId);
            for (; next < script.size() && script[next].round == round; ++next) {
                const auto& use = script[next];
                const auto used =
                    fighter->Expect<PvpMessage::PvpSkillUsedMessage>(MessageId::PvpSkillUsedMessage);
                EXPECT_EQ(used.Round, round);
                EXPECT_EQ(used.StrategyRound, round);
                EXPECT_EQ(used.SkillCounter, lastCounter + 1);
                lastCounter = used.SkillCounter;
                EXPECT_EQ(used.Attacker.RivuruvId, use.boAttacks ? bo->rivuruvId : ada->rivuruvId);
                // Turns the roles back into players: when Bo attacks, Ada is the target, otherwise
                // she is the attacker.
                const auto& adaState = use.boAttacks ? used.Target : used.Attacker;
                const auto& boState = use.boAttacks ? used.Attacker : used.Target;
                EXPECT_EQ(adaState.Health, use.adaHealth);
                EXPECT_EQ(boState.Health, use.boHealth);
                EXPECT_EQ(used.SkillId, use.skill);
            }
        }
        const auto finished = fighter->Expect<PvpMessage::PvpFinishedMessage>(MessageId::PvpFinishedMessage);
        EXPECT_EQ(finished.WinnerRivuruvId, bo->rivuruvId);
        EXPECT_FALSE(fighter->NextPush(200ms).has_value());
        ++fighterIndex;
    }
    EXPECT_FALSE(cy.NextPush(200ms).has_value());
    EXPECT_TRUE(server.RunningFights().empty());
    EXPECT_FALSE(ada->Call<PvpRpc::GetPvpFullDataResponse>("GetPvpFullDataCommand").ActivePvp.has_value());
    EXPECT_EQ(bo->Refusal("PvpUseSkillCommand", PvpRpc::PvpUseSkillRequest{}), RpcErrorCode::PlayerNotInPvp);
    // After the fight both may go back into the arena.
    EXPECT_NO_THROW(ada->Call<RoomRpc::JoinArenaResponse>("JoinArenaCommand"));
}

TEST_F(LoopbackRoomServerTest, OnTheRoundTimerTheFightEndsWithoutSkillUsesAndTheSecondMayWin) {
    // Replaces the 0 ms from SetUp, with which the fight would wait for skill uses that nobody
    // sends in this test.
    server.SetPvpRoundPeriod(50ms);
    server.SetPvpStarterWins(false);
    BothInArena();
    PvpRpc::StartPvpRequest start;
    start.RivuruvId = bo->rivuruvId;
    ada->Send("StartPvpCommand", start);
    bo->Expect<PvpMessage::PvpStartedMessage>(MessageId::PvpStartedMessage);
    int uses = 0;
    std::optional<PvpMessage::PvpFinishedMessage> finished;
    // Ends with the finish push or with the fatal check, so a stalled fight fails after 3 s of
    // silence and does not hang the run. Pushes with other ids are read and passed over.
    while (!finished) {
        const auto push = bo->NextPush(3000ms);
        ASSERT_TRUE(push.has_value()) << "the fight stalled after " << uses << " skill uses";
        const auto id = GameShared::Frames::ReadMessageId(*push);
        if (id == MessageId::PvpSkillUsedMessage) ++uses;
        if (id == MessageId::PvpFinishedMessage)
            finished = Wire::Deserialize<PvpMessage::PvpFinishedMessage>(*push);
    }
    // Ada, the First, acts first in every round; Bo, the Second, takes her down with the third round's last
    // use.
    EXPECT_EQ(finished->WinnerRivuruvId, bo->rivuruvId);
    // Three rounds of two uses. The fight won by the First has only five, because its last round
    // stops at the first use; here the Second strikes last and needs the full round.
    EXPECT_EQ(uses, 6);
    EXPECT_TRUE(server.RunningFights().empty());
}

// An account is named by its address, and the return value counts the links the frame went to: 1
// for Bo's single link, 0 for an address without one. The frame must arrive byte for byte.
TEST_F(LoopbackRoomServerTest, PushToReachesOnlyThatAccountsLinks) {
    const Bytes frame{0x91, 0x91, 80};
    EXPECT_EQ(server.PushTo(bo->address, frame), 1);
    EXPECT_EQ(bo->NextPush(), frame);
    EXPECT_FALSE(ada->NextPush(300ms).has_value());
    EXPECT_EQ(server.PushTo("0x0000000000000000000000000000000000000bad", frame), 0);
}

TEST_F(LoopbackRoomServerTest, ChatLinesReachTheirChannelsReadersTheSenderIncludedAndStayForTheHistory) {
    using GameShared::Chat::Data::ChatSource;
    namespace ChatRpc = GameShared::Chat::Rpc;
    using Line = GameShared::Chat::Message::ChatMessage;
    const auto send = [](Guest& guest, ChatSource target, const std::string& text) {
        ChatRpc::SendChatMessageRequest request;
        request.Message = text;
        request.Target = target;
        guest.Send("SendChatMessageCommand", request);
    };
    // Joins sender and text into one string per line, for example "Ada: good evening", so that a
    // whole channel can be compared with one expected list, order and count included.
    const auto history = [](Guest& guest, ChatSource target) {
        std::vector<std::string> lines;
        for (const auto& line : guest
                                    .Call<ChatRpc::GetChatHistoryResponse>(
                                        "GetChatHistoryCommand", ChatRpc::GetChatHistoryRequest{target})
                                    .History)
            lines.push_back(std::string(line.SenderNickname) + ": " + std::string(line.Message));
        return lines;
    };
    // The room channel is the caller's room.
    ChatRpc::SendChatMessageRequest outside;
    outside.Message = "anyone?";
    outside.Target = ChatSource::Room;
    EXPECT_EQ(ada->Refusal("SendChatMessageCommand", outside), RpcErrorCode::PlayerNotInRoom);
    EXPECT_EQ(ada->Refusal("GetChatHistoryCommand", ChatRpc::GetChatHistoryRequest{ChatSource::Room}),
              RpcErrorCode::PlayerNotInRoom);

    BothInArena();
    send(*ada, ChatSource::Room, "good evening");
    for (auto* guest : {&*ada, &*bo}) {
        const auto line = guest->Expect<Line>(MessageId::ChatMessage);
        EXPECT_EQ(line.Source, ChatSource::Room);
        EXPECT_EQ(std::string(line.Data.Message), "good evening");
        EXPECT_EQ(std::string(line.Data.SenderNickname), "Ada");
        EXPECT_EQ(line.Data.SenderRivuruvId, ada->rivuruvId);
    }
    send(*bo, ChatSource::Global, "to everyone");
    for (auto* guest : {&*ada, &*bo})
        EXPECT_EQ(guest->Expect<Line>(MessageId::ChatMessage).Source, ChatSource::Global);
    // Each history holds its own channel only, and each is asked for by the guest who did not
    // write in it.
    EXPECT_EQ(history(*bo, ChatSource::Room), (std::vector<std::string>{"Ada: good evening"}));
    EXPECT_EQ(history(*ada, ChatSource::Global), (std::vector<std::string>{"Bo: to everyone"}));

    // Out of the room, Bo reads the global channel only.
    bo->Send("LeaveAnyRoomCommand");
    // Waiting for this push makes sure Bo is out before the next line is sent. It also keeps the
    // leave from standing before the chat line in Ada's pushes.
    ada->Expect<RoomMessage::RoomPlayerLeaveMessage>(MessageId::RoomPlayerLeaveMessage);
    send(*ada, ChatSource::Room, "alone now");
    EXPECT_EQ(std::string(ada->Expect<Line>(MessageId::ChatMessage).Data.Message), "alone now");
    EXPECT_FALSE(bo->NextPush(300ms).has_value());
    // "good evening", "to everyone" and "alone now" make three; the line refused at the beginning
    // is not among them.
    EXPECT_EQ(server.ChatSends().size(), 3u);
}

}  // namespace
