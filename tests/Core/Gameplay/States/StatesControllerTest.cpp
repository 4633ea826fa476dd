/*
 * Runs the state controllers through transitions and compares a shared journal, the current state
 * and the error log with what is expected. The fixture creates one scene object with a cancellable
 * lifetime, and its helpers build states with journaling handlers and a controller that is
 * initialized but has entered no state. Because those handlers write to one list, the order of
 * exits and entries across states can be read directly from it. Later tests put the action and
 * callback handlers in place of the journaling one, and the virtual controller is tested without a
 * scene object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/Actions/ActionDoubles.h"
#include "Core/Gameplay/Actions/ActionsSequence.h"
#include "Core/Gameplay/States/State.h"
#include "Core/Gameplay/States/StateHandlers.h"
#include "Core/Gameplay/States/StatesController.h"
#include "Core/ICancellationTokenProvider.h"
#include "Engine/GameObject.h"

namespace CoreTests {
namespace {

using namespace Core::Gameplay::States;
using Journal = std::shared_ptr<std::vector<std::string>>;

// The lifetime of the actor a state belongs to, with a source the test cancels.
class Lifetime final : public Engine::Component, public Core::ICancellationTokenProvider {
public:
    // Each call asks the same source, so a cancel through the source reaches tokens handed out
    // earlier as well as later ones.
    Tasks::CancellationToken LifetimeToken() override { return source.Token(); }
    Tasks::CancellationTokenSource source;
};

// Writes "<tag> enter <state>" and "<tag> exit <state>" and keeps what it was given.
class JournalHandler final : public IStateHandler {
public:
    // The parameters share their names with the members. Inside the parentheses the name means the
    // parameter, so each member is filled from its argument.
    JournalHandler(std::string tag, Journal journal) : tag(std::move(tag)), journal(std::move(journal)) {}
    void OnStateEnter(const ChangeStateEventArgs& eventArgs, Tasks::CancellationToken token) override {
        // The state name comes from the arguments, not from the tag. A handler called for the
        // wrong state would show as "Main enter Alert" instead of hiding the mix-up.
        journal->push_back(tag + " enter " + std::string(ToString(eventArgs.State->Id())));
        lastArgs = eventArgs;
        lastToken = token;
    }
    void OnStateExit(const ChangeStateEventArgs& eventArgs, Tasks::CancellationToken /*token*/) override {
        journal->push_back(tag + " exit " + std::string(ToString(eventArgs.State->Id())));
    }
    void Dispose() override { journal->push_back(tag + " disposed"); }

    std::string tag;
    Journal journal;
    // Written only on entering, so after an exit these still hold the arguments and token of the
    // last entry.
    ChangeStateEventArgs lastArgs;
    Tasks::CancellationToken lastToken;
};

class StatesControllerTest : public EngineFixture {
protected:
    void SetUp() override {
        // The base set-up goes first so that the object is created within a prepared fixture.
        EngineFixture::SetUp();
        object = Engine::GameObject::Create("Ghoul");
        lifetime = object->AddComponent<Lifetime>();
    }

    // A state whose one handler journals under the state's own name.
    std::shared_ptr<State> MakeState(StateNames name, std::vector<StateNames> locks = {}) {
        auto handler = std::make_shared<JournalHandler>(std::string(ToString(name)), journal);
        // Kept in creation order, so handlers[0] belongs to the first state made. Braced lists
        // evaluate from left to right, which makes this hold for states created inside a
        // MakeController call too.
        handlers.push_back(handler);
        return std::make_shared<State>(name, std::move(locks),
                                       std::vector<std::shared_ptr<IStateHandler>>{handler});
    }

    // The controller gets its object before Initialize, and no state is entered here. Tests
    // therefore start with Current() null and must call SetState or SetDefaultState themselves.
    std::unique_ptr<StatesController> MakeController(StateNames defaultState,
                                                     std::vector<std::shared_ptr<IState>> states) {
        auto controller = std::make_unique<StatesController>(defaultState, std::move(states));
        controller->SetSceneObject(object);
        controller->Initialize();
        return controller;
    }

