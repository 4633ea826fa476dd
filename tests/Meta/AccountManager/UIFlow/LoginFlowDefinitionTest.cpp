#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Data/GlobalConfig/GlobalConfigLoader.h"
#include "Core/Flow/BaseFlow.h"
#include "Engine/AssetData.h"
#include "Engine/JsonData.h"
#include "Meta/AccountManager/AccountModuleConfig.h"
#include "Meta/AccountManager/UIFlow/AccountFlowFixture.h"
#include "Meta/AccountManager/UIFlow/FlowDefinitionFile.h"
#include "Meta/AccountManager/UIFlow/Login/LoginFlow.h"
#include "Meta/AccountManager/UIFlow/Nodes/LoginFlowGraph.h"
#include "Tasks/Cancellation.h"

namespace AccountFlowTests {
namespace {

using Core::Flow::BaseFlowDefinition;
using Meta::AccountManager::UIFlow::Login::LoginFlow;

// Resolved through the asset root, so it gives the checked-in folder only after SetUp has set that
// root.
std::filesystem::path FlowsFolder() {
    return Engine::AssetData::PathOf("config/flows");
}

// Loads the file anew on each call and returns it by value, so a test can alter its copy without
// touching another's.
BaseFlowDefinition CheckedInDefinition() {
    return Meta::AccountManager::UIFlow::LoadFlowDefinition(FlowsFolder() / "login_flow_definition.json");
}

// One line per fact, so that a difference shows as the lines that differ.
std::vector<std::string> Describe(const BaseFlowDefinition& definition) {
    // Lines follow the order of the definition, so two definitions with the same states in a
    // different order count as different. A transition reads like "CreatePinState --OnCompleted-->
    // ConfirmPinState".
    std::vector<std::string> lines{"entry " + definition.EntryStateTypeName};
    for (const auto& state : definition.AllStateDefinitions) {
        // The namespace is written on the state's line only; transitions name their target by the
        // bare type name.
        lines.push_back("state " + state.Namespace + "." + state.TypeName +
                        (state.SkipStateInHistory ? " skipped in history" : ""));
        for (const auto& transition : state.TransitionDefinitions)
            lines.push_back(state.TypeName + " --" + transition.TransitionKey + "--> " +
                            transition.TargetStateTypeName);
    }
    return lines;
}

// Where each key that a login state requests leads (every key but "OnReturned", which follows the
// history).
struct Step {
    const char* from;
    const char* key;
    // Bare type names, as in the definition. Where a built flow is compared, StateName turns them
    // into the names the states are registered under.
    const char* to;
};
// The same key can lead to different places: "OnGuestAccount" goes from IntroState to
// GuestLoginState, but from GuestLoginState to AccountInfoState. That is why each row needs its
// source state. The order of the rows doesn't matter, as the comparison uses sets.
const std::vector<Step> RequestedTransitions{
    {"IntroState", "OnHasAccount", "AccountInfoState"},
    // An account kept on the phone proves its PIN and is shown for backup before it moves.
    {"IntroState", "OnMigrationRequired", "ValidatePinState"},
    {"IntroState", "OnMigrationGuestRequired", "AccountInfoState"},
    {"IntroState", "OnGuestAccount", "GuestLoginState"},
    {"IntroState", "OnLoginRequired", "ImportMethodsState"},
    {"GuestLoginState", "OnGuestAccount", "AccountInfoState"},
    // Instead of a guest kept on this device: an account of one's own with a new phrase.
    {"GuestLoginState", "OnLoginRequired", "GenerateWordsState"},
    {"ImportMethodsState", "OnGuestAccount", "GuestLoginState"},
    {"ImportMethodsState", "OnImportSideWallet", "CreateAccountState"},
    {"ImportMethodsState", "OnImportLoginMethod", "CreateAccountState"},
    {"ImportMethodsState", "OnPlayByWalletId", "LinkPrivateKeyState"},
    {"LinkWordsState", "OnCompleted", "CreatePinState"},
    {"LinkWordsState", "OnGuestAccount", "GuestLoginState"},
    {"LinkWordsState", "OnImportMethodsSelected", "ImportMethodsState"},
    {"LinkPrivateKeyState", "OnCompleted", "CreatePinState"},
    {"LinkPrivateKeyState", "OnGuestAccount", "GuestLoginState"},
    {"LinkPrivateKeyState", "OnImportWordsSelected", "LinkWordsState"},
    {"LinkPrivateKeyState", "OnImportMethodsSelected", "ImportMethodsState"},
    {"GenerateWordsState", "OnCompleted", "CreateWordsState"},
    {"CreateWordsState", "OnCompleted", "ConfirmWordsState"},
    {"ShowWordsState", "OnShownWords", "ConfirmMigrationState"},
    {"ShowWordsState", "OnShownPrivateKey", "ConfirmMigrationState"},
    {"ConfirmWordsState", "OnCompleted", "CreatePinState"},
    {"CreatePinState", "OnCompleted", "ConfirmPinState"},
    {"ConfirmPinState", "OnAccountCompleted", "CreateAccountState"},
    {"ValidatePinState", "OnCompleted", "ShowWordsState"},
    {"CreateAccountState", "OnCompleted", "AccountInfoState"},
};

// The keys each login state requests, other than "OnReturned".
const std::map<std::string, std::vector<std::string>> KeysRequested{
    {"IntroState",
     {"OnHasAccount", "OnMigrationRequired", "OnMigrationGuestRequired", "OnGuestAccount",
      "OnLoginRequired"}},
    {"GuestLoginState", {"OnGuestAccount", "OnLoginRequired"}},
    {"ImportMethodsState",
     {"OnGuestAccount", "OnImportLoginMethod", "OnImportSideWallet", "OnPlayByWalletId"}},
    {"LinkWordsState", {"OnCompleted", "OnGuestAccount", "OnImportMethodsSelected"}},
    {"LinkPrivateKeyState",
     {"OnCompleted", "OnGuestAccount", "OnImportMethodsSelected", "OnImportWordsSelected"}},
    {"GenerateWordsState", {"OnCompleted"}},
    {"CreateAccountState", {"OnCompleted"}},
    {"CreateWordsState", {"OnCompleted"}},
    {"ConfirmWordsState", {"OnCompleted"}},
    {"ShowWordsState", {"OnShownWords", "OnShownPrivateKey"}},
    {"ConfirmPinState", {"OnAccountCompleted"}},
    {"CreatePinState", {"OnCompleted"}},
    {"ValidatePinState", {"OnCompleted"}},
    {"ConfirmMigrationState", {}},
    {"AccountInfoState", {}},
};

// Stands in for a login state so that the wiring is walked without the states' own screens and calls;
// it keeps the name it is registered under and counts its entries.
class WiringStandIn : public Core::Flow::UIState {
public:
    // Inside the initialiser the name being moved is the parameter, which hides the member.
    explicit WiringStandIn(std::string name) : name(std::move(name)) {}
    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override {
        // Counted before the base entry is awaited, so an entry counts even if the base doesn't
        // finish it.
        ++entries;
        co_await UIState::OnEnter(token);
    }
    const std::string name;
    int entries = 0;
};

class LoginFlowDefinitionTest : public AccountFlowFixture {
protected:
    void SetUp() override {
        // The fixture's setup goes first, so the asset root and the words set below stand over
        // whatever it set.
        AccountFlowFixture::SetUp();
        // The checked-in assets folder.
        Engine::AssetData::SetRoot({});
        // The confirmation asks for words of the login's new phrase.
        account->SetTempWords({"legal", "winner", "thank", "year", "wave", "sausage", "worth", "useful",
                               "legal", "winner", "thank", "yellow"});
    }

