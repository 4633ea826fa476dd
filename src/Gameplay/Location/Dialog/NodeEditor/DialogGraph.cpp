/*
 * Implements the node graph a dialog is authored in: ports, the node kinds and their checks. Each
 * node constructor creates its ports through AddPort, and Connect then records a link on both
 * ports, so the graph can be walked from either end. DialogGraph::Validate drives the checks: it
 * hands speeches and answers to their own Validate, tests paths and links itself, and passes the
 * findings on with the graph's name. Links are raw pointers between ports, so they hold only while
 * the graph that owns the nodes lives.
 */
#include "Gameplay/Location/Dialog/NodeEditor/DialogGraph.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "Gameplay/Location/Dialog/Actions/DialogAction.h"
#include "Gameplay/Location/Dialog/Conditions/DialogCondition.h"
#include "Gameplay/Location/Dialog/Data/DialogModuleConfig.h"
#include "Gameplay/Location/Dialog/DialogContext.h"
#include "Gameplay/Location/Dialog/Price/DialogPrice.h"
#include "Utils/Extensions/ValidationReportExtensions.h"

namespace Gameplay::Location::Dialog {

using Utils::Extensions::ValidationReport;
using Utils::Extensions::ValidationResultType;

namespace {

void AddError(ValidationReport& result, std::string message) {
    result.items.push_back({std::move(message), ValidationResultType::Error, {}});
}

// A null entry adds no text but keeps its separator, so entries "a", null, "b" give "a, , b".
template <class Items>
std::string JoinDebugInfo(const Items& items, const DialogContext& context) {
    std::string joined;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) joined += ", ";
        if (items[i]) joined += items[i]->GetDebugInfo(context);
    }
    return joined;
}

template <class Items>
void ValidateAll(const Items& items, ValidationReport& result) {
    for (const auto& item : items)
        if (item) item->Validate(result);
}

// Group "g", graph "intro" and node "n1" give "g_intro_n1"; without a group the id is empty and
// the path becomes "_intro_n1".
std::string NodePath(const Node& node) {
    return node.Graph().GroupId() + "_" + node.Graph().Name() + "_" + node.Name();
}

// Looks through every port whatever its direction. That serves the start node, which has only an
// output, as well as the finish node, which has only an input, because links are kept on both
// ends.
bool ConnectedTo(const Node& node, bool answersToo) {
    for (const auto& port : node.Ports())
        for (const auto* other : port->GetConnections()) {
            const Node& target = other->OwnerNode();
            if (dynamic_cast<const DialogNode*>(&target)) return true;
            if (answersToo && dynamic_cast<const DialogPlayerOptionNode*>(&target)) return true;
        }
    return false;
}

}  // namespace

// Both checks throw before either list is touched, so a refused link leaves the two ports as they
// were. The direction check also refuses linking a port to itself.
void NodePort::Connect(NodePort& other) {
    if (_direction == other._direction)
        throw std::invalid_argument("Port " + _fieldName + " cannot connect to port " + other._fieldName +
                                    " of the same direction");
    if (_valueType != other._valueType)
        throw std::invalid_argument("Port " + _fieldName + " cannot connect to port " + other._fieldName +
                                    " of another value type");
    // Searching this side is enough, since the two lists are only ever extended together.
    if (std::find(_connections.begin(), _connections.end(), &other) != _connections.end()) return;
    _connections.push_back(&other);
    other._connections.push_back(this);
}

std::vector<NodePort*> Node::Outputs() const {
    std::vector<NodePort*> outputs;
    for (const auto& port : _ports)
        if (port->IsOutput()) outputs.push_back(port.get());
    return outputs;
}

NodePort* Node::GetPort(std::string_view fieldName) const {
    for (const auto& port : _ports)
        if (port->FieldName() == fieldName) return port.get();
    return nullptr;
}

// Each port is allocated on its own, so the returned reference stays valid when _ports grows; the
// node constructors keep its address.
NodePort& Node::AddPort(std::string fieldName, NodePortDirection direction, DialogPortType valueType) {
    _ports.push_back(std::make_unique<NodePort>(*this, std::move(fieldName), direction, valueType));
    return *_ports.back();
}

// With two sound ids, indexes 0 and 1 return an entry, while -1 and 2 give None.
Core::Media::SoundId DialogNodeTextData::EventIdByIndex(int index) const {
    if (SoundIds.empty() || index < 0 || static_cast<std::size_t>(index) >= SoundIds.size())
        return Core::Media::SoundId::None;
    return SoundIds[static_cast<std::size_t>(index)];
}

// DialogRuntime reads the first speeches from this node's first port, so OutputData must stay the
// first one added.
StartDialogNode::StartDialogNode(DialogGraph& graph, std::string name)
    : Node(graph, std::move(name)),
      _outputData(&AddPort("OutputData", NodePortDirection::Output, DialogPortType::DialogStepInputData)) {}

