/*
 * Runs a DialogManager against recording doubles and checks what it sends, stores, charges and
 * reports. Each fixture test reads the same small dialog graph, prepares the world double, calls
 * Make to build and initialise the manager, then drives it, mostly through Apply, which submits
 * one answer by its node name. The doubles keep each server command, popup and purchase, and the
 * tests compare these with the manager's own variables and used answers. World settings that the
 * manager reads while initialising have to be in place before Make. The last test needs no
 * fixture, as it exercises the constructor alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Gameplay/Location/Dialog/DialogDoubles.h"
#include "Gameplay/Location/Dialog/DialogManager.h"

namespace DialogTests {
namespace {

using Variables = std::vector<std::pair<std::string, int>>;

// Just Hello is linked to Start, because these tests pick nodes by name and do not walk the graph.
// Paid carries two prices, 2 + 1, which are charged as one sum of 3, and it changes "paid" twice
// with a global between, so both the split into two lists and the order within a list can be seen.
// Hidden and Locked wait for the same variable, "met" = 1, one through visibility and the other
// through unlocking.
constexpr const char* BarmanGraph = R"({"name": "Barman", "nodes": [
  {"type": "StartDialogNode", "name": "Start"},
  {"type": "DialogNode", "name": "Hello", "isOutputPlayerOptions": true, "text": {"textId": "t_hello"}},
  {"type": "DialogNode", "name": "Mark", "text": {"textId": "t_mark"}, "actions": [
    {"type": "ChangeVariableDialogAction", "changeVariablesData": [{"variableId": "met", "value": 1}]}]},
  {"type": "DialogPlayerOptionNode", "name": "Free", "text": {"textId": "a_free"}},
  {"type": "DialogPlayerOptionNode", "name": "Paid", "text": {"textId": "a_paid"},
   "prices": [{"type": "DialogBloodPrice", "bloodAmount": 2}, {"type": "DialogBloodPrice", "bloodAmount": 1}],
   "actions": [{"type": "ChangeVariableDialogAction", "changeVariablesData": [
     {"isGlobal": false, "variableId": "paid", "value": 1}, {"isGlobal": true, "variableId": "g_paid", "value": 5},
     {"isGlobal": false, "variableId": "paid", "value": 2}]}]},
  {"type": "DialogPlayerOptionNode", "name": "Travel", "text": {"textId": "a_travel"}, "actions": [
    {"type": "ChangeVariableDialogAction", "changeVariablesData": [{"isGlobal": true, "variableId": "g_trip", "value": 1}]},
    {"type": "LoadLocationAction", "locationToLoad": "crypt"}]},
  {"type": "DialogPlayerOptionNode", "name": "Hidden", "text": {"textId": "a_hidden"},
   "visibilityConditions": [{"type": "VariableDialogCondition", "id": "met", "value": 1}]},
  {"type": "DialogPlayerOptionNode", "name": "Locked", "text": {"textId": "a_locked"},
   "unlockConditions": [{"type": "VariableDialogCondition", "id": "met", "value": 1}]}
], "connections": [["Start.OutputData", "Hello.InputData"]]})";

// Builds a variable as the server's progress record holds it, with the id and the integer value
// set and the other members left at their defaults.
GameShared::Location::Data::ClientVariable Var(const std::string& id, int value) {
    GameShared::Location::Data::ClientVariable variable;
    variable.Id = id;
    variable.Int = value;
    return variable;
}

// Holds one manager with its doubles and the context in which answers are judged. The world and
// screens can be swapped by a test, but a manager keeps the pair it was built with, so a swap
// takes effect at the next Make.
class DialogManagerTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        graph = ReadGraph(BarmanGraph, group);
        // These ids become part of the path under which an answer is sent and remembered: group,
        // dialog and node name joined by underscores, so Paid gives "act1_Barman_Paid". Changing
        // one of them breaks the literal paths in the tests below.
        context.GroupId = "act1";
        context.DialogId = "Barman";
        context.LocationId = "location1";
    }
    void TearDown() override {
        // The requests hold the manager, which holds the screens.
        screens->shown.clear();
        // The manager is null until Make has run. It is disposed before the base fixture takes the
        // engine down.
        if (manager) manager->Dispose();
        manager.reset();
        EngineFixture::TearDown();
    }

    // Builds the manager from the current world and screens, so a test prepares both first. The
    // context is given the new manager as its dialog service. The subscription starts after
    // Initialize, so "raised" holds changes made by the test's own calls and not the loading of
    // stored values.
    DialogManager& Make() {
        manager = std::make_shared<DialogManager>(DialogManager::Dependencies{world, screens});
        manager->Initialize();
        context.Services.dialogManager = manager;
        changes = manager->OnGlobalVariableChanged.Subscribe(
            [this](const std::string& id, int value) { raised.emplace_back(id, value); });
        return *manager;
    }

    // The outcome reported to the caller, none while it is still going on.
    std::optional<bool> Apply(const std::string& answerName) {
        // The result lives on the heap and is shared with the callback, because the answer may be
        // decided after Apply has returned. The returned value is a snapshot, empty if the server
        // has not replied yet; outcome_ keeps the shared one, so a test can read the late result.
        auto outcome = std::make_shared<std::optional<bool>>();
        manager->TryApplyAnswer(&NodeOf<DialogPlayerOptionNode>(*graph, answerName), context,
                                [outcome](bool result) { *outcome = result; });
        outcome_ = outcome;
        return *outcome;
    }

    std::shared_ptr<DialogGroupSO> group = Group("act1");
    std::shared_ptr<DialogGraph> graph;
    std::shared_ptr<DialogWorld> world = std::make_shared<DialogWorld>();
    std::shared_ptr<PopupScreens> screens = std::make_shared<PopupScreens>();
    std::shared_ptr<DialogManager> manager;
    DialogContext context;
    Engine::Subscription changes;
    // Global variable changes in the order in which the manager announced them, as id and value.
    Variables raised;
    std::shared_ptr<std::optional<bool>> outcome_;
};

TEST_F(DialogManagerTest, PaidAnswerChecksConfirmsAndChargesAsTheInventoryAndTheSettingsSay) {
    // One row gives the player's blood and settings, then the expected outcome. "spent" is empty
    // when no blood is charged, which differs from a charge of 0.
    struct Case {
        const char* name;
        int blood;
        bool autoConfirm;
        // With a value the player confirms, and the value says whether "remember" was ticked; true
        // turns auto-confirm on for later answers.
        std::optional<bool> remember;  // none: the player closes the confirmation
        bool alreadyUsed;
        bool applied;
        std::optional<std::uint32_t> spent;
        int noCurrencyShown;
        int confirmShown;
        bool autoConfirmAfter;
    };
    // The price is 3 in each row. With 2 blood the shop offer appears and the confirmation does
    // not, so funds are checked first. With 5 blood a closed confirmation sends nothing. The used
    // answer passes with 0 blood, since neither the funds check nor the confirmation applies to
    // it.
    const std::vector<Case> cases = {
        {"exactly the price, confirmed", 3, false, false, false, true, 3u, 0, 1, false},
        {"one drop short", 2, false, false, false, false, std::nullopt, 1, 0, false},
        {"auto-confirm skips the popup", 3, true, false, false, true, 3u, 0, 0, true},
        {"closing the confirmation", 5, false, std::nullopt, false, false, std::nullopt, 0, 1, false},
        {"remember ticked", 3, false, true, false, true, 3u, 0, 1, true},
        {"an answer already given is free", 0, false, false, true, true, std::nullopt, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world per row resets the counters and the sent commands. It has to be replaced
        // before Make, which hands it to the manager.
        world = std::make_shared<DialogWorld>();
        world->blood = c.blood;
        world->autoConfirm = c.autoConfirm;
        world->confirmRemember = c.remember;
        if (c.alreadyUsed) {
            // The used answer is taken from the progress record of the current location, so the id
            // and the record are set together and before the manager initialises.
            world->currentLocationId = "location1";
            GameShared::Location::Data::LocationProgressDto record;
            record.Dialogs.push_back(std::string("act1_Barman_Paid"));
            world->currentProgress = record;
        }
        Make();
        // An empty optional is not equal to false, so this also fails if no outcome was reported
        // by the time Apply returned.
        EXPECT_EQ(Apply("Paid"), c.applied);
        EXPECT_EQ(world->noCurrencyShown, c.noCurrencyShown);
        EXPECT_EQ(world->confirmShown, c.confirmShown);
        // The two prices of the answer, 2 and 1, reach the popup as a single entry of 3.
        if (c.confirmShown > 0) EXPECT_EQ(world->confirmPrices, std::vector<std::int32_t>{3});
        // Stops the test on a mismatch, because the next lines read the first entry.
        ASSERT_EQ(world->sent.size(), c.applied ? 1u : 0u);
        if (c.applied) {
            EXPECT_EQ(world->sent[0].spendBlood, c.spent);
            EXPECT_EQ(world->removedBlood,
                      c.spent ? std::vector<std::int32_t>{3} : std::vector<std::int32_t>{});
        } else {
            EXPECT_TRUE(world->removedBlood.empty());
            EXPECT_FALSE(manager->TryGetVariable("location1", false, "paid"));
        }
        EXPECT_EQ(world->autoConfirm, c.autoConfirmAfter);
        // Disposes this row's manager while it is still at hand, since the next Make replaces the
        // pointer.
        manager->Dispose();
    }
}

TEST_F(DialogManagerTest, AnAcceptedAnswerSplitsItsVariablesAndStoresThemOnlyOnceTheServerAccepted) {
    world->blood = 10;
    world->autoConfirm = true;
    // Keeps the server's reply open until the test completes it, which makes the state between
    // sending and acceptance observable. Auto-confirm above removes the popup, so the command goes
    // out inside Apply.
    world->hold = Tasks::TaskCompletionSource<bool>();
    Make();
    EXPECT_EQ(Apply("Paid"), std::nullopt);
    ASSERT_EQ(world->sent.size(), 1u);
    const auto& call = world->sent[0];
    EXPECT_EQ(call.locationId, "location1");
    EXPECT_EQ(call.dialog, "act1_Barman_Paid");
    EXPECT_EQ(call.spendBlood, 3u);
    // The three changes of the answer are split by their global flag, and the order inside each
    // list is kept. Both values of "paid" are sent; they are not merged into the last one.
    EXPECT_EQ(call.variables, (Variables{{"paid", 1}, {"paid", 2}}));
    EXPECT_EQ(call.globalVariables, (Variables{{"g_paid", 5}}));
    // Waiting for the server: nothing local has changed.
    EXPECT_EQ(world->blood, 10);
    EXPECT_FALSE(manager->TryGetVariable("location1", false, "paid"));
    EXPECT_FALSE(manager->TryGetGlobalVariable("g_paid"));
    EXPECT_FALSE(manager->IsUsedAnswer("act1_Barman_Paid", context));

    world->hold->TrySetResult(true);
    // Completing the reply runs the rest of the answer, so the shared outcome is filled now
    // although Apply returned long before. The charge follows: 10 - 3 = 7.
    EXPECT_EQ(*outcome_, std::optional<bool>(true));
    EXPECT_EQ(world->blood, 7);
    // Applied in order: the last value of one variable stays.
    EXPECT_EQ(manager->TryGetVariable("location1", false, "paid"), 2);
    EXPECT_EQ(manager->TryGetGlobalVariable("g_paid"), 5);
    EXPECT_TRUE(manager->IsUsedAnswer("act1_Barman_Paid", context));
    EXPECT_TRUE(raised.empty()) << "an answer's changes are stored without the change event";
    EXPECT_TRUE(log->Contains("DialogManager locationVariables location1.g_paid = 5"));
    EXPECT_TRUE(log->Contains("ApplyAnswerInternalAsync: act1_Barman_Paid result: True"));
}

TEST_F(DialogManagerTest, ARefusedCommandChangesNothingAndReportsFalse) {
    world->blood = 10;
    world->autoConfirm = true;
    // The double still records the command before it refuses, hence one sent entry below. An
    // exception from the server ends as an outcome of false and an error in the log; it does not
    // reach the caller.
    world->refuse = true;
    Make();
    EXPECT_EQ(Apply("Paid"), false);
    EXPECT_EQ(world->sent.size(), 1u);
    EXPECT_EQ(world->blood, 10);
    EXPECT_FALSE(manager->IsUsedAnswer("act1_Barman_Paid", context));
    EXPECT_FALSE(manager->TryGetVariable("location1", false, "paid"));
    EXPECT_FALSE(manager->TryGetGlobalVariable("g_paid"));
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                              "ApplyAnswerInternalAsync catch exception server refused the dialog"));
    EXPECT_TRUE(log->Contains("ApplyAnswerInternalAsync: act1_Barman_Paid result: False"));
}

TEST_F(DialogManagerTest, TravelHidesThePopupAfterTheServerAcceptedAndTheOutcomeIgnoresARefusedTrip) {
    for (const bool tripAccepted : {true, false}) {
        SCOPED_TRACE(tripAccepted);
        world = std::make_shared<DialogWorld>();
        // Decides the reply to the trip itself, separately from the reply to the dialog command.
        // Both passes expect the same results, because the reported outcome is that of the
        // command.
        world->travelAccepted = tripAccepted;
        screens = std::make_shared<PopupScreens>();
        raised.clear();
        Make();
        EXPECT_EQ(Apply("Travel"), true);
        EXPECT_EQ(screens->hidden, 1);
        EXPECT_EQ(world->travels, std::vector<std::string>{"crypt"});
        EXPECT_EQ(manager->TryGetGlobalVariable("g_trip"), 1);
        EXPECT_TRUE(raised.empty());
        manager->Dispose();
    }
}

TEST_F(DialogManagerTest, AFreeAnswerWithoutChangesStillSendsTwoEmptyListsAndNoBlood) {
    Make();
    EXPECT_EQ(Apply("Free"), true);
    ASSERT_EQ(world->sent.size(), 1u);
    EXPECT_FALSE(world->sent[0].spendBlood);
    EXPECT_TRUE(world->sent[0].variables.empty());
    // The nil flags tell an absent list from an empty one. The command carries two real lists even
    // when the answer changes nothing.
    EXPECT_FALSE(world->sent[0].variablesNil);
    EXPECT_FALSE(world->sent[0].globalsNil);
    EXPECT_EQ(world->confirmShown, 0);
}

TEST_F(DialogManagerTest, AnswerStatesFollowVisibilityThenUnlockAndOnlyActiveAnswersAreSent) {
    Make();
    struct Case {
        const char* answer;
        DialogAnswerState before;
        DialogAnswerState after;
    };
    // "met" is unset at first, so a failed visibility condition gives Invisible and a failed
    // unlock condition gives Unavailable. Once "met" is 1, both answers become Active; Free has no
    // conditions and stays Active throughout.
    const std::vector<Case> cases = {{"Free", DialogAnswerState::Active, DialogAnswerState::Active},
                                     {"Hidden", DialogAnswerState::Invisible, DialogAnswerState::Active},
                                     {"Locked", DialogAnswerState::Unavailable, DialogAnswerState::Active}};
    for (const auto& c : cases)
        EXPECT_EQ(manager->GetAnswerState(&NodeOf<DialogPlayerOptionNode>(*graph, c.answer), context),
                  c.before)
            << c.answer;
    // A missing node counts as an answer that is not shown, and does not throw.
    EXPECT_EQ(manager->GetAnswerState(nullptr, context), DialogAnswerState::Invisible);

    // Both are turned down before anything is sent, with an outcome of false. The log names an
    // answer by its text id, such as a_locked, and not by its node name.
    EXPECT_EQ(Apply("Locked"), false);
    EXPECT_EQ(Apply("Hidden"), false);
    EXPECT_TRUE(world->sent.empty());
    EXPECT_TRUE(log->Contains("DialogManager TryApplyAnswer: a_locked state: Unavailable"));
    EXPECT_TRUE(log->Contains("DialogManager TryApplyAnswer: a_hidden state: Invisible"));

    GameShared::Location::Data::LocationProgressDto record;
    record.Variables.push_back(Var("met", 1));
    // Plays the server's update of the location. The states are computed from the current
    // variables, so the same nodes and context now give other results.
    world->refresh("location1", record);
    for (const auto& c : cases)
        EXPECT_EQ(manager->GetAnswerState(&NodeOf<DialogPlayerOptionNode>(*graph, c.answer), context),
                  c.after)
            << c.answer;
}

TEST_F(DialogManagerTest, AVariableSpeechIsAppliedFreeAndRecordedAsUsed) {
    // With no blood at all the speech still goes through, because it has no price. Its change
    // leaves out isGlobal and is sent as a location variable.
    world->blood = 0;
    Make();
    auto outcome = std::make_shared<std::optional<bool>>();
    manager->TryApplyAnswer(&NodeOf<DialogNode>(*graph, "Mark"), context,
                            [outcome](bool r) { *outcome = r; });
    EXPECT_EQ(*outcome, std::optional<bool>(true));
    ASSERT_EQ(world->sent.size(), 1u);
    EXPECT_EQ(world->sent[0].dialog, "act1_Barman_Mark");
    EXPECT_FALSE(world->sent[0].spendBlood);
    EXPECT_EQ(world->sent[0].variables, (Variables{{"met", 1}}));
    EXPECT_TRUE(manager->IsUsedAnswer("act1_Barman_Mark", context));
    EXPECT_TRUE(manager->CompareVariable("location1", false, "met", 1));
    // Location variables are kept per location: "met" set in location1 is not seen in location2.
    EXPECT_FALSE(manager->CompareVariable("location2", false, "met", 1));
}

TEST_F(DialogManagerTest, MissingBloodOffersTheShopUnderTheAnswersPath) {
    // 1 blood against a price of 3 leads to the offer. Accepting it opens the store with the
    // answer's path and the word "Dialog", so the purchase can be traced to the answer.
    world->blood = 1;
    Make();
    EXPECT_EQ(Apply("Paid"), false);
    ASSERT_EQ(world->noCurrencyShown, 1);
    ASSERT_TRUE(world->noCurrencyYes);
    world->noCurrencyYes();
    EXPECT_EQ(world->storesShown,
              (std::vector<std::pair<std::string, std::string>>{{"act1_Barman_Paid", "Dialog"}}));
}

TEST_F(DialogManagerTest, VariablesComeFromTheStoredRecordAndTheLocationRefreshes) {
    // Globals and the current location's record are both read while the manager initialises, so
    // they are filled in before Make.
    world->storedGlobals = {Var("tutor_first_battle", 1)};
    world->currentLocationId = "location1";
    GameShared::Location::Data::LocationProgressDto record;
    record.Variables.push_back(Var("door", 1));
    // A second entry for the same id: the later one wins, so "door" reads 3.
    record.Variables.push_back(Var("door", 3));
    record.Dialogs.push_back(std::string("act1_Barman_Free"));
    world->currentProgress = record;
    Make();

    EXPECT_TRUE(manager->CompareGlobalVariable("tutor_first_battle", 1));
    // A variable that was never set compares as 0, while reading it gives no value. Code that has
    // to tell "unset" from "set to 0" needs the Try form.
    EXPECT_TRUE(manager->CompareGlobalVariable("never_set", 0));
    EXPECT_FALSE(manager->CompareGlobalVariable("never_set", 1));
    EXPECT_EQ(manager->TryGetGlobalVariable("never_set"), std::nullopt);
    EXPECT_EQ(manager->TryGetVariable("location1", false, "door"), 3);
    // With the global flag set, the location id plays no part and the value comes from the
    // globals.
    EXPECT_EQ(manager->TryGetVariable("location1", true, "tutor_first_battle"), 1);
    EXPECT_TRUE(manager->IsUsedAnswer("act1_Barman_Free", context));

    // A refresh without a record empties the location; an empty id is ignored.
    world->refresh("", std::nullopt);
    EXPECT_EQ(manager->TryGetVariable("location1", false, "door"), 3);
    world->refresh("location1", std::nullopt);
    EXPECT_EQ(manager->TryGetVariable("location1", false, "door"), std::nullopt);
    EXPECT_FALSE(manager->IsUsedAnswer("act1_Barman_Free", context));

    // The local setter announces its change, unlike the changes an answer makes.
    manager->SetGlobalVariableLocally("hint", 1);
    EXPECT_EQ(raised, (Variables{{"hint", 1}}));
    manager->Dispose();
    // Disposing takes the manager's handler out of the world, so a later refresh cannot call into
    // a manager that is gone.
    EXPECT_EQ(world->unsubscribed, 1);
    EXPECT_FALSE(world->refresh);
}

TEST_F(DialogManagerTest, SetGlobalVariableStoresAndRaisesOnlyAfterTheServerAccepted) {
    Make();
    // Both variables travel in one command, sent under the caller's name in place of an answer
    // path, with an empty list for the location variables. Each variable is then announced
    // separately, in the order given.
    manager->SetGlobalVariable("location1", "TutorialManager", {{"tutor_a", 1}, {"tutor_b", 1}});
    ASSERT_EQ(world->sent.size(), 1u);
    EXPECT_EQ(world->sent[0].dialog, "TutorialManager");
    EXPECT_TRUE(world->sent[0].variables.empty());
    EXPECT_FALSE(world->sent[0].variablesNil);
    EXPECT_EQ(world->sent[0].globalVariables, (Variables{{"tutor_a", 1}, {"tutor_b", 1}}));
    EXPECT_EQ(raised, (Variables{{"tutor_a", 1}, {"tutor_b", 1}}));
    EXPECT_EQ(manager->TryGetGlobalVariable("tutor_b"), 1);

    // After a refusal the value is neither stored nor announced, and the exception ends in the
    // log.
    world->refuse = true;
    raised.clear();
    manager->SetGlobalVariable("location1", "TutorialManager", {{"tutor_c", 1}});
    EXPECT_EQ(manager->TryGetGlobalVariable("tutor_c"), std::nullopt);
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "ApplyGlobalVariableAsync catch exception"));
}

TEST_F(DialogManagerTest, ShowDialogHandsThePopupTheIdsTheLocationAndItself) {
    // The ids used here have to exist in the shipped dialog data, which is why the test stops if
    // that data cannot be loaded.
    world->config = ShippedDialogModule();
    ASSERT_TRUE(world->config);
    Make();
    bool closed = false;
    Tasks::TaskCompletionSource<bool> complete;
    manager->ShowDialog("loc1", "elder", "location1", complete, [&closed] { closed = true; });
    ASSERT_EQ(screens->shown.size(), 1u);
    auto& request = screens->shown[0];
    EXPECT_EQ(request.groupId, "loc1");
    EXPECT_EQ(request.dialogId, "elder");
    EXPECT_EQ(request.context.GroupId, "loc1");
    EXPECT_EQ(request.context.DialogId, "elder");
    EXPECT_EQ(request.context.LocationId, "location1");
    EXPECT_EQ(request.dialogManager.get(), manager.get());
    EXPECT_EQ(request.context.Services.dialogManager.get(), manager.get());
    EXPECT_EQ(request.config, world->config);
    ASSERT_TRUE(request.dialogComplete);
    // The end of the dialog and the closing of the popup are two signals. The first completes the
    // caller's own completion source, the second runs the closing callback.
    request.dialogComplete->TrySetResult(true);
    EXPECT_TRUE(complete.IsCompleted());
    request.callback();
    EXPECT_TRUE(closed);
}

// A dialog the data does not hold shows nothing and ends at once, so its caller does not wait for ever.
TEST_F(DialogManagerTest, AnUnknownDialogEndsAtOnceWithoutAPopup) {
    world->config = ShippedDialogModule();
    ASSERT_TRUE(world->config);
    Make();
    bool closed = false;
    Tasks::TaskCompletionSource<bool> complete;
    manager->ShowDialog("tutor", "no_such_dialog", "location1", complete, [&closed] { closed = true; });
    EXPECT_TRUE(screens->shown.empty());
    // Checked first, because the result is read on the next line and has to be there. False tells
    // the caller that no dialog was played.
    ASSERT_TRUE(complete.IsCompleted());
    EXPECT_FALSE(complete.Task().Result());
    EXPECT_TRUE(closed);
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning,
                              "DialogManager ShowDialog unknown dialog tutor.no_such_dialog"));
}

// Each dependency is left out in turn while the other is supplied, so each check is proved by
// itself.
TEST(DialogManagerConstructionTest, RefusesMissingDependencies) {
    EXPECT_THROW(DialogManager(DialogManager::Dependencies{nullptr, std::make_shared<PopupScreens>()}),
                 std::invalid_argument);
    EXPECT_THROW(DialogManager(DialogManager::Dependencies{std::make_shared<DialogWorld>(), nullptr}),
                 std::invalid_argument);
}

}  // namespace
}  // namespace DialogTests
