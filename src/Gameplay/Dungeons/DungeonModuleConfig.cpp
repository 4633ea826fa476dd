/*
 * Moves the dungeon configuration between JSON, the editable module structs and the client
 * records. Read fills a module from JSON, FromClientConfig fills one from client records, and the
 * GetClientConfig methods turn single entries back into client records. Connections and their
 * knots come only from JSON. Spline questions are answered by an engine spline built from the
 * knots on demand.
 */
#include "Gameplay/Dungeons/DungeonModuleConfig.h"

#include <algorithm>

#include "Engine/JsonData.h"
#include "Engine/Spline.h"

namespace Gameplay::Dungeons {

namespace {

using Engine::JsonNode;

// Length and Evaluate build this spline anew on each call, so sampling a path at 50 points
// converts its knots 50 times. The knots keep their list order, which sets the direction of the
// path.
Engine::Spline EngineSpline(const std::vector<DungeonSplineKnot>& knots) {
    Engine::Spline spline;
    for (const auto& knot : knots) spline.Add({knot.position, knot.tangentIn, knot.tangentOut, {}});
    return spline;
}

// A missing key reads as "", so later code can't tell it from a key written with an empty text.
std::string Text(const JsonNode& node, const char* key) {
    return node.Get<std::string>(key, "");
}

std::vector<std::string> Texts(const JsonNode& node, const char* key) {
    return node.List<std::string>(key, [](const JsonNode& e) { return e.As<std::string>(); });
}

// A vector written as an array of its components, [x, y] or [x, y, z]; missing components are 0.
std::vector<float> Components(const JsonNode& node, const char* key) {
    return node.List<float>(key, [](const JsonNode& e) { return e.As<float>(); });
}

Engine::Vector2 Vector2Of(const JsonNode& node, const char* key) {
    auto c = Components(node, key);
    // The resize both pads and cuts, which keeps the indexing below in range: [3] becomes (3, 0)
    // and [3, 4, 5] becomes (3, 4).
    c.resize(2, 0.0f);
    return {c[0], c[1]};
}

Engine::Vector3 Vector3Of(const JsonNode& node, const char* key) {
    auto c = Components(node, key);
    c.resize(3, 0.0f);
    return {c[0], c[1], c[2]};
}

}  // namespace

float DungeonSpline::Length() const {
    return EngineSpline(knots).GetLength();
}

// The progress goes to the engine spline as given; it is not clamped here.
Engine::Vector3 DungeonSpline::Evaluate(float progress) const {
    return EngineSpline(knots).EvaluatePosition(progress);
}

DungeonStationClientConfig DungeonStationConfig::GetClientConfig() const {
    // The values are matched by position, not by name. Several neighbours are strings, so a
    // swapped order would still compile and put a value in the wrong field.
    return {staticId, name, locationSceneKey, battlePositionKey, position.x, position.y};
}

ScenarioStationClientConfig ScenarioStation::GetClientConfig() const {
    return {stationId, connections};
}

DungeonScenarioClientConfig DungeonScenarioConfig::GetClientConfig() const {
    // Each station gets a newly allocated record, so the result shares no data with this
    // configuration.
    DungeonScenarioClientConfig config{scenarioId, {}};
    for (const auto& station : stations)
        config.Stations.push_back(std::make_shared<ScenarioStationClientConfig>(station.GetClientConfig()));
    return config;
}

DungeonLabelClientConfig DungeonLabelConfig::GetClientConfig() const {
    return {_id, _position.x, _position.y};
}

DungeonCinematicClientConfig DungeonCinematicConfig::GetClientConfig() const {
    return {_scenario, _stationId, _cinematicAssetId};
}

DungeonDialogClientConfig DungeonDialogConfig::GetClientConfig() const {
    return {_station, _dialogGroup, _dialog, _variable};
}

DungeonCompleteDialogClientConfig DungeonCompleteDialogConfig::GetClientConfig() const {
    return {_scenario, _dialogGroup, _dialog};
}

// The pointer points into the stations vector: it is valid only while this configuration lives and
// the vector is not changed.
const DungeonStationConfig* DungeonModuleConfig::StationById(const std::string& stationId) const {
    for (const auto& station : stations)
        if (station.staticId == stationId) return &station;
    return nullptr;
}

// The result has the same lifetime limits as that of StationById, here tied to the labels vector.
const DungeonLabelConfig* DungeonModuleConfig::LabelById(const std::string& labelId) const {
    for (const auto& label : labels)
        if (label._id == labelId) return &label;
    return nullptr;
}

// One id per station, index for index; duplicates and empty ids are kept.
std::vector<std::string> DungeonModuleConfig::GetValuesDropdown() const {
    std::vector<std::string> ids;
    ids.reserve(stations.size());
    for (const auto& station : stations) ids.push_back(station.staticId);
    return ids;
}

// Values are copied, so the client configuration need not outlive the result. Its lists hold
// pointers, and null entries are left out, which can shift positions: [A, null, B] becomes [A, B],
// with B at index 1.
std::shared_ptr<DungeonModuleConfig> DungeonModuleConfig::FromClientConfig(
    const DungeonClientConfig& client) {
    auto config = std::make_shared<DungeonModuleConfig>();
    config->unlockLocation = client.UnlockLocation;
    config->tutorialScenario = client.TutorialScenario;
    config->tutorialLocation = client.TutorialLocation;
    for (const auto& dialog : client.TutorialDialogs)
        if (dialog)
            config->tutorialDialogs.push_back(
                {dialog->Station, dialog->DialogGroup, dialog->Dialog, dialog->Variable});
    for (const auto& dialog : client.CompleteDialogs)
        if (dialog)
            config->completeDialogs.push_back({dialog->Scenario, dialog->DialogGroup, dialog->Dialog});
    for (const auto& cinematic : client.Cinematics)
        if (cinematic)
            config->cinematics.push_back(
                {cinematic->Scenario, cinematic->StationId, cinematic->CinematicAssetId});
    for (const auto& scenario : client.Scenarios) {
        // A null scenario is dropped whole, while a null station inside a valid scenario drops
        // only that station.
        if (!scenario) continue;
        DungeonScenarioConfig entry{scenario->ScenarioId, {}};
        for (const auto& station : scenario->Stations)
            if (station) entry.stations.push_back({station->StationId, station->Connections});
        config->scenarios.push_back(std::move(entry));
    }
    // The battle position key is copied as it is, even when empty; the struct's own default does
    // not apply on this path.
    for (const auto& station : client.Stations)
        if (station)
            config->stations.push_back({station->StaticId,
                                        station->Name,
                                        station->LocationSceneKey,
                                        station->BattlePositionKey,
                                        {station->PositionX, station->PositionY}});
    for (const auto& label : client.Labels)
        if (label) config->labels.push_back({label->Id, {label->PositionX, label->PositionY}});
    return config;
}

// The JSON keys are spelled out here, apart from the member names: renaming a member leaves the
// data format alone, but changing a key here stops existing data from being found.
std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> DungeonModuleConfig::Read(const JsonNode& node) {
    auto config = std::make_shared<DungeonModuleConfig>();
    config->unlockLocation = Text(node, "unlockLocation");
    config->tutorialScenario = Text(node, "tutorialScenario");
    config->tutorialLocation = Text(node, "tutorialLocation");
    config->tutorialDialogs = node.List<DungeonDialogConfig>("tutorialDialogs", [](const JsonNode& e) {
        return DungeonDialogConfig{Text(e, "station"), Text(e, "dialogGroup"), Text(e, "dialog"),
                                   Text(e, "variable")};
    });
    config
        ->completeDialogs = node.List<DungeonCompleteDialogConfig>("completeDialogs", [](const JsonNode& e) {
        return DungeonCompleteDialogConfig{Text(e, "scenario"), Text(e, "dialogGroup"), Text(e, "dialog")};
    });
    config->cinematics = node.List<DungeonCinematicConfig>("cinematics", [](const JsonNode& e) {
        return DungeonCinematicConfig{Text(e, "scenario"), Text(e, "stationId"), Text(e, "cinematicAssetId")};
    });
    // The inner list is read from the scenario's own node, so its "stations" key is not the
    // top-level one read further down.
    config->scenarios = node.List<DungeonScenarioConfig>("scenarios", [](const JsonNode& e) {
        return DungeonScenarioConfig{
            Text(e, "scenarioId"), e.List<ScenarioStation>("stations", [](const JsonNode& s) {
                return ScenarioStation{Text(s, "stationId"), Texts(s, "connections")};
            })};
    });
    config->stations = node.List<DungeonStationConfig>("stations", [](const JsonNode& e) {
        // Starting from a default station lets the struct supply the fallback key: an entry
        // without "battlePositionKey" gets "BattlePosition_0", and one that has it keeps its own.
        DungeonStationConfig station;
        station.staticId = Text(e, "staticId");
        station.name = Text(e, "name");
        station.locationSceneKey = Text(e, "locationSceneKey");
        station.battlePositionKey = e.Get<std::string>("battlePositionKey", station.battlePositionKey);
        station.position = Vector2Of(e, "position");
        return station;
    });
    // Knots are three-dimensional, unlike station and label positions; a knot position written as
    // [1, 2] gets z = 0.
    config->connections = node.List<DungeonConnectionConfig>("connections", [](const JsonNode& e) {
        return DungeonConnectionConfig{Text(e, "firstStation"), Text(e, "secondStation"),
                                       e.List<DungeonSplineKnot>("knots", [](const JsonNode& k) {
                                           return DungeonSplineKnot{Vector3Of(k, "position"),
                                                                    Vector3Of(k, "tangentIn"),
                                                                    Vector3Of(k, "tangentOut")};
                                       })};
    });
    config->labels = node.List<DungeonLabelConfig>("labels", [](const JsonNode& e) {
        return DungeonLabelConfig{Text(e, "id"), Vector2Of(e, "position")};
    });
    return config;
}

}  // namespace Gameplay::Dungeons
