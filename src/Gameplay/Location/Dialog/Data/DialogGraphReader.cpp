/*
 * Builds dialog graphs and the dialog module configuration from JSON. The module reader goes
 * through the groups, loads the graph file named by each dialog and hands it to ReadDialogGraph,
 * which creates the nodes first and then connects their ports by name. Conditions, prices, actions
 * and nodes each choose their class from a "type" string. Most absent fields fall back to a
 * default, while an unknown type, a duplicate node name or a bad connection is reported through
 * Fail on the JSON element concerned. Once everything is read, the configuration is validated as a
 * whole.
 */
#include "Gameplay/Location/Dialog/Data/DialogGraphReader.h"

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>

#include "Engine/JsonData.h"
#include "Gameplay/Location/Dialog/Actions/DialogAction.h"
#include "Gameplay/Location/Dialog/Conditions/DialogCondition.h"
#include "Gameplay/Location/Dialog/Data/DialogModuleConfig.h"
#include "Gameplay/Location/Dialog/NodeEditor/DialogGraph.h"
#include "Gameplay/Location/Dialog/Price/DialogPrice.h"
#include "Utils/Extensions/ValidationReportExtensions.h"

namespace Gameplay::Location::Dialog {

using Engine::JsonNode;

namespace {

using ConditionPtr = std::shared_ptr<DialogCondition>;
using ActionPtr = std::shared_ptr<DialogAction>;

// Declared ahead because ReadConditions and ReadCondition call each other: a group's members are
// read with the same function, so groups can be nested to any depth.
ConditionPtr ReadCondition(const JsonNode& node);

std::vector<ConditionPtr> ReadConditions(const JsonNode& node, const std::string& key) {
    return node.List<ConditionPtr>(key, ReadCondition);
}

// Enums are stored in the JSON as integers, not names. A missing key gives the enumerator with
// value 0.
template <class Enum>
Enum ReadEnum(const JsonNode& node, const std::string& key) {
    return static_cast<Enum>(node.Get<int>(key, 0));
}

// The type must match a class name exactly. A new condition class needs a branch here before data
// can use it. Parents are not set at this point, because the node that will own the condition is
// known only to ReadNode.
ConditionPtr ReadCondition(const JsonNode& node) {
    const auto type = node["type"].As<std::string>();
    if (type == "AndDialogCondition") {
        auto condition = std::make_shared<AndDialogCondition>();
        condition->conditions = ReadConditions(node, "conditions");
        return condition;
    }
    if (type == "OrDialogCondition") {
        auto condition = std::make_shared<OrDialogCondition>();
        condition->conditions = ReadConditions(node, "conditions");
        return condition;
    }
    if (type == "ClanCondition") {
        auto condition = std::make_shared<ClanCondition>();
        condition->clan = ReadEnum<GameShared::User::Data::RivuruvClan>(node, "clan");
        return condition;
    }
    if (type == "GenderCondition") {
        auto condition = std::make_shared<GenderCondition>();
        condition->gender = ReadEnum<GameShared::User::Data::RivuruvGender>(node, "gender");
        return condition;
    }
    if (type == "SectCondition") {
        auto condition = std::make_shared<SectCondition>();
        condition->sect = ReadEnum<GameShared::User::Data::RivuruvSect>(node, "sect");
        return condition;
    }
    if (type == "QuestCompletedDialogCondition") {
        auto condition = std::make_shared<QuestCompletedDialogCondition>();
        condition->id = node.Get<std::string>("id", "");
        condition->completed = node.Get<bool>("completed", false);
        return condition;
    }
    if (type == "VariableDialogCondition") {
        auto condition = std::make_shared<VariableDialogCondition>();
        condition->isGlobal = node.Get<bool>("isGlobal", false);
        condition->id = node.Get<std::string>("id", "");
        condition->value = node.Get<int>("value", 0);
        return condition;
    }
    // No value is returned after this, so the function relies on Fail not returning. The price and
    // action readers end the same way.
    node["type"].Fail("unknown dialog condition type '" + type + "'");
}

std::shared_ptr<DialogPrice> ReadPrice(const JsonNode& node) {
    const auto type = node["type"].As<std::string>();
    if (type == "DialogBloodPrice")
        return std::make_shared<DialogBloodPrice>(node.Get<int>("bloodAmount", 0));
    node["type"].Fail("unknown dialog price type '" + type + "'");
}

// An entry with only a variableId sets that location variable to 0, as isGlobal defaults to false
// and value to 0.
ChangeVariableData ReadChangeVariable(const JsonNode& node) {
    ChangeVariableData data;
    data.IsGlobal = node.Get<bool>("isGlobal", false);
    data.VariableId = node.Get<std::string>("variableId", "");
    data.Value = node.Get<int>("value", 0);
    return data;
}

// Follows the same scheme as ReadCondition: pick the class by type, fill its fields with defaults
// for absent keys, and leave the parent to ReadNode.
ActionPtr ReadAction(const JsonNode& node) {
    const auto type = node["type"].As<std::string>();
    if (type == "ChangeVariableDialogAction") {
        auto action = std::make_shared<ChangeVariableDialogAction>();
        action->changeVariablesData =
            node.List<ChangeVariableData>("changeVariablesData", ReadChangeVariable);
        return action;
    }
    if (type == "LoadLocationAction") {
        auto action = std::make_shared<LoadLocationAction>();
        action->locationToLoad = node.Get<std::string>("locationToLoad", "");
        return action;
    }
    if (type == "PlaySoundDialogAction") {
        auto action = std::make_shared<PlaySoundDialogAction>();
        action->soundId = ReadEnum<Core::Media::SoundId>(node, "soundId");
        return action;
    }
    if (type == "DebugLogDialogAction") {
        auto action = std::make_shared<DebugLogDialogAction>();
        action->message = node.Get<std::string>("message", "");
        return action;
    }
    node["type"].Fail("unknown dialog action type '" + type + "'");
}

// The position may be left out and is then a default vector. If present it must have exactly two
// elements, so [120, 40] gives x = 120 and y = 40, while [120] fails.
Engine::Vector2 ReadPosition(const JsonNode& node) {
    const auto at = node.Optional("position");
    if (!at) return {};
    const auto elements = at->Elements();
    if (elements.size() != 2) at->Fail("a position is [x, y]");
    return {elements[0].As<float>(), elements[1].As<float>()};
}

// Adds one node to the graph and fills it in. Connections aren't touched here, since the node at
// the other end may not have been read yet.
void ReadNode(const JsonNode& node, DialogGraph& graph) {
    const auto type = node["type"].As<std::string>();
    auto name = node["name"].As<std::string>();
    // Connections refer to nodes by name, so a name has to be unique within its graph. The test
    // comes before AddNode, as the new node would otherwise find itself.
    if (graph.FindNode(name)) node["name"].Fail("a second node named '" + name + "'");
    Node* added = nullptr;
    if (type == "StartDialogNode") {
        added = &graph.AddNode<StartDialogNode>(std::move(name));
    } else if (type == "FinishDialogNode") {
        added = &graph.AddNode<FinishDialogNode>(std::move(name));
    } else if (type == "DialogNode") {
        auto& speech = graph.AddNode<DialogNode>(std::move(name));
        speech.IsOutputPlayerOptions = node.Get<bool>("isOutputPlayerOptions", false);
        speech.Conditions = ReadConditions(node, "conditions");
        speech.Actions = node.List<ActionPtr>("actions", ReadAction);
        // The text block is optional. Without it the actor, text id and sound list keep the values
        // the node was created with.
        if (const auto text = node.Optional("text")) {
            speech.TextData.DialogActor = text->Get<std::string>("actor", "");
            speech.TextData.TextId = text->Get<std::string>("textId", "");
            speech.TextData.SoundIds = text->List<Core::Media::SoundId>("soundIds", [](const JsonNode& id) {
                return static_cast<Core::Media::SoundId>(id.As<int>());
            });
        }
        // Only the outermost conditions need visiting, because a group passes the node on to its
        // members. The parent is a raw pointer to the node inside the graph, so nodes must stay at
        // their address once added.
        for (const auto& condition : speech.Conditions)
            if (condition) condition->SetParent(&speech);
        for (const auto& action : speech.Actions)
            if (action) action->SetParent(&speech);
        added = &speech;
    } else if (type == "DialogPlayerOptionNode") {
        auto& answer = graph.AddNode<DialogPlayerOptionNode>(std::move(name));
        answer.VisibilityConditions = ReadConditions(node, "visibilityConditions");
        answer.UnlockConditions = ReadConditions(node, "unlockConditions");
        answer.Prices = node.List<std::shared_ptr<DialogPrice>>("prices", ReadPrice);
        answer.Actions = node.List<ActionPtr>("actions", ReadAction);
        if (const auto text = node.Optional("text"))
            answer.TextData.TextId = text->Get<std::string>("textId", "");
        // Both lists belong to the same answer and get the same parent. Prices have no parent to
        // set.
        for (const auto* list : {&answer.VisibilityConditions, &answer.UnlockConditions})
            for (const auto& condition : *list)
                if (condition) condition->SetParent(&answer);
        for (const auto& action : answer.Actions)
            if (action) action->SetParent(&answer);
        added = &answer;
    } else {
        node["type"].Fail("unknown dialog node type '" + type + "'");
    }
    // Reached only for a known type, as the last branch above fails, so added is never null here.
    added->position = ReadPosition(node);
}

// Resolves one end of a connection, such as "Start.Output", to node "Start" and port "Output". The
// split is at the first dot: "A.B.C" means port "B.C" of node "A", so a node whose name contains a
// dot can't be addressed. A missing dot, node or port each fails with its own message.
NodePort& FindPort(const JsonNode& end, const DialogGraph& graph) {
    const auto text = end.As<std::string>();
    const auto dot = text.find('.');
    if (dot == std::string::npos) end.Fail("a connection end is \"Node.Port\"");
    auto* node = graph.FindNode(std::string_view(text).substr(0, dot));
    if (!node) end.Fail("no node named '" + text.substr(0, dot) + "'");
    auto* port = node->GetPort(std::string_view(text).substr(dot + 1));
    if (!port) end.Fail("node '" + node->Name() + "' has no port '" + text.substr(dot + 1) + "'");
    return *port;
}

}  // namespace

// The group is held weakly because it owns the dialog that owns this graph. A shared pointer back
// to it would form a cycle, and neither would ever be freed.
std::shared_ptr<DialogGraph> ReadDialogGraph(const JsonNode& node, std::weak_ptr<const DialogGroupSO> group) {
    auto graph = std::make_shared<DialogGraph>(node["name"].As<std::string>());
    graph->SetDialogGroup(std::move(group));
    // All nodes are created before any connection is read, so a connection may name nodes in any
    // order and graphs may contain loops.
    for (const auto& element : node["nodes"].Elements()) ReadNode(element, *graph);
    if (const auto connections = node.Optional("connections"))
        for (const auto& link : connections->Elements()) {
            const auto ends = link.Elements();
            if (ends.size() != 2) link.Fail("a connection is [\"Node.Port\", \"Node.Port\"]");
            auto& from = FindPort(ends[0], *graph);
            auto& to = FindPort(ends[1], *graph);
            // Connect knows nothing of the JSON, so its refusal is turned into a failure on the
            // link element, which ties the message to the entry that caused it.
            try {
                from.Connect(to);
            } catch (const std::invalid_argument& error) {
                link.Fail(error.what());
            }
        }
    return graph;
}

// ---- the module configuration ----

namespace {

// Every field is optional: text becomes empty, useVisual false and the sounds the enumerator with
// value 0.
DialogActorData ReadActor(const JsonNode& node) {
    DialogActorData actor;
    actor._id = node.Get<std::string>("id", "");
    actor._name = node.Get<std::string>("name", "");
    actor._useVisual = node.Get<bool>("useVisual", false);
    actor._visual = node.Get<std::string>("visual", "");
    actor._avatarId = node.Get<std::string>("avatarId", "");
    actor._showSound = ReadEnum<Core::Media::SoundId>(node, "showSound");
    actor._speechSound = ReadEnum<Core::Media::SoundId>(node, "speechSound");
    actor._hideSound = ReadEnum<Core::Media::SoundId>(node, "hideSound");
    return actor;
}

}  // namespace

// Creates the configuration in order: actors, view options, groups with their graphs, then
// validation. A failure on the way leaves no partly filled object behind, since the result is
// returned only at the end.
std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> DialogModuleConfig::Read(const JsonNode& node) {
    auto config = std::make_shared<DialogModuleConfig>();
    config->SetUrl(node.Get<std::string>("url", ""));
    config->_dialogActorsData = node.List<DialogActorData>("actors", ReadActor);
    if (const auto options = node.Optional("viewOptions")) {
        auto& view = config->_dialogsViewOptions;
        // The option's present value serves as its own default, so a file that sets only
        // charsPerSecond leaves the other options as the class initialised them.
        view._blockSkipAnimationTime =
            options->Get<float>("blockSkipAnimationTime", view._blockSkipAnimationTime);
        view._charsPerSecond = options->Get<float>("charsPerSecond", view._charsPerSecond);
        view._pauseAfterPunctuation =
            options->Get<float>("pauseAfterPunctuation", view._pauseAfterPunctuation);
        view._answersDelayBeforeShow =
            options->Get<float>("answersDelayBeforeShow", view._answersDelayBeforeShow);
        view._answersFadeInDuration =
            options->Get<float>("answersFadeInDuration", view._answersFadeInDuration);
    }
    // Graph references are relative to the folder of the configuration file, not the working
    // directory: with the source "configs/dialogs.json", the reference "intro.json" loads
    // "configs/intro.json".
    const auto folder = std::filesystem::path(node.Source()).parent_path();
    if (const auto groups = node.Optional("groups"))
        for (const auto& groupNode : groups->Elements()) {
            // The asset is a shared pointer from the start, because each graph read below takes a
            // weak reference to it.
            auto asset = std::make_shared<DialogGroupSO>();
            auto& group = asset->Group();
            group.SetId(groupNode.Get<std::string>("id", ""));
            // Variables are listed as plain strings, each being the id of one variable.
            group.MutableVariables() = groupNode.List<DialogVariable>(
                "variables", [](const JsonNode& id) { return DialogVariable(id.As<std::string>()); });
            // A group without a "dialogs" key is treated as one with an empty list.
            for (const auto& dialogNode : groupNode.Optional("dialogs")
                                              ? (*groupNode.Optional("dialogs")).Elements()
                                              : std::vector<JsonNode>{}) {
                DialogData dialog;
                dialog.SetId(dialogNode.Get<std::string>("id", ""));
                dialog.SetDialogGraphRef(dialogNode["graph"].As<std::string>());
                // Each graph file gets its own document. It is declared before graphNode and so
                // destroyed after it, which keeps it in place for the whole of ReadDialogGraph.
                nlohmann::json doc;
                const auto graphNode = JsonNode::Load(folder / dialog.DialogGraphRef(), doc);
                dialog.SetGraph(ReadDialogGraph(graphNode, asset));
                group.MutableDialogs().push_back(std::move(dialog));
            }
            // Called once the id, variables and dialogs are all in place, and before the group
            // joins the configuration.
            group.Initialize();
            config->_dialogGroups.push_back(std::move(asset));
        }
    // Validation comes last so that it sees every group and actor. It gathers the errors instead
    // of stopping at the first one.
    Utils::Extensions::ValidationReport report;
    config->Validate(report);
    std::string errors;
    // Items below error level are left out of the message and don't reject the configuration. Two
    // errors "A" and "B" are joined as "A; B", and an empty string afterwards means there was
    // nothing to report.
    for (const auto& item : report.items)
        if (item.resultType == Utils::Extensions::ValidationResultType::Error)
            errors += (errors.empty() ? "" : "; ") + item.message;
    if (!errors.empty()) node.Fail("dialog configuration is not valid: " + errors);
    return config;
}

}  // namespace Gameplay::Location::Dialog
