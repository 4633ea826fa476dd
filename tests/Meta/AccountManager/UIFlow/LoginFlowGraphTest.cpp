/*
 * Checks the two JSON forms of a login flow, a graph of nodes that is converted to a flow
 * definition and a definition that is read directly, and then a module file that names its
 * definition by path. Bad content is refused while reading, with a DataFileError whose text tells
 * what is wrong. A graph can also read well and still fail on conversion, with
 * std::invalid_argument, when its entry or a connection leads nowhere. The tests match parts of
 * the messages, so a change of wording in the readers shows up here.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/AssetData.h"
#include "Engine/JsonData.h"
#include "Meta/AccountManager/AccountModuleConfig.h"
#include "Meta/AccountManager/UIFlow/FlowDefinitionFile.h"
#include "Meta/AccountManager/UIFlow/Nodes/LoginFlowGraph.h"
#include "Support/TempDir.h"

namespace AccountFlowTests {
namespace {

using Meta::AccountManager::UIFlow::Nodes::LoginFlowGraph;
using Meta::AccountManager::UIFlow::Nodes::ReadLoginFlowGraph;

// The parsed document is local and gone on return, so the graph has to stand without it. The name
// "graph.json" labels the text in error messages, and a test below looks for it there.
LoginFlowGraph Graph(const std::string& text) {
    nlohmann::json doc;
    return ReadLoginFlowGraph(Engine::JsonNode::Parse(text, "graph.json", doc));
}

// Same pattern as Graph, for a definition written out directly, with no conversion step.
Core::Flow::BaseFlowDefinition Definition(const std::string& text) {
    nlohmann::json doc;
    return Meta::AccountManager::UIFlow::ReadFlowDefinition(
        Engine::JsonNode::Parse(text, "definition.json", doc));
}

// The info node comes first although the entry is guest, so the order of the states must come from
// the node list. A node may connect to itself, and a port without connections gives no transition.
TEST(LoginFlowGraphTest, ConversionKeepsNodeOrderPortOrderAndSkippingAndDropsGoingBack) {
    // The ports are written out of the node type's order; the type's order wins.
    const auto graph = Graph(R"({
        "entry": {"output": ["guest"]},
        "nodes": [
          {"id": "info", "type": "AccountInfoNode", "CanGoBackInHistory": true, "outputs": {"OnReturned": ["guest"]}},
          {"id": "guest", "type": "GuestLoginNode", "SkipStateInHistory": true,
           "outputs": {"OnLoginRequired": ["info"], "OnReturned": ["info", "guest"], "OnGuestAccount": []}}
        ]})");
    // Conversion replaces node ids by state names: the entry "guest" becomes GuestLoginState,
    // through its type GuestLoginNode.
    const auto definition = graph.ToFlowDefinition();
    EXPECT_EQ(definition.EntryStateTypeName, "GuestLoginState");
    // Stops the test on a wrong size, since both elements are indexed below.
    ASSERT_EQ(definition.AllStateDefinitions.size(), 2u);
    const auto& info = definition.AllStateDefinitions[0];
    EXPECT_EQ(info.TypeName, "AccountInfoState");
    // The graph text gives no namespace; it comes from the node type.
    EXPECT_EQ(info.Namespace, "Meta.AccountManager.UIFlow.States");
    // CanGoBackInHistory was set on this node and must not turn into the skip flag.
    EXPECT_FALSE(info.SkipStateInHistory);
    const auto& guest = definition.AllStateDefinitions[1];
    EXPECT_TRUE(guest.SkipStateInHistory);
    std::vector<std::string> transitions;
    // Flattens each transition to "key>target", so that one comparison covers the order of the
    // ports and the order of the targets within a port.
    for (const auto& t : guest.TransitionDefinitions)
        transitions.push_back(t.TransitionKey + ">" + t.TargetStateTypeName);
    EXPECT_EQ(transitions,
              (std::vector<std::string>{"OnReturned>AccountInfoState", "OnReturned>GuestLoginState",
                                        "OnLoginRequired>AccountInfoState"}));
}

// A node may repeat its state class and namespace, but they have to agree with what its type
// prescribes. The other cases cover unknown types and ports and ids that are empty or used twice.
TEST(LoginFlowGraphTest, AGraphThatDoesNotFitItsNodeTypesIsRefused) {
    struct Case {
        const char* name;
        // Just the node array; the loop wraps it in a document with an entry.
        const char* nodes;
        const char* message;
    };
    const std::vector<Case> cases{
        {"unknown node type", R"([{"id": "a", "type": "PlayNode"}])", "unknown node type 'PlayNode'"},
        {"port the node type lacks", R"([{"id": "a", "type": "IntroNode", "outputs": {"OnReturned": []}}])",
         "IntroNode has no output port OnReturned"},
        {"another state class", R"([{"id": "a", "type": "IntroNode", "StateType": "GuestLoginState"}])",
         "the node type's state is IntroState"},
        {"another namespace", R"([{"id": "a", "type": "IntroNode", "StateNamespace": "Meta"}])",
         "the node type's namespace is Meta.AccountManager.UIFlow.States"},
        {"id used twice", R"([{"id": "a", "type": "IntroNode"}, {"id": "a", "type": "GuestLoginNode"}])",
         "the id a is used twice"},
        {"no id", R"([{"id": "", "type": "IntroNode"}])", "a node needs an id"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // No conversion is called, so the refusal has to come from reading alone.
            Graph(std::string(R"({"entry": {"output": ["a"]}, "nodes": )") + c.nodes + "}");
            // Records that nothing was thrown and lets the remaining cases run.
            ADD_FAILURE() << "read";
        } catch (const Engine::DataFileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            // The message must also name the file, so that the reader of the error knows where to
            // look.
            EXPECT_NE(std::string(e.what()).find("graph.json"), std::string::npos) << e.what();
        }
    }
}

// The entry needs exactly one connection. A graph with no "entry" at all counts as 0 connections
// and two targets count as 2; both are refused.
TEST(LoginFlowGraphTest, AnEntryOrAConnectionThatLeadsNowhereCannotBeConverted) {
    struct Case {
        const char* name;
        const char* graph;
        const char* message;
    };
    const std::vector<Case> cases{
        {"entry unconnected", R"({"nodes": [{"id": "a", "type": "IntroNode"}]})",
         "entry needs one connection, it has 0"},
        {"entry connected twice",
         R"({"entry": {"output": ["a", "b"]}, "nodes": [{"id": "a", "type": "IntroNode"}, {"id": "b", "type": "GuestLoginNode"}]})",
         "entry needs one connection, it has 2"},
        {"connection to a missing node",
         R"({"entry": {"output": ["a"]}, "nodes": [{"id": "a", "type": "IntroNode", "outputs": {"OnHasAccount": ["info"]}}]})",
         "has no node info"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Read outside the try block: these graphs must read without error, and an exception here
        // fails the test instead of passing for a conversion error.
        const auto graph = Graph(c.graph);
        try {
            graph.ToFlowDefinition();
            ADD_FAILURE() << "converted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// States are told apart by type name alone: the case listed twice has the namespaces N and M and
// is still refused. A skip flag of 1 is refused as well, since a number does not pass for a
// boolean.
TEST(FlowDefinitionFileTest, AMalformedDefinitionNamesItsField) {
    struct Case {
        const char* name;
        const char* text;
        // Part of the expected message. For elements of the state list it can include the path
        // with its index, counted from 0.
        const char* field;
    };
    const std::vector<Case> cases{
        {"no entry", R"({"AllStateDefinitions": []})", "EntryStateTypeName: missing"},
        {"empty type name",
         R"({"EntryStateTypeName": "A", "AllStateDefinitions": [{"TypeName": "", "Namespace": "N"}]})",
         "AllStateDefinitions[0].TypeName: a name may not be empty"},
        {"transition without target",
         R"({"EntryStateTypeName": "A", "AllStateDefinitions": [{"TypeName": "A", "Namespace": "N",
             "TransitionDefinitions": [{"TransitionKey": "OnCompleted"}]}]})",
         "TargetStateTypeName: missing"},
        {"state listed twice",
         R"({"EntryStateTypeName": "A", "AllStateDefinitions": [{"TypeName": "A", "Namespace": "N"},
             {"TypeName": "A", "Namespace": "M"}]})",
         "AllStateDefinitions[1].TypeName: the state is listed twice"},
        {"skip flag of the wrong type",
         R"({"EntryStateTypeName": "A", "AllStateDefinitions": [{"TypeName": "A", "Namespace": "N", "SkipStateInHistory": 1}]})",
         "SkipStateInHistory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            Definition(c.text);
            ADD_FAILURE() << "read";
        } catch (const Engine::DataFileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
}

// The path in "flowDefinition" is taken relative to the folder of the module file, not to the
// working directory of the test.
TEST(FlowDefinitionFileTest, TheModuleReadsItsFlowDefinitionBesideItsOwnFile) {
    TestSupport::TempDir dir;
    // An output stream does not create folders, so this has to come before login.json is written.
    std::filesystem::create_directories(dir.Path() / "flows");
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before it is read.
    std::ofstream(dir.Path() / "flows" / "login.json") << R"({"EntryStateTypeName": "IntroState",
        "AllStateDefinitions": [{"TypeName": "IntroState", "Namespace": "Meta.AccountManager.UIFlow.States"}]})";
    const auto moduleFile = dir.Path() / "account_module.json";
    std::ofstream(moduleFile) << R"({"type": "AccountModuleConfig", "currentConfig": {"Ip": "a.b"},
        "flowDefinition": "flows/login.json"})";
    nlohmann::json doc;
    // The cast gives null when the reader made some other kind of config; the assertion after it
    // stops the test before the pointer is used.
    const auto config = std::dynamic_pointer_cast<Meta::AccountManager::AccountModuleConfig>(
        Meta::AccountManager::AccountModuleConfig::Read(Engine::JsonNode::Load(moduleFile, doc)));
    ASSERT_NE(config, nullptr);
    // Checked first, because the lines below reach into the optional.
    ASSERT_TRUE(config->FlowDefinition().has_value());
    EXPECT_EQ(config->FlowDefinition()->EntryStateTypeName, "IntroState");
    ASSERT_EQ(config->FlowDefinition()->AllStateDefinitions.size(), 1u);

    // Opening the stream again empties the module file, so the second text replaces the first.
    std::ofstream(moduleFile) << R"({"type": "AccountModuleConfig", "currentConfig": {"Ip": "a.b"},
        "flowDefinition": "flows/missing.json"})";
    nlohmann::json again;
    // A definition that is named but cannot be found makes the whole module fail to read; it is
    // not treated as a module without a definition.
    EXPECT_THROW(Meta::AccountManager::AccountModuleConfig::Read(Engine::JsonNode::Load(moduleFile, again)),
                 Engine::DataFileError);
}

}  // namespace
}  // namespace AccountFlowTests