    // Every state of the checked-in definition by a stand-in (the fixture's tear-down registers the real
    // states again).
    void UseStandIns() {
        // The loop runs over a data member of a temporary, which keeps the whole definition alive
        // until the loop ends. A getter that returns a reference to the list would not do so.
        for (const auto& state : CheckedInDefinition().AllStateDefinitions) {
            const std::string name = StateName(state.TypeName);
            Core::Flow::FlowStateRegistry::Register(name, [name] {
                return std::shared_ptr<Core::Flow::FlowState>(std::make_shared<WiringStandIn>(name));
            });
        }
    }

    // Built from the states the fixture registered (LoginFlow would register the account info state's own
    // class over the stand-in).
    std::shared_ptr<Core::Flow::BaseFlow> Build(const BaseFlowDefinition& definition) {
        // Takes the definition as given, including any changed entry state, and the token of the
        // test's source.
        return std::make_shared<Core::Flow::BaseFlow>(definition, source.Token());
    }
    static std::string Current(const std::shared_ptr<Core::Flow::BaseFlow>& flow) {
        // A flow without a current state gives "none", so a comparison fails with a readable text
        // instead of a null access.
        return flow->CurrentState() ? flow->CurrentState()->FullName() : "none";
    }
    std::string CurrentStateOf(const std::shared_ptr<Core::Flow::BaseFlow>& flow) {
        if (auto* standIn = dynamic_cast<WiringStandIn*>(flow->CurrentState().get())) return standIn->name;
        const std::string name = Current(flow);
        // The stand-in's own name is not the account info state's.
        if (flow->CurrentState() && dynamic_cast<StandInAccountInfoState*>(flow->CurrentState().get()))
            return StateName("AccountInfoState");
        return name;
    }

