/*
 * Turns an authored dialog graph into linked entries that tell what may follow each speech and
 * answer. The DialogRuntime constructor picks the first speech and asks the cache for its entry;
 * creating an entry initializes it, which asks the cache for its successors, and so on until
 * everything reachable is cached. Entries refer to graph nodes by plain pointer, so the runtime
 * holds the graph as well as the cache.
 */
#include "Gameplay/Location/Dialog/Runtime/DialogRuntime.h"

#include <algorithm>
#include <stdexcept>

#include "Gameplay/Location/Dialog/Conditions/DialogCondition.h"
#include "Gameplay/Location/Dialog/NodeEditor/DialogGraph.h"

namespace Gameplay::Location::Dialog {

// The lists are built in locals and stored at the end. In a loop of speeches, a later entry can
// thus link to this one while its lists are still empty, so code run during the walk may keep its
// address but must not read its successors.
void DialogNodeCachedData::Initialize(DialogGraphCache& cache) {
    std::vector<DialogNodeCachedData*> nextNodes;
    std::vector<DialogPlayerOptionNodeCachedData*> options;
    for (const NodePort* port : Node->Outputs())
        for (const NodePort* connected : port->GetConnections()) {
            const auto& target = connected->OwnerNode();
            if (const auto* speech = dynamic_cast<const DialogNode*>(&target)) {
                // When answers follow the speech, links from it straight to other speeches are
                // ignored and those speeches are not cached from here.
                if (!Node->IsOutputPlayerOptions)
                    nextNodes.push_back(&cache.GetOrCreateDialogNodeCachedData(*speech));
            } else if (const auto* answer = dynamic_cast<const DialogPlayerOptionNode*>(&target)) {
                options.push_back(&cache.GetOrCreateDialogPlayerOptionNodeCachedData(*answer));
            } else if (dynamic_cast<const FinishDialogNode*>(&target)) {
                IsFinish = true;
            }
        }
    NextNodes = std::move(nextNodes);
    // Answers at y 40, -10 and 15 come out as -10, 15, 40. The sort is not stable, so the order of
    // answers with equal y is unspecified.
    std::sort(options.begin(), options.end(), [](const auto* left, const auto* right) {
        return left->Node->position.y < right->Node->position.y;
    });
    NextOptions = std::move(options);
}

void DialogPlayerOptionNodeCachedData::Initialize(DialogGraphCache& cache) {
    std::vector<DialogNodeCachedData*> nextNodes;
    for (const NodePort* port : Node->Outputs())
        for (const NodePort* connected : port->GetConnections()) {
            const auto& target = connected->OwnerNode();
            if (const auto* speech = dynamic_cast<const DialogNode*>(&target))
                nextNodes.push_back(&cache.GetOrCreateDialogNodeCachedData(*speech));
            else if (dynamic_cast<const FinishDialogNode*>(&target))
                IsFinish = true;
        }
    NextNodes = std::move(nextNodes);
}

DialogNodeCachedData& DialogGraphCache::GetOrCreateDialogNodeCachedData(const DialogNode& node) {
    if (const auto found = _dialogNodes.find(&node); found != _dialogNodes.end()) return *found->second;
    // The entry must be in the map before Initialize runs: a dialog that loops back here then
    // finds it instead of recursing without end. Entries are allocated separately, so references
    // to them survive later insertions.
    auto& entry = *_dialogNodes.emplace(&node, std::make_unique<DialogNodeCachedData>(node)).first->second;
    entry.Initialize(*this);
    return entry;
}

DialogPlayerOptionNodeCachedData& DialogGraphCache::GetOrCreateDialogPlayerOptionNodeCachedData(
    const DialogPlayerOptionNode& node) {
    if (const auto found = _playerOptions.find(&node); found != _playerOptions.end()) return *found->second;
    auto& entry = *_playerOptions.emplace(&node, std::make_unique<DialogPlayerOptionNodeCachedData>(node))
                       .first->second;
    entry.Initialize(*this);
    return entry;
}

DialogRuntime::DialogRuntime(std::shared_ptr<const DialogGraph> dialogGraph,
                             const DialogContext& dialogContext)
    : _graph(std::move(dialogGraph)), _cache(std::make_unique<DialogGraphCache>()) {
    if (!_graph) throw std::invalid_argument("DialogRuntime without a graph");
    const StartDialogNode* start = nullptr;
    // The first start node in authoring order is used.
    for (const auto& node : _graph->Nodes())
        if ((start = dynamic_cast<const StartDialogNode*>(node.get()))) break;
    if (!start) throw std::invalid_argument("Dialog " + _graph->Name() + " has no start node");
    for (const NodePort* connected : start->Ports().front()->GetConnections()) {
        const auto* speech = dynamic_cast<const DialogNode*>(&connected->OwnerNode());
        // Conditions are evaluated only to choose the first speech; the cache takes in later
        // speeches whatever their conditions. A start link to something other than a speech is
        // skipped.
        if (speech && DialogCondition::AllTrue(speech->Conditions, dialogContext)) {
            _currentNode = &_cache->GetOrCreateDialogNodeCachedData(*speech);
            return;
        }
    }
    throw std::invalid_argument("Dialog " + _graph->Name() + " has no first speech whose conditions hold");
}

}  // namespace Gameplay::Location::Dialog
