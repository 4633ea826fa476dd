/*
 * Checks how dialog graphs and the dialog module are read from JSON and which rules they must
 * keep. Two kinds of failure are told apart: a malformed graph throws Engine::DataFileError while
 * it is read, whereas Validate collects broken rules as messages in a ValidationReport. The
 * messages are compared as a whole list, so their order and number count too. Loading a module
 * joins the two, since a group that breaks a rule makes the load throw with the message. Graphs
 * come from text through ReadGraph, some modules are filled in memory, and the last two tests read
 * real files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Engine/AssetData.h"
#include "Gameplay/Location/Dialog/Actions/DialogAction.h"
#include "Gameplay/Location/Dialog/Conditions/DialogCondition.h"
#include "Gameplay/Location/Dialog/DialogContext.h"
#include "Gameplay/Location/Dialog/DialogDoubles.h"
#include "Gameplay/Location/Dialog/Price/DialogPrice.h"
#include "Support/ConfigRootJson.h"
#include "Utils/Extensions/ValidationReportExtensions.h"

namespace DialogTests {
namespace {

using Utils::Extensions::ValidationReport;

// Leaves only the texts, so one comparison covers wording, order and number, and a failure prints
// the full list.
std::vector<std::string> Messages(const ValidationReport& report) {
    std::vector<std::string> messages;
    for (const auto& item : report.items) messages.push_back(item.message);
    return messages;
}

// A graph that passes validation, also used below as the good example. The path runs from Start to
// Hello, through the player's answer Yes to Quiet, and on to Finish. Hello carries a condition,
// two sounds and a variable change, while Quiet has just a sound action and no speech sounds, so
// the two nodes show opposite results.
constexpr const char* IntroGraph = R"({"name": "Intro", "nodes": [
  {"type": "StartDialogNode", "name": "Start"},
  {"type": "DialogNode", "name": "Hello", "isOutputPlayerOptions": true,
   "text": {"actor": "barman", "textId": "t_hello", "soundIds": [1, 2]},
   "conditions": [{"type": "VariableDialogCondition", "id": "met", "value": 0}],
   "actions": [{"type": "ChangeVariableDialogAction", "changeVariablesData": [{"variableId": "met", "value": 1},
                                                                             {"variableId": "seen", "value": 2}]}]},
  {"type": "DialogNode", "name": "Quiet", "text": {"textId": "t_quiet"},
   "actions": [{"type": "PlaySoundDialogAction", "soundId": 1}]},
  {"type": "DialogPlayerOptionNode", "name": "Yes", "text": {"textId": "a_yes"}},
  {"type": "FinishDialogNode", "name": "Finish"}
], "connections": [["Start.OutputData", "Hello.InputData"], ["Hello.PlayerOptions", "Yes.InputData"],
                   ["Yes.NextDialog", "Quiet.InputData"], ["Quiet.NextDialog", "Finish.InputData"]]})";

TEST(DialogGraphTest, NodesDeriveTheirPathsSoundsAndWhetherTheManagerAppliesThem) {
    const auto group = Group("tut");
    const auto graph = ReadGraph(IntroGraph, group);
    const auto& hello = NodeOf<DialogNode>(*graph, "Hello");
    const auto& quiet = NodeOf<DialogNode>(*graph, "Quiet");
    const auto& yes = NodeOf<DialogPlayerOptionNode>(*graph, "Yes");
    EXPECT_EQ(graph->Id(), "Intro");
    // A path joins the group id, the graph name and the node name with underscores: tut, Intro and
    // Yes give tut_Intro_Yes. The node's own id stays the bare name.
    EXPECT_EQ(yes.Path(), "tut_Intro_Yes");
    EXPECT_EQ(hello.Path(), "tut_Intro_Hello");
    EXPECT_EQ(yes.Id(), "Yes");
    // Hello offers answers and changes variables, while Quiet does no more than play a sound,
    // which by itself gives the manager nothing to apply.
    EXPECT_TRUE(hello.NeedToApplyAnswer());
    EXPECT_FALSE(quiet.NeedToApplyAnswer());
    // Conditions and actions know their node once read.
    EXPECT_EQ(hello.Conditions[0]->Parent(), &hello);
    EXPECT_EQ(hello.Actions[0]->Parent(), &hello);
    // The cast is unchecked and holds because Hello's first action in the text is a
    // ChangeVariableDialogAction. The JSON has no entry for the graph, so reading must fill this
    // pointer in.
    EXPECT_EQ(static_cast<ChangeVariableDialogAction&>(*hello.Actions[0]).changeVariablesData[0]._graph,
              graph.get());

    struct SoundCase {
        int index;
        Core::Media::SoundId expected;
    };
    // Hello lists the sounds 1 and 2, so the valid indexes are 0 and 1. An index past the end or
    // below zero must give None and not read outside the list.
    for (const auto& c : std::vector<SoundCase>{{0, Core::Media::SoundId::ButtonClicked},
                                                {1, Core::Media::SoundId::PopupOpened},
                                                {2, Core::Media::SoundId::None},
                                                {-1, Core::Media::SoundId::None}})
        EXPECT_EQ(hello.TextData.EventIdByIndex(c.index), c.expected) << c.index;
    // Quiet's text lists no sounds, so even index 0 gives None; the sound of its action is not a
    // speech sound.
    EXPECT_EQ(quiet.TextData.EventIdByIndex(0), Core::Media::SoundId::None);

    DialogContext context;
    // Chooses which speech sound the debug text names: index 1 is the second one, PopupOpened.
    context.CurrentSpeechIndex = 1;
    // No dialog manager was put into this context, so met reads as 0, which is also the value the
    // condition wants.
    EXPECT_EQ(hello.GetDebugInfo(context),
              "Conditions: Variable condition: met (0 = 0)\nSound ID: PopupOpened\n"
              "Actions: Changes variables: [met => 1, seen => 2]\n");
    // Parts with nothing to tell are left out: Quiet has no conditions and no speech sound, so
    // only the actions line remains.
    EXPECT_EQ(quiet.GetDebugInfo(context), "Actions: Play sound: [ButtonClicked]\n");
    DialogGraph bare("Bare");
    // With no conditions, sounds or actions at all the text is empty, without headings.
    EXPECT_EQ(bare.AddNode<DialogNode>("Plain").GetDebugInfo(context), "");
}

// Each text holds one mistake, and the error must say which name, port or type is to blame, so
// that a broken data file can be mended from the message alone.
TEST(DialogGraphTest, MalformedGraphsFailToReadNamingTheProblem) {
    struct Case {
        const char* name;
        const char* text;
        const char* problem;
    };
    // A connection is a pair of "node.port" names, and its ends must have opposite directions and
    // the same value type. PlayerOptions carries answers, so it cannot lead into a speech step,
    // and NextDialog with OutputData would join two outputs.
    const std::vector<Case> cases = {
        {"unknown node type", R"({"name": "g", "nodes": [{"type": "Nope", "name": "a"}]})",
         "unknown dialog node type 'Nope'"},
        {"two nodes of one name",
         R"({"name": "g", "nodes": [{"type": "FinishDialogNode", "name": "a"}, {"type": "FinishDialogNode", "name": "a"}]})",
         "a second node named 'a'"},
        {"unknown port",
         R"({"name": "g", "nodes": [{"type": "StartDialogNode", "name": "s"}, {"type": "FinishDialogNode", "name": "f"}],
             "connections": [["s.Nope", "f.InputData"]]})",
         "node 's' has no port 'Nope'"},
        {"answer port to a speech step",
         R"({"name": "g", "nodes": [{"type": "DialogNode", "name": "d"}, {"type": "DialogNode", "name": "e"}],
             "connections": [["d.PlayerOptions", "e.InputData"]]})",
         "of another value type"},
        {"two outputs",
         R"({"name": "g", "nodes": [{"type": "DialogNode", "name": "d"}, {"type": "StartDialogNode", "name": "s"}],
             "connections": [["d.NextDialog", "s.OutputData"]]})",
         "of the same direction"},
        {"unknown condition",
         R"({"name": "g", "nodes": [{"type": "DialogNode", "name": "d", "conditions": [{"type": "Nope"}]}]})",
         "unknown dialog condition type 'Nope'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            ReadGraph(c.text, Group("g"));
            // Reached only when the text was read without an error. The failure is noted and the
            // loop goes on, so the remaining cases still run.
            ADD_FAILURE() << "read";
        } catch (const Engine::DataFileError& error) {
            // Looks for the problem as a part of the message, so the error may carry more text
            // around it.
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
        }
    }
}

// The first graph has no connections at all, so Start and Finish are both reported; they can be
// read like this because a missing link is a matter for Validate and not for the reader.
TEST(DialogGraphTest, GraphValidationChecksStartFinishNodesAndUniquePaths) {
    const auto group = Group("tut");
    auto graph = ReadGraph(R"({"name": "Intro", "nodes": [
      {"type": "StartDialogNode", "name": "Start"},
      {"type": "DialogNode", "name": "Same", "actions": [{"type": "ChangeVariableDialogAction"}]},
      {"type": "FinishDialogNode", "name": "Finish"}]})",
                           group);
    // The editor lets an answer take a speech's name; the file form does not, so it is added here.
    auto& answer = graph->AddNode<DialogPlayerOptionNode>("Same");
    // A price of 0 is itself an error. The answer also has no text id, so it adds two messages of
    // its own.
    answer.Prices.push_back(std::make_shared<DialogBloodPrice>(0));
    ValidationReport report;
    graph->Validate(report);
    // The messages follow the nodes: Start, the speech with its empty variable action, Finish,
    // then the added answer. The clash of paths comes last, as the speech and the answer both come
    // to tut_Intro_Same.
    EXPECT_EQ(Messages(report), (std::vector<std::string>{
                                    "Intro Start node is not connected to dialog node",
                                    "Intro Variables are empty",
                                    "Intro Finish node is not connected to dialog node",
                                    "Intro Speech  id is empty",
                                    "Intro Blood amount is 0",
                                    "Intro The dialog Intro node already contains a path tut_Intro_Same.",
                                }));
    ValidationReport good;
    ReadGraph(IntroGraph, group)->Validate(good);
    // The streamed part is evaluated only when the check fails, so front is never called on an
    // empty list.
    EXPECT_TRUE(good.items.empty()) << Messages(good).front();
}

// Each row lists the exact messages for one set of ids; an empty list means that the group must
// pass.
TEST(DialogGraphTest, GroupDialogAndVariableIdsFollowTheirRules) {
    struct Case {
        const char* name;
        std::string groupId;
        std::vector<std::string> dialogIds;
        std::vector<std::string> variableIds;
        std::vector<std::string> messages;
    };
    // Lengths are tried on both sides of the limit: 7 characters pass and 8 fail for a group, 20
    // pass and 21 fail for a dialog. Every bad id gives a single message, so an empty id is called
    // empty and not also badly formatted, and of two equal ids only one is reported. The double
    // blank in the message for the empty group is the place where its id would stand.
    const std::vector<Case> cases = {
        {"seven characters pass", "abcdefg", {"d"}, {"v"}, {}},
        {"eight characters are too long", "abcdefgh", {"d"}, {}, {"Group abcdefgh id is too long"}},
        {"a capital letter", "Act1", {}, {}, {"Group Act1 id format incorrect"}},
        {"a blank", "act 1", {}, {}, {"Group act 1 id format incorrect"}},
        {"empty", "", {}, {}, {"Group  id is empty"}},
        {"twenty characters pass", "g", {"abcdefghijabcdefghij"}, {}, {}},
        {"twenty-one are too long",
         "g",
         {"abcdefghijabcdefghijk"},
         {},
         {"Dialog g.abcdefghijabcdefghijk id is too long"}},
        {"dialog format", "g", {"Barman"}, {}, {"Dialog g.Barman id format incorrect"}},
        {"duplicate dialog", "g", {"d", "d"}, {}, {"Dialog g.d id is duplicated group g"}},
        {"duplicate variable", "g", {}, {"v", "v"}, {"Variable v id is duplicated group g"}},
        {"variable format", "g", {}, {"Door Open"}, {"Variable g.Door Open id format incorrect"}},
        {"empty variable", "g", {}, {""}, {"Variable g. id is empty"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DialogGroup group;
        group.SetId(c.groupId);
        for (const auto& id : c.dialogIds) {
            DialogData dialog;
            dialog.SetId(id);
            group.MutableDialogs().push_back(dialog);
        }
        for (const auto& id : c.variableIds) group.MutableVariables().emplace_back(id);
        // Called once both lists are filled and before Validate, so it sees every entry that is
        // about to be checked.
        group.Initialize();
        ValidationReport report;
        group.Validate(report);
        // An additional message fails the row just as a missing one does.
        EXPECT_EQ(Messages(report), c.messages);
    }
}

TEST(DialogGraphTest, TheModuleLooksUpTheFirstEntryAndChecksActorsAndIdsAcrossGroups) {
    DialogModuleConfig config;
    // The first two entries share an id to show which of them the lookup returns. The third breaks
    // two rules at once, a blank in the id and a name without the "location/" start.
    config._dialogActorsData.resize(3);
    config._dialogActorsData[0]._id = "barman";
    config._dialogActorsData[0]._name = "location/barman";
    config._dialogActorsData[1]._id = "barman";
    config._dialogActorsData[1]._name = "location/second";
    config._dialogActorsData[2]._id = "bad id";
    config._dialogActorsData[2]._name = "barman";
    // act1 comes twice to make a duplicate group, and every group declares door, so the variable
    // repeats inside one group id as well as across two.
    for (const char* id : {"act1", "act1", "act2"}) {
        auto group = Group(id);
        group->Group().MutableVariables().emplace_back("door");
        group->Group().Initialize();
        config._dialogGroups.push_back(group);
    }
    // The first barman in the list wins over the second.
    EXPECT_EQ(config.DialogActorDataById("barman")->name(), "location/barman");
    EXPECT_EQ(config.DialogActorDataById("nobody"), nullptr);
    EXPECT_EQ(config.DialogGroupById("act1"), config._dialogGroups[0]);
    EXPECT_EQ(config.DialogGroupById("act9"), nullptr);
    // The group exists but has no such dialog; that gives null, just as an unknown actor or group
    // does.
    EXPECT_EQ(config.FindGraph("act1", "none"), nullptr);

    ValidationReport report;
    config.Validate(report);
    // The second act1 is reported once as a group, without a further message for its door. The
    // door of act2 is reported, because variable ids must be unique across groups and not only
    // within one.
    EXPECT_EQ(Messages(report), (std::vector<std::string>{
                                    "DialogActorData [bad id] _id: White spaces is not allowed",
                                    "DialogActorData [bad id] _name: Must start with 'location/'",
                                    "Group act1 id is duplicated",
                                    "Variable door group act2 id is duplicated",
                                }));
}

// Uses the real file, so a change to the shipped data that drops or renames one of these ids fails
// here.
TEST(DialogGraphTest, TheShippedDialogModuleReadsAndItsGraphsAreValid) {
    const auto file = ConfigRootJson::FindInCheckout("assets/config/dialog_module.json");
    nlohmann::json doc;
    // Reading already checks the groups and throws on a bad one, as the next test shows, so
    // getting a module back means that this check passed.
    const auto config = std::dynamic_pointer_cast<DialogModuleConfig>(
        DialogModuleConfig::Read(Engine::JsonNode::Load(file, doc)));
    // Stops the test on null, since every line below uses the module.
    ASSERT_TRUE(config);
    const auto graph = config->FindGraph("loc1", "elder");
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->GroupId(), "loc1");
    EXPECT_EQ(NodeOf<DialogPlayerOptionNode>(*graph, "Promise").Path(), "loc1_elder_Promise");
    ASSERT_TRUE(config->DialogActorDataById("elder"));
    // The tutorial dialogs the map and the strategies popup ask for.
    for (const char* tutor : {"map_popup", "skills_popup"}) {
        // Names the dialog in a failure, as the asserts below read the same for both rounds.
        SCOPED_TRACE(tutor);
        const auto hint = config->FindGraph("tutor", tutor);
        // A failed assert leaves the whole test and not just this round, so without map_popup the
        // second dialog is not looked at.
        ASSERT_TRUE(hint);
        EXPECT_EQ(hint->GroupId(), "tutor");
    }
    EXPECT_TRUE(config->DialogActorDataById("mentor"));
}

TEST(DialogGraphTest, AModuleWithAnInvalidGroupFailsToLoadWithTheMessage) {
    const auto folder = std::filesystem::temp_directory_path() / "rv_dialog_module_test";
    std::filesystem::create_directories(folder);
    const auto module = folder / "dialog_module.json";
    {
        // The inner block closes the stream, so the text is on disk before the file is opened for
        // reading. A file left from an earlier run is overwritten.
        std::ofstream out(module);
        // The group id has twelve characters where seven are allowed; the rest of the text is well
        // formed, so only that rule can stop the load.
        out << R"({"type": "DialogModuleConfig", "groups": [{"id": "toolonggroup", "dialogs": []}]})";
    }
    nlohmann::json doc;
    try {
        // Here the message that Validate would merely collect comes out as an exception, so such a
        // module never reaches the game.
        DialogModuleConfig::Read(Engine::JsonNode::Load(module, doc));
        ADD_FAILURE() << "read";
    } catch (const Engine::DataFileError& error) {
        EXPECT_NE(std::string(error.what()).find("Group toolonggroup id is too long"), std::string::npos)
            << error.what();
    }
    // Neither the failure above nor the failed expectation leaves the test, so the folder is
    // removed in those cases too.
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace DialogTests
