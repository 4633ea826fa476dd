#pragma once

// A* search over a small graph that the caller builds from its own data (the dungeon map's stations).
// Header-only: the search is a template over the node value.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace Core::Pathfinding {

template <class T>
class INodeConnection;

template <class T>
class IPathNode {
public:
    virtual ~IPathNode() = default;
    virtual const T& Node() const = 0;
    // The outgoing edges; a search sorts the array of every node it expands by cost, in place.
    virtual std::vector<INodeConnection<T>*>& Connections() = 0;
};

template <class T>
class INodeConnection {
public:
    virtual ~INodeConnection() = default;
    virtual IPathNode<T>* From() const = 0;
    virtual IPathNode<T>* To() const = 0;
    virtual float Cost() const = 0;
};

class PathUtils {
public:
    template <class T>
    struct NodeState {
        IPathNode<T>* node = nullptr;
        float straightDistanceToEnd = 0.0f;
        NodeState* nearestToStart = nullptr;
        std::optional<float> minCostToStart;
        bool visited = false;
        bool inOpenList = false;
    };

    // The node values from `from` to `to` along the cheapest path found, both ends included; `from` alone
    // when the two are the same node, and an empty list when `to` cannot be reached. straightDistance(node,
    // target) estimates the cost left from a node. std::out_of_range when `from`, `to` or the end of a
    // connection met on the way is not among `nodes`.
    template <class T, class M, class Estimate>
    static std::vector<T> GetShortestPathAstar(M* from, M* to, const std::vector<M*>& nodes,
                                               Estimate&& straightDistance) {
        std::unordered_map<const IPathNode<T>*, NodeState<T>> states;
        states.reserve(nodes.size());
        for (M* node : nodes) {
            NodeState<T> state;
            state.node = node;
            state.straightDistanceToEnd = straightDistance(node, to);
            states[node] = state;  // a node listed twice keeps its later state
        }
        NodeState<T>& start = Lookup<T>(states, from);
        NodeState<T>& end = Lookup<T>(states, to);
        AstarSearch(states, start, end);
        return BuildShortestPath(end);
    }

private:
    template <class T>
    using States = std::unordered_map<const IPathNode<T>*, NodeState<T>>;

    template <class T>
    static NodeState<T>& Lookup(States<T>& states, const IPathNode<T>* node) {
        auto it = states.find(node);
        if (it == states.end()) throw std::out_of_range("PathUtils: the node is not among the graph's nodes");
        return it->second;
    }

    template <class T>
    static void AstarSearch(States<T>& states, NodeState<T>& start, NodeState<T>& end) {
        std::vector<NodeState<T>*> open{&start};
        start.minCostToStart = 0.0f;
        start.inOpenList = true;
        while (!open.empty()) {
            // Only a strictly smaller priority replaces the candidate: ties go to the earliest entry.
            std::size_t best = 0;
            for (std::size_t i = 1; i < open.size(); ++i)
                if (Priority(*open[i]) < Priority(*open[best])) best = i;
            NodeState<T>& current = *open[best];
            open.erase(open.begin() + static_cast<std::ptrdiff_t>(best));
            current.inOpenList = false;

            auto& connections = current.node->Connections();
            std::stable_sort(connections.begin(), connections.end(),
                             [](const INodeConnection<T>* a, const INodeConnection<T>* b) {
                                 return a->Cost() < b->Cost();
                             });
            for (const INodeConnection<T>* connection : connections) {
                NodeState<T>& next = Lookup<T>(states, connection->To());
                if (next.visited) continue;
                const float cost = *current.minCostToStart + connection->Cost();
                if (next.minCostToStart && !(cost < *next.minCostToStart)) continue;
                next.minCostToStart = cost;
                next.nearestToStart = &current;
                if (!next.inOpenList) {
                    next.inOpenList = true;
                    open.push_back(&next);
                }
            }
            current.visited = true;
            if (&current == &end) break;
        }
    }

    template <class T>
    static float Priority(const NodeState<T>& state) {
        return *state.minCostToStart + state.straightDistanceToEnd;
    }

    template <class T>
    static std::vector<T> BuildShortestPath(const NodeState<T>& end) {
        std::vector<T> path;
        // A target that was never reached has no path; its value alone would read as one.
        if (!end.minCostToStart) return path;
        for (const NodeState<T>* state = &end; state; state = state->nearestToStart)
            path.push_back(state->node->Node());
        std::reverse(path.begin(), path.end());
        return path;
    }
};

}  // namespace Core::Pathfinding
