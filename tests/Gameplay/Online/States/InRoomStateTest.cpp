// The in-room state: the local player's character and the room updater on entry, the batches with the
// players-info fetch and the checks of a newcomer's look, the join, leave and animation pushes, and the
// invitation and fight start pushes.

#include <gtest/gtest.h>

#include "Engine/GameObject.h"
#include "Gameplay/Online/OnlineBattleData.h"
#include "Gameplay/Online/Room.h"
#include "Gameplay/Online/RoomUpdater.h"
#include "Gameplay/Online/States/InRoomState.h"
#include "Gameplay/Online/States/RoomStatesFixture.h"
#include "Network/GameShared/Static/Location/RoomStatic.h"

namespace RoomStatesTests {
namespace {

using namespace Gameplay::Online;
using namespace Gameplay::Online::States;
using GameShared::Room::Data::RoomLeaveReason;
using GameShared::Room::Data::RoomPlayerFullInfo;
using GameShared::User::Data::RivuruvClan;
using State = OnlineRoomsManager::State;
using FullInfos = FakeRoomsServer::FullInfos;

// The local player's id within the room, as used by batch, leave and animation messages. Fight
// messages name him by LocalRivuruvId instead.
constexpr std::uint16_t LocalId = 4;

// A player's line as batches and joins carry it, with a packed position and view; just the id and
// x vary between tests.
GameShared::Room::Data::RoomPlayer Entry(std::uint16_t id, std::uint16_t x = 100) {
    GameShared::Room::Data::RoomPlayer player;
    player.RoomPlayerId = id;
    player.Position = {x, 0, 200};
    player.ViewDirection = 10;
    return player;
}

// With the default clan the look passes the state's checks as long as female bodies are available
// on the client.
RoomPlayerFullInfo Info(std::int64_t rivuruvId, const char* name, RivuruvClan clan = RivuruvClan::Integrin) {
    RoomPlayerFullInfo info;
    info.RivuruvId = rivuruvId;
    info.Name = name;
    info.Clan = clan;
    info.Gender = GameShared::User::Data::RivuruvGender::Female;
    info.Sect = GameShared::User::Data::RivuruvSect::Lyssa;
    info.Level = 12;
    info.VipCategory = GameShared::User::Data::VipCategory::Diamond;
    return info;
}

GameShared::Room::Message::RoomBatchMessage Batch(std::vector<GameShared::Room::Data::RoomPlayer> players,
                                                  std::uint16_t tick) {
    GameShared::Room::Message::RoomBatchMessage message;
    message.RoomBatch.RoomPlayers = players;
    message.RoomBatch.Tick = tick;
    return message;
}

// Holds a room and an in-room state that is made but not entered, so a test can queue messages or
// use a state of its own first. The server's answer to a players-info request stays open in
// pendingInfo until Answer or Fail ends it, which lets a test act while the fetch is in flight.
class InRoomStateTest : public RoomStatesFixture {
protected:
    void SetUp() override {
        RoomStatesFixture::SetUp();
        room = std::make_shared<Room>(
            RoomType::Arena,
            context.staticConfigs->Get<GameShared::Static::Location::RoomStatic>("room_arena"), 1, "room-1",
            LocalId);
        auto local = Entry(LocalId, 32768);
        local.ViewDirection = 64;
        // The local player is in the room before the state is entered, because entry places his
        // character from the defaults this add sets.
        room->RoomPlayerAdd(local, LocalRivuruvId, look, std::nullopt, true);
        manager->UpdateRoom(room);
        state = MakeState<InRoomState>();
    }
    void TearDown() override {
        // A state that is still entered is exited first, and state and room are released before
        // the fixture they depend on is torn down.
        if (entered) Finish(state->OnExit({}));
        state.reset();
        room.reset();
        RoomStatesFixture::TearDown();
    }

