#pragma once

#include <memory>

namespace Engine {
class JsonNode;
}

namespace Gameplay::Location::Dialog {

class DialogGraph;
class DialogGroupSO;

// Reads one graph of our JSON form: {"name", "nodes": [{"type", "name", "position": [x, y], ...}],
// "connections": [["Node.Port", "Node.Port"], ...]}. Conditions, prices and actions are objects with a
// "type" (the class name) and the class's fields. Engine::DataFileError naming the field for an unknown
// type, node or port, and for a link the ports refuse. The nodes' conditions and actions know their node.
std::shared_ptr<DialogGraph> ReadDialogGraph(const Engine::JsonNode& node,
                                             std::weak_ptr<const DialogGroupSO> group);

}  // namespace Gameplay::Location::Dialog
