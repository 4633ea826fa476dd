// The rooms flow's first three stages: leaving every room behind, the search for an arena or coven room
// with its answers and retries, and the load of the room's location with its analytics event.

#include <gtest/gtest.h>

#include "Gameplay/Online/OnlineRoomsFlow.h"
#include "Gameplay/Online/Room.h"
#include "Gameplay/Online/States/LoadingArenaRoomState.h"
#include "Gameplay/Online/States/LoadingSectRoomState.h"
#include "Gameplay/Online/States/NotInRoomState.h"
#include "Gameplay/Online/States/RoomStatesFixture.h"
#include "Gameplay/Online/States/SearchingForArenaRoomState.h"
#include "Gameplay/Online/States/SearchingForSectRoomState.h"
#include "Network/GameShared/Static/Location/RoomStatic.h"

namespace RoomStatesTests {
namespace {

using namespace Gameplay::Online;
using namespace Gameplay::Online::States;
using GameShared::RpcErrorCode;
using State = OnlineRoomsManager::State;

// Adds the two search-completion events to the journal as "ArenaCompleted true" or "SectCompleted
// false", so that a test can compare their order with the server calls, overlays and transitions
// around them.
class RoomEntryStatesTest : public RoomStatesFixture {
protected:
    // The fixture's SetUp has to run first, because it creates the manager whose events are
    // subscribed to here.
    void SetUp() override {
        RoomStatesFixture::SetUp();
        _completions.push_back(
            manager->OnlineRoomsEvents().OnSearchingForArenaCompleted.Subscribe([this](bool success) {
                journal.push_back(std::string("ArenaCompleted ") + (success ? "true" : "false"));
            }));
        _completions.push_back(
            manager->OnlineRoomsEvents().OnSearchingForSectRoomCompleted.Subscribe([this](bool success) {
                journal.push_back(std::string("SectCompleted ") + (success ? "true" : "false"));
            }));
    }
    void TearDown() override {
        // The callbacks capture this fixture, and the base TearDown resets the manager that raises
        // the events, so the subscriptions end before it runs.
        for (auto& subscription : _completions) subscription.Unsubscribe();
        RoomStatesFixture::TearDown();
    }

    // Reads the record through the context, so it needs a finished SetUp and follows any
    // replacement of context.staticConfigs. Tests use this record for coven rooms too when they
    // only need a valid one.
    std::shared_ptr<const GameShared::Static::Location::RoomStatic> ArenaStatic() const {
        return context.staticConfigs->Get<GameShared::Static::Location::RoomStatic>("room_arena");
    }

    // With no result and plainException false, the fake server throws an ExceptionWithCode that
    // carries this code.
    static FakeRoomsServer::JoinAnswer Refusal(RpcErrorCode code) { return {std::nullopt, code, false}; }

