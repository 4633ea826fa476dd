/*
 * Runs the import and backup flows without their screens: the tests request the transitions that
 * the states would ask for and check where the flow stands and what it reports. Import goes from
 * the choice of method to the transfer and then to the stop state; backup goes from showing the
 * words to confirming them and then to the stop state. The events list keeps the reports in order,
 * since a listener must hear of completion before the flow stops. The fixture's token source is
 * never cancelled, so the stop state's cancelled case brings its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Flow/BaseFlow.h"
#include "Core/UI/AppScreenOperations.h"
#include "Meta/AccountManager/UIFlow/AccountFlowTransitionNames.h"
#include "Meta/AccountManager/UIFlow/BackupWallet/BackupWalletFlow.h"
#include "Meta/AccountManager/UIFlow/ImportAccount/ImportAccountFlow.h"
#include "Meta/AccountManager/UIFlow/States/AppTransferAccountEnvironment.h"
#include "Meta/AccountManager/UIFlow/States/ConfirmWordsState.h"
#include "Meta/AccountManager/UIFlow/States/ImportMethodsState.h"
#include "Meta/AccountManager/UIFlow/States/ShowWordsState.h"
#include "Meta/AccountManager/UIFlow/States/StopState.h"
#include "Meta/AccountManager/UIFlow/States/TransferAccountState.h"
#include "Tasks/Cancellation.h"

namespace AccountFlowTests {
namespace {

using Meta::AccountManager::UIFlow::AccountFlowTransitionNames;
using Meta::AccountManager::UIFlow::BackupWallet::BackupWalletFlow;
using Meta::AccountManager::UIFlow::ImportAccount::ImportAccountFlow;
using Meta::AccountManager::UIFlow::States::ImportDependencies;
using Meta::AccountManager::UIFlow::States::StopState;

// The app's transfer environment, as the flow's factory gives it.
std::shared_ptr<Meta::AccountManager::UIFlow::States::ITransferAccountEnvironment> AppTransfer() {
    return std::make_shared<Meta::AccountManager::UIFlow::States::AppTransferAccountEnvironment>();
}
std::shared_ptr<Core::UI::IScreenOperations> AppScreens() {
    return std::make_shared<Core::UI::AppScreenOperations>();
}

// Needs only the engine and App's screen operations, not the screen manager. Most tests hand their
// flow its dependencies directly; only the factory test relies on what App holds.
class AccountFlowsTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The flow's factory takes App's, as the wallet login's does.
        Core::App::SetScreenOperations(AppScreens());
    }
    // What the flow reported, in order.
    std::vector<std::string> events;
    Tasks::CancellationTokenSource source;
};

// The states exist as soon as the constructor returns, before Run(). Their order is part of the
// check, as is the entry state.
TEST_F(AccountFlowsTest, TheImportFlowIsBuiltAtOnceForExternalWalletsOnly) {
    auto flow = std::make_shared<ImportAccountFlow>(source.Token(), AppTransfer(), AppScreens(),
                                                    ImportDependencies{});
    EXPECT_TRUE(log->Contains("ImportAccountFlow Build"));
    ASSERT_EQ(flow->AllStates().size(), 3u);
    EXPECT_EQ(flow->AllStates()[0], flow->ImportMethods());
    EXPECT_EQ(flow->AllStates()[1], flow->TransferAccount());
    EXPECT_EQ(flow->AllStates()[2], flow->StopStep());
    EXPECT_EQ(flow->EntryState(), flow->ImportMethods());
    EXPECT_TRUE(flow->ImportMethods()->ImportWalletsOnly());
}

TEST_F(AccountFlowsTest, ATransferredWalletCompletesTheImportFlowAndThenStopsIt) {
    auto flow = std::make_shared<ImportAccountFlow>(source.Token(), AppTransfer(), AppScreens(),
                                                    ImportDependencies{});
    auto completed = flow->OnComplete.Subscribe([&] { events.push_back("complete"); });
    auto stopped = flow->Stopped().Subscribe([&] { events.push_back("stopped"); });
    flow->Run();
    // A transition takes effect within the request, so the new state can be checked on the next
    // line without running a frame.
    flow->ImportMethods()->RequestTransition(AccountFlowTransitionNames::OnImportSideWallet);
    ASSERT_EQ(flow->CurrentState(), flow->TransferAccount());
    // The transfer reports success, then asks to move on, as the transfer state does.
    flow->TransferAccount()->OnComplete.Invoke();
    flow->TransferAccount()->RequestTransition(Core::Flow::BaseFlow::OnCompletedStateKey);
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "stopped"}));
    EXPECT_EQ(flow->CurrentState(), flow->StopStep());
}

TEST_F(AccountFlowsTest, AFailedTransferOrGoingBackStopsTheImportFlowWithoutCompletingIt) {
    for (const bool leaveAtOnce : {true, false}) {
        SCOPED_TRACE(leaveAtOnce ? "back from the import methods" : "failed transfer");
        // Both passes share the list, so what the first pass reported must not count for the
        // second.
        events.clear();
        auto flow = std::make_shared<ImportAccountFlow>(source.Token(), AppTransfer(), AppScreens(),
                                                        ImportDependencies{});
        auto completed = flow->OnComplete.Subscribe([&] { events.push_back("complete"); });
        auto stopped = flow->Stopped().Subscribe([&] { events.push_back("stopped"); });
        flow->Run();
        if (leaveAtOnce) {
            flow->ImportMethods()->RequestTransition(Core::Flow::BaseFlow::ReturnToPreviousStateKey);
            // The flow stops from its entry state: the stop state is never entered.
            EXPECT_EQ(flow->CurrentState(), flow->ImportMethods());
        } else {
            flow->ImportMethods()->RequestTransition(AccountFlowTransitionNames::OnImportSideWallet);
            // A failed transfer leaves by the same key as a successful one. Only the missing
            // OnComplete tells them apart, so the flow reports "stopped" and nothing else.
            flow->TransferAccount()->RequestTransition(Core::Flow::BaseFlow::OnCompletedStateKey);
        }
        EXPECT_EQ(events, (std::vector<std::string>{"stopped"}));
    }
}

TEST_F(AccountFlowsTest, TheImportFlowFactoryMakesARunnableFlowForTheWalletLogin) {
    const auto factory = ImportAccountFlow::Factory();
    ASSERT_TRUE(factory);
    const auto flow = factory(source.Token());
    // The factory hands out the flow under a more general type; the cast checks that it is the
    // import flow and gives access to its states.
    auto* concrete = dynamic_cast<ImportAccountFlow*>(flow.get());
    ASSERT_NE(concrete, nullptr);
    // The token passed to the factory must reach the flow, or cancelling the login would not reach
    // the import.
    EXPECT_EQ(concrete->Token(), source.Token());
    int stopped = 0;
    auto onStopped = flow->Stopped().Subscribe([&] { ++stopped; });
    flow->Run();
    EXPECT_EQ(concrete->CurrentState(), concrete->ImportMethods());
    // Stops the flow directly from its entry state, without a transition, and listeners must hear
    // of it once.
    concrete->Stop();
    EXPECT_EQ(stopped, 1);
    // Each call makes a new flow.
    EXPECT_NE(factory(source.Token()), flow);
}

TEST_F(AccountFlowsTest, ConfirmingTheWordsCompletesTheBackupOnceBeforeItStops) {
    auto flow = std::make_shared<BackupWalletFlow>(source.Token());
    ASSERT_EQ(flow->AllStates().size(), 3u);
    EXPECT_EQ(flow->AllStates()[0], flow->ShowWords());
    EXPECT_EQ(flow->AllStates()[1], flow->ConfirmWords());
    EXPECT_EQ(flow->AllStates()[2], flow->StopStep());
    // Looks up the current state at the moment of the event. This shows that completion is raised
    // while the flow is still on the confirmation, before it moves to the stop state.
    auto completed = flow->OnComplete.Subscribe([&] {
        events.push_back(flow->CurrentState() == flow->ConfirmWords() ? "complete on the confirmation"
                                                                      : "complete elsewhere");
    });
    auto stopped = flow->OnStopped.Subscribe([&] { events.push_back("stopped"); });
    flow->Run();
    EXPECT_EQ(flow->CurrentState(), flow->ShowWords());
    flow->ShowWords()->RequestTransition(AccountFlowTransitionNames::OnShownWords);
    ASSERT_EQ(flow->CurrentState(), flow->ConfirmWords());
    // Back to the words and on to the confirmation again.
    flow->ConfirmWords()->RequestTransition(Core::Flow::BaseFlow::ReturnToPreviousStateKey);
    ASSERT_EQ(flow->CurrentState(), flow->ShowWords());
    EXPECT_TRUE(events.empty());
    flow->ShowWords()->RequestTransition(AccountFlowTransitionNames::OnShownWords);
    flow->ConfirmWords()->RequestTransition(Core::Flow::BaseFlow::OnCompletedStateKey);
    EXPECT_EQ(events, (std::vector<std::string>{"complete on the confirmation", "stopped"}));
    EXPECT_EQ(flow->CurrentState(), flow->StopStep());
}

TEST_F(AccountFlowsTest, TheStopStateStopsItsFlowUnlessTheTokenIsCancelled) {
    auto flow = std::make_shared<Core::Flow::BaseFlow>(source.Token());
    // The words state serves only as a starting point here: the flow is a bare BaseFlow, and the
    // one transition it needs is added by hand.
    auto first = flow->CreateState<Meta::AccountManager::UIFlow::States::ShowWordsState>();
    auto stop = flow->CreateState<StopState>();
    first->AddTransition(Core::Flow::BaseFlow::OnCompletedStateKey, stop);
    // The entry state and the transition have to be set before Run(), which enters the first
    // state.
    flow->SetEntryState(first);
    int stopped = 0;
    auto onStopped = flow->OnStopped.Subscribe([&] { ++stopped; });
    flow->Run();
    first->RequestTransition(Core::Flow::BaseFlow::OnCompletedStateKey);
    EXPECT_EQ(stopped, 1);
    // The flow exits the stop state after raising OnStopped.
    EXPECT_TRUE(log->Contains("FlowState Meta.AccountManager.UIFlow.States.StopState OnExit"));

    Tasks::CancellationTokenSource cancelled;
    cancelled.Cancel();
    // Entered by hand and outside a flow, so the only thing to observe is whether the state itself
    // asks for a stop.
    auto alone = std::make_shared<StopState>();
    int requests = 0;
    auto onRequest = alone->OnStopRequested.Subscribe([&] { ++requests; });
    // With the token already cancelled, entering still finishes at once but raises no request.
    auto entry = alone->OnEnter(cancelled.Token());
    ASSERT_TRUE(entry.IsCompleted());
    EXPECT_EQ(requests, 0);
    // The same state and the same listener, now with a live token. The count going from 0 to 1
    // proves that the listener works, so the 0 above was due to the cancelled token.
    auto live = alone->OnEnter(source.Token());
    ASSERT_TRUE(live.IsCompleted());
    EXPECT_EQ(requests, 1);
}

}  // namespace
}  // namespace AccountFlowTests