    // Runs the entry to its end and notes it, so that TearDown exits the state.
    void Enter() {
        Finish(state->OnEnter({}));
        entered = true;
    }
    // The frame after the push lets the state handle the batch: up to the info request when it
    // names unknown players, or through to the room when it does not.
    void PushBatch(std::vector<GameShared::Room::Data::RoomPlayer> players, std::uint16_t tick) {
        Push(GameShared::MessageId::RoomBatchMessage, Batch(std::move(players), tick));
        Frames(1);
    }
    // Needs an open request, so a batch with an unknown player has to come first. Infos are given
    // in the order of the requested ids.
    void Answer(FullInfos infos) {
        ASSERT_TRUE(server->pendingInfo.has_value());
        auto pending = std::move(*server->pendingInfo);
        // The slot is emptied before the task completes, so that a request made in reaction to the
        // answer would not be wiped out.
        server->pendingInfo.reset();
        pending.TrySetResult(std::move(infos));
        Frames(2);
    }
    // Ends the open request with an error that carries a server code, the other way a fetch can
    // finish.
    void Fail() {
        ASSERT_TRUE(server->pendingInfo.has_value());
        auto pending = std::move(*server->pendingInfo);
        server->pendingInfo.reset();
        pending.TrySetException(
            std::make_exception_ptr(GameShared::ExceptionWithCode(GameShared::RpcErrorCode::NotFound)));
        Frames(2);
    }
    bool Holds(std::uint16_t id) const { return room->ActiveRoomPlayers().contains(id); }
    // No frame is run here: the state handles a join within the push, so tests check the room
    // right after.
    void PushJoin(std::uint16_t id, RoomPlayerFullInfo info) {
        GameShared::Room::Message::RoomPlayerJoinMessage join;
        join.Player = Entry(id);
        join.PlayerFullInfo = std::move(info);
        Push(GameShared::MessageId::RoomPlayerJoinMessage, join);
    }
    // Handled within the push as well; the reason ends up in the log line.
    void PushLeave(std::uint16_t id, RoomLeaveReason reason) {
        GameShared::Room::Message::RoomPlayerLeaveMessage leave;
        leave.PlayerId = id;
        leave.Reason = reason;
        Push(GameShared::MessageId::RoomPlayerLeaveMessage, leave);
    }

