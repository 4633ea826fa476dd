#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math.h"
#include "Network/ClientEnums/SoundId.h"

namespace Utils::Extensions {
struct ValidationReport;
}

namespace Gameplay::Location::Dialog {

class DialogAction;
class DialogCondition;
class DialogGraph;
class DialogGroupSO;
class DialogPrice;
struct DialogContext;

// What a port carries. Only ports of one value type connect: speech steps link speeches (and the start and
// finish), answer ports link a speech to its answers. DialogStepOutputData is declared but no field uses it.
enum class DialogPortType { DialogStepInputData, DialogOptionInputData, DialogStepOutputData };

enum class NodePortDirection { Input, Output };

class Node;

// One port of a node; connections are kept on both ends, in the order they were made.
class NodePort {
public:
    NodePort(Node& node, std::string fieldName, NodePortDirection direction, DialogPortType valueType)
        : _node(&node), _fieldName(std::move(fieldName)), _direction(direction), _valueType(valueType) {}
    NodePort(const NodePort&) = delete;
    NodePort& operator=(const NodePort&) = delete;

    Node& OwnerNode() const { return *_node; }
    const std::string& FieldName() const { return _fieldName; }
    NodePortDirection Direction() const { return _direction; }
    bool IsOutput() const { return _direction == NodePortDirection::Output; }
    DialogPortType ValueType() const { return _valueType; }
    const std::vector<NodePort*>& GetConnections() const { return _connections; }

    // Links an output to an input of the same value type, both ways; a repeated link is kept once.
    // std::invalid_argument for two ports of one direction or of different value types.
    void Connect(NodePort& other);

private:
    Node* _node;
    std::string _fieldName;
    NodePortDirection _direction;
    DialogPortType _valueType;
    std::vector<NodePort*> _connections;
};

// A node of a dialog graph: a name unique in the graph, an editor position and its ports in field order.
class Node {
public:
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return _name; }
    DialogGraph& Graph() const { return *_graph; }
    // The editor position; the answers of a speech are offered by ascending y.
    Engine::Vector2 position;

    const std::vector<std::unique_ptr<NodePort>>& Ports() const { return _ports; }
    // The output ports, in field order.
    std::vector<NodePort*> Outputs() const;
    // The port of that field; nullptr when the node has none.
    NodePort* GetPort(std::string_view fieldName) const;

protected:
    Node(DialogGraph& graph, std::string name) : _graph(&graph), _name(std::move(name)) {}
    NodePort& AddPort(std::string fieldName, NodePortDirection direction, DialogPortType valueType);

private:
    DialogGraph* _graph;
    std::string _name;
    std::vector<std::unique_ptr<NodePort>> _ports;
};

// The speech record of a speech node. The line keys are "{TextId}_{i}" counted from 1.
struct DialogNodeTextData {
    std::string DialogActor;
    std::string TextId;
    // Editor preview fields; nothing at run time reads them.
    std::string _textCountWithIndex;
    int _textCount = 0;
    int _currentTextIndex = 1;
    // The voice event of each line, index 0 for the first line.
    std::vector<Core::Media::SoundId> SoundIds;

    // SoundIds[index] when index is inside the array, otherwise SoundId::None.
    Core::Media::SoundId EventIdByIndex(int index) const;
};

struct DialogPlayerOptionTextData {
    std::string TextId;
};

// The entry: connected to the candidate first speeches.
class StartDialogNode final : public Node {
public:
    StartDialogNode(DialogGraph& graph, std::string name);
    NodePort& OutputData() const { return *_outputData; }

private:
    NodePort* _outputData;
};

// One speech of an actor, followed by player answers (IsOutputPlayerOptions) or by the next speech or end.
class DialogNode final : public Node {
public:
    DialogNode(DialogGraph& graph, std::string name);

    NodePort& InputData() const { return *_inputData; }
    NodePort& PlayerOptions() const { return *_playerOptions; }
    NodePort& NextDialog() const { return *_nextDialog; }

    bool IsOutputPlayerOptions = false;
    std::vector<std::shared_ptr<DialogCondition>> Conditions;
    DialogNodeTextData TextData;
    std::vector<std::shared_ptr<DialogAction>> Actions;

    const std::string& Id() const { return Name(); }
    // group id + "_" + graph name + "_" + node name: the key the server keeps the node under.
    std::string Path() const;
    // True when an action changes variables: the speech is then applied through the dialog manager.
    bool NeedToApplyAnswer() const;
    // The lines of the popup's debug button (conditions, sound of the current line, actions), each ended
    // by a line break; the empty text when there are none.
    std::string GetDebugInfo(const DialogContext& context) const;
    // Conditions, then actions.
    void Validate(Utils::Extensions::ValidationReport& result) const;

private:
    NodePort* _inputData;
    NodePort* _playerOptions;
    NodePort* _nextDialog;
};

// One player answer.
class DialogPlayerOptionNode final : public Node {
public:
    DialogPlayerOptionNode(DialogGraph& graph, std::string name);

    NodePort& InputData() const { return *_inputData; }
    NodePort& NextDialog() const { return *_nextDialog; }

    std::vector<std::shared_ptr<DialogCondition>> VisibilityConditions;
    std::vector<std::shared_ptr<DialogCondition>> UnlockConditions;
    std::vector<std::shared_ptr<DialogPrice>> Prices;
    DialogPlayerOptionTextData TextData;
    std::vector<std::shared_ptr<DialogAction>> Actions;

    const std::string& Id() const { return Name(); }
    std::string Path() const;
    // Its text id, then visibility conditions, unlock conditions, prices and actions.
    void Validate(Utils::Extensions::ValidationReport& result) const;

private:
    NodePort* _inputData;
    NodePort* _nextDialog;
};

// The end of the dialog.
class FinishDialogNode final : public Node {
public:
    FinishDialogNode(DialogGraph& graph, std::string name);
    NodePort& InputData() const { return *_inputData; }

private:
    NodePort* _inputData;
};

// One dialog: its nodes in authoring order. Its group is held weakly (the module configuration owns both).
class DialogGraph {
public:
    explicit DialogGraph(std::string name) : _name(std::move(name)) {}
    DialogGraph(const DialogGraph&) = delete;
    DialogGraph& operator=(const DialogGraph&) = delete;

    // The graph asset's name.
    const std::string& Id() const { return _name; }
    const std::string& Name() const { return _name; }
    std::shared_ptr<const DialogGroupSO> DialogGroup() const { return _dialogGroup.lock(); }
    void SetDialogGroup(std::weak_ptr<const DialogGroupSO> group) { _dialogGroup = std::move(group); }
    // The group's id; empty without a group.
    std::string GroupId() const;

    const std::vector<std::unique_ptr<Node>>& Nodes() const { return _nodes; }
    // The first node of that name; nullptr without one.
    Node* FindNode(std::string_view name) const;

    template <class TNode>
    TNode& AddNode(std::string name) {
        auto node = std::make_unique<TNode>(*this, std::move(name));
        auto& added = *node;
        _nodes.push_back(std::move(node));
        return added;
    }

    // Every speech and answer node (unique paths), the start and the finish nodes; each message prefixed
    // with the graph's name and a blank.
    void Validate(Utils::Extensions::ValidationReport& result) const;

private:
    std::string _name;
    std::weak_ptr<const DialogGroupSO> _dialogGroup;
    std::vector<std::unique_ptr<Node>> _nodes;
};

}  // namespace Gameplay::Location::Dialog