    // Shows whether a state is listening for room batches. The cast is to a reference, so a
    // handler of another message type throws std::bad_cast instead of giving a wrong count.
    std::size_t BatchSubscribers() {
        auto* handler = messages.TryGetHandler(GameShared::MessageId::RoomBatchMessage);
        return dynamic_cast<Meta::NetworkManager::Messages::MessageHandler<
            GameShared::Room::Message::RoomBatchMessage>&>(*handler)
            .SubscriberCount();
    }

private:
    std::vector<Engine::Subscription> _completions;
};

// The manager starts with a room, a pending fight and the InRoom state, so each expectation below
// can only hold if the entry changed that value itself.
TEST_F(RoomEntryStatesTest, NotInRoomDropsTheRoomAndThePendingFightStarts) {
    manager->UpdateRoom(std::make_shared<Room>(RoomType::Arena, ArenaStatic(), 1, "old", 1));
    manager->AddPendingPvpStartedMessage({});
    manager->CurrentState.SetValue(State::InRoom);

    Finish(MakeState<NotInRoomState>()->OnEnter({}));

    EXPECT_EQ(manager->CurrentState.Value(), State::NotInRoom);
    EXPECT_EQ(manager->CurrentRoom(), nullptr);
    GameShared::Pvp::Message::PvpStartedMessage left;
    EXPECT_FALSE(manager->TryGetPendingPvpMessage(left));
    EXPECT_TRUE(log->Contains("Not in room enter"));
}

// One row for each kind of room. The completion field is only the start of the journal line; the
// test appends " true" to it.
struct SearchCase {
    const char* name;
    bool arena;
    const char* join;
    const char* loadingKey;
    const char* completion;
    RoomType type;
    std::int64_t tickMilliseconds;
};

const SearchCase SearchCases[] = {
    {"arena", true, "JoinArena", "popup/loading_arena", "ArenaCompleted", RoomType::Arena, 100},
    {"coven", false, "JoinSect", "popup/loading_coven", "SectCompleted", RoomType::Coven, 100},
};

// Both rows run against the same manager and doubles, so each pass first clears what the previous
// one left and exits its state at the end.
TEST_F(RoomEntryStatesTest, AFoundRoomBecomesCurrentWithTheLocalPlayerAndTheLoadIsRequested) {
    for (const auto& search : SearchCases) {
        SCOPED_TRACE(search.name);
        journal.clear();
        // Without this, the arena room from the first row would still be current, and the null
        // check below could pass for a coven search that set nothing.
        manager->UpdateRoom(nullptr);
        // The search starts outside any room, which is why the expected journal has no
        // "LeaveAnyRoom" line.
        manager->CurrentState.SetValue(State::NotInRoom);
        server->joinAnswers = FakeRoomsServer::Answers({{JoinResult(5, 12)}});
        // The two arms of the conditional need a common type. Casting one to the base pointer lets
        // the other convert to it implicitly.
        const auto state =
            search.arena
                ? std::static_pointer_cast<SearchingForRoomState>(MakeState<SearchingForArenaRoomState>())
                : MakeState<SearchingForSectRoomState>();

        Finish(state->OnEnter({}));

        const std::string completion = std::string(search.completion) + " true";
        // Comparing the whole journal fixes the order: overlay, join, transition request,
        // completion event. It also rules out a HideLoading or a second join.
        EXPECT_EQ(journal, (Journal{std::string("ShowLoading search_for_room ") + search.loadingKey,
                                    search.join, "-> LoadingRoomTransition", completion}));
        // The transition is only requested and noted by the test, no next state is entered, so the
        // manager still shows the search.
        EXPECT_EQ(manager->CurrentState.Value(), State::SearchingForRoom);
        const auto room = manager->CurrentRoom();
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(room->RoomType(), search.type);
        EXPECT_EQ(room->RoomId(), "room-1");
        // Adding the local player counted the room's players again.
        EXPECT_EQ(room->OnlineCount(), 1);
        ASSERT_EQ(room->ActiveRoomPlayers().size(), 1u);
        // The local player is put together from several sources: id 5 from the join answer, 7001
        // from the account preferences and Gold from the subscriptions double, the last two filled
        // in by the fixture's SetUp.
        const auto& local = room->LocalPlayer();
        EXPECT_TRUE(local.IsLocalPlayer);
        EXPECT_EQ(local.Id, 5);
        EXPECT_EQ(local.RivuruvId, LocalRivuruvId);
        EXPECT_EQ(local.VipCategory, GameShared::User::Data::VipCategory::Gold);
        EXPECT_EQ(room->RoomStatic().TickPeriod, std::chrono::milliseconds(search.tickMilliseconds));
        EXPECT_TRUE(entry->filedLoadings.contains("search_for_room")) << "the load takes the overlay down";
        // The state listens for batches from its entry until its exit. A subscription left behind
        // would make the second row count 2 here.
        EXPECT_EQ(BatchSubscribers(), 1u);
        Finish(state->OnExit({}));
        EXPECT_EQ(BatchSubscribers(), 0u);
    }
}

// The state is set to InRoom by hand, with no Room object behind it, so the manager's state value
// alone decides the outcome here.
TEST_F(RoomEntryStatesTest, ASearchFromInsideARoomLeavesItBeforeItSearches) {
    manager->CurrentState.SetValue(State::InRoom);
    // Collects each value the state takes during the entry. The single expected value means that
    // leaving does not pass through NotInRoom on the way to SearchingForRoom.
    std::vector<State> seen;
    auto watch =
        manager->CurrentState.OnValueChanged.Subscribe([&](const State& value) { seen.push_back(value); });
    server->joinAnswers = FakeRoomsServer::Answers({{JoinResult(2, 3)}});

    Finish(MakeState<SearchingForArenaRoomState>()->OnEnter({}));
    // The callback writes to a local vector by reference, so it is detached before the vector is
    // read and goes out of scope.
    watch.Unsubscribe();

    EXPECT_LT(IndexOf(journal, "LeaveAnyRoom"), IndexOf(journal, "JoinArena"));
    EXPECT_EQ(seen, std::vector<State>{State::SearchingForRoom});
}

// Pairs one failed join with what the player and the log get from it: an error line, a popup or
// both.
struct RefusalCase {
    const char* name;
    FakeRoomsServer::JoinAnswer answer;
    const char* errorLine;  // empty: none
    bool popup;
};

TEST_F(RoomEntryStatesTest, ARefusedJoinTakesTheOverlayDownAndGoesBackWithItsLineAndPopup) {
    // The first two codes are only logged, NotFound is logged and shown, and the last row is only
    // shown. That row sets plainException, so the server throws a std::runtime_error and its error
    // code is never used.
    const RefusalCase cases[] = {
        {"not enough resources", Refusal(RpcErrorCode::NotEnoughResources), "Not enough resources", false},
        {"no full profile", Refusal(RpcErrorCode::PlayerDontHaveFullProfile),
         "Player doesn't have full profile", false},
        {"room full", Refusal(RpcErrorCode::NotFound), "NotFound", true},
        {"not a server refusal", {std::nullopt, RpcErrorCode::UnhandledException, true}, "", true},
    };
    for (const auto& refusal : cases) {
        SCOPED_TRACE(refusal.name);
        journal.clear();
        log->Clear();
        // The previous row's search changed the state. Starting again from NotInRoom keeps a leave
        // out of this row's journal.
        manager->CurrentState.SetValue(State::NotInRoom);
        server->joinAnswers = FakeRoomsServer::Answers({refusal.answer});

        Finish(MakeState<SearchingForSectRoomState>()->OnEnter({}));

        // Built in the order of the calls. For "room full" it reads ShowLoading, JoinSect,
        // InfoPopup, HideLoading, the transition, then "SectCompleted false"; the first two rows
        // give the same list without the popup.
        Journal expected{"ShowLoading search_for_room popup/loading_coven", "JoinSect"};
        if (refusal.popup) expected.push_back("InfoPopup popup/online_room_closed_description_coven");
        expected.insert(expected.end(),
                        {"HideLoading search_for_room", "-> NotInRoomTransition", "SectCompleted false"});
        EXPECT_EQ(journal, expected);
        EXPECT_TRUE(entry->filedLoadings.empty());
        EXPECT_EQ(manager->CurrentRoom(), nullptr);
        if (*refusal.errorLine)
            EXPECT_TRUE(log->Contains(Engine::LogType::Error, refusal.errorLine)) << refusal.errorLine;
        if (refusal.popup) {
            ASSERT_FALSE(screens->infoPopups.empty());
            // The popups of earlier rows are not cleared, so the last one is the one that belongs
            // to this row.
            EXPECT_EQ(screens->infoPopups.back().title, "popup/online_room_closed_popup_title");
            EXPECT_EQ(screens->infoPopups.back().button, "popup/online_room_closed_popup_ok");
        }
    }
}

// Two refusals and then a result give three joins with a leave between each pair. The overlay is
// shown once and the completion is raised once, not once per attempt.
TEST_F(RoomEntryStatesTest, AlreadyInARoomLeavesAndTriesAgainOncePerAnswerAndCompletesOnce) {
    server->joinAnswers = {Refusal(RpcErrorCode::PlayerAlreadyInRoom),
                           Refusal(RpcErrorCode::PlayerAlreadyInRoom),
                           {JoinResult(9, 4)}};

    Finish(MakeState<SearchingForArenaRoomState>()->OnEnter({}));

    EXPECT_EQ(journal, (Journal{"ShowLoading search_for_room popup/loading_arena", "JoinArena",
                                "LeaveAnyRoom", "JoinArena", "LeaveAnyRoom", "JoinArena",
                                "-> LoadingRoomTransition", "ArenaCompleted true"}));
    EXPECT_TRUE(log->Contains("Player already in room. Leaving current room..."));
    EXPECT_TRUE(log->Contains("Room left. Trying to join room again"));
    ASSERT_NE(manager->CurrentRoom(), nullptr);
}

// A server that answers the same way each time must not keep the search looping, so the state's
// own limit has to end it.
TEST_F(RoomEntryStatesTest, AServerThatKeepsThePlayerInARoomEndsTheSearchAfterABoundedNumberOfLeaves) {
    // The queue has to hold more than MaxLeavesBeforeJoin refusals. If it ran dry, the fake would
    // throw std::logic_error and the search would end for that reason instead of the limit.
    for (int i = 0; i < 10; ++i) server->joinAnswers.push_back(Refusal(RpcErrorCode::PlayerAlreadyInRoom));

    Finish(MakeState<SearchingForArenaRoomState>()->OnEnter({}));

    EXPECT_EQ(Count(journal, "LeaveAnyRoom"), SearchingForRoomState::MaxLeavesBeforeJoin);
    // One join comes first and one more follows each leave, so n leaves make n + 1 joins.
    EXPECT_EQ(Count(journal, "JoinArena"), SearchingForRoomState::MaxLeavesBeforeJoin + 1);
    EXPECT_EQ(Count(journal, "ArenaCompleted false"), 1);
    EXPECT_TRUE(Contains(journal, "-> NotInRoomTransition"));
    EXPECT_TRUE(Contains(journal, "InfoPopup popup/online_room_closed_description_arena"));
    EXPECT_TRUE(entry->filedLoadings.empty());
}

// Covers a failure after the join has been answered: the room cannot be built, and the entry's own
// error handling has to undo the overlay and report the end of the search.
TEST_F(RoomEntryStatesTest, AnEntryThatThrowsTakesTheOverlayDownAndFallsBackToNotInRoom) {
    // No scripted answer: the join itself throws a logic error inside the entry.
    const auto state = MakeState<SearchingForArenaRoomState>();
    server->joinAnswers = FakeRoomsServer::Answers({{JoinResult(1, 1)}});
    // A room record the static data lacks makes the room's creation throw.
    context.staticConfigs = std::make_shared<GameShared::Static::Statics>();
    // Created after the swap, so the context it is given already holds the statics without any
    // records.
    const auto broken = MakeState<SearchingForSectRoomState>();

    Finish(broken->OnEnter({}));

    EXPECT_TRUE(log->Contains(Engine::LogType::Error, broken->FullName() + " OnEnter catch error"));
    // Counted rather than just looked up, because an error path that ran beside the normal one
    // could request the transition or raise the completion twice.
    EXPECT_EQ(Count(journal, "-> NotInRoomTransition"), 1);
    EXPECT_EQ(Count(journal, "SectCompleted false"), 1);
    EXPECT_FALSE(Contains(journal, "-> LoadingRoomTransition"));
    EXPECT_TRUE(entry->filedLoadings.empty());
    EXPECT_EQ(manager->CurrentRoom(), nullptr);
    (void)state;
}

// The token is cancelled before the entry starts. A join answer is ready all the same, so a search
// that ignored the token would get a room and fill the journal.
TEST_F(RoomEntryStatesTest, ACancelledSearchStopsWithoutEffects) {
    Tasks::CancellationTokenSource cancelled;
    cancelled.Cancel();
    server->joinAnswers = FakeRoomsServer::Answers({{JoinResult(1, 1)}});

    Finish(MakeState<SearchingForArenaRoomState>()->OnEnter(cancelled.Token()));

    // An empty journal means that not even the overlay or a completion event came out of the
    // cancelled entry.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(manager->CurrentRoom(), nullptr);
}

// One row for each kind of room: the location the load must target, the text key of its overlay
// and the analytics event it must send.
struct LoadCase {
    const char* name;
    bool arena;
    const char* location;
    const char* key;
    Services::Analytics::AnalyticEventId event;
};

TEST_F(RoomEntryStatesTest, TheLoadReplacesTheLocationReportsTheRoomAndHandsOverToTheRoom) {
    const LoadCase cases[] = {
        {"arena", true, "location_arena", "popup/loading_arena",
         Services::Analytics::AnalyticEventId::PvpEnter},
        {"coven", false, "location_koven", "popup/loading_coven",
         Services::Analytics::AnalyticEventId::KovenEnter},
    };
    for (const auto& load : cases) {
        SCOPED_TRACE(load.name);
        journal.clear();
        screens->events.clear();
        auto room =
            std::make_shared<Room>(load.arena ? RoomType::Arena : RoomType::Coven, ArenaStatic(), 40, "r", 3);
        // This count comes back as the OnlineCount parameter of the analytics event below, which
        // shows that the value is read from the current room.
        room->SetOnlineCount(6);
        manager->UpdateRoom(room);
        // Puts up the overlay that a search leaves behind for the load to take down. The journal
        // is cleared afterwards so that this line does not count as the state's own work.
        entry->ShowLoading("search_for_room", load.key);
        journal.clear();
        const auto state =
            load.arena ? std::static_pointer_cast<LoadingRoomState>(MakeState<LoadingArenaRoomState>())
                       : MakeState<LoadingSectRoomState>();

        Finish(state->OnEnter({}));

        const auto eventName = "Event " + Services::Analytics::GetEventName(load.event);
        // The old location is unloaded before the new one is targeted, and progress is refreshed
        // before the load. The fake answers false to TrySetTargetLocation, and the load goes on
        // regardless. ResetScale comes after the transition request.
        EXPECT_EQ(journal,
                  (Journal{"UnloadCurrentLocation", std::string("TrySetTargetLocation ") + load.location,
                           "RefreshPlayerProgress", std::string("LoadTargetLocation ") + load.key,
                           "SetupLocation", "PlayMusic", eventName, "-> InRoomTransition", "ResetScale"}));
        EXPECT_EQ(manager->CurrentState.Value(), State::LoadingRoom);
        EXPECT_EQ(playerInfo->CurrentLocationObservable.Value(), "location3");
        ASSERT_EQ(screens->events.size(), 1u);
        EXPECT_EQ(screens->events[0].second,
                  (Services::Analytics::AnalyticParameters{
                      {Services::Analytics::AnaliticParameterId::OnlineCount, std::int32_t{6}},
                      {Services::Analytics::AnaliticParameterId::SectId, std::int32_t{2}}}));
        EXPECT_TRUE(entry->filedLoadings.contains("search_for_room")) << "hidden only after 0.15 s";
        // Four frames of 0.05 s make 0.2 s, which is past the 0.15 s delay; three would land right
        // on it.
        Frames(4, 0.05f);
        EXPECT_TRUE(entry->filedLoadings.empty());
        EXPECT_EQ(journal.back(), "ForceHideLoading");
        // Exits only after the delayed hide has been seen, so the wait is checked while the state
        // is still entered.
        Finish(state->OnExit({}));
    }
}

// Breaks the load at four different steps in turn and expects the same clean-up each time, however
// far the load had got.
TEST_F(RoomEntryStatesTest, AFailedLoadStepTakesEveryOverlayDownAndFallsBackToNotInRoom) {
    // The step is matched against the first word of a journal line, while shownBefore has to equal
    // the whole line, argument included.
    struct Case {
        const char* step;
        const char* shownBefore;  // the step before it that must have run
    };
    for (const Case c : {Case{"UnloadCurrentLocation", nullptr},
                         Case{"RefreshPlayerProgress", "TrySetTargetLocation location_arena"},
                         Case{"LoadTargetLocation", "RefreshPlayerProgress"},
                         Case{"SetupLocation", "LoadTargetLocation popup/loading_arena"}}) {
        SCOPED_TRACE(c.step);
        journal.clear();
        log->Clear();
        manager->UpdateRoom(std::make_shared<Room>(RoomType::Arena, ArenaStatic(), 1, "r", 3));
        // The search's overlay and the location's own are both up when the load breaks off.
        entry->ShowLoading("search_for_room", "popup/loading_arena");
        entry->ShowLoading("location_loading", "popup/loading_arena");
        // Overwritten on each pass, so exactly one step fails per row. The failing step is still
        // written to the journal before it throws.
        entry->failingStep = c.step;
        const auto state = MakeState<LoadingArenaRoomState>();

        Finish(state->OnEnter({}));

        // The end of the line is the text of the exception thrown by the fake, here the step name
        // followed by " failed".
        EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                                  state->FullName() + " OnEnter catch error " + c.step + " failed"));
        if (c.shownBefore) EXPECT_TRUE(Contains(journal, c.shownBefore));
        // In a load that succeeds, the music and the transition come after all four steps, so
        // neither may appear in any row.
        EXPECT_FALSE(Contains(journal, "PlayMusic"));
        EXPECT_FALSE(Contains(journal, "-> InRoomTransition"));
        EXPECT_TRUE(entry->filedLoadings.empty()) << "no overlay is left up";
        // Guards the index below: with fewer than two entries, the unsigned size() - 2 would wrap
        // around to a huge number.
        ASSERT_GE(journal.size(), 2u);
        // The overlays go down before the transition is requested. One forced hide clears both
        // ids, where a HideLoading would remove only the id it names.
        EXPECT_EQ(journal[journal.size() - 2], "ForceHideLoading");
        EXPECT_EQ(journal.back(), "-> NotInRoomTransition");
        Finish(state->OnExit({}));
    }
}