    Engine::GameObject* object = nullptr;
    Lifetime* lifetime = nullptr;
    // GoogleTest builds a new fixture for each test, so the journal starts empty per test but not
    // per table row. Loops have to clear it.
    Journal journal = std::make_shared<std::vector<std::string>>();
    std::vector<std::shared_ptr<JournalHandler>> handlers;
};

TEST_F(StatesControllerTest, EnteringHandsTheHandlersTheObjectTheStateAndTheLifetimeToken) {
    auto main = MakeState(StateNames::Main);
    auto controller = MakeController(StateNames::Main, {main});
    EXPECT_EQ(controller->Current(), nullptr);

    EXPECT_TRUE(controller->SetState(StateNames::Main));

    EXPECT_EQ(controller->Current(), main.get());
    EXPECT_EQ(controller->_current, StateNames::Main);
    EXPECT_EQ(main->SceneObject(), object);
    EXPECT_EQ(handlers[0]->lastArgs.Target, object);
    EXPECT_EQ(handlers[0]->lastArgs.State, main.get());
    // Handlers must receive the actor's own token, so that ending the actor's life reaches
    // whatever they started.
    EXPECT_TRUE(handlers[0]->lastToken == lifetime->LifetimeToken());
}

TEST_F(StatesControllerTest, ATransitionExitsTheCurrentStateBeforeEnteringTheNext) {
    auto controller =
        MakeController(StateNames::Main, {MakeState(StateNames::Main), MakeState(StateNames::Alert)});
    controller->SetState(StateNames::Main);
    controller->SetState(StateNames::Alert);
    // The middle line is the point: Main is left before Alert is entered, so the two states never
    // overlap.
    EXPECT_EQ(*journal, (std::vector<std::string>{"Main enter Main", "Main exit Main", "Alert enter Alert"}));
    EXPECT_EQ(controller->_current, StateNames::Alert);
}

// Without locks the second call leaves and re-enters Main, giving three lines. With Main in its
// own lock list the call is refused and only the first entry remains.
TEST_F(StatesControllerTest, SettingTheCurrentStateAgainReentersItUnlessItLocksItself) {
    struct Case {
        std::vector<StateNames> locks;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{}, {"Main enter Main", "Main exit Main", "Main enter Main"}},
        {{StateNames::Main}, {"Main enter Main"}},
    };
    for (const auto& c : cases) {
        // The rows share one journal, so the lines of the previous row must go first.
        journal->clear();
        auto controller = MakeController(StateNames::Main, {MakeState(StateNames::Main, c.locks)});
        controller->SetState(StateNames::Main);
        EXPECT_TRUE(controller->SetState(StateNames::Main));
        EXPECT_EQ(*journal, c.expected);
    }
}

TEST_F(StatesControllerTest, ALockedTransitionAnswersTrueAndChangesNothing) {
    auto main = MakeState(StateNames::Main, {StateNames::Dead});
    auto controller = MakeController(StateNames::Main, {main, MakeState(StateNames::Dead)});
    controller->SetState(StateNames::Main);
    // Drops the "Main enter Main" line, so that an empty journal afterwards proves that neither an
    // exit nor an entry ran.
    journal->clear();

    // True does not mean that the state changed. A caller who needs to know must look at
    // Current().
    EXPECT_TRUE(controller->SetState(StateNames::Dead));

    EXPECT_EQ(controller->Current(), main.get());
    EXPECT_EQ(controller->_current, StateNames::Main);
    EXPECT_TRUE(journal->empty());
}

