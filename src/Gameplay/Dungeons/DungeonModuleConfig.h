#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Data/GlobalConfig/ModuleConfig.h"
#include "Engine/Math.h"
#include "Network/GameShared/Static/Core/ClientConfigsWorld.h"

namespace Engine {
class JsonNode;
}

namespace Gameplay::Dungeons {

using DungeonStationClientConfig = GameShared::Static::Core::DungeonStationClientConfig;
using DungeonScenarioClientConfig = GameShared::Static::Core::DungeonScenarioClientConfig;
using ScenarioStationClientConfig = GameShared::Static::Core::ScenarioStationClientConfig;
using DungeonLabelClientConfig = GameShared::Static::Core::DungeonLabelClientConfig;
using DungeonCinematicClientConfig = GameShared::Static::Core::DungeonCinematicClientConfig;
using DungeonDialogClientConfig = GameShared::Static::Core::DungeonDialogClientConfig;
using DungeonCompleteDialogClientConfig = GameShared::Static::Core::DungeonCompleteDialogClientConfig;
using DungeonClientConfig = GameShared::Static::Core::DungeonClientConfig;

struct DungeonStationConfig {
    std::string staticId;
    std::string name;
    std::string locationSceneKey;
    std::string battlePositionKey = "BattlePosition_0";
    Engine::Vector2 position{};

    DungeonStationClientConfig GetClientConfig() const;
};

struct ScenarioStation {
    std::string stationId;
    std::vector<std::string> connections;

    // Connections is never null: an entry without links gives an empty list.
    ScenarioStationClientConfig GetClientConfig() const;
};

struct DungeonScenarioConfig {
    std::string scenarioId;
    std::vector<ScenarioStation> stations;

    DungeonScenarioClientConfig GetClientConfig() const;
};

// One knot of a drawn path; the tangents are relative to the knot's position.
struct DungeonSplineKnot {
    Engine::Vector3 position{};
    Engine::Vector3 tangentIn{};
    Engine::Vector3 tangentOut{};
};

// A Bezier spline through its knots, one cubic segment between each pair of neighbours.
struct DungeonSpline {
    std::vector<DungeonSplineKnot> knots;

    float Length() const;
    // The point at a normalized progress of the length (0: the first knot, 1: the last).
    Engine::Vector3 Evaluate(float progress) const;
};

// The drawn path between two stations; it has no client record.
struct DungeonConnectionConfig {
    std::string _firstStation;
    std::string _secondStation;
    std::vector<DungeonSplineKnot> _knots;

    const std::string& FirstStation() const { return _firstStation; }
    const std::string& SecondStation() const { return _secondStation; }
    const std::vector<DungeonSplineKnot>& Knots() const { return _knots; }
};

struct DungeonLabelConfig {
    std::string _id;
    Engine::Vector2 _position{};

    const std::string& Id() const { return _id; }
    Engine::Vector2 Position() const { return _position; }
    DungeonLabelClientConfig GetClientConfig() const;
};

struct DungeonCinematicConfig {
    std::string _scenario;
    std::string _stationId;
    std::string _cinematicAssetId;

    DungeonCinematicClientConfig GetClientConfig() const;
};

struct DungeonDialogConfig {
    std::string _station;
    std::string _dialogGroup;
    std::string _dialog;
    std::string _variable;

    DungeonDialogClientConfig GetClientConfig() const;
};

struct DungeonCompleteDialogConfig {
    std::string _scenario;
    std::string _dialogGroup;
    std::string _dialog;

    DungeonCompleteDialogClientConfig GetClientConfig() const;
};

// The dungeon's editor data: the entries of the "dungeon" client configuration in editable form plus the
// drawn shape of every connection. Read from "dungeon_module.json"; never changed at run time.
class DungeonModuleConfig : public Core::Data::GlobalConfig::ModuleConfig {
public:
    std::string unlockLocation;
    std::string tutorialScenario;
    std::string tutorialLocation;
    std::vector<DungeonDialogConfig> tutorialDialogs;
    std::vector<DungeonCompleteDialogConfig> completeDialogs;
    std::vector<DungeonCinematicConfig> cinematics;
    std::vector<DungeonScenarioConfig> scenarios;
    std::vector<DungeonStationConfig> stations;
    std::vector<DungeonConnectionConfig> connections;
    std::vector<DungeonLabelConfig> labels;

    const std::vector<DungeonStationConfig>& Stations() const { return stations; }
    const std::vector<DungeonScenarioConfig>& Scenarios() const { return scenarios; }
    const std::vector<DungeonConnectionConfig>& Connections() const { return connections; }
    const std::vector<DungeonLabelConfig>& Labels() const { return labels; }

    // The first entry of that id (ordinal), or nullptr.
    const DungeonStationConfig* StationById(const std::string& stationId) const;
    const DungeonLabelConfig* LabelById(const std::string& labelId) const;
    // Every station id in order.
    std::vector<std::string> GetValuesDropdown() const;

    // The entries of a client configuration in editable form (connections have no shapes there): the
    // module configuration of a game whose editor data is not shipped.
    static std::shared_ptr<DungeonModuleConfig> FromClientConfig(const DungeonClientConfig& clientConfig);

    // The module configuration reader of the global configuration loader.
    static std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> Read(const Engine::JsonNode& node);
};

}  // namespace Gameplay::Dungeons