// The entry has finished but the state has not been exited, so its message subscriptions are still
// active when the two pushes arrive.
TEST_F(RoomEntryStatesTest, AFightStartPushedDuringTheLoadWaitsForTheRoomAndBatchesAreIgnored) {
    manager->UpdateRoom(std::make_shared<Room>(RoomType::Arena, ArenaStatic(), 1, "r", 3));
    const auto state = MakeState<LoadingArenaRoomState>();
    Finish(state->OnEnter({}));

    GameShared::Pvp::Message::PvpStartedMessage started;
    started.First.RoomPlayerInfo.Name = "First";
    started.Second.RoomPlayerInfo.Name = "Second";
    Push(GameShared::MessageId::PvpStartedMessage, started);
    // The room's tick is expected to stay at 0 after this batch, as the loading state does not
    // apply batches to the room.
    Push(GameShared::MessageId::RoomBatchMessage, GameShared::Room::Message::RoomBatchMessage{});

    GameShared::Pvp::Message::PvpStartedMessage pending;
    // Reading the message also takes it out of the manager. If it stayed there, the last
    // expectation of this test would find it again.
    ASSERT_TRUE(manager->TryGetPendingPvpMessage(pending));
    EXPECT_EQ(pending.First.RoomPlayerInfo.Name.Str(), "First");
    EXPECT_EQ(manager->CurrentRoom()->Tick.Value(), 0);

    Finish(state->OnExit({}));
    // The same message as before, pushed after the exit: with no subscriber left in the state,
    // nothing becomes pending.
    Push(GameShared::MessageId::PvpStartedMessage, started);
    EXPECT_FALSE(manager->TryGetPendingPvpMessage(pending)) << "unsubscribed on exit";
}

}  // namespace
}  // namespace RoomStatesTests