    std::shared_ptr<Room> room;
    std::shared_ptr<InRoomState> state;
    // Tells TearDown whether OnExit is due. Tests that exit or drop the state themselves set it
    // back, or the exit would run twice or on a null state.
    bool entered = false;
};

TEST_F(InRoomStateTest, EntrySpawnsTheLocalPlayerWhereHeJoinedAndStartsTheRoomUpdater) {
    Enter();

    EXPECT_EQ(manager->CurrentState.Value(), State::InRoom);
    EXPECT_TRUE(manager->CanSendPosition.Value());
    EXPECT_TRUE(Contains(journal, "HideCategories 2048"));
    ASSERT_NE(entry->localPlayer, nullptr);
    EXPECT_EQ(entry->localPlayer->Id(), "local_player");
    EXPECT_EQ(entry->localPlayer->StaticId(), "local_player");
    const auto& local = room->LocalPlayer();
    // The character is placed from the defaults kept at the add, not from the position that
    // batches change later.
    EXPECT_EQ(entry->localPlayer->Position(), local.DefaultPosition);
    EXPECT_EQ(entry->localPlayer->Rotation(), (Engine::Vector3{0.0f, local.DefaultYRotation, 0.0f}));
    const auto updaters = Engine::Object::FindObjectsOfType<RoomUpdater>();
    ASSERT_EQ(updaters.size(), 1u);
    EXPECT_EQ(updaters[0], state->CurrentRoomUpdater());
    EXPECT_EQ(updaters[0]->GetGameObject()->Name(), InRoomState::RoomUpdaterName);
    EXPECT_TRUE(log->Contains("Waiting for first batch message..."));

    Finish(state->OnExit({}));
    entered = false;
    // The updater's object is gone after the next frame, so the search for it has to wait for one.
    Frames(1);
    EXPECT_TRUE(Engine::Object::FindObjectsOfType<RoomUpdater>().empty());
    PushJoin(9, Info(901, "Late"));
    EXPECT_FALSE(Holds(9)) << "the pushes are unsubscribed on exit";
}

TEST_F(InRoomStateTest, ARoomUpdaterOfASessionThatEndsInTheRoomGoesWithTheState) {
    Enter();
    // The state is about to be dropped, and TearDown must not call OnExit on it.
    entered = false;
    ASSERT_EQ(Engine::Object::FindObjectsOfType<RoomUpdater>().size(), 1u);
    // The rooms service drops its flow and its states without exiting them.
    state.reset();
    Frames(1);
    EXPECT_TRUE(Engine::Object::FindObjectsOfType<RoomUpdater>().empty());
}

TEST_F(InRoomStateTest, TheFirstBatchLogsBothRoomStatesAndComplainsOnlyWhenTheRoomIsNotAlone) {
    struct Case {
        const char* name;
        bool withOther;
    };
    // The order matters: both passes share one room, and the player added in the second would
    // still be there if the lonely case came later.
    for (const Case& check : {Case{"alone", false}, Case{"another already there", true}}) {
        SCOPED_TRACE(check.name);
        if (check.withOther) room->RoomPlayerAdd(Entry(8), 808, look, std::nullopt, true);
        log->Clear();
        // The first batch is treated specially once per state, so each pass enters a new one. The
        // fixture's own state stays unentered.
        const auto fresh = MakeState<InRoomState>();
        Finish(fresh->OnEnter({}));
        Push(GameShared::MessageId::RoomBatchMessage, Batch({Entry(LocalId, 32768)}, 5));
        Frames(1);
        EXPECT_TRUE(log->Contains("First batch message received! Room id: ["));
        EXPECT_TRUE(log->Contains("Current local room state. Room id: [room-1]"));
        EXPECT_EQ(log->Contains(Engine::LogType::Error, "Client room is in incorrect state"),
                  check.withOther);
        EXPECT_EQ(room->Tick.Value(), 5) << "processing goes on";
        Finish(fresh->OnExit({}));
    }
}

// The request lists the unknown ids in the batch's order, 12 before 11, and the first info goes to
// the first id. Nothing in an info names the room id, so an answer in another order would mix the
// players up.
TEST_F(InRoomStateTest, UnknownPlayersOfABatchAreFetchedInOneRequestAndMatchedByPosition) {
    Enter();
    PushBatch({Entry(LocalId, 32768), Entry(12, 300), Entry(11, 400)}, 7);

    ASSERT_EQ(server->infoRequests.size(), 1u);
    EXPECT_EQ(server->infoRequests[0], (std::vector<std::uint16_t>{12, 11}));
    EXPECT_EQ(room->Tick.Value(), 0) << "applied only after the answer";
    Answer({Info(1200, "Twelve"), Info(1100, "Eleven")});

    ASSERT_TRUE(Holds(12));
    ASSERT_TRUE(Holds(11));
    EXPECT_EQ(room->ActiveRoomPlayers().at(12)->RivuruvId, 1200);
    EXPECT_EQ(room->ActiveRoomPlayers().at(11)->RivuruvId, 1100);
    EXPECT_EQ(room->Tick.Value(), 7);
    // Adding a fetched player also records his VIP category, under his vampire id and not his room
    // id.
    EXPECT_EQ(subscriptions->GetVipCategory(1100), GameShared::User::Data::VipCategory::Diamond);
    EXPECT_TRUE(log->Contains("refresh room players roomBatchMessage 3 activeRoomPlayers 1 idsToGetInfo 2"));
    EXPECT_TRUE(log->Contains("Get players info"));
}

TEST_F(InRoomStateTest, BatchesWhileTheFetchIsInFlightAreDroppedAndTheRoomResumesAfterTheAnswer) {
    Enter();
    PushBatch({Entry(LocalId), Entry(12)}, 7);
    // Brings a further unknown id, 13, while the fetch for 12 is open. The batch is dropped whole,
    // so no second request goes out for him.
    PushBatch({Entry(LocalId), Entry(12), Entry(13)}, 8);
    PushBatch({Entry(LocalId), Entry(12)}, 9);

    EXPECT_EQ(server->infoRequests.size(), 1u);
    EXPECT_EQ(room->Tick.Value(), 0) << "not even the tick";
    Answer({Info(1200, "Twelve")});
    // The answer applies the batch that asked for it, tick 7. Batches 8 and 9 are not replayed;
    // the next one to arrive, tick 10, moves the room on.
    EXPECT_EQ(room->Tick.Value(), 7);

    PushBatch({Entry(LocalId), Entry(12)}, 10);
    EXPECT_EQ(room->Tick.Value(), 10);
    EXPECT_EQ(server->infoRequests.size(), 1u) << "a held player is not asked for again";
}

// A fetch in flight makes the state drop batches. If a failure left that mark set, no later batch
// would be handled, so the second request is the proof that it was cleared.
TEST_F(InRoomStateTest, AFailedFetchClearsItsMarkSoTheNextBatchAsksAgainAndIsApplied) {
    Enter();
    PushBatch({Entry(LocalId), Entry(12)}, 7);
    Fail();
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "GetRoomPlayersInfo catch error"));
    EXPECT_FALSE(Holds(12));

    PushBatch({Entry(LocalId), Entry(12)}, 8);
    ASSERT_EQ(server->infoRequests.size(), 2u);
    Answer({Info(1200, "Twelve")});
    EXPECT_TRUE(Holds(12));
    EXPECT_EQ(room->Tick.Value(), 8);
}

