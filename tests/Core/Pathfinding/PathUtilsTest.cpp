/*
 * Tests the A* search on small directed graphs written as text. A graph helper parses the edges,
 * owns the stations and roads, and passes its station list to the search along with an estimate
 * function. The tests compare the returned station names with the cheapest path, and also cover
 * ties, unreachable targets and stations missing from the list. They check one side effect as
 * well: the search sorts the connections of the nodes it expands.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Pathfinding/PathUtils.h"

namespace {

using Core::Pathfinding::INodeConnection;
using Core::Pathfinding::IPathNode;
using Core::Pathfinding::PathUtils;
using Path = std::vector<std::string>;

class Station : public IPathNode<std::string> {
public:
    explicit Station(std::string name) : _name(std::move(name)) {}
    const std::string& Node() const override { return _name; }
    // Returned as a mutable reference, because the graph appends roads through it and the search
    // reorders them in place.
    std::vector<INodeConnection<std::string>*>& Connections() override { return _connections; }

private:
    std::string _name;
    std::vector<INodeConnection<std::string>*> _connections;
};

class Road : public INodeConnection<std::string> {
public:
    // A road only points at its two stations; the graph owns them and must outlive any use of the
    // road.
    Road(Station* from, Station* to, float cost) : _from(from), _to(to), _cost(cost) {}
    IPathNode<std::string>* From() const override { return _from; }
    IPathNode<std::string>* To() const override { return _to; }
    float Cost() const override { return _cost; }

private:
    Station* _from;
    Station* _to;
    float _cost;
};

// A graph written as "A>B:2" edges; the stations are listed in the order they first appear.
class Graph {
public:
    explicit Graph(const std::vector<std::string>& edges) {
        for (const std::string& edge : edges) {
            // For "A>B:2" the arrow is at 1 and the colon at 3, so the names are "A" and "B" (one
            // character from position 2) and the cost is 2. Malformed text is not handled.
            const auto arrow = edge.find('>'), colon = edge.find(':');
            Station* from = Get(edge.substr(0, arrow));
            Station* to = Get(edge.substr(arrow + 1, colon - arrow - 1));
            _roads.push_back(std::make_unique<Road>(from, to, std::stof(edge.substr(colon + 1))));
            from->Connections().push_back(_roads.back().get());
        }
    }
    Station* Get(const std::string& name) {
        // Indexing the map creates an empty pointer for a new name, which is then filled and
        // listed once. Later calls return the same station.
        auto& station = _stations[name];
        if (!station) {
            station = std::make_unique<Station>(name);
            nodes.push_back(station.get());
        }
        return station.get();
    }
    // The estimates are taken by value because looking up a missing name inserts it. Such a name
    // gets 0, so with no estimates at all the search is guided by road costs alone.
    Path Find(const std::string& from, const std::string& to, std::map<std::string, float> estimates = {}) {
        return PathUtils::GetShortestPathAstar<std::string>(
            Get(from), Get(to), nodes, [&](Station* node, Station*) { return estimates[node->Node()]; });
    }
    std::vector<float> Costs(const std::string& name) {
        std::vector<float> costs;
        for (auto* c : Get(name)->Connections()) costs.push_back(c->Cost());
        return costs;
    }

    std::vector<Station*> nodes;

private:
    std::map<std::string, std::unique_ptr<Station>> _stations;
    std::vector<std::unique_ptr<Road>> _roads;
};

TEST(PathUtilsTest, FindsTheCheapestPath) {
    struct Case {
        const char* name;
        std::vector<std::string> edges;
        std::string from, to;
        std::map<std::string, float> estimates;
        Path expected;
    };
    // In the estimate case B and C tie at 4 (2 + 2 and 1 + 3), yet the way through B costs 4 in
    // all and the one through C costs 5. The estimates stay at or below the true remaining costs.
    const std::vector<Case> cases = {
        {"detour cheaper than the direct road", {"A>C:5", "A>B:1", "B>C:1"}, "A", "C", {}, {"A", "B", "C"}},
        {"direct road cheaper", {"A>C:1.5", "A>B:1", "B>C:1"}, "A", "C", {}, {"A", "C"}},
        {"roads are one-way", {"A>B:1", "B>C:1", "C>A:1"}, "C", "B", {}, {"C", "A", "B"}},
        {"longer chain", {"A>B:1", "B>C:1", "C>D:1", "A>D:10", "B>D:5"}, "A", "D", {}, {"A", "B", "C", "D"}},
        {"with an estimate that never overshoots",
         {"A>B:2", "A>C:1", "B>D:2", "C>D:4"},
         "A",
         "D",
         {{"A", 3}, {"B", 2}, {"C", 3}},
         {"A", "B", "D"}},
        {"start is the target", {"A>B:1"}, "A", "A", {}, {"A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Graph graph(c.edges);
        EXPECT_EQ(graph.Find(c.from, c.to, c.estimates), c.expected);
    }
}

TEST(PathUtilsTest, UnreachableTargetGivesAnEmptyPath) {
    Graph graph({"A>B:1", "C>A:1"});
    graph.Get("D");  // no connections at all
    EXPECT_TRUE(graph.Find("A", "C").empty());
    EXPECT_TRUE(graph.Find("A", "D").empty());
    EXPECT_TRUE(graph.Find("D", "A").empty());
    // An isolated station still has a path to itself, so an empty result means unreachable and not
    // a path of no steps.
    EXPECT_EQ(graph.Find("D", "D"), Path{"D"});
}

TEST(PathUtilsTest, EqualCostsKeepTheFirstWayFound) {
    // X enters the open list before Y (cheaper road) and both have the priority 2; X is expanded first and
    // reaches T at 2; Y's way to T also costs 2 and is not strictly cheaper.
    Graph graph({"S>Y:2", "S>X:1", "X>T:1", "Y>T:0"});
    // The estimate of 1 for X is what makes the tie: X has 1 + 1 and Y has 2 + 0.
    EXPECT_EQ(graph.Find("S", "T", {{"X", 1}}), (Path{"S", "X", "T"}));
    // A cost-0 road back to the expanded start changes nothing.
    Graph loop({"S>A:1", "A>S:0", "A>T:1"});
    EXPECT_EQ(loop.Find("S", "T"), (Path{"S", "A", "T"}));
}

TEST(PathUtilsTest, ExpandedNodesKeepTheirConnectionsSortedByCost) {
    Graph graph({"A>C:3", "A>B:1", "A>D:2", "B>T:1", "T>E:5", "T>F:1", "C>T:9", "C>G:1"});
    EXPECT_EQ(graph.Find("A", "T"), (Path{"A", "B", "T"}));
    EXPECT_EQ(graph.Costs("A"), (std::vector<float>{1, 2, 3}));
    // The search ends with the expansion of T, before C is expanded.
    EXPECT_EQ(graph.Costs("T"), (std::vector<float>{1, 5}));
    // C is 3 away from A while T is reached at 2, so C's roads keep the order in which they were
    // written.
    EXPECT_EQ(graph.Costs("C"), (std::vector<float>{9, 1}));
}

TEST(PathUtilsTest, NodesOutsideTheListAreRefused) {
    Graph graph({"A>B:1"});
    Station stray("Z");
    std::vector<Station*> nodes = graph.nodes;
    auto estimate = [](Station*, Station*) { return 0.0f; };
    EXPECT_THROW(PathUtils::GetShortestPathAstar<std::string>(&stray, nodes[0], nodes, estimate),
                 std::out_of_range);
    EXPECT_THROW(PathUtils::GetShortestPathAstar<std::string>(nodes[0], &stray, nodes, estimate),
                 std::out_of_range);
    // B is reached through A's road but is not listed.
    std::vector<Station*> onlyA{nodes[0]};
    // The target is listed so that the start and target are both accepted and the exception comes
    // from meeting B.
    Station target("T");
    onlyA.push_back(&target);
    EXPECT_THROW(PathUtils::GetShortestPathAstar<std::string>(nodes[0], &target, onlyA, estimate),
                 std::out_of_range);
}

}  // namespace
