#pragma once

#include <vector>

#include "Core/Pathfinding/PathUtils.h"
#include "Engine/Spline.h"
#include "Gameplay/Dungeons/DungeonModuleConfig.h"

namespace Gameplay::Dungeons {

// A station of the route search between two stations of the dungeon map; its links are filled once every
// node exists. Built per transition and dropped afterwards.
class ScenarioPathNode final : public Core::Pathfinding::IPathNode<ScenarioStationClientConfig> {
public:
    ScenarioPathNode(ScenarioStationClientConfig node, const DungeonStationConfig* stationConfig)
        : _node(std::move(node)), _stationConfig(stationConfig) {}

    const ScenarioStationClientConfig& Node() const override { return _node; }
    // The asset entry of the station, for its map position (may be nullptr).
    const DungeonStationConfig* StationConfig() const { return _stationConfig; }
    std::vector<Core::Pathfinding::INodeConnection<ScenarioStationClientConfig>*>& Connections() override {
        return _connections;
    }
    void SetConnections(std::vector<Core::Pathfinding::INodeConnection<ScenarioStationClientConfig>*> links) {
        _connections = std::move(links);
    }

private:
    ScenarioStationClientConfig _node;
    const DungeonStationConfig* _stationConfig;
    std::vector<Core::Pathfinding::INodeConnection<ScenarioStationClientConfig>*> _connections;
};

// A link of the route search: its cost is the length of the drawn spline it stands for, read each time,
// so the search prefers the shortest drawn path. The spline belongs to the drawn connection and outlives
// the search.
class ScenarioNodeConnection final : public Core::Pathfinding::INodeConnection<ScenarioStationClientConfig> {
public:
    using Node = Core::Pathfinding::IPathNode<ScenarioStationClientConfig>;

    ScenarioNodeConnection(Node* from, Node* to, const DungeonSpline* drawnConnection)
        : _from(from), _to(to), _drawnConnection(drawnConnection) {}
    // A link along the spline of a line drawn on the map.
    ScenarioNodeConnection(Node* from, Node* to, const Engine::Spline* drawnLine)
        : _from(from), _to(to), _drawnLine(drawnLine) {}

    Node* From() const override { return _from; }
    Node* To() const override { return _to; }
    float Cost() const override {
        if (_drawnLine) return _drawnLine->GetLength();
        return _drawnConnection ? _drawnConnection->Length() : 0.0f;
    }
    const DungeonSpline* DrawnConnection() const { return _drawnConnection; }

private:
    Node* _from;
    Node* _to;
    const DungeonSpline* _drawnConnection = nullptr;
    const Engine::Spline* _drawnLine = nullptr;
};

}  // namespace Gameplay::Dungeons
