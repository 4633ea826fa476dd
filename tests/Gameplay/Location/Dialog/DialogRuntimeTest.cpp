#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Location/Dialog/DialogDoubles.h"
#include "Gameplay/Location/Dialog/Runtime/DialogRuntime.h"

namespace DialogTests {
namespace {

std::vector<std::string> Names(const std::vector<DialogPlayerOptionNodeCachedData*>& entries) {
    std::vector<std::string> names;
    for (const auto* entry : entries) names.push_back(entry->Node->Name());
    return names;
}
std::vector<std::string> Names(const std::vector<DialogNodeCachedData*>& entries) {
    std::vector<std::string> names;
    for (const auto* entry : entries) names.push_back(entry->Node->Name());
    return names;
}

// Start links to a speech whose condition fails, then to Hub. Hub offers answers at heights 300, 100, 200 and
// (ignored, as it offers answers) a next speech; Back and Loop lead back to Hub; Side is a plain speech that
// lists an answer on its answer port, goes on to End and also ends the dialog.
constexpr const char* Graph = R"({"name": "Walk", "nodes": [
  {"type": "StartDialogNode", "name": "Start"},
  {"type": "DialogNode", "name": "Closed", "conditions": [{"type": "OrDialogCondition"}]},
  {"type": "DialogNode", "name": "Hub", "isOutputPlayerOptions": true},
  {"type": "DialogPlayerOptionNode", "name": "Low", "position": [0, 300]},
  {"type": "DialogPlayerOptionNode", "name": "High", "position": [0, 100]},
  {"type": "DialogPlayerOptionNode", "name": "Mid", "position": [0, 200]},
  {"type": "DialogNode", "name": "Side"},
  {"type": "DialogPlayerOptionNode", "name": "Loop", "position": [0, 50]},
  {"type": "DialogNode", "name": "End"},
  {"type": "FinishDialogNode", "name": "Finish"}
], "connections": [
  ["Start.OutputData", "Closed.InputData"], ["Start.OutputData", "Hub.InputData"],
  ["Hub.PlayerOptions", "Low.InputData"], ["Hub.PlayerOptions", "High.InputData"], ["Hub.PlayerOptions", "Mid.InputData"],
  ["Hub.NextDialog", "Side.InputData"],
  ["High.NextDialog", "Hub.InputData"], ["Mid.NextDialog", "Side.InputData"], ["Low.NextDialog", "Finish.InputData"],
  ["Side.PlayerOptions", "Loop.InputData"], ["Side.NextDialog", "End.InputData"], ["Side.NextDialog", "Finish.InputData"],
  ["Loop.NextDialog", "Hub.InputData"]
]})";

TEST(DialogRuntimeTest, StartsAtTheFirstQualifyingSpeechAndCachesEachReachableNodeOnce) {
    const auto graph = ReadGraph(Graph, Group("g"));
    DialogContext context;
    const DialogRuntime runtime(graph, context);
    auto* hub = runtime.CurrentNode();
    ASSERT_TRUE(hub);
    EXPECT_EQ(hub->Node->Name(), "Hub");
    EXPECT_EQ(runtime.Start(), hub);

    // Answers by ascending height; the next-speech link of a speech with answers is ignored.
    EXPECT_EQ(Names(hub->NextOptions), (std::vector<std::string>{"High", "Mid", "Low"}));
    EXPECT_TRUE(hub->NextNodes.empty());
    EXPECT_FALSE(hub->IsFinish);

    // Loops end in the entries made before them.
    EXPECT_EQ(hub->NextOptions[0]->NextNodes, std::vector<DialogNodeCachedData*>{hub});
    auto* side = hub->NextOptions[1]->NextNodes.at(0);
    EXPECT_EQ(side->Node->Name(), "Side");
    EXPECT_EQ(Names(side->NextNodes), std::vector<std::string>{"End"});
    EXPECT_TRUE(side->IsFinish);
    EXPECT_EQ(Names(side->NextOptions), std::vector<std::string>{"Loop"});
    EXPECT_EQ(side->NextOptions[0]->NextNodes, std::vector<DialogNodeCachedData*>{hub});
    EXPECT_TRUE(hub->NextOptions[2]->IsFinish);
    EXPECT_TRUE(hub->NextOptions[2]->NextNodes.empty());

    // The failing first speech was never reached; everything else once.
    EXPECT_EQ(runtime.Cache().DialogNodes().size(), 3u);
    EXPECT_EQ(runtime.Cache().PlayerOptions().size(), 4u);
}

TEST(DialogRuntimeTest, AGraphWithoutAWayInIsRefused) {
    struct Case {
        const char* name;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"no start", R"({"name": "g", "nodes": [{"type": "DialogNode", "name": "d"}]})"},
        {"no speech whose conditions hold",
         R"({"name": "g", "nodes": [{"type": "StartDialogNode", "name": "s"},
             {"type": "DialogNode", "name": "d", "conditions": [{"type": "OrDialogCondition"}]}],
             "connections": [["s.OutputData", "d.InputData"]]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto graph = ReadGraph(c.text, Group("g"));
        EXPECT_THROW(DialogRuntime(graph, DialogContext{}), std::invalid_argument);
    }
}

}  // namespace
}  // namespace DialogTests
