/*
 * Drives the tutorial manager's queue step by step with actions that the tests end by hand. The
 * first request starts a run and receives a task that lasts as long as the run; a request arriving
 * meanwhile is appended and answered at once. Finishing an action lets the manager write its mark
 * to the dialog double and start the next entry within that same call, so scripted actions can be
 * checked without stepping frames. The checks read the shared journal of started actions, the
 * manager's own state and the writes recorded by the double. After Dispose the tests still end the
 * playing action themselves, because its token only sets a flag.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/CapturingLogSink.h"
#include "Gameplay/Tutorial/TutorialConstants.h"
#include "Gameplay/Tutorial/TutorialManager.h"
#include "TutorialDoubles.h"

namespace {

using Gameplay::Tutorial::ITutorialAction;
using Gameplay::Tutorial::TutorialManager;
using Gameplay::Tutorial::TutorialType;
using TutorialTests::DialogManagerDouble;
using TutorialTests::ScriptedAction;
namespace TutorialConstants = Gameplay::Tutorial::TutorialConstants;

// Serves TryShow's kinds with scripted actions, so the queue can be driven without screens.
class ScriptedTutorialManager final : public TutorialManager {
public:
    using TutorialManager::TutorialManager;

    std::shared_ptr<ITutorialAction> ShowUnionsInfo() override { return Make("unions"); }
    std::shared_ptr<ITutorialAction> ShowQuestsTutorial() override { return Make("quests"); }
    // The callback is dropped, so these tests cover the queueing of this kind and not what happens
    // after its popup.
    std::shared_ptr<ITutorialAction> ShowEventLocationsUnlock(std::function<void()>) override {
        return Make("events");
    }

    // Every action writes to the same journal, which makes the order between actions visible.
    // Keeping them in made lets a test reach the action that TryShow created internally.
    std::shared_ptr<ScriptedAction> Make(const std::string& name) {
        made.push_back(std::make_shared<ScriptedAction>(name, journal));
        return made.back();
    }

    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
    std::vector<std::shared_ptr<ScriptedAction>> made;
};

// Public: the tables of cases arrange through it.
class TutorialManagerTest : public CoreTests::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        dialogs = std::make_shared<DialogManagerDouble>();
        // The lambda is called on the spot to fill the dependencies before the manager exists. The
        // unlock check inside reads the fixture's flag at the time of each call, so a test can
        // change the flag after SetUp.
        manager = std::make_shared<ScriptedTutorialManager>([this] {
            auto dependencies = TutorialTests::ManagerDependencies(dialogs);
            dependencies.isEventLocationsUnlocked = [this] { return eventLocationsUnlocked; };
            return dependencies;
        }());
    }

    std::shared_ptr<ScriptedAction> Action(const std::string& name) { return manager->Make(name); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime->Step(0.1f);
    }
    // Only the value 1 counts as a mark, as in the manager's own reading.
    bool Marked(const std::string& id) const { return dialogs->CompareGlobalVariable(id, 1); }

    std::shared_ptr<DialogManagerDouble> dialogs;
    std::shared_ptr<ScriptedTutorialManager> manager;
    bool eventLocationsUnlocked = false;
};

TEST_F(TutorialManagerTest, PlaysRequestsInArrivalOrderAndTheStarterWaitsForTheWholeRun) {
    auto a = Action("a");
    auto b = Action("b");
    auto c = Action("c");
    auto first = manager->TryShowTutorialAction("tutor_a", a, false);
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_TRUE(manager->IsPlayingAnyTutorial());
    EXPECT_EQ(manager->CurrentPlayingTutorialKey(), "tutor_a");

    auto second = manager->TryShowTutorialAction("tutor_b", b, false);
    auto third = manager->TryShowTutorialAction("tutor_c", c, false);
    ASSERT_TRUE(second.IsCompleted()) << "an append is answered at once";
    ASSERT_TRUE(third.IsCompleted());
    EXPECT_TRUE(second.Result());
    EXPECT_TRUE(third.Result());
    // Although both appends were answered with true, their actions have not started: true means
    // accepted, not played.
    EXPECT_EQ(*manager->journal, std::vector<std::string>{"a"});

    // Everything checked next happens inside this call: the mark for tutor_a is written, b starts
    // and the current key changes.
    a->Finish();
    EXPECT_TRUE(Marked("tutor_a"));
    EXPECT_EQ(*manager->journal, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(manager->CurrentPlayingTutorialKey(), "tutor_b");
    EXPECT_FALSE(first.IsCompleted()) << "the starter waits for the entries added meanwhile";
    b->Finish();
    c->Finish();
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_TRUE(first.Result());
    EXPECT_EQ(*manager->journal, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(manager->IsPlayingAnyTutorial());
    EXPECT_EQ(manager->CurrentPlayingTutorialKey(), "");
    // One write per tutorial, under the tutorial manager's own location and dialog.
    ASSERT_EQ(dialogs->calls.size(), 3u);
    for (const auto& call : dialogs->calls) {
        EXPECT_EQ(call.locationId, "location1");
        EXPECT_EQ(call.dialogId, "TutorialManager");
    }
    EXPECT_EQ(dialogs->calls[2].variables, (DialogManagerDouble::Variables{{"tutor_c", 1}}));
    EXPECT_TRUE(log->Contains("TutorialManager ShowTutorial tutorialId tutor_b"));
    // The log names the class of the action and not the name passed to it, so a, b and c all read
    // ScriptedAction.
    EXPECT_TRUE(log->Contains("Tutorial action ScriptedAction started"));
    EXPECT_TRUE(log->Contains("Tutorial action ScriptedAction successfully finished"));
}

TEST_F(TutorialManagerTest, RefusedRequestsAnswerFalseAndQueueNothing) {
    struct Case {
        const char* name;
        std::function<void(TutorialManagerTest&)> arrange;
        bool force;
    };
    // Force gets past a mark, which is why the row with the mark is the plain one. It does not get
    // past an inactive manager or an id that is already playing or waiting, so those rows are
    // refused even when forced.
    const std::vector<Case> cases = {
        {"inactive", [](TutorialManagerTest& t) { t.manager->SetActive(false); }, false},
        {"inactive, forced", [](TutorialManagerTest& t) { t.manager->SetActive(false); }, true},
        {"already marked", [](TutorialManagerTest& t) { t.dialogs->globals["tutor_x"] = 1; }, false},
        {"playing under that id",
         [](TutorialManagerTest& t) {
             // The task of this run ends only with the action, so the test lets go of it instead
             // of waiting.
             t.manager->TryShowTutorialAction("tutor_x", t.Action("x"), false).Forget();
         },
         true},
        {"waiting under that id",
         [](TutorialManagerTest& t) {
             // The other tutorial has to come first to occupy the queue; otherwise tutor_x would
             // start at once and this row would repeat the one above.
             t.manager->TryShowTutorialAction("tutor_other", t.Action("other"), false).Forget();
             (void)t.manager->TryShowTutorialAction("tutor_x", t.Action("x"), false).Result();
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs its own double and manager, since a mark, an inactive state or a queue
        // left by one row would decide the next.
        dialogs = std::make_shared<DialogManagerDouble>();
        manager = std::make_shared<ScriptedTutorialManager>(TutorialTests::ManagerDependencies(dialogs));
        c.arrange(*this);
        // Taken after the arrangement, so the comparison measures only what the refused request
        // changed.
        const auto queued = manager->QueuedCount();
        const auto journal = *manager->journal;
        auto answer = manager->TryShowTutorialAction("tutor_x", Action("again"), c.force);
        ASSERT_TRUE(answer.IsCompleted());
        EXPECT_FALSE(answer.Result());
        EXPECT_EQ(manager->QueuedCount(), queued);
        EXPECT_EQ(*manager->journal, journal) << "nothing started";
        // Disposed first, so that finishing a playing action does not start the one behind it.
        // Then every action made is finished, which leaves none suspended when the next row
        // replaces the manager.
        manager->Dispose();
        for (const auto& made : manager->made) made->Finish();
    }
}

TEST_F(TutorialManagerTest, ForceReplaysAMarkedTutorialWithoutWritingItsMarkAgain) {
    // Set directly in the map, so the list of calls stays empty unless the manager writes
    // something itself.
    dialogs->globals["tutor_a"] = 1;
    auto a = Action("a");
    auto run = manager->TryShowTutorialAction("tutor_a", a, true);
    EXPECT_EQ(*manager->journal, std::vector<std::string>{"a"});
    a->Finish();
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_TRUE(run.Result());
    EXPECT_TRUE(dialogs->calls.empty());
}

// Force belongs to the run and not to the entry: tutor_b is appended without force in both passes,
// yet it plays in the run that was started with it.
TEST_F(TutorialManagerTest, AnEntryMarkedWhileItWaitedIsDroppedUnlessTheRunIsForced) {
    for (const bool force : {false, true}) {
        SCOPED_TRACE(force ? "forced run" : "plain run");
        dialogs = std::make_shared<DialogManagerDouble>();
        manager = std::make_shared<ScriptedTutorialManager>(TutorialTests::ManagerDependencies(dialogs));
        auto a = Action("a");
        auto b = Action("b");
        auto run = manager->TryShowTutorialAction("tutor_a", a, force);
        (void)manager->TryShowTutorialAction("tutor_b", b, false).Result();
        dialogs->globals["tutor_b"] = 1;  // someone else marked it meanwhile
        a->Finish();
        if (force) {
            EXPECT_EQ(*manager->journal, (std::vector<std::string>{"a", "b"}));
            b->Finish();
        } else {
            EXPECT_EQ(*manager->journal, std::vector<std::string>{"a"});
        }
        ASSERT_TRUE(run.IsCompleted());
        EXPECT_FALSE(manager->IsPlayingAnyTutorial());
        // In the plain pass tutor_b is dropped unplayed. In the forced pass it plays, but its mark
        // is already there and is not written again, so one call remains in both.
        EXPECT_EQ(dialogs->calls.size(), 1u) << "only tutor_a is marked by the manager";
    }
}

// However a run ends, the manager is idle afterwards and the next request starts a new run.
TEST_F(TutorialManagerTest, EveryWayOutOfARunClearsThePlayingState) {
    struct Case {
        const char* name;
        std::function<void(TutorialManagerTest&, ScriptedAction&)> end;
        // True where the error or the cancellation has to reach the task of the request that
        // started the run.
        bool failsTheStarter;
        bool marked;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"finished", [](TutorialManagerTest&, ScriptedAction& a) { a.Finish(); }, false, true,
         "Tutorial action ScriptedAction successfully finished"},
        {"failed", [](TutorialManagerTest&, ScriptedAction& a) { a.Fail("popup broke"); }, true, false,
         "popup broke"},
        {"cancelled by itself", [](TutorialManagerTest&, ScriptedAction& a) { a.Cancel(); }, true, false, ""},
        {"disposed",
         [](TutorialManagerTest& t, ScriptedAction& a) {
             // Dispose sets the token and the action then ends as cancelled. Because the manager
             // asked for it, the starter's task ends normally; in the row above, the same ending
             // without a request reaches the starter.
             t.manager->Dispose();
             EXPECT_TRUE(a.cancelled) << "the playing action is told through its token";
             a.Cancel();
         },
         false, false, "Tutorial action ScriptedAction was cancellation requested"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Lines from an earlier row could otherwise satisfy this row's check.
        log->Clear();
        dialogs = std::make_shared<DialogManagerDouble>();
        manager = std::make_shared<ScriptedTutorialManager>(TutorialTests::ManagerDependencies(dialogs));
        auto a = Action("a");
        auto b = Action("b");
        auto run = manager->TryShowTutorialAction("tutor_a", a, false);
        (void)manager->TryShowTutorialAction("tutor_b", b, false).Result();
        c.end(*this, *a);
        if (!c.failsTheStarter) b->Finish();  // a run that goes on plays b; a disposed one never starts it
        ASSERT_TRUE(run.IsCompleted());
        // The failed row ends in a fault and the self-cancelled one may end as cancelled, so
        // either state counts.
        EXPECT_EQ(run.IsFaulted() || run.IsCanceled(), c.failsTheStarter);
        EXPECT_FALSE(manager->IsPlayingAnyTutorial());
        EXPECT_EQ(manager->CurrentPlayingTutorialKey(), "");
        EXPECT_EQ(Marked("tutor_a"), c.marked);
        // An empty text means that the row makes no claim about the log.
        if (*c.logged) {
            EXPECT_TRUE(log->Contains(c.logged)) << c.logged;
        }
        if (c.failsTheStarter) {
            EXPECT_EQ(*manager->journal, std::vector<std::string>{"a"}) << "the run stops at the failure";
            EXPECT_EQ(manager->QueuedCount(), 1u) << "the rest stays queued";
            // A later request is not only queued: it starts a new run, which plays the rest first.
            auto next = Action("next");
            // This request starts b, which was left over from the broken run, and its own action
            // runs only after b has finished. Its task therefore completes after both.
            auto again = manager->TryShowTutorialAction("tutor_next", next, false);
            EXPECT_EQ(*manager->journal, (std::vector<std::string>{"a", "b"}));
            b->Finish();
            next->Finish();
            ASSERT_TRUE(again.IsCompleted());
            EXPECT_TRUE(again.Result());
            EXPECT_TRUE(Marked("tutor_next"));
        }
    }
}

TEST_F(TutorialManagerTest, ATutorialCancelledByDisposeIsNotMarkedAndPlaysAgainLater) {
    auto a = Action("a");
    auto run = manager->TryShowTutorialAction("tutor_a", a, false);
    // The order matters: the token must be cancelled before the action ends, or the end would
    // count as a cancellation of its own and reach the starter.
    manager->Dispose();
    a->Cancel();
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_FALSE(run.IsFaulted());
    EXPECT_FALSE(Marked("tutor_a"));
    EXPECT_TRUE(dialogs->calls.empty());

    // The marks live in the dialog double, so a new manager on the same double sees what an
    // earlier one recorded. As nothing was written for tutor_a, the plain request plays it.
    auto fresh = std::make_shared<ScriptedTutorialManager>(TutorialTests::ManagerDependencies(dialogs));
    auto replay = fresh->Make("a");
    auto again = fresh->TryShowTutorialAction("tutor_a", replay, false);
    EXPECT_EQ(*fresh->journal, std::vector<std::string>{"a"});
    replay->Finish();
    EXPECT_TRUE(again.Result());
    EXPECT_TRUE(Marked("tutor_a"));
}

TEST_F(TutorialManagerTest, TryShowMarksEachServedKindUnderItsId) {
    struct Case {
        TutorialType type;
        const char* id;
    };
    const std::vector<Case> cases = {
        {TutorialType::Unions_Info, "tutor_unions_info"},
        {TutorialType::Quests_Popup, "tutor_quests_open"},
        {TutorialType::EventLocations_Unlock, "tutor_unlock_event_locations"},
    };
    // Needed for the third row, as TryShow answers false for event locations while they are
    // locked.
    eventLocationsUnlocked = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto run = manager->TryShow(c.type, nullptr, false);
        ASSERT_FALSE(manager->made.empty());
        // The action just created by TryShow is the last in the list; ending it also completes the
        // run, because nothing else is queued.
        manager->made.back()->Finish();
        ASSERT_TRUE(run.IsCompleted());
        EXPECT_TRUE(run.Result());
        EXPECT_TRUE(Marked(c.id));
        // The mark written a moment ago refuses this request, so its result is ready without
        // another action being finished.
        auto twice = manager->TryShow(c.type, nullptr, false);
        EXPECT_FALSE(twice.Result()) << "shown once";
    }
}

TEST_F(TutorialManagerTest, TryShowRefusesKindsAskedForByIdAndLockedEventLocations) {
    // EventLocationsUnlock and EventLocations_Unlock are two different values: the first is
    // refused here and the second is served. The cast of 42 covers a value outside the names used
    // in these tests.
    for (const auto type :
         {TutorialType::MapPopup, TutorialType::FirstLocationAvailable, TutorialType::ArenaUnlock,
          TutorialType::EventLocationsUnlock, static_cast<TutorialType>(42)}) {
        const auto name = Gameplay::Tutorial::TutorialTypeName(type);
        SCOPED_TRACE(name);
        // The error is carried by the returned task and not thrown by the call itself; Result()
        // throws it again. Force makes no difference.
        auto run = manager->TryShow(type, nullptr, true);
        ASSERT_TRUE(run.IsFaulted());
        try {
            (void)run.Result();
            ADD_FAILURE() << "no error";
        } catch (const std::out_of_range& error) {
            EXPECT_EQ(std::string(error.what()), "TryShow unknown tutorialType: " + name);
        }
    }
    EXPECT_EQ(Gameplay::Tutorial::TutorialTypeName(TutorialType::MapPopup), "MapPopup");

    eventLocationsUnlocked = false;
    // A locked state is an ordinary refusal: the answer is false without an error, even when
    // forced, unlike the unknown kinds above.
    auto locked = manager->TryShow(
        TutorialType::EventLocations_Unlock, [] {}, true);
    EXPECT_FALSE(locked.Result());
    EXPECT_TRUE(manager->made.empty()) << "no action is made while the event locations are locked";
    EXPECT_EQ(manager->QueuedCount(), 0u);
}

TEST_F(TutorialManagerTest, TransferDoneHoldsTheQueueForThreeSecondsThenMarks) {
    // The plain manager is used because its own action should run here. That action waits on
    // engine time, so this test steps frames instead of calling Finish.
    TutorialManager plain(TutorialTests::ManagerDependencies(dialogs));
    auto run = plain.TryShow(TutorialType::Transfer_Done, nullptr, false);
    Frames(29);  // 2.9 s
    EXPECT_FALSE(run.IsCompleted());
    EXPECT_TRUE(plain.IsPlayingAnyTutorial());
    // From 2.9 s to 3.1 s, which passes the three seconds with a frame to spare for rounding.
    Frames(2);
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_TRUE(run.Result());
    EXPECT_TRUE(Marked(TutorialConstants::TransferDoneTutorial));
}

TEST_F(TutorialManagerTest, MarksAreReadAndWrittenThroughTheDialogManager) {
    dialogs->globals["two"] = 2;
    EXPECT_FALSE(manager->GetGlobalVariable("two")) << "only 1 counts as set";
    EXPECT_FALSE(manager->GetGlobalVariable("never"));
    // Both names travel in one call with the same value, so the double records a single entry for
    // them. The flag form below it writes false as 0.
    manager->SetGlobalVariables({"b", "a"}, 1);
    manager->SetGlobalVariable("off", false);
    ASSERT_EQ(dialogs->calls.size(), 2u);
    EXPECT_EQ(dialogs->calls[0].variables, (DialogManagerDouble::Variables{{"b", 1}, {"a", 1}}));
    EXPECT_EQ(dialogs->calls[1].variables, (DialogManagerDouble::Variables{{"off", 0}}));
    EXPECT_TRUE(manager->GetGlobalVariable("a"));

    // A mark the server refuses stays unset: the tutorial may show again.
    dialogs->refuse = true;
    auto a = Action("a");
    auto run = manager->TryShowTutorialAction("tutor_refused", a, false);
    a->Finish();
    // The result tells that the tutorial was played, not that its mark was stored: it stays true
    // although the double kept nothing.
    EXPECT_TRUE(run.Result());
    EXPECT_FALSE(manager->GetGlobalVariable("tutor_refused"));
}

TEST_F(TutorialManagerTest, TheFunctionFormPlaysThroughTheSameQueue) {
    std::vector<std::string> order;
    auto a = Action("a");
    auto run = manager->TryShowTutorialAction("tutor_a", a, false);
    // The function is not called when it is handed over, only when its turn comes, as the empty
    // order list shows.
    auto appended = manager->TryShowTutorialAction(
        "tutor_fn",
        [&order]() -> Tasks::Task<void> {
            order.push_back("fn");
            co_return;
        },
        false);
    EXPECT_TRUE(appended.Result());
    EXPECT_TRUE(order.empty()) << "waits for its turn";
    // The function's body never suspends, so this one call ends a, plays the function, marks it
    // and completes the whole run.
    a->Finish();
    EXPECT_EQ(order, std::vector<std::string>{"fn"});
    EXPECT_TRUE(run.Result());
    EXPECT_TRUE(Marked("tutor_fn"));
}

}  // namespace