// Members are initialized in declaration order, which therefore sets the port order: Outputs()
// yields PlayerOptions before NextDialog.
DialogNode::DialogNode(DialogGraph& graph, std::string name)
    : Node(graph, std::move(name)),
      _inputData(&AddPort("InputData", NodePortDirection::Input, DialogPortType::DialogStepInputData)),
      _playerOptions(
          &AddPort("PlayerOptions", NodePortDirection::Output, DialogPortType::DialogOptionInputData)),
      _nextDialog(&AddPort("NextDialog", NodePortDirection::Output, DialogPortType::DialogStepInputData)) {}

std::string DialogNode::Path() const {
    return NodePath(*this);
}

// The cast also matches types derived from ChangeVariableDialogAction, and a null action simply
// does not match.
bool DialogNode::NeedToApplyAnswer() const {
    return std::any_of(Actions.begin(), Actions.end(), [](const auto& action) {
        return dynamic_cast<const ChangeVariableDialogAction*>(action.get()) != nullptr;
    });
}

std::string DialogNode::GetDebugInfo(const DialogContext& context) const {
    std::string info;
    if (!Conditions.empty()) info += "Conditions: " + JoinDebugInfo(Conditions, context) + "\n";
    // The speech index may lie past the list; the line is still written, with the name of
    // SoundId::None.
    if (!TextData.SoundIds.empty())
        info += "Sound ID: " + SoundIdName(TextData.EventIdByIndex(context.CurrentSpeechIndex)) + "\n";
    if (!Actions.empty()) info += "Actions: " + JoinDebugInfo(Actions, context) + "\n";
    return info;
}

void DialogNode::Validate(ValidationReport& result) const {
    ValidateAll(Conditions, result);
    ValidateAll(Actions, result);
}

// The input carries the option type, so only a speech's PlayerOptions can lead here, while
// NextDialog carries the step type and leads to a speech or the finish.
DialogPlayerOptionNode::DialogPlayerOptionNode(DialogGraph& graph, std::string name)
    : Node(graph, std::move(name)),
      _inputData(&AddPort("InputData", NodePortDirection::Input, DialogPortType::DialogOptionInputData)),
      _nextDialog(&AddPort("NextDialog", NodePortDirection::Output, DialogPortType::DialogStepInputData)) {}

std::string DialogPlayerOptionNode::Path() const {
    return NodePath(*this);
}

void DialogPlayerOptionNode::Validate(ValidationReport& result) const {
    // An empty text id does not end the check; the conditions, prices and actions are still
    // validated.
    if (TextData.TextId.empty()) AddError(result, "Speech " + TextData.TextId + " id is empty");
    ValidateAll(VisibilityConditions, result);
    ValidateAll(UnlockConditions, result);
    ValidateAll(Prices, result);
    ValidateAll(Actions, result);
}

FinishDialogNode::FinishDialogNode(DialogGraph& graph, std::string name)
    : Node(graph, std::move(name)),
      _inputData(&AddPort("InputData", NodePortDirection::Input, DialogPortType::DialogStepInputData)) {}

std::string DialogGraph::GroupId() const {
    // The locked pointer keeps the group alive while its id is read, and the id is returned by
    // value.
    const auto group = DialogGroup();
    return group ? group->Group().Id() : std::string();
}

Node* DialogGraph::FindNode(std::string_view name) const {
    for (const auto& node : _nodes)
        if (node->Name() == name) return node.get();
    return nullptr;
}

void DialogGraph::Validate(ValidationReport& result) const {
    // Findings are gathered apart from the caller's report so that the prefix loop below touches
    // only this graph's messages.
    ValidationReport own;
    std::set<std::string> paths;
    const auto checkPath = [&](const std::string& path) {
        // Speeches and answers share one set of paths. The first node with a path passes and each
        // further one is reported, so three nodes of one name give two errors.
        if (!paths.insert(path).second)
            AddError(own, "The dialog " + _name + " node already contains a path " + path + ".");
    };
    for (const auto& node : _nodes) {
        if (const auto* speech = dynamic_cast<const DialogNode*>(node.get())) {
            speech->Validate(own);
            checkPath(speech->Path());
        } else if (const auto* answer = dynamic_cast<const DialogPlayerOptionNode*>(node.get())) {
            answer->Validate(own);
            checkPath(answer->Path());
        } else if (dynamic_cast<const StartDialogNode*>(node.get())) {
            // Only a speech counts here: a start linked straight to the finish is reported as not
            // connected.
            if (!ConnectedTo(*node, false)) AddError(own, "Start node is not connected to dialog node");
        } else if (dynamic_cast<const FinishDialogNode*>(node.get())) {
            // A dialog may end after a speech or after an answer, so either kind of neighbour will
            // do.
            if (!ConnectedTo(*node, true)) AddError(own, "Finish node is not connected to dialog node");
        }
    }
    // In a graph named "intro" a message becomes "intro Start node is not connected to dialog
    // node", and the graph's name is also set as the object to select.
    for (auto& item : own.items) {
        item.message = _name + " " + item.message;
        item.selectionObject = _name;
        result.items.push_back(std::move(item));
    }
}

}  // namespace Gameplay::Location::Dialog