TEST_F(InRoomStateTest, AShortAnswerAddsThePlayersItCoversAndDoesNotApplyTheBatch) {
    Enter();
    PushBatch({Entry(LocalId), Entry(12), Entry(11)}, 7);
    // One info for two requested ids: it belongs to 12, the first of them, and 11 gets none.
    Answer({Info(1200, "Twelve")});

    EXPECT_TRUE(Holds(12));
    EXPECT_FALSE(Holds(11));
    // The tick stays at 0 because the batch still names a player the room does not hold. The next
    // batch asks again, this time for 11 alone.
    EXPECT_EQ(room->Tick.Value(), 0);
    PushBatch({Entry(LocalId), Entry(12), Entry(11)}, 8);
    ASSERT_EQ(server->infoRequests.size(), 2u);
    EXPECT_EQ(server->infoRequests[1], std::vector<std::uint16_t>{11});
}

// A refused id is remembered, so later batches are applied without asking for it again. A leave
// push clears the memory, because the same room id may then be given to someone else.
TEST_F(InRoomStateTest, APlayerWhoseLookCannotBeShownIsRefusedAndNotAskedForAgainUntilHeLeaves) {
    struct Case {
        const char* name;
        RoomPlayerFullInfo info;
        const char* line;
    };
    // Only male bodies are shown on this client.
    entry->availableEntities = {0};
    // Female by the default of Info, which is entity 1 here and not among the available ones; her
    // clan raises no objection.
    const auto unknownEntity = Info(1300, "Shape", RivuruvClan::Aristo);
    const Case cases[] = {
        {"ghoul", Info(1300, "Ghoul", RivuruvClan::Ghoul),
         "Player customization is ghoul. Don't add this player to room"},
        {"clan not shown here", Info(1300, "Far", RivuruvClan::Arrossa),
         "Player customization clan 13 unavailable. Don't add this player to room"},
        {"entity not shown here", unknownEntity,
         "Player customization entity 1 unavailable. Don't add this player to room"},
    };
    Enter();
    std::uint16_t id = 20;
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.name);
        // Each case gets its own id, 21 to 23, so the refusal or the newcomer of one case cannot
        // affect the next.
        ++id;
        // The request list grows over the cases, so the checks compare against its size at the
        // start of this one.
        const auto requests = server->infoRequests.size();
        PushBatch({Entry(LocalId), Entry(id)}, 7);
        Answer({refused.info});
        EXPECT_FALSE(Holds(id));
        EXPECT_TRUE(log->Contains(Engine::LogType::Error, refused.line)) << refused.line;

        PushBatch({Entry(LocalId), Entry(id)}, 8);
        EXPECT_EQ(server->infoRequests.size(), requests + 1) << "not asked for again";
        EXPECT_EQ(room->Tick.Value(), 8) << "the batch is applied without him";

        PushLeave(id, RoomLeaveReason::Manual);
        PushBatch({Entry(LocalId), Entry(id)}, 9);
        EXPECT_EQ(server->infoRequests.size(), requests + 2) << "his id may be someone new's";
        auto newcomer = Info(1400, "Newcomer");
        // Info makes females by default, and with male bodies alone available a female newcomer
        // would be refused as well.
        newcomer.Gender = GameShared::User::Data::RivuruvGender::Male;
        Answer({newcomer});
        EXPECT_TRUE(Holds(id));
    }
}

TEST_F(InRoomStateTest, AJoinPushAddsThePlayerAndASecondAddOfHimIsRefusedByTheRoom) {
    Enter();
    PushBatch({Entry(LocalId), Entry(12)}, 7);
    // The join overtakes the fetch still open for the same player, so he is in the room before the
    // answer comes.
    PushJoin(12, Info(1200, "Twelve"));
    ASSERT_TRUE(Holds(12));
    EXPECT_TRUE(log->Contains("Player 12 joined room"));

    // The late answer tries to add 12 once more, with another vampire id so that the test can see
    // which add was kept. The room refuses it with an error and 1200 stays.
    Answer({Info(1299, "Other")});
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Room player already added [12]"));
    EXPECT_EQ(room->ActiveRoomPlayers().at(12)->RivuruvId, 1200) << "the room keeps the first add";
}