// Setting the absent Dead logs one error. A fresh controller then tries its default: Alert is held
// and entered, while Ready is absent too, adds a second error and leaves the first state, Main.
// With Main already current, nothing is entered.
TEST_F(StatesControllerTest, AnUnknownIdIsLoggedAndFallsBackOnlyWithoutACurrentState) {
    struct Case {
        const char* name;
        StateNames defaultState;
        bool withCurrent;
        StateNames expected;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {"fresh, default held", StateNames::Alert, false, StateNames::Alert, {"SetState id Dead not found"}},
        {"fresh, default missing",
         StateNames::Ready,
         false,
         StateNames::Main,
         {"SetState id Dead not found", "SetState id Ready not found"}},
        {"with a current state", StateNames::Alert, true, StateNames::Main, {"SetState id Dead not found"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto controller =
            MakeController(c.defaultState, {MakeState(StateNames::Main), MakeState(StateNames::Alert)});
        if (c.withCurrent) controller->SetState(StateNames::Main);
        log->Clear();
        journal->clear();

        // False even when a fallback state was entered, because the requested one was not.
        EXPECT_FALSE(controller->SetState(StateNames::Dead));

        // Stops the test here on null, since the next line follows the pointer.
        ASSERT_NE(controller->Current(), nullptr);
        EXPECT_EQ(controller->Current()->Id(), c.expected);
        EXPECT_EQ(log->Lines(Engine::LogType::Error), c.errors);
        // Checked only with a current state, because in the other rows entering the fallback
        // writes to the journal.
        if (c.withCurrent) {
            EXPECT_TRUE(journal->empty());
        }
    }
}

TEST_F(StatesControllerTest, SetDefaultStateEntersTheDefaultOrTheFirstState) {
    auto controller =
        MakeController(StateNames::Alert, {MakeState(StateNames::Main), MakeState(StateNames::Alert)});
    controller->SetDefaultState();
    EXPECT_EQ(controller->Current()->Id(), StateNames::Alert);

    // Dead is not in the list, so the first state given is entered. That is Visible, by position
    // and not by its id.
    auto fallback =
        MakeController(StateNames::Dead, {MakeState(StateNames::Visible), MakeState(StateNames::Main)});
    fallback->SetDefaultState();
    EXPECT_EQ(fallback->Current()->Id(), StateNames::Visible);
    // The count covers both controllers, so it also shows that entering a default that exists logs
    // no error.
    EXPECT_EQ(log->Count(Engine::LogType::Error), 1u);
}

TEST_F(StatesControllerTest, AStateEnteredAfterItsActorsLifetimeEndedRunsNoHandlerNowOrOnExit) {
    auto controller =
        MakeController(StateNames::Main, {MakeState(StateNames::Main), MakeState(StateNames::Dead)});
    // Cancelled before the first SetState, so no handler ever counts as entered and leaving Main
    // has none to exit. The current state must still move on to Dead.
    lifetime->source.Cancel();
    controller->SetState(StateNames::Main);
    controller->SetState(StateNames::Dead);
    EXPECT_TRUE(journal->empty());
    EXPECT_EQ(controller->Current()->Id(), StateNames::Dead);
}

// If leaving a state simply walked its present handler list, the journal would also hold "late
// exit Main".
TEST_F(StatesControllerTest, OnlyTheHandlersThatWereEnteredAreExited) {
    auto main = MakeState(StateNames::Main);
    auto controller = MakeController(StateNames::Main, {main, MakeState(StateNames::Alert)});
    controller->SetState(StateNames::Main);
    // Added while the state lasts: it was not entered, so it is not exited.
    main->_handlers.push_back(std::make_shared<JournalHandler>("late", journal));
    controller->SetState(StateNames::Alert);
    EXPECT_EQ(*journal, (std::vector<std::string>{"Main enter Main", "Main exit Main", "Alert enter Alert"}));
}

TEST_F(StatesControllerTest, DisposingTheControllerDisposesEveryHandlerOfEveryState) {
    auto controller =
        MakeController(StateNames::Main, {MakeState(StateNames::Main), MakeState(StateNames::Alert)});
    // No state was entered before this, so disposal must reach handlers that never ran, in the
    // order of the states.
    controller->Dispose();
    EXPECT_EQ(*journal, (std::vector<std::string>{"Main disposed", "Alert disposed"}));
}

// With no states passed in, the controller supplies its own. The free transition to Dead shows
// that this state has no lock on it.
TEST_F(StatesControllerTest, TheDefaultControllerHasOneMainStateWithoutLocks) {
    StatesController controller;
    controller.SetSceneObject(object);
    controller.Initialize();
    controller.SetDefaultState();
    ASSERT_NE(controller.Current(), nullptr);
    EXPECT_EQ(controller.Current()->Id(), StateNames::Main);
    EXPECT_TRUE(controller.Current()->IsTransitionAvailable(StateNames::Dead));
}

// A plain TEST without the engine fixture: this controller accepts ids it was never given states
// for, and the states it returns have no scene object.
TEST(VirtualStatesControllerTest, RemembersTheLastIdAndIgnoresTheCurrentOne) {
    VirtualStatesController controller;
    EXPECT_EQ(controller.Current(), nullptr);
    EXPECT_TRUE(controller.SetState(StateNames::Hidden));
    const IState* hidden = controller.Current();
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->Id(), StateNames::Hidden);
    EXPECT_EQ(hidden->SceneObject(), nullptr);

    EXPECT_TRUE(controller.SetState(StateNames::Hidden));
    // The same pointer comes back, so repeating the current id does not replace the state object.
    EXPECT_EQ(controller.Current(), hidden);

    EXPECT_TRUE(controller.SetState(StateNames::Dead));
    EXPECT_EQ(controller.Current()->Id(), StateNames::Dead);
    EXPECT_TRUE(controller.Current()->IsTransitionAvailable(StateNames::Main));
}

// The enter action needs a frame to finish and the exit action does not, which separates starting
// a sequence from waiting for it.
TEST_F(StatesControllerTest, TheActionHandlerStartsItsSequencesOnTheActorWithTheLifetimeToken) {
    auto handler = std::make_shared<StateChangeEventActionHandler>();
    auto enter = std::make_shared<ActionsDoubles::JournalAction>("enter action", journal);
    auto exit = std::make_shared<ActionsDoubles::JournalAction>("exit action", journal);
    // Makes the action wait, so its "done" line can only appear once frames are run.
    enter->frames = 1;
    handler->_enterSequence->AddAction(enter);
    handler->_exitSequence->AddAction(exit);
    auto controller = MakeController(
        StateNames::Main, {std::make_shared<State>(StateNames::Main, std::vector<StateNames>{},
                                                   std::vector<std::shared_ptr<IStateHandler>>{handler}),
                           MakeState(StateNames::Alert)});

    controller->SetState(StateNames::Main);
    // Started, not awaited: the state is entered while the action still waits.
    EXPECT_EQ(*journal, (std::vector<std::string>{"enter action"}));
    EXPECT_EQ(enter->lastData, object);
    EXPECT_TRUE(enter->lastToken == lifetime->LifetimeToken());

    // The enter action is still waiting at this point. The exit sequence runs and Alert is entered
    // all the same, so a slow action does not hold up a transition.
    controller->SetState(StateNames::Alert);
    EXPECT_EQ(*journal, (std::vector<std::string>{"enter action", "exit action", "exit action done",
                                                  "Alert enter Alert"}));
    Frames(2);
    // The waiting action finishes after its state was left: a change of state does not stop a
    // sequence that has started, as the lifetime token was not cancelled.
    EXPECT_EQ(journal->back(), "enter action done");
}

// Only Main carries this handler, so one entry is recorded. Leaving Main meets the missing exit
// list and must still reach Alert.
TEST_F(StatesControllerTest, TheEditorEventHandlerCallsItsCallbacksAndSkipsAMissingList) {
    auto handler = std::make_shared<StateChangeEditorEventActionHandler>();
    std::vector<const IState*> entered;
    // The callback holds a reference to the local vector, so it must not be called after the test
    // has returned.
    handler->_enterEvents->push_back(
        [&](const ChangeStateEventArgs& args) { entered.push_back(args.State); });
    handler->_exitEvents.reset();
    auto main = std::make_shared<State>(StateNames::Main, std::vector<StateNames>{},
                                        std::vector<std::shared_ptr<IStateHandler>>{handler});
    auto controller = MakeController(StateNames::Main, {main, MakeState(StateNames::Alert)});

    controller->SetState(StateNames::Main);
    controller->SetState(StateNames::Alert);

    EXPECT_EQ(entered, (std::vector<const IState*>{main.get()}));
    EXPECT_EQ(controller->Current()->Id(), StateNames::Alert);
}

// Only the exit sequence is removed. The enter sequence exists from construction, so a single line
// is expected, ending in the name of the fixture's object.
TEST_F(StatesControllerTest, ValidationReportsAMissingSequenceOfTheActionHandler) {
    StateChangeEventActionHandler handler;
    handler._exitSequence.reset();
    handler.Validate(object);
    EXPECT_EQ(log->Lines(Engine::LogType::Error),
              (std::vector<std::string>{"StateChangeEventActionHandler _exitSequence is null Ghoul"}));
}

}  // namespace
}  // namespace CoreTests
