// The chat service and its channels: the local copy confirmed in place, the order of pushed lines, the
// reconcile after a history load, deletes, unread counts, the room channel following the rooms, and a
// send that fails.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChatFixture.h"
#include "Core/ApplicationMessages.h"
#include "Gameplay/Online/Chat/ChatMessageSentMessage.h"

namespace ChatTests {
namespace {

using GameShared::RpcErrorCode;

// Drives one chat service through its room and global channels and checks the resulting lines,
// unread counts, events and log. Lines enter in three ways: a send puts in a temporary copy at
// once, a server push adds a line or confirms such a copy, and a history load merges the server's
// list into the channel. A star before the name in expected texts marks a copy not yet confirmed.
// The journal records events in the order they fire, so tests empty it just before the action they
// measure. Loads and sends are tasks, so frames are stepped before their outcome is read.
class ChatServiceTest : public ChatFixture {};

// Confirmation changes the existing object instead of replacing it. The copy keeps its slot ahead
// of Boris even though its time becomes 1002, later than his 1001, so confirmed times in a list
// need not be ascending.
TEST_F(ChatServiceTest, ASentTextShowsAtOnceAndItsPushConfirmsThatCopyInPlace) {
    PushLine(ChatSource::Room, Line(AnnaId, "Anna", 900, "evening"));
    Send(ChatSource::Room, "hello all");
    ASSERT_EQ(Lines(Room()), (std::vector<std::string>{"Anna: evening", "*Nocturne: hello all"}));
    // Holding the pointer lets the checks after the push tell an updated copy from a new line with
    // the same text.
    const auto copy = Room().Messages()[1];
    EXPECT_TRUE(copy->IsMine());
    EXPECT_EQ(copy->Created(), environment->now);
    EXPECT_EQ(environment->sent,
              (std::vector<std::pair<ChatSource, std::string>>{{ChatSource::Room, "hello all"}}));
    // Another line arrives before the server's echo of the player's own.
    PushLine(ChatSource::Room, Line(BorisId, "Boris", 1001, "hey"));
    journal().lines.clear();

    PushLine(ChatSource::Room, Line(PlayerId, PlayerName, 1002, "hello all"));

    EXPECT_EQ(Lines(Room()),
              (std::vector<std::string>{"Anna: evening", "Nocturne: hello all", "Boris: hey"}));
    EXPECT_EQ(Room().Messages()[1], copy);
    EXPECT_FALSE(copy->IsTemp());
    EXPECT_EQ(copy->Created(), At(1002));
    // Neither an add nor a remove is reported for a confirmation, so a listener that mirrors the
    // list from these events gets no signal that the star is gone.
    EXPECT_TRUE(journal().lines.empty());
    EXPECT_FALSE(chat->IsUnreadMessage(ChatSource::Room, copy));
}

// With identical texts the oldest unconfirmed copy has to win: the push at 1005 settles the first
// "gg" and the one at 1006 the second. If one push settled both, the second push would show up as
// a third line.
TEST_F(ChatServiceTest, TwoCopiesOfOneTextAreConfirmedInListOrderOnePushEach) {
    Send(ChatSource::Global, "gg");
    Send(ChatSource::Global, "gg");
    const auto first = Global().Messages()[0];
    const auto second = Global().Messages()[1];

    PushLine(ChatSource::Global, Line(PlayerId, PlayerName, 1005, "gg"));
    EXPECT_FALSE(first->IsTemp());
    EXPECT_TRUE(second->IsTemp());
    PushLine(ChatSource::Global, Line(PlayerId, PlayerName, 1006, "gg"));
    EXPECT_FALSE(second->IsTemp());
    EXPECT_EQ(second->Created(), At(1006));
    EXPECT_EQ(Global().Messages().size(), 2u);
    // The room channel saw none of it.
    EXPECT_TRUE(Room().Messages().empty());
}

// A pushed line goes before the first line with a later time: with 1 and 5 present, 3 lands
// between them. Equal times don't count as later, so 4, 4, 4 stay in arrival order. A line is a
// duplicate when sender and time both match; the text plays no part, which is why "once again" at
// Anna's time 4 is dropped.
TEST_F(ChatServiceTest, PushedLinesAreKeptInServerTimeOrderAndAKnownOneIsIgnored) {
    struct Case {
        const char* name;
        std::vector<ChatMessageData> pushes;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"in order", {Line(AnnaId, "Anna", 1, "a"), Line(BorisId, "Boris", 2, "b")}, {"Anna: a", "Boris: b"}},
        {"an earlier one goes before the first later one",
         {Line(AnnaId, "Anna", 1, "a"), Line(AnnaId, "Anna", 5, "c"), Line(BorisId, "Boris", 3, "b")},
         {"Anna: a", "Boris: b", "Anna: c"}},
        {"equal times keep arrival order",
         {Line(AnnaId, "Anna", 4, "first"), Line(BorisId, "Boris", 4, "second"),
          Line(CleoId, "Cleo", 4, "third")},
         {"Anna: first", "Boris: second", "Cleo: third"}},
        {"same sender and time twice",
         {Line(AnnaId, "Anna", 4, "once"), Line(AnnaId, "Anna", 4, "once again")},
         {"Anna: once"}},
        {"same time from another sender is another line",
         {Line(AnnaId, "Anna", 4, "x"), Line(BorisId, "Boris", 4, "x")},
         {"Anna: x", "Boris: x"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Room().Clear();
        for (const auto& push : c.pushes) PushLine(ChatSource::Room, push);
        EXPECT_EQ(Lines(Room()), c.expected);
        // These lines come from other players, so the unread count equals the list size; a dropped
        // duplicate must not raise it.
        EXPECT_EQ(Room().UnreadMessages(), static_cast<std::int32_t>(c.expected.size()));
    }
}

// The merge treats the two kinds of line differently. Another player's line that the history lacks
// is removed, while the player's own lines stay, confirmed or not. In the second case Boris's line
// at 11 goes, and the entry at 13 turns the pending copy into a confirmed line instead of adding a
// second one.
TEST_F(ChatServiceTest, AHistoryLoadAddsWhatIsMissingConfirmsCopiesAndDropsOtherPlayersLinesTheServerLost) {
    struct Case {
        const char* name;
        std::vector<ChatMessageData> history;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"the server has everything and more",
         {Line(AnnaId, "Anna", 10, "a"), Line(BorisId, "Boris", 11, "b"),
          Line(PlayerId, PlayerName, 12, "mine"), Line(BorisId, "Boris", 14, "new")},
         {"Anna: a", "Boris: b", "Nocturne: mine", "*Nocturne: pending", "Boris: new"}},
        {"the server lost Boris's line and holds the pending copy",
         {Line(AnnaId, "Anna", 10, "a"), Line(PlayerId, PlayerName, 12, "mine"),
          Line(PlayerId, PlayerName, 13, "pending")},
         {"Anna: a", "Nocturne: mine", "Nocturne: pending"}},
        {"an empty history keeps only the player's own lines", {}, {"Nocturne: mine", "*Nocturne: pending"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Room().Clear();
        PushLine(ChatSource::Room, Line(AnnaId, "Anna", 10, "a"));
        PushLine(ChatSource::Room, Line(BorisId, "Boris", 11, "b"));
        PushLine(ChatSource::Room, Line(PlayerId, PlayerName, 12, "mine"));
        // Sets the time the copy will carry. At 13 it falls between the confirmed line at 12 and
        // Boris's new one at 14, which gives the order the first case expects.
        environment->now = At(13);
        Send(ChatSource::Room, "pending");
        environment->roomHistory = c.history;

        auto load = Room().Refresh(0);
        Frames(2);
        ASSERT_TRUE(load.IsCompleted());
        // Taking the result rethrows an error stored in the task, so a load that failed can't pass
        // as a finished one.
        std::move(load).Result();

        EXPECT_EQ(Lines(Room()), c.expected);
        std::int32_t others = 0;
        for (const auto& m : Room().Messages()) others += m->IsMine() ? 0 : 1;
        // Removing an unread line has to lower the count too. In the second case Boris's line goes
        // and the count drops from 2 to 1, leaving Anna's.
        EXPECT_EQ(Room().UnreadMessages(), others) << "removed lines are read";
    }
}

// A deletion with a time removes the sender's confirmed line of that time; without a time it
// removes the sender's lines altogether, except that for the player himself it removes nothing.
// Local copies are skipped even when their time matches, as the case with 1000 shows, because the
// server's deletion can't refer to a line it has not confirmed.
TEST_F(ChatServiceTest, DeletionPushesRemoveOneConfirmedLineOrEveryLineOfAnotherPlayer) {
    struct Case {
        const char* name;
        std::int64_t sender;
        // No value means the deletion names no time and so covers the sender as a whole.
        std::optional<int> created;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"one line by time", AnnaId, 2, {"Anna: a1", "Boris: b", "Nocturne: mine", "*Nocturne: pending"}},
        {"a time nobody wrote at",
         AnnaId,
         9,
         {"Anna: a1", "Anna: a2", "Boris: b", "Nocturne: mine", "*Nocturne: pending"}},
        {"the time of a local copy only",
         PlayerId,
         1000,
         {"Anna: a1", "Anna: a2", "Boris: b", "Nocturne: mine", "*Nocturne: pending"}},
        {"the player's confirmed line by time",
         PlayerId,
         4,
         {"Anna: a1", "Anna: a2", "Boris: b", "*Nocturne: pending"}},
        {"all of Anna's", AnnaId, std::nullopt, {"Boris: b", "Nocturne: mine", "*Nocturne: pending"}},
        {"all of the player's: nothing",
         PlayerId,
         std::nullopt,
         {"Anna: a1", "Anna: a2", "Boris: b", "Nocturne: mine", "*Nocturne: pending"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Room().Clear();
        PushLine(ChatSource::Room, Line(AnnaId, "Anna", 1, "a1"));
        PushLine(ChatSource::Room, Line(AnnaId, "Anna", 2, "a2"));
        PushLine(ChatSource::Room, Line(BorisId, "Boris", 3, "b"));
        PushLine(ChatSource::Room, Line(PlayerId, PlayerName, 4, "mine"));
        Send(ChatSource::Room, "pending");
        // The global channel ignores a deletion of the room.
        PushLine(ChatSource::Global, Line(AnnaId, "Anna", 2, "a2"));

        PushDeletion(ChatSource::Room, c.sender, c.created);

        EXPECT_EQ(Lines(Room()), c.expected);
        EXPECT_EQ(Lines(Global()), (std::vector<std::string>{"Anna: a2"}));
        std::int32_t others = 0;
        for (const auto& m : Room().Messages()) others += m->IsMine() ? 0 : 1;
        EXPECT_EQ(Room().UnreadMessages(), others);
        Global().Clear();
    }
}

// The number in an "unread" event is the total over both channels: Boris's line in the global
// channel reports 2 although that channel holds one unread line. The event comes before the "add"
// of the same line, so a listener that reads the total on "add" finds it already updated.
TEST_F(ChatServiceTest, UnreadIsCountedForOtherPlayersLinesOfBothChannelsAndNeverForThePlayersOwn) {
    PushLine(ChatSource::Room, Line(AnnaId, "Anna", 1, "a"));
    PushLine(ChatSource::Global, Line(BorisId, "Boris", 2, "b"));
    PushLine(ChatSource::Global, Line(PlayerId, PlayerName, 3, "mine"));
    Send(ChatSource::Room, "copy");
    EXPECT_EQ(chat->UnreadMessages(), 2);
    EXPECT_EQ(journal().lines,
              (std::vector<std::string>{"unread 1", "add room Anna: a", "unread 2", "add global Boris: b",
                                        "add global Nocturne: mine", "add room Nocturne: copy"}));
    journal().lines.clear();

    const auto anna = Room().Messages()[0];
    Room().MarkMessageAsRead(anna, true);
    Room().MarkMessageAsRead(anna, true);  // no change, no event
    // Reading can be undone: the total goes from 1 back to 2 and is reported again.
    Room().MarkMessageAsRead(anna, false);
    EXPECT_EQ(journal().lines, (std::vector<std::string>{"unread 1", "unread 2"}));
    EXPECT_TRUE(chat->IsUnreadMessage(ChatSource::Room, anna));
    // The question is answered per channel, so a line of the room channel is not unread in the
    // global one.
    EXPECT_FALSE(chat->IsUnreadMessage(ChatSource::Global, anna));
}

// The total is reported once, after the last removal, rather than once per line. With nothing but
// the player's own line in the channel the total doesn't change, so no "unread" event follows.
TEST_F(ChatServiceTest, ClearRemovesNewestFirstAndReportsTheUnreadChangeOnceOnlyWhenThereWasSome) {
    PushLine(ChatSource::Room, Line(AnnaId, "Anna", 1, "a"));
    PushLine(ChatSource::Room, Line(BorisId, "Boris", 2, "b"));
    journal().lines.clear();
    Room().Clear();
    EXPECT_EQ(journal().lines,
              (std::vector<std::string>{"remove room Boris: b", "remove room Anna: a", "unread 0"}));

    PushLine(ChatSource::Room, Line(PlayerId, PlayerName, 3, "mine"));
    journal().lines.clear();
    Room().Clear();
    EXPECT_EQ(journal().lines, (std::vector<std::string>{"remove room Nocturne: mine"}));
}

// The old room's lines must be gone while the new history is still on its way, or they would
// appear under the new room. The total falls to 1, not 0, because Boris's global line stays
// unread.
TEST_F(ChatServiceTest, EnteringARoomEmptiesTheRoomChannelBeforeItsHistoryArrives) {
    PushLine(ChatSource::Room, Line(AnnaId, "Anna", 1, "old room"));
    PushLine(ChatSource::Global, Line(BorisId, "Boris", 2, "global"));
    // Holding the answer back makes the state between the emptying and the arrival visible to the
    // checks.
    environment->holdHistory = true;
    environment->roomHistory = {Line(BorisId, "Boris", 50, "new room")};
    journal().lines.clear();

    rooms->CurrentState.SetValue(State::InRoom);
    Frames(1);
    EXPECT_EQ(journal().lines, (std::vector<std::string>{"remove room Anna: old room", "unread 1"}));
    EXPECT_TRUE(Room().Messages().empty());
    EXPECT_EQ(Lines(Global()), (std::vector<std::string>{"Boris: global"}));

    environment->ReleaseHistory();
    Frames(2);
    EXPECT_EQ(Lines(Room()), (std::vector<std::string>{"Boris: new room"}));
    EXPECT_EQ(chat->UnreadMessages(), 2);

    // Leaving keeps the lines until the next entry.
    rooms->CurrentState.SetValue(State::LeavingRoom);
    rooms->CurrentState.SetValue(State::NotInRoom);
    Frames(2);
    EXPECT_EQ(Lines(Room()), (std::vector<std::string>{"Boris: new room"}));
    // One call for one entry: leaving must not ask for history.
    EXPECT_EQ(environment->historyCalls, 1);
}

// Coming back merges the history into the existing list, whereas entering a room empties the
// channel first. Gaining focus and resuming both trigger it, provided the player is in a room;
// losing focus and pausing do not.
TEST_F(ChatServiceTest, ComingBackToTheForegroundInARoomReloadsAfterATenthOfASecondWithoutEmptying) {
    struct Case {
        const char* name;
        std::function<void(Core::MessageSystem::IMessageBus&)> send;
        bool inRoom;
        bool reloads;
    };
    const std::vector<Case> cases = {
        {"focus gained in a room", [](auto& b) { b.SendMessage(Core::ApplicationFocusMessage(true)); }, true,
         true},
        {"resumed in a room", [](auto& b) { b.SendMessage(Core::ApplicationPauseMessage(false)); }, true,
         true},
        {"focus lost", [](auto& b) { b.SendMessage(Core::ApplicationFocusMessage(false)); }, true, false},
        {"paused", [](auto& b) { b.SendMessage(Core::ApplicationPauseMessage(true)); }, true, false},
        {"focus gained outside a room", [](auto& b) { b.SendMessage(Core::ApplicationFocusMessage(true)); },
         false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Entering the room loads history as well, so it is left empty here. The lines the reload
        // should find are set after that load is done, and the call count is taken later still, so
        // it measures the reload alone.
        environment->roomHistory = {};
        rooms->CurrentState.SetValue(c.inRoom ? State::InRoom : State::NotInRoom);
        Frames(2);
        environment->roomHistory = {Line(AnnaId, "Anna", 1, "kept"), Line(BorisId, "Boris", 2, "missed")};
        PushLine(ChatSource::Room, Line(AnnaId, "Anna", 1, "kept"));
        const int before = environment->historyCalls;
        journal().lines.clear();

        c.send(*bus);
        // Half of the 100 ms wait, so a reload that starts at once is caught here.
        runtime->Step(0.05f);
        EXPECT_EQ(environment->historyCalls, before) << "not before 100 ms";
        Frames(2);

        EXPECT_EQ(environment->historyCalls, before + (c.reloads ? 1 : 0));
        // The final list alone couldn't show this: a channel emptied and filled again would end up
        // with the same lines.
        EXPECT_EQ(std::count(journal().lines.begin(), journal().lines.end(), "remove room Anna: kept"), 0);
        const std::vector<std::string> expected =
            c.reloads ? std::vector<std::string>{"Anna: kept", "Boris: missed"}
                      : std::vector<std::string>{"Anna: kept"};
        EXPECT_EQ(Lines(Room()), expected);
        rooms->CurrentState.SetValue(State::NotInRoom);
        Room().Clear();
    }
}

// The cancel falls inside the wait before the reload, so the waiting task has to end without
// making its request.
TEST_F(ChatServiceTest, AReloadStillWaitingWhenTheGameEndsAsksTheServerNothing) {
    rooms->CurrentState.SetValue(State::InRoom);
    Frames(2);
    const int before = environment->historyCalls;
    bus->SendMessage(Core::ApplicationFocusMessage(true));
    rig->lifetime.Cancel();
    Frames(3);
    EXPECT_EQ(environment->historyCalls, before);
}

// A refusal is handled inside the load: the task completes without an error and the log tells
// which path was taken.
TEST_F(ChatServiceTest, ARefusedHistoryLeavesTheChannelAndHandsNotInRoomToTheRooms) {
    struct Case {
        RpcErrorCode code;
        const char* line;
    };
    const std::vector<Case> cases = {
        {RpcErrorCode::PlayerNotInRoom, "OnCatchPlayerNotInRoom CanSendPosition: "},
        {RpcErrorCode::UnhandledException, "GetChatHistory catch exception "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        PushLine(ChatSource::Room, Line(AnnaId, "Anna", 1, "a"));
        // An empty history would remove Anna's line if it were merged, so her line staying proves
        // that the refused load skipped the merge.
        environment->roomHistory = {};
        environment->refuseHistory = c.code;
        log->Clear();
        auto load = Room().Refresh(0);
        Frames(2);
        ASSERT_TRUE(load.IsCompleted());
        std::move(load).Result();
        EXPECT_EQ(Lines(Room()), (std::vector<std::string>{"Anna: a"}));
        EXPECT_TRUE(log->Contains(c.line)) << c.line;
        Room().Clear();
    }
}

// The copy is removed whatever the failure, but callers see a difference: a server refusal is
// logged and the task ends normally, while a broken link is rethrown to whoever takes the result.
TEST_F(ChatServiceTest, AFailedSendTakesTheLocalCopyOutWithALogLineInsteadOfLeavingItLookingSent) {
    struct Case {
        const char* name;
        std::optional<RpcErrorCode> refusal;
        std::optional<std::string> broken;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"not in the room", RpcErrorCode::PlayerNotInRoom, std::nullopt,
         "OnCatchPlayerNotInRoom CanSendPosition: "},
        {"another refusal", RpcErrorCode::UnhandledException, std::nullopt,
         "SendChatMessage catch exception "},
        {"the link broke", std::nullopt, std::string("socket closed"),
         "SendChatMessage not sent, local copy removed: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PushLine(ChatSource::Room, Line(AnnaId, "Anna", 1, "a"));
        // Both are assigned for every case, empty or not, so the failure of the previous case
        // doesn't carry over.
        environment->refuseSend = c.refusal;
        environment->breakSend = c.broken;
        log->Clear();
        journal().lines.clear();

        auto task = chat->SendMessage("lost words", ChatSource::Room);
        Frames(2);
        ASSERT_TRUE(task.IsCompleted());
        if (c.broken) {
            EXPECT_THROW(std::move(task).Result(), std::runtime_error);
        } else {
            std::move(task).Result();
        }

        EXPECT_EQ(Lines(Room()), (std::vector<std::string>{"Anna: a"}));
        // The copy did appear before it was taken out. No "unread" event stands between the two,
        // since the player's own lines don't count.
        EXPECT_EQ(journal().lines, (std::vector<std::string>{"add room Nocturne: lost words",
                                                             "remove room Nocturne: lost words"}));
        EXPECT_TRUE(log->Contains(c.line)) << c.line;
        EXPECT_TRUE(log->Contains("SendChatMessage not sent, local copy removed: lost words"));
        Room().Clear();
    }
}

TEST_F(ChatServiceTest, EachSentTextIsAnnouncedOnTheBusWithItsChannel) {
    struct Listener final
        : Core::MessageSystem::IMessageListener<Gameplay::Online::Chat::ChatMessageSentMessage> {
        std::vector<std::pair<std::string, ChatSource>> heard;
        void OnMessage(const Gameplay::Online::Chat::ChatMessageSentMessage& m) override {
            heard.emplace_back(m.Message, m.Target);
        }
    } listener;
    bus->Subscribe(&listener);
    Send(ChatSource::Room, "one");
    Send(ChatSource::Global, "two");
    // The bus was given a pointer to a local object, so it has to be withdrawn before the function
    // returns and the object is destroyed.
    bus->Unsubscribe(&listener);
    EXPECT_EQ(listener.heard, (std::vector<std::pair<std::string, ChatSource>>{{"one", ChatSource::Room},
                                                                               {"two", ChatSource::Global}}));
}

TEST_F(ChatServiceTest, AnUnknownSourceHasNoChannel) {
    try {
        chat->GetChanel(static_cast<ChatSource>(5));
        // FAIL returns from the test instead of throwing, so the handler below can't swallow it.
        FAIL() << "no throw";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "ChatService GetChanel for unknown ChatSource 5");
    }
}

// Disposing cuts both inputs, the server's pushes and the room state: entering a room afterwards
// neither empties the channel nor asks for history.
TEST_F(ChatServiceTest, AfterDisposeNoPushReachesTheChannelsAndTheLinesStay) {
    PushLine(ChatSource::Room, Line(AnnaId, "Anna", 1, "a"));
    chat->Dispose();
    PushLine(ChatSource::Room, Line(BorisId, "Boris", 2, "b"));
    rooms->CurrentState.SetValue(State::InRoom);
    Frames(2);
    EXPECT_EQ(Lines(Room()), (std::vector<std::string>{"Anna: a"}));
    EXPECT_EQ(environment->historyCalls, 0);
}

}  // namespace
}  // namespace ChatTests
