/*
 * Feeds the account manager login flows whose states break on cue and checks how it recovers: the
 * error popup, the pause, the restart and the count of failures in a row. A start makes the
 * environment's loginFlow build a flow; when a state breaks, the manager pauses and asks for a
 * restart, and the test's subscription completes the old flow silently and starts the next. With
 * recorded pauses this whole chain can run inside the first StartLoginFlow call, so the tests
 * compare the recorded pauses and counters afterwards. The builder lambdas hold references to test
 * locals, which have to outlive the flows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Flow/BaseFlow.h"
#include "Core/Flow/UIState.h"
#include "Engine/StoreInUse.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/AccountManagerDoubles.h"
#include "Tasks/Waits.h"

namespace AccountFlowTests {
namespace {

// Requests "Next" on entry, or breaks while entering: at once or after a frame.
class ScriptedState : public Core::Flow::UIState {
public:
    // Stays neither throws nor asks for a transition, so a flow that reaches it keeps running.
    // That is how the tests end a chain of restarts.
    enum class Kind { MovesOn, Breaks, BreaksLater, Stays, BreaksOnABusyStore };
    Kind kind = Kind::Stays;
    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override {
        co_await UIState::OnEnter(token);
        // The frame moves the throw out of the StartLoginFlow call, so this case needs Frames to
        // run before its failure can be seen.
        if (kind == Kind::BreaksLater) co_await Tasks::NextFrame();
        if (kind == Kind::Breaks || kind == Kind::BreaksLater) throw std::runtime_error("the screen broke");
        // The report comes before the throw, so it is already on record when the failure is
        // handled.
        if (kind == Kind::BreaksOnABusyStore) {
            // As the credential store does when another program blocks its writes.
            Engine::StoreInUse::ReportBusy("credential store: write failed: database is locked");
            throw std::runtime_error("credential store: write failed: database is locked");
        }
        if (kind == Kind::MovesOn) RequestTransition("Next");
    }
};

class LoginFlowFailureTest : public CoreTests::EngineFixture {
protected:
    // As the app's login state answers a restart request; counts the restarts.
    static Engine::Subscription RestartAsTheLoginState(Meta::AccountManager::AccountManager& account,
                                                       int& restarts) {
        // The lambda keeps references to both arguments. The tests hold the returned subscription
        // in a local declared after them, so it is destroyed first.
        return account.OnLoginRestartRequested.Subscribe([&account, &restarts] {
            ++restarts;
            // The failed flow is completed before the next one is started. The true makes the
            // completion silent, which leaves the count of failures in a row as it was.
            account.CompleteLoginFlow(true);
            account.StartLoginFlow();
        });
    }
    // Login flows whose one state breaks while it is entered for the builds before `breaking`, and
    // stays afterwards.
    static void BuildBreakingFlows(AccountTests::RecordingEnvironment& env, int& built, const int& breaking) {
        // Both counters are captured by reference and read at each build, so a test can raise
        // `breaking` later to make further flows fail. Pass a variable that outlives the
        // environment's use of the builder, not a temporary.
        env.loginFlow = [&built, &breaking] {
            auto flow = std::make_shared<Core::Flow::BaseFlow>(Tasks::CancellationToken{});
            auto entry = flow->CreateState<ScriptedState>();
            // The comparison uses the number of builds before this one. With breaking = 3, builds
            // 0, 1 and 2 break and the fourth stays, which leaves built at 4.
            entry->kind = built++ < breaking ? ScriptedState::Kind::Breaks : ScriptedState::Kind::Stays;
            flow->SetEntryState(entry);
            return flow;
        };
    }
};

// The first flow of each case breaks at the scripted place and the second one stays, so exactly
// one popup, one pause and one restart are expected.
TEST_F(LoginFlowFailureTest, AStateThatFailsToEnterEndsOnTheLoginErrorPopupAndARestartedLogin) {
    using Kind = ScriptedState::Kind;
    struct Case {
        const char* name;
        Kind entry;
        Kind next;
        // Frames to run after the start; zero where the failure and the restart are already over
        // when StartLoginFlow returns.
        int frames;
    };
    const std::vector<Case> cases{
        {"the entry state", Kind::Breaks, Kind::Stays, 0},
        {"a later state", Kind::MovesOn, Kind::Breaks, 0},
        {"a later state after a frame", Kind::MovesOn, Kind::BreaksLater, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto env = std::make_shared<AccountTests::RecordingEnvironment>();
        Meta::AccountManager::AccountManager account(env, env->screens);
        int built = 0;
        // The newest flow built, kept to prove that the account holds the restarted flow and not
        // the failed one.
        std::shared_ptr<Core::Flow::BaseFlow> last;
        env->loginFlow = [&] {
            auto flow = std::make_shared<Core::Flow::BaseFlow>(Tasks::CancellationToken{});
            auto entry = flow->CreateState<ScriptedState>();
            auto next = flow->CreateState<ScriptedState>();
            // The restarted login works.
            entry->kind = built == 0 ? c.entry : Kind::Stays;
            // The restarted flow gets the breaking state too, but its entry state stays and never
            // requests "Next", so that state is not entered.
            next->kind = c.next;
            entry->AddTransition("Next", next);
            flow->SetEntryState(entry);
            // Raised after the kind was chosen, so the first build sees 0 and takes the scripted
            // entry.
            ++built;
            last = flow;
            return flow;
        };
        int restarts = 0;
        auto restart = RestartAsTheLoginState(account, restarts);
        account.StartLoginFlow();
        Frames(c.frames);

        EXPECT_EQ(std::count(env->journal.begin(), env->journal.end(), "LoginFailedPopup"), 1);
        EXPECT_EQ(env->pauses, std::vector<std::chrono::milliseconds>{
                                   Meta::AccountManager::AccountManager::LoginFailureRestartPause});
        EXPECT_EQ(restarts, 1);
        EXPECT_EQ(built, 2);
        EXPECT_TRUE(account.IsLoginFlowRunning());
        EXPECT_EQ(account.LoginFlow(), last);
        // The restarted login must rest on its own entry state, not on the state where the first
        // one broke.
        EXPECT_EQ(last->CurrentState(), last->EntryState());
        EXPECT_TRUE(log->Contains(Engine::LogType::Error, "AccountManager the login flow failed in "));
        // The log lasts for the whole test, so without this an error line from one case could
        // satisfy the check of the next.
        log->Clear();
    }
}

// A login that keeps failing waits longer before each restart, up to a limit; a completed login starts
// the count afresh.
TEST_F(LoginFlowFailureTest, ALoginThatKeepsFailingBacksOffFromOneSecondToThirtyAndACompletedLoginResetsIt) {
    using std::chrono::milliseconds;
    // The expected pauses, in order, one for each failure.
    struct Case {
        const char* name;
        int failures;
        std::vector<milliseconds> pauses;
    };
    // The pause doubles from 1000 ms with each failure in a row: the fifth is 16000. The sixth
    // would be 32000 and is held at 30000, as are those after it.
    const std::vector<Case> cases{
        {"one failure", 1, {milliseconds(1000)}},
        {"three in a row", 3, {milliseconds(1000), milliseconds(2000), milliseconds(4000)}},
        {"eight in a row",
         8,
         {milliseconds(1000), milliseconds(2000), milliseconds(4000), milliseconds(8000), milliseconds(16000),
          milliseconds(30000), milliseconds(30000), milliseconds(30000)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto env = std::make_shared<AccountTests::RecordingEnvironment>();
        Meta::AccountManager::AccountManager account(env, env->screens);
        int built = 0;
        // Not const, because the builder reads it by reference and it is raised further down to
        // bring about one more failure.
        int breaking = c.failures;
        BuildBreakingFlows(*env, built, breaking);
        int restarts = 0;
        auto restart = RestartAsTheLoginState(account, restarts);
        // This one call runs the whole chain. For three failures it builds four flows, the last of
        // which stays.
        account.StartLoginFlow();
        EXPECT_EQ(env->pauses, c.pauses);
        EXPECT_EQ(account.LoginFailuresInARow(), c.failures);
        EXPECT_EQ(built, c.failures + 1);

        // A silent completion (a restart) keeps the count; a completed login clears it.
        account.CompleteLoginFlow(true);
        EXPECT_EQ(account.LoginFailuresInARow(), c.failures);
        // Gives the loud completion below a running flow to complete. The build count is already
        // past `breaking`, so this flow stays.
        account.StartLoginFlow();
        account.CompleteLoginFlow(false);
        EXPECT_EQ(account.LoginFailuresInARow(), 0);
        env->pauses.clear();
        // Lets exactly one more flow break. After three failures built is 5 here, so breaking
        // becomes 6: build 5 breaks and build 6 stays.
        breaking = built + 1;
        account.StartLoginFlow();
        // A pause of 4000 or more here would mean that the old failures still counted.
        EXPECT_EQ(env->pauses, std::vector<milliseconds>{milliseconds(1000)});
        log->Clear();
    }
}

// The popup's button restarts the failed login at once; the pause that was running then restarts
// nothing, and a button pressed again (or late) does nothing.
TEST_F(LoginFlowFailureTest, TheLoginErrorPopupsButtonRestartsAtOnceAndThePendingPauseThenDoesNothing) {
    // Restart totals are taken twice, after the moment of the button and after the pause has run
    // out, to tell which of the two caused the restart.
    struct Case {
        const char* name;
        bool pressButton;
        int framesBefore;  // frames of 0.02 s before the button
        int restartsAfterButton;
        int restartsAfterPause;
    };
    // 25 frames of 0.02 s are 0.5 s, half of the 1 s pause.
    const std::vector<Case> cases{
        {"button at once", true, 0, 1, 1},
        {"button half-way through the pause", true, 25, 1, 1},
        {"no button: the pause restarts", false, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto env = std::make_shared<AccountTests::RecordingEnvironment>();
        // The pause now has to pass in frames, which leaves time to press the button while it
        // runs.
        env->realPauses = true;
        Meta::AccountManager::AccountManager account(env, env->screens);
        int built = 0;
        const int breaking = 1;
        BuildBreakingFlows(*env, built, breaking);
        int restarts = 0;
        auto restart = RestartAsTheLoginState(account, restarts);
        account.StartLoginFlow();
        // An assertion that stops the test, since the callback is called below and must not be
        // empty.
        ASSERT_TRUE(env->retryLogin);
        Frames(c.framesBefore);
        // Neither 0 nor 25 frames reach the end of the pause, so nothing may have restarted yet.
        EXPECT_EQ(restarts, 0);
        if (c.pressButton) env->retryLogin();
        EXPECT_EQ(restarts, c.restartsAfterButton);
        // Past the whole pause of 1 s.
        Frames(60);
        // 60 frames are 1.2 s, longer than the pause even when none ran before. In the button
        // cases the total has to stay at 1, which shows that the pending pause added no second
        // restart.
        EXPECT_EQ(restarts, c.restartsAfterPause);
        // By now a restart has happened in every case, so this press is a late one and must change
        // nothing.
        env->retryLogin();
        EXPECT_EQ(restarts, c.restartsAfterPause);
        EXPECT_EQ(built, 2);
        log->Clear();
    }
}

// A login that stopped on a store another program blocks is no failure of the login: no login error popup
// (the app shows the busy store's), a steady one-second pause and no count towards the longer pauses.
TEST_F(LoginFlowFailureTest, ALoginStoppedByABusyStoreShowsNoLoginErrorAndRestartsEverySecond) {
    using Kind = ScriptedState::Kind;
    using std::chrono::milliseconds;
    struct Case {
        const char* name;
        // The kind of the entry state for each build in turn; builds past the end of the list
        // stay.
        std::vector<Kind> entries;
        int popups;
        std::vector<milliseconds> pauses;
        int failuresInARow;
    };
    // In the third case the first break pauses 1000 and counts 1, the busy store pauses 1000 and
    // leaves the count at 1, and the second break pauses 2000 and counts 2. A busy store therefore
    // neither raises nor clears the count.
    const std::vector<Case> cases{
        {"a store busy three times",
         {Kind::BreaksOnABusyStore, Kind::BreaksOnABusyStore, Kind::BreaksOnABusyStore},
         0,
         {milliseconds(1000), milliseconds(1000), milliseconds(1000)},
         0},
        {"broken screens after a busy store",
         {Kind::BreaksOnABusyStore, Kind::Breaks, Kind::Breaks},
         2,
         {milliseconds(1000), milliseconds(1000), milliseconds(2000)},
         2},
        {"a busy store between broken screens",
         {Kind::Breaks, Kind::BreaksOnABusyStore, Kind::Breaks},
         2,
         {milliseconds(1000), milliseconds(1000), milliseconds(2000)},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Busy reports are global, so a report left by an earlier case would make a plain broken
        // screen look like a busy store.
        Engine::StoreInUse::Reset();
        auto env = std::make_shared<AccountTests::RecordingEnvironment>();
        Meta::AccountManager::AccountManager account(env, env->screens);
        std::size_t built = 0;
        env->loginFlow = [&] {
            auto flow = std::make_shared<Core::Flow::BaseFlow>(Tasks::CancellationToken{});
            auto entry = flow->CreateState<ScriptedState>();
            // The bound is checked before indexing, because the restart after the last scripted
            // failure builds one flow more than the list holds.
            entry->kind = built < c.entries.size() ? c.entries[built] : Kind::Stays;
            ++built;
            flow->SetEntryState(entry);
            return flow;
        };
        int restarts = 0;
        auto restart = RestartAsTheLoginState(account, restarts);
        account.StartLoginFlow();

        EXPECT_EQ(std::count(env->journal.begin(), env->journal.end(), "LoginFailedPopup"), c.popups);
        EXPECT_EQ(env->pauses, c.pauses);
        EXPECT_EQ(account.LoginFailuresInARow(), c.failuresInARow);
        // Each scripted failure leads to one restart, whether a store was busy or a screen broke.
        EXPECT_EQ(restarts, static_cast<int>(c.entries.size()));
        EXPECT_TRUE(account.IsLoginFlowRunning());
        log->Clear();
    }
    // Clears the reports of the last case, so that they do not reach tests that run later in the
    // same process.
    Engine::StoreInUse::Reset();
}

}  // namespace
}  // namespace AccountFlowTests