// The state filters out pushes about the local player's own id before they reach the room. The
// same messages for player 12 go through, which shows that the filter goes by id.
TEST_F(InRoomStateTest, LeaveAndAnimationPushesOfTheLocalPlayerDoNotTouchTheRoom) {
    Enter();
    PushJoin(12, Info(1200, "Twelve"));
    std::vector<std::uint16_t> animated;
    auto watch = room->OnPlayerPlayAnimation.Subscribe(
        [&](std::uint16_t id, GameShared::User::Data::CharacterAnimationType) { animated.push_back(id); });

    // Both elements must have one type for the braced list to be deduced; a plain 12 would be an
    // int beside a std::uint16_t.
    for (const std::uint16_t id : {LocalId, std::uint16_t{12}}) {
        GameShared::Room::Message::RoomPlayerAnimationMessage animation;
        animation.PlayerId = id;
        Push(GameShared::MessageId::RoomPlayerAnimationMessage, animation);
    }
    watch.Unsubscribe();
    EXPECT_EQ(animated, std::vector<std::uint16_t>{12});

    // Neither removes him nor ends the state: he is still held and the manager stays in InRoom.
    PushLeave(LocalId, RoomLeaveReason::Manual);
    EXPECT_TRUE(Holds(LocalId));
    EXPECT_EQ(manager->CurrentState.Value(), State::InRoom);
    // Timeout is written to the log as its number, 1.
    PushLeave(12, RoomLeaveReason::Timeout);
    EXPECT_FALSE(Holds(12));
    EXPECT_TRUE(log->Contains("Player 12 left room. Reason 1"));
}

// The invitation names the inviter by vampire id, and his strategy name is passed on to the
// profile that opens.
TEST_F(InRoomStateTest, AnInvitationOpensTheInvitersProfileForTheFight) {
    Enter();
    GameShared::Pvp::Message::PvpInviteMessage invite;
    invite.RivuruvId = 5050;
    invite.PlayerStrategyName = "aggressive";
    Push(GameShared::MessageId::PvpInviteMessage, invite);

    EXPECT_TRUE(Contains(journal, "ShowProfileToBattle 5050 invited aggressive"));
    EXPECT_TRUE(log->Contains("Pvp invite received. Invitor: 5050"));
}

// Fills in what the state looks at to handle a fight start: the fighters' vampire ids, and their
// names for the log line.
GameShared::Pvp::Message::PvpStartedMessage Started(std::int64_t first, std::int64_t second) {
    GameShared::Pvp::Message::PvpStartedMessage started;
    started.First.RoomPlayerInfo = Info(first, "Anna");
    started.Second.RoomPlayerInfo = Info(second, "Boris");
    return started;
}

// Neither 1 nor 2 is the local player's vampire id, so position reports go on and no battle data
// is made.
TEST_F(InRoomStateTest, AFightBetweenTwoOthersOnlyLogsTheLine) {
    Enter();
    Push(GameShared::MessageId::PvpStartedMessage, Started(1, 2));

    EXPECT_TRUE(log->Contains("Pvp started. First player: [Anna]. Second player: [Boris]"));
    EXPECT_TRUE(manager->CanSendPosition.Value());
    EXPECT_EQ(manager->CurrentBattleData(), nullptr);
}

// Here the local player is the second fighter; the next test has him as the first. Either place
// makes the fight his own.
TEST_F(InRoomStateTest, AFightOfTheLocalPlayerStopsThePositionReportsAndGoesToTheBattle) {
    Enter();
    Push(GameShared::MessageId::PvpStartedMessage, Started(2, LocalRivuruvId));

    EXPECT_FALSE(manager->CanSendPosition.Value());
    EXPECT_NE(manager->CurrentBattleData(), nullptr);
}

// Starts that arrive before entry wait in the manager's queue. Entry takes the first one, and as
// it is the local player's fight, the state goes to the battle without waiting for a batch.
TEST_F(InRoomStateTest, AFightStartPushedDuringTheLoadIsHandledAtEntryBeforeAnyBatch) {
    manager->AddPendingPvpStartedMessage(Started(LocalRivuruvId, 3));
    manager->AddPendingPvpStartedMessage(Started(5, 6));

    Enter();

    EXPECT_FALSE(manager->CanSendPosition.Value());
    EXPECT_NE(manager->CurrentBattleData(), nullptr);
    EXPECT_FALSE(log->Contains("First batch message received!"));
    GameShared::Pvp::Message::PvpStartedMessage next;
    // The first start has been taken out of the queue, so the one between 5 and 6 is now at the
    // front: entry handles a single message, not the whole queue.
    ASSERT_TRUE(manager->TryGetPendingPvpMessage(next)) << "later ones stay queued";
    EXPECT_EQ(next.First.RoomPlayerInfo.RivuruvId, 5);
}

}  // namespace
}  // namespace RoomStatesTests