    Tasks::CancellationTokenSource source;
};

TEST_F(LoginFlowDefinitionTest,
       TheCheckedInDefinitionHoldsEveryNodeStateAndConnectsEveryKeyItsStatesRequest) {
    const auto definition = CheckedInDefinition();
    EXPECT_EQ(definition.EntryStateTypeName, "IntroState");
    std::vector<std::string> states;
    for (const auto& state : definition.AllStateDefinitions) {
        EXPECT_EQ(state.Namespace, "Meta.AccountManager.UIFlow.States") << state.TypeName;
        states.push_back(state.TypeName);
    }
    std::vector<std::string> nodeStates;
    for (const auto& type : Meta::AccountManager::UIFlow::Nodes::StateNodeTypes())
        nodeStates.push_back(type.StateType);
    // Compared as lists, so the definition must hold the states in the order of the node table,
    // with none missing, added or repeated.
    EXPECT_EQ(states, nodeStates);

    // Every key a state requests is connected, and the connections other than "OnReturned" are exactly
    // the table's.
    std::set<std::string> connected;
    for (const auto& state : definition.AllStateDefinitions) {
        for (const auto& transition : state.TransitionDefinitions) {
            // The way back depends on the history, so its transitions have no row in the table.
            if (transition.TransitionKey == Core::Flow::BaseFlow::ReturnToPreviousStateKey) continue;
            // Joined into one string, such as "CreatePinState OnCompleted ConfirmPinState". A set
            // drops repeated connections, so a doubled transition doesn't show here; the walk
            // further down counts them.
            connected.insert(state.TypeName + " " + transition.TransitionKey + " " +
                             transition.TargetStateTypeName);
        }
    }
    std::set<std::string> expected;
    for (const auto& step : RequestedTransitions)
        expected.insert(std::string(step.from) + " " + step.key + " " + step.to);
    EXPECT_EQ(connected, expected);
    // Looks the keys up in the table instead of the definition; the two were compared above, so a
    // row in the table stands for a connection.
    for (const auto& [state, keys] : KeysRequested) {
        for (const auto& key : keys) {
            EXPECT_TRUE(std::any_of(RequestedTransitions.begin(), RequestedTransitions.end(),
                                    [&](const Step& s) { return state == s.from && key == s.key; }))
                << state << " requests " << key;
        }
    }
}

TEST_F(LoginFlowDefinitionTest, EachRequestedKeyMovesTheBuiltFlowToItsTarget) {
    // Must come before Build, which takes the states from the registry.
    UseStandIns();
    const auto definition = CheckedInDefinition();
    for (const auto& step : RequestedTransitions) {
        SCOPED_TRACE(std::string(step.from) + " --" + step.key + "-->");
        // Starting the flow at the step's own source tests each row alone, without first finding a
        // path to that state. For the row from ConfirmPinState the flow starts there, and one
        // "OnAccountCompleted" must bring it to CreateAccountState.
        auto startingThere = definition;
        startingThere.EntryStateTypeName = step.from;
        auto flow = Build(startingThere);
        flow->Run();
        // Stops the test on a mismatch, because the next line uses the current state and the key
        // would say nothing from another one.
        ASSERT_EQ(CurrentStateOf(flow), StateName(step.from));
        flow->CurrentState()->RequestTransition(step.key);
        EXPECT_EQ(CurrentStateOf(flow), StateName(step.to));
        EXPECT_EQ(log->Count(Engine::LogType::Error), 0u)
            << ::testing::PrintToString(log->Lines(Engine::LogType::Error));
        // Ends this flow before the next row builds its own.
        flow->Dispose();
    }
}

// What the states can actually ask for decides what is reachable: a walk from the entry along the keys each
// state requests (never "OnReturned", which only goes back) must meet every state of the node table, and
// every key it meets must have exactly one transition.
std::vector<std::string> ProblemsOfTheWalk(const BaseFlowDefinition& definition) {
    // Points into the definition that was passed in, so the map is valid only while that list
    // stays unchanged.
    std::map<std::string, const Core::Flow::FlowStateDefinition*> states;
    for (const auto& state : definition.AllStateDefinitions) states[state.TypeName] = &state;
    std::vector<std::string> problems;
    // A state is marked as reached when it is put on the open list, not when it is taken off, so
    // it can't be queued twice.
    std::set<std::string> reached{definition.EntryStateTypeName};
    std::vector<std::string> open{definition.EntryStateTypeName};
    while (!open.empty()) {
        // Copied, not referenced, because the next line removes the element. Taking from the end
        // makes the walk go deep first, so the order of the problems follows the path; the caller
        // sorts them.
        const std::string current = open.back();
        open.pop_back();
        const auto state = states.find(current);
        const auto requested = KeysRequested.find(current);
        // A state has to be known to both the definition and the table of keys. The walk skips the
        // rest for one that isn't, since both iterators are used below.
        if (state == states.end() || requested == KeysRequested.end()) {
            problems.push_back(current + " is not a login state of the definition");
            continue;
        }
        for (const auto& key : requested->second) {
            std::vector<std::string> targets;
            for (const auto& transition : state->second->TransitionDefinitions)
                if (transition.TransitionKey == key) targets.push_back(transition.TargetStateTypeName);
            // With no transition or more than one, none is followed. States that lie only behind
            // such a key are then reported as not reached too.
            if (targets.size() != 1) {
                problems.push_back(current + " requests " + key + " with " + std::to_string(targets.size()) +
                                   " transitions");
                continue;
            }
            // The insertion reports true only the first time, which ends loops such as
            // ImportMethodsState to LinkPrivateKeyState and back.
            if (reached.insert(targets.front()).second) open.push_back(targets.front());
        }
    }
    // Goes through the node table, not the definition, so a state that the definition lacks is
    // reported as well.
    for (const auto& type : Meta::AccountManager::UIFlow::Nodes::StateNodeTypes())
        if (reached.count(type.StateType) == 0) problems.push_back(type.StateType + " is not reached");
    return problems;
}

TEST_F(LoginFlowDefinitionTest, WalkingTheRequestedKeysFromTheEntryReachesEveryNodeStateByOneTransitionEach) {
    EXPECT_EQ(ProblemsOfTheWalk(CheckedInDefinition()), std::vector<std::string>{});

    // The walk finds the faults it is there for.
    struct Case {
        const char* name;
        // Edits a fresh copy of the definition in place, before the walk.
        std::function<void(BaseFlowDefinition&)> change;
        std::vector<std::string> problems;
    };
    // The reference in the return type has to be written out: a deduced one would return a copy of
    // the list, and the edits below would be lost.
    auto transitionsOf =
        [](BaseFlowDefinition& definition,
           const std::string& state) -> std::vector<Core::Flow::FlowStateTransitionDefinition>& {
        for (auto& s : definition.AllStateDefinitions)
            if (s.TypeName == state) return s.TransitionDefinitions;
        // There is no list to refer to for an unknown name, so a misspelt state in a case ends the
        // test with its name.
        throw std::out_of_range(state);
    };
    auto drop = [&](const std::string& state, const std::string& key) {
        // Captures by value because the returned function runs later, when the strings that drop
        // was called with are gone.
        return [=](BaseFlowDefinition& definition) {
            auto& transitions = transitionsOf(definition, state);
            transitions.erase(std::remove_if(transitions.begin(), transitions.end(),
                                             [&](const auto& t) { return t.TransitionKey == key; }),
                              transitions.end());
        };
    };
    // The first case gives one problem only: without the transition from ConfirmPinState,
    // CreateAccountState is still reached from ImportMethodsState.
    const std::vector<Case> cases{
        {"a requested key without transition",
         drop("ConfirmPinState", "OnAccountCompleted"),
         {"ConfirmPinState requests OnAccountCompleted with 0 transitions"}},
        {"a state that only a key its source never requests leads to",
         [&](BaseFlowDefinition& definition) {
             // The transition stays but under a key that this state doesn't request, so the walk
             // can't use it. No other state leads to LinkWordsState, while CreatePinState is still
             // reached through "OnCompleted".
             for (auto& t : transitionsOf(definition, "LinkPrivateKeyState"))
                 if (t.TransitionKey == "OnImportWordsSelected") t.TransitionKey = "OnShownWords";
         },
         {"LinkPrivateKeyState requests OnImportWordsSelected with 0 transitions",
          "LinkWordsState is not reached"}},
        {"a key with two transitions",
         [&](BaseFlowDefinition& definition) {
             // Now "OnCompleted" has two targets and neither is followed. ShowWordsState is
             // entered from here alone, and ConfirmMigrationState only from ShowWordsState, so
             // both are lost; AccountInfoState has other ways in.
             transitionsOf(definition, "ValidatePinState").push_back({"OnCompleted", "AccountInfoState"});
         },
         {"ValidatePinState requests OnCompleted with 2 transitions", "ShowWordsState is not reached",
          "ConfirmMigrationState is not reached"}},
        {"going back is no way in",
         [&](BaseFlowDefinition& definition) {
             drop("IntroState", "OnMigrationRequired")(definition);
             // A transition does lead to ValidatePinState here, but the table of requested keys
             // holds no "OnReturned", so the walk never takes it. The two states behind it are
             // lost as well.
             transitionsOf(definition, "IntroState").push_back({"OnReturned", "ValidatePinState"});
         },
         {"IntroState requests OnMigrationRequired with 0 transitions", "ShowWordsState is not reached",
          "ValidatePinState is not reached", "ConfirmMigrationState is not reached"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto definition = CheckedInDefinition();
        c.change(definition);
        auto problems = ProblemsOfTheWalk(definition);
        // Copied because the cases are constant and sorting changes the list.
        auto expected = c.problems;
        std::sort(problems.begin(), problems.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(problems, expected);
    }
}

TEST_F(LoginFlowDefinitionTest, GoingBackFollowsTheHistoryFromTheIntro) {
    UseStandIns();
    struct Case {
        const char* name;
        // Requested in this order, each from the state that is current at that moment.
        std::vector<std::string> keys;
        const char* expected;  // nullptr: the flow stopped
        // Cases that begin elsewhere name their entry as a fourth value; the others start at the
        // intro.
        const char* entry = "IntroState";
    };
    // As an example, "back twice" goes through IntroState, GuestLoginState, GenerateWordsState and
    // CreateWordsState. The first return skips GenerateWordsState and lands on GuestLoginState,
    // the second on IntroState.
    const std::vector<Case> cases{
        {"back from the import methods", {"OnLoginRequired", "OnReturned"}, "IntroState"},
        // The phrase maker is left out of the history.
        {"back from a made phrase to the guest question",
         {"OnGuestAccount", "OnLoginRequired", "OnCompleted", "OnReturned"},
         "GuestLoginState"},
        {"back twice",
         {"OnGuestAccount", "OnLoginRequired", "OnCompleted", "OnReturned", "OnReturned"},
         "IntroState"},
        {"back from the key import to the import methods",
         {"OnLoginRequired", "OnPlayByWalletId", "OnReturned"},
         "ImportMethodsState"},
        {"back from the account info of a saved account", {"OnHasAccount", "OnReturned"}, "IntroState"},
        {"back from the account info of a guest",
         {"OnGuestAccount", "OnGuestAccount", "OnReturned"},
         "GuestLoginState"},
        // The stored account is left out of the history.
        {"back from the account info of an imported wallet",
         {"OnLoginRequired", "OnImportSideWallet", "OnCompleted", "OnReturned"},
         "ImportMethodsState"},
        {"back from the PIN before a migration", {"OnMigrationRequired", "OnReturned"}, "IntroState"},
        {"back from the migration confirmation",
         {"OnMigrationRequired", "OnCompleted", "OnShownWords", "OnReturned"},
         "ShowWordsState"},
        {"back from the intro", {"OnReturned"}, nullptr},
        // The PIN and phrase states go back one step, to where they were entered from.
        {"back from the PIN of an imported phrase",
         {"OnCompleted", "OnReturned"},
         "LinkWordsState",
         "LinkWordsState"},
        {"back from the PIN of an imported key",
         {"OnCompleted", "OnReturned"},
         "LinkPrivateKeyState",
         "LinkPrivateKeyState"},
        {"back from the migration confirmation of a shown key",
         {"OnShownPrivateKey", "OnReturned"},
         "ShowWordsState",
         "ShowWordsState"},
        {"back from the PIN of a confirmed phrase",
         {"OnCompleted", "OnReturned"},
         "ConfirmWordsState",
         "ConfirmWordsState"},
        {"back from the PIN confirmation",
         {"OnCompleted", "OnCompleted", "OnReturned"},
         "CreatePinState",
         "LinkWordsState"},
        {"back from the confirmation of a made phrase",
         {"OnCompleted", "OnCompleted", "OnReturned"},
         "CreateWordsState",
         "GenerateWordsState"},
        // The phrase maker is left out of the history: going back from the made phrase ends the flow.
        {"back from a made phrase at the start",
         {"OnCompleted", "OnReturned"},
         nullptr,
         "GenerateWordsState"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto definition = CheckedInDefinition();
        definition.EntryStateTypeName = c.entry;
        auto flow = Build(definition);
        int stopped = 0;
        // Subscribed before Run, so a stop during the start would be counted too.
        auto onStopped = flow->OnStopped.Subscribe([&] { ++stopped; });
        flow->Run();
        // In the cases that end the flow, only the last key does so; a key after it would be asked
        // of a flow that has stopped.
        for (const auto& key : c.keys) flow->CurrentState()->RequestTransition(key);
        if (c.expected == nullptr) {
            EXPECT_EQ(stopped, 1);
        } else {
            EXPECT_EQ(stopped, 0);
            EXPECT_EQ(CurrentStateOf(flow), StateName(c.expected));
        }
        // Going back enters only the state it returns to.
        int entries = 0;
        // Adds up the entries of all states, so a state entered in passing shows even when the
        // flow ends in the right place.
        for (const auto& state : flow->AllStates())
            if (auto* standIn = dynamic_cast<WiringStandIn*>(state.get())) entries += standIn->entries;
        // One entry for the start and one for each key, less one when the last key stops the flow.
        // "back twice" has five keys and so six entries; "back from the intro" has one key, which
        // stops the flow, and so one entry.
        EXPECT_EQ(entries, static_cast<int>(c.keys.size()) + 1 - (c.expected == nullptr ? 1 : 0));
        EXPECT_EQ(log->Count(Engine::LogType::Error), 0u)
            << ::testing::PrintToString(log->Lines(Engine::LogType::Error));
        flow->Dispose();
    }
}

TEST_F(LoginFlowDefinitionTest, ADefinitionNamingAStateTypeThatDoesNotExistFailsToBuild) {
    auto definition = CheckedInDefinition();
    // Renaming the last state leaves the rest of the definition as it was, so the unknown type is
    // the one reason for the failure.
    definition.AllStateDefinitions.back().TypeName = "NoSuchState";
    try {
        std::make_shared<LoginFlow>(definition, source.Token());
        // Reached only when the constructor did not throw. An exception that isn't a logic_error
        // passes the handler and fails the test as well.
        FAIL() << "built";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("Operation is not valid"), std::string::npos) << e.what();
        // The message must hold the namespace along with the type name, so the bad entry can be
        // found from the error alone.
        EXPECT_NE(std::string(e.what()).find("Meta.AccountManager.UIFlow.States.NoSuchState"),
                  std::string::npos)
            << e.what();
    }
}

TEST_F(LoginFlowDefinitionTest, TheLoginFlowRegistersTheAccountStatesItIsBuiltFrom) {
    // Takes away the three registrations, so that the build can find these names only if LoginFlow
    // registers them itself.
    for (const char* state : {"IntroState", "ValidatePinState", "StopState"})
        Core::Flow::FlowStateRegistry::Unregister(StateName(state));
    BaseFlowDefinition definition;
    definition.EntryStateTypeName = "IntroState";
    // The states get no transitions, since the test only builds the flow and enters the first one.
    for (const char* state : {"IntroState", "ValidatePinState", "StopState"})
        definition.AllStateDefinitions.push_back({state, "Meta.AccountManager.UIFlow.States", false});
    const auto flow = std::make_shared<LoginFlow>(definition, source.Token());
    flow->Run();
    EXPECT_EQ(Current(flow), StateName("IntroState"));
    EXPECT_EQ(flow->AllStates().size(), 3u);
}

TEST_F(LoginFlowDefinitionTest, ConvertingTheCheckedInGraphGivesTheDefinitionTheClientReads) {
    const auto graph =
        Meta::AccountManager::UIFlow::Nodes::LoadLoginFlowGraph(FlowsFolder() / "login_flow_graph.json");
    // The name is joined to the folder on the next line; an empty one would give the folder
    // instead of a file.
    ASSERT_FALSE(graph.flowDefinition.empty());
    // The graph names the definition it belongs to, so the comparison follows that link and
    // doesn't repeat the file name.
    const auto named = Meta::AccountManager::UIFlow::LoadFlowDefinition(FlowsFolder() / graph.flowDefinition);
    EXPECT_EQ(Describe(graph.ToFlowDefinition()), Describe(named));

    // The second route to the definition is the module config in the default global config. It has
    // to describe the same flow as the file that the graph names.
    const auto config = Core::Data::GlobalConfig::GlobalConfigLoader::LoadDefault()
                            ->GetConfigOfType<Meta::AccountManager::AccountModuleConfig>();
    // Both checks end the test on failure, because the last line dereferences the config and then
    // the optional definition.
    ASSERT_NE(config, nullptr);
    ASSERT_TRUE(config->FlowDefinition().has_value());
    EXPECT_EQ(Describe(*config->FlowDefinition()), Describe(named));
}

}  // namespace
}  // namespace AccountFlowTests
