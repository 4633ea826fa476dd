#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Gameplay/Location/Dialog/DialogContext.h"

namespace Gameplay::Location::Dialog {

class DialogGraph;
class DialogNode;
class DialogPlayerOptionNode;
class DialogGraphCache;
struct DialogPlayerOptionNodeCachedData;

// A speech with what may follow it. Entries point at one another; the cache owns them all.
struct DialogNodeCachedData {
    explicit DialogNodeCachedData(const DialogNode& node) : Node(&node) {}
    void Initialize(DialogGraphCache& cache);

    const DialogNode* Node;
    // Next speeches, in connection order (only when the speech is not followed by answers).
    std::vector<DialogNodeCachedData*> NextNodes;
    // Answers, by ascending editor y.
    std::vector<DialogPlayerOptionNodeCachedData*> NextOptions;
    // Connected to a finish node.
    bool IsFinish = false;
};

struct DialogPlayerOptionNodeCachedData {
    explicit DialogPlayerOptionNodeCachedData(const DialogPlayerOptionNode& node) : Node(&node) {}
    void Initialize(DialogGraphCache& cache);

    const DialogPlayerOptionNode* Node;
    std::vector<DialogNodeCachedData*> NextNodes;
    bool IsFinish = false;
};

// The successor lists of one opened dialog. An entry is registered before it is filled, so loops end.
class DialogGraphCache {
public:
    DialogNodeCachedData& GetOrCreateDialogNodeCachedData(const DialogNode& node);
    DialogPlayerOptionNodeCachedData& GetOrCreateDialogPlayerOptionNodeCachedData(
        const DialogPlayerOptionNode& node);

    const std::map<const DialogNode*, std::unique_ptr<DialogNodeCachedData>>& DialogNodes() const {
        return _dialogNodes;
    }
    const std::map<const DialogPlayerOptionNode*, std::unique_ptr<DialogPlayerOptionNodeCachedData>>&
    PlayerOptions() const {
        return _playerOptions;
    }

private:
    std::map<const DialogNode*, std::unique_ptr<DialogNodeCachedData>> _dialogNodes;
    std::map<const DialogPlayerOptionNode*, std::unique_ptr<DialogPlayerOptionNodeCachedData>> _playerOptions;
};

// Chooses the first speech (the first one linked to the start whose conditions hold) and caches everything
// reachable from it. Keep the runtime (and its graph) alive while the entries are used.
class DialogRuntime {
public:
    // std::invalid_argument without a start node or without a speech linked to it whose conditions hold.
    DialogRuntime(std::shared_ptr<const DialogGraph> dialogGraph, const DialogContext& dialogContext);
    DialogRuntime(const DialogRuntime&) = delete;
    DialogRuntime& operator=(const DialogRuntime&) = delete;

    DialogNodeCachedData* Start() const { return _currentNode; }
    DialogNodeCachedData* CurrentNode() const { return _currentNode; }
    const DialogGraphCache& Cache() const { return *_cache; }
    const std::shared_ptr<const DialogGraph>& Graph() const { return _graph; }

private:
    std::shared_ptr<const DialogGraph> _graph;
    std::unique_ptr<DialogGraphCache> _cache;
    DialogNodeCachedData* _currentNode = nullptr;
};

}  // namespace Gameplay::Location::Dialog
