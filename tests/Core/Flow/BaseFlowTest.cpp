/*
 * Drives a BaseFlow through its states and checks the current state, the history and the order of
 * exits and entries, which the recording states write to a shared Journal. BaseFlowTest builds the
 * flow by hand from A, B and C; its tests add the transitions they need, run the flow and then
 * move by key or by path. DefinedFlowTest builds the same states from a BaseFlowDefinition through
 * the FlowStateRegistry. Transitions are tasks, so one whose exit waits for frames goes on only
 * when the test advances them with Frames. The Journal outlives a single test, which is why both
 * fixtures empty it in SetUp.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Flow/BaseFlow.h"
#include "Core/Flow/BaseFlowDefinition.h"
#include "Core/Flow/FlowStateRegistry.h"
#include "Core/Flow/FlowStates.h"
#include "Tasks/Cancellation.h"

namespace CoreTests {
namespace {

using Core::Flow::BaseFlow;
using Core::Flow::BaseFlowDefinition;
using Core::Flow::FlowStateDefinition;
using Core::Flow::FlowStateRegistry;
using Core::Flow::FlowStateTransitionDefinition;
using namespace FlowStates;
using Journal_t = std::vector<std::string>;

// Gives a test three states without transitions and A as the entry state. The flow is not running
// yet: links are added first, then Start or Run enters A.
class BaseFlowTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Journal().clear();
        // The flow gets the token of source, so source.Cancel() in a test reaches transitions that
        // are already under way.
        flow = std::make_shared<BaseFlow>(source.Token());
        // The order of creation counts: when two paths are equally short, the search prefers the
        // state created first.
        a = flow->CreateState<StateA>();
        b = flow->CreateState<StateB>();
        c = flow->CreateState<StateC>();
        flow->SetEntryState(a);
    }

    void TearDown() override {
        flow.reset();
        EngineFixture::TearDown();
    }

    // Runs the flow and forgets the entry of the entry state.
    void Start() {
        flow->Run();
        // Only the journal is emptied. The log keeps the lines Run wrote, so a test that compares
        // whole log lines has to clear the log as well.
        Journal().clear();
    }

    // Moves by key and waits for the end; by default the states exit without waiting, so three
    // frames are ample. Result() throws what the task failed with, so a failed transition shows up
    // here. A failed ASSERT_TRUE leaves only Go, and the calling test carries on.
    void Go(const std::string& key) {
        auto task = flow->ExecuteTransitionAsync(key);
        Frames(3);
        ASSERT_TRUE(task.IsCompleted());
        task.Result();
    }

    Tasks::CancellationTokenSource source;
    std::shared_ptr<BaseFlow> flow;
    std::shared_ptr<StateA> a;
    std::shared_ptr<StateB> b;
    std::shared_ptr<StateC> c;
};

TEST_F(BaseFlowTest, RunEntersTheEntryStateAndLogsWithFullTypeNames) {
    // No frames are needed: the entry of A waits for nothing, so it is finished when Run returns.
    flow->Run();
    EXPECT_EQ(flow->CurrentState(), a);
    EXPECT_EQ(Journal(), Journal_t{"enter A"});
    EXPECT_EQ(log->Lines(Engine::LogType::Log),
              (std::vector<std::string>{"BaseFlow Core.Flow.BaseFlow Run",
                                        "FlowState CoreTests.FlowStates.StateA OnEnter"}));
}

TEST_F(BaseFlowTest, RequestTransitionMovesByKeyAndLogsEachStep) {
    a->AddTransition("Next", b);
    Start();
    log->Clear();
    // The request comes from the state itself and gives the test no task to wait for. With no
    // waits in either state the whole move is over when the call returns.
    a->RequestTransition("Next");
    EXPECT_EQ(flow->CurrentState(), b);
    EXPECT_EQ(Journal(), (Journal_t{"exit A", "enter B"}));
    // The history holds the states that were left, oldest first; the current state is not part of
    // it.
    EXPECT_EQ(flow->TransitionHistory(), (std::vector<std::shared_ptr<Core::Flow::FlowState>>{a}));
    EXPECT_EQ(log->Lines(Engine::LogType::Log),
              (std::vector<std::string>{"FlowState CoreTests.FlowStates.StateA RequestTransition Next",
                                        "FlowState CoreTests.FlowStates.StateA OnExit",
                                        "FlowState CoreTests.FlowStates.StateB OnEnter"}));
}

TEST_F(BaseFlowTest, ReturningWithAnEmptyHistoryStopsTheFlow) {
    int stopped = 0;
    auto subscription = flow->OnStopped.Subscribe([&] { ++stopped; });
    Start();
    // A has no transition with this key, yet this is no failure as it is for an unknown key: with
    // nothing to return to, the flow exits A and stops. A stays the current state even so.
    Go(BaseFlow::ReturnToPreviousStateKey);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(Journal(), Journal_t{"exit A"});
    EXPECT_EQ(flow->CurrentState(), a);
}

TEST_F(BaseFlowTest, AStateStopRaisesOnStoppedBeforeExitingAndLogs) {
    Journal_t order;
    auto subscription = flow->OnStopped.Subscribe([&] { order.push_back("stopped"); });
    Start();
    a->Stop();
    order.insert(order.end(), Journal().begin(), Journal().end());
    EXPECT_EQ(order, (Journal_t{"stopped", "exit A"}));
    EXPECT_TRUE(log->Contains("FlowState CoreTests.FlowStates.StateA Stop"));
}

TEST_F(BaseFlowTest, EnteringTheEntryStateByKeyEmptiesTheHistory) {
    a->AddTransition("Next", b);
    b->AddTransition("Next", c);
    c->AddTransition("Home", a);
    Start();
    Go("Next");
    Go("Next");
    EXPECT_EQ(flow->TransitionHistory().size(), 2u);
    // Before this step the history is A, B. Coming home does not add C to it but starts afresh, so
    // that returning from the entry state finds nothing behind it.
    Go("Home");
    EXPECT_EQ(flow->CurrentState(), a);
    EXPECT_TRUE(flow->TransitionHistory().empty());
}

// Returning ("OnReturned") after some "Next" steps: through a transition with that key when the state has
// one, else by the shortest chain to the previous state in the history; states skipped in the history are
// passed over, and without any way back the history is only popped.
struct Link {
    char from;
    const char* key;
    char to;
};

struct ReturnCase {
    // Also the last part of the test's name, where gtest takes only letters, digits and
    // underscores, and no name twice.
    const char* name;
    std::vector<Link> transitions;
    // Set on B alone. A state with this flag leaves no entry in the history when the flow moves on
    // from it.
    bool skipBInHistory;
    int steps;                  // "Next" transitions before returning
    std::string historyBefore;  // the states in the history before returning, "AB"
    char current;               // the state after returning
    Journal_t journal;          // what returning exits and enters
    std::string historyAfter;
};

class BaseFlowReturnTest : public BaseFlowTest, public ::testing::WithParamInterface<ReturnCase> {
protected:
    // Any letter other than A and B gives C, so the tables below can speak of these three states
    // only.
    std::shared_ptr<Core::Flow::FlowState> State(char name) const {
        switch (name) {
            case 'A':
                return a;
            case 'B':
                return b;
            default:
                return c;
        }
    }
    // Turns "AB" into the list of a and b, in the order the history keeps them; an empty text
    // gives an empty history.
    std::vector<std::shared_ptr<Core::Flow::FlowState>> States(const std::string& names) const {
        std::vector<std::shared_ptr<Core::Flow::FlowState>> states;
        for (char name : names) states.push_back(State(name));
        return states;
    }
};

TEST_P(BaseFlowReturnTest, TakesTheWayBackTheHistoryGives) {
    const auto& r = GetParam();
    for (const auto& link : r.transitions) State(link.from)->AddTransition(link.key, State(link.to));
    b->SetSkipStateInHistory(r.skipBInHistory);
    Start();
    for (int i = 0; i < r.steps; ++i) Go("Next");
    EXPECT_EQ(flow->TransitionHistory(), States(r.historyBefore));
    // Drops what the "Next" steps wrote, so the journal compared below covers the return alone.
    Journal().clear();
    Go("OnReturned");
    EXPECT_EQ(flow->CurrentState(), State(r.current));
    EXPECT_EQ(Journal(), r.journal);
    EXPECT_EQ(flow->TransitionHistory(), States(r.historyAfter));
}

// In the last case C is current and the history is A, B, so the goal is B. C leads only to A and A
// leads to B, which gives the chain C, A, B; B is popped and A stays in the history, although the
// entry state was passed on the way. In the third case B is skipped, the history is just A, and
// one step from C reaches it. In the second case B leads nowhere: it stays current, nothing is
// exited, and A is popped all the same.
INSTANTIATE_TEST_SUITE_P(
    Ways, BaseFlowReturnTest,
    ::testing::Values(
        ReturnCase{"ThroughATransitionBack",
                   {{'A', "Next", 'B'}, {'B', "OnReturned", 'A'}},
                   false,
                   1,
                   "A",
                   'A',
                   {"exit B", "enter A"},
                   ""},
        ReturnCase{"WithoutAWayBackOnlyPopsTheHistory", {{'A', "Next", 'B'}}, false, 1, "A", 'B', {}, ""},
        ReturnCase{"PastAStateSkippedInTheHistory",
                   {{'A', "Next", 'B'}, {'B', "Next", 'C'}, {'C', "OnReturned", 'A'}},
                   true,
                   2,
                   "A",
                   'A',
                   {"exit C", "enter A"},
                   ""},
        ReturnCase{"ByTheShortestChainWhenThereIsNoDirectWayBack",
                   {{'A', "Next", 'B'}, {'B', "Next", 'C'}, {'C', "OnReturned", 'A'}},
                   false,
                   2,
                   "AB",
                   'B',
                   {"exit C", "enter A", "exit A", "enter B"},
                   "A"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BaseFlowTest, StatesReachedInTheSameStepAreSearchedInCreationOrder) {
    // a lists c before b, but b was created first: the path to d goes through b.
    auto d = flow->CreateState<StateD>();
    a->AddTransition("ToC", c);
    a->AddTransition("ToB", b);
    b->AddTransition("ToD", d);
    c->AddTransition("ToD", d);
    EXPECT_EQ(flow->SearchPath(a, d), (std::vector<std::shared_ptr<Core::Flow::FlowState>>{a, b, d}));
    Start();
    // Both steps are done before the call returns, because no state on the path waits for a frame.
    auto task = flow->MoveToState(d);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(Journal(), (Journal_t{"exit A", "enter B", "exit B", "enter D"}));
    // Steps along a path are not recorded, unlike moves by key: neither A nor B, which were both
    // left, is in the history.
    EXPECT_TRUE(flow->TransitionHistory().empty());
}

// Neither goal is an error: the task completes and the current state is not exited. C belongs to
// the flow but no transition leads to it, while the foreign state was made without the flow, so
// the search finds no path to it.
TEST_F(BaseFlowTest, MoveToAnUnreachableOrForeignStateDoesNothing) {
    a->AddTransition("Next", b);
    auto foreign = std::make_shared<StateD>();
    Start();
    auto unreachable = flow->MoveToState(c);
    auto outside = flow->MoveToState(foreign);
    EXPECT_TRUE(unreachable.IsCompleted());
    EXPECT_TRUE(outside.IsCompleted());
    EXPECT_EQ(flow->CurrentState(), a);
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(flow->SearchPath(a, foreign).empty());
}

TEST_F(BaseFlowTest, TheFirstOfTwoTransitionsWithTheSameKeyWins) {
    a->AddTransition("Next", c);
    // A key already in use is accepted and does not replace the earlier transition: "Next" goes on
    // leading to C.
    a->AddTransition("Next", b);
    Start();
    Go("Next");
    EXPECT_EQ(flow->CurrentState(), c);
}

TEST_F(BaseFlowTest, ATransitionToItselfExitsAndEntersAgain) {
    a->AddTransition("Next", b);
    b->AddTransition("Again", b);
    Start();
    Go("Next");
    Journal().clear();
    // Source and target are the same state, but the step is not cut short. B is exited, entered
    // and recorded as the state that was left, so the history becomes A, B while B is current
    // again.
    Go("Again");
    EXPECT_EQ(flow->CurrentState(), b);
    EXPECT_EQ(Journal(), (Journal_t{"exit B", "enter B"}));
    EXPECT_EQ(flow->TransitionHistory(), (std::vector<std::shared_ptr<Core::Flow::FlowState>>{a, b}));
}

TEST_F(BaseFlowTest, AnUnknownKeyFailsTheTransitionAndExitsNothing) {
    Start();
    auto task = flow->ExecuteTransitionAsync("Nope");
    // The failure is there without a single frame, and A has not been exited: a wrong key leaves
    // the flow where it was.
    ASSERT_TRUE(task.IsFaulted());
    try {
        // Result() throws the exception the task ended with; getting past it is a failure of the
        // test.
        task.Result();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "State CoreTests.FlowStates.StateA has no transition with key Nope");
    }
    EXPECT_EQ(flow->CurrentState(), a);
    EXPECT_TRUE(Journal().empty());

    // Requested by the state, nobody awaits it: the report of unobserved failures logs it.
    a->RequestTransition("Nope");
    EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                              "State CoreTests.FlowStates.StateA has no transition with key Nope"));
}

// A step of a transition that throws is logged with its state and step; the transition goes on, and the
// target is current either way.
struct FailingStep {
    const char* name;
    bool exitOfTheSourceThrows;  // otherwise the target's enter throws
    const char* error;           // the start of the one error line
};

class BaseFlowFailingStepTest : public BaseFlowTest, public ::testing::WithParamInterface<FailingStep> {};

TEST_P(BaseFlowFailingStepTest, IsLoggedAndTheTargetBecomesCurrent) {
    const auto& step = GetParam();
    a->AddTransition("Next", b);
    // Exactly one of the two steps fails in each case. The journal still shows both, since a
    // recording state writes its line before it throws.
    a->throwOnExit = step.exitOfTheSourceThrows;
    b->throwOnEnter = !step.exitOfTheSourceThrows;
    Start();
    Go("Next");
    EXPECT_EQ(flow->CurrentState(), b);
    EXPECT_EQ(Journal(), (Journal_t{"exit A", "enter B"}));
    const auto errors = log->Lines(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    // With position 0, rfind matches only at the very start of the line, so the text after the
    // expected line break is left open.
    EXPECT_EQ(errors[0].rfind(step.error, 0), 0u) << errors[0];
}

INSTANTIATE_TEST_SUITE_P(
    Steps, BaseFlowFailingStepTest,
    ::testing::Values(
        FailingStep{"Exit", true,
                    "DoTransition CoreTests.FlowStates.StateA OnExit catch exception exit broke\n"},
        FailingStep{"Enter", false,
                    "DoTransition CoreTests.FlowStates.StateB OnEnter catch exception enter broke\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BaseFlowTest, ACancelledTokenEndsTheTransitionAfterTheExit) {
    a->AddTransition("Next", b);
    a->framesToExit = 1;
    Start();
    auto task = flow->ExecuteTransitionAsync("Next");
    // The target becomes current as soon as the transition starts, while A is still waiting for
    // its frame to exit.
    EXPECT_EQ(flow->CurrentState(), b);
    // Cancelled in the middle of the exit. The exit runs to its end, but B is not entered
    // afterwards, although it stays the current state.
    source.Cancel();
    Frames(2);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(Journal(), Journal_t{"exit A"});
    EXPECT_EQ(flow->CurrentState(), b);
}

TEST_F(BaseFlowTest, AFailingExitEntersTheTargetEvenWithACancelledToken) {
    a->AddTransition("Next", b);
    a->throwOnExit = true;
    a->framesToExit = 1;
    Start();
    auto task = flow->ExecuteTransitionAsync("Next");
    // The timing is that of the test above, but here the exit of A throws after its frame. The
    // cancelled token ends a transition only after an exit that succeeded, so B is entered.
    source.Cancel();
    Frames(2);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(Journal(), (Journal_t{"exit A", "enter B"}));
}

TEST_F(BaseFlowTest, ACancelledTokenEndsAPathTraversalAfterTheCurrentStep) {
    a->AddTransition("Next", b);
    b->AddTransition("Next", c);
    // Cancels from inside the entry of B, between the two steps of the path A, B, C. The step
    // under way is finished and the one to C never begins.
    b->onEnter = [this] { source.Cancel(); };
    Start();
    auto task = flow->MoveToState(c);
    Frames(2);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(Journal(), (Journal_t{"exit A", "enter B"}));
    EXPECT_EQ(flow->CurrentState(), b);
}

TEST_F(BaseFlowTest, DisposeForgetsEverythingExitsNothingAndDetachesTheStates) {
    int stopped = 0;
    auto subscription = flow->OnStopped.Subscribe([&] { ++stopped; });
    a->AddTransition("Next", b);
    Start();
    // Disposing differs from stopping: A is not exited and OnStopped is not raised.
    flow->Dispose();
    EXPECT_EQ(flow->CurrentState(), nullptr);
    EXPECT_TRUE(flow->AllStates().empty());
    EXPECT_TRUE(Journal().empty());
    // The fixture still holds A after the flow has let go of it. Cut off from the flow, its
    // requests must do nothing and must not throw.
    a->RequestTransition("Next");
    a->Stop();
    Frames(1);
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(stopped, 0);
    // The subscriber is still registered, so the zero above means that OnStopped was not raised,
    // not that nobody was listening.
    EXPECT_EQ(flow->OnStopped.Count(), 1u);
}

TEST_F(BaseFlowTest, ATransitionUnderWayKeepsItsFlowAlive) {
    a->AddTransition("Next", b);
    a->framesToExit = 2;
    Start();
    a->RequestTransition("Next");
    // A weak pointer watches the flow without keeping it alive. The fixture then gives up its own
    // pointers, to the states as well, so what holds the flow is the transition waiting in the
    // exit of A.
    std::weak_ptr<BaseFlow> weak = flow;
    flow.reset();
    a.reset();
    b.reset();
    c.reset();
    EXPECT_FALSE(weak.expired());
    // Two frames let A finish its exit, and the rest of the transition enters B. With the
    // transition over, its hold on the flow ends too.
    Frames(3);
    EXPECT_EQ(Journal(), (Journal_t{"exit A", "enter B"}));
    EXPECT_TRUE(weak.expired());
}

// ---- built from a definition ----

class DefinedFlowTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Journal().clear();
        // The registry is reached through static calls and so is shared with other tests. What is
        // registered here is taken out again in TearDown, by full name.
        FlowStateRegistry::Register<StateA>();
        FlowStateRegistry::Register<StateB>();
        FlowStateRegistry::Register<StateC>();

        // The arguments are the type name, its namespace and whether the history skips the state.
        // Transitions name their target by the type name alone, without the namespace.
        FlowStateDefinition first("StateA", "CoreTests.FlowStates", false);
        first.TransitionDefinitions.emplace_back("Next", "StateB");
        FlowStateDefinition second("StateB", "CoreTests.FlowStates", true);
        second.TransitionDefinitions.emplace_back("Next", "StateC");
        second.TransitionDefinitions.emplace_back(BaseFlow::ReturnToPreviousStateKey, "StateA");
        FlowStateDefinition third("StateC", "CoreTests.FlowStates", false);
        third.TransitionDefinitions.emplace_back(BaseFlow::OnCompletedStateKey, "StateA");
        definition.EntryStateTypeName = "StateA";
        // The list takes copies, so the transitions have to be added to the three definitions
        // before this line.
        definition.AllStateDefinitions = {first, second, third};
    }

    void TearDown() override {
        for (const char* name :
             {"CoreTests.FlowStates.StateA", "CoreTests.FlowStates.StateB", "CoreTests.FlowStates.StateC"})
            FlowStateRegistry::Unregister(name);
        EngineFixture::TearDown();
    }

    BaseFlowDefinition definition;
};

TEST_F(DefinedFlowTest, StatesTransitionsAndEntryComeFromTheDefinition) {
    auto flow = std::make_shared<BaseFlow>(definition, Tasks::CancellationToken::None());
    ASSERT_EQ(flow->AllStates().size(), 3u);
    EXPECT_EQ(flow->AllStates()[0]->FullName(), "CoreTests.FlowStates.StateA");
    EXPECT_EQ(flow->AllStates()[2]->FullName(), "CoreTests.FlowStates.StateC");
    EXPECT_TRUE(flow->AllStates()[1]->SkipStateInHistory());
    EXPECT_FALSE(flow->AllStates()[0]->SkipStateInHistory());
    EXPECT_EQ(flow->EntryState(), flow->AllStates()[0]);

    flow->Run();
    // CurrentState is read anew for each request, because each has to come from the state that is
    // current by then: A, then B, then C.
    flow->CurrentState()->RequestTransition("Next");
    flow->CurrentState()->RequestTransition("Next");
    flow->CurrentState()->RequestTransition("OnCompleted");
    EXPECT_EQ(Journal(),
              (Journal_t{"enter A", "exit A", "enter B", "exit B", "enter C", "exit C", "enter A"}));
    EXPECT_TRUE(log->Contains("BaseFlow Core.Flow.BaseFlow Run"));
}

TEST_F(DefinedFlowTest, TwoFlowsFromOneDefinitionHaveTheirOwnStates) {
    BaseFlow first(definition, Tasks::CancellationToken::None());
    BaseFlow second(definition, Tasks::CancellationToken::None());
    // Compares pointers: a definition is only a plan, and each flow makes its own state objects
    // from it.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NE(first.AllStates()[i], second.AllStates()[i]);
}

TEST_F(DefinedFlowTest, BrokenDefinitionsFailTheBuild) {
    // Each case breaks one thing in its own copy, so the shared definition stays whole for the
    // next case.
    auto unknownType = definition;
    // StateB is now looked for in a namespace where no type was registered.
    unknownType.AllStateDefinitions[1].Namespace = "Elsewhere";
    EXPECT_THROW(std::make_shared<BaseFlow>(unknownType, Tasks::CancellationToken{}), std::logic_error);

    auto duplicate = definition;
    duplicate.AllStateDefinitions.push_back(duplicate.AllStateDefinitions[0]);
    EXPECT_THROW(std::make_shared<BaseFlow>(duplicate, Tasks::CancellationToken{}), std::invalid_argument);

    auto unknownTarget = definition;
    // StateZ is not among the states of the definition, so the build fails as soon as the flow is
    // made, not when "Lost" is requested.
    unknownTarget.AllStateDefinitions[0].TransitionDefinitions.emplace_back("Lost", "StateZ");
    try {
        auto flow = std::make_shared<BaseFlow>(unknownTarget, Tasks::CancellationToken{});
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_EQ(std::string(e.what()), "The given key 'StateZ' was not present in the dictionary.");
    }

    auto unknownEntry = definition;
    unknownEntry.EntryStateTypeName = "StateQ";
    EXPECT_THROW(std::make_shared<BaseFlow>(unknownEntry, Tasks::CancellationToken{}), std::out_of_range);
}

TEST(BaseFlowDefinitionTest, ClearValuesEmptiesEntryAndStates) {
    BaseFlowDefinition definition;
    definition.EntryStateTypeName = "StateA";
    definition.AllStateDefinitions.emplace_back("StateA", "N", false);
    definition.ClearValues();
    EXPECT_TRUE(definition.EntryStateTypeName.empty());
    EXPECT_TRUE(definition.AllStateDefinitions.empty());
}

}  // namespace
}  // namespace CoreTests
