// The station queries of the dungeon service: which stations the current scenario holds, which are done,
// which can be played, and the current and previous station.
#include <algorithm>
#include <stdexcept>

#include "Gameplay/Dungeons/DungeonService.h"
#include "Network/GameShared/Static/Dungeon/DungeonScenarioStatic.h"
#include "Network/GameShared/Static/Location/LocationScenarioStatic.h"

namespace Gameplay::Dungeons {

using GameShared::Config::DungeonEntryRole;

// Answers station questions by joining three sources: the client configuration for a station's
// presentation, the current scenario for its entry and role, and the module configuration for its
// connections. Unknown stations mostly come back as null or false, while a missing start station
// throws. _completedStations is read in order, its last element being the latest station done, and
// SetStation and RefreshCurrentStation derive the previous and current station from it.
std::shared_ptr<const DungeonStationClientConfig> DungeonService::GetStationById(
    const std::string& stationId) const {
    for (const auto& station : _clientConfig.Stations)
        if (station && station->StaticId == stationId) return station;
    return nullptr;
}

// The pointer refers to an element inside _currentScenario, so it must not outlive that scenario.
const DungeonService::Entry* DungeonService::GetScenarioEntry(const std::string& stationId) const {
    if (stationId.empty()) throw std::invalid_argument("Attempt to get scenario entry which is null");
    if (!_currentScenario) return nullptr;
    for (const auto& entry : _currentScenario->Entries)
        if (entry.Station.StaticId == stationId) return &entry;
    return nullptr;
}

bool DungeonService::IsStationInScenario(const std::string& stationId) const {
    // The empty check comes first because GetScenarioEntry throws on an empty id, whereas this
    // query answers false.
    return !stationId.empty() && GetScenarioEntry(stationId) != nullptr;
}

bool DungeonService::IsStationCompleted(const std::string& stationId) const {
    return std::find(_completedStations.begin(), _completedStations.end(), stationId) !=
           _completedStations.end();
}

bool DungeonService::IsStationOfRole(const std::string& stationId, DungeonEntryRole role) const {
    if (!_currentScenario) return false;
    return std::any_of(
        _currentScenario->Entries.begin(), _currentScenario->Entries.end(),
        [&](const Entry& entry) { return entry.Station.StaticId == stationId && entry.Role == role; });
}

// Roles come from the current scenario and connections from the module configuration entry with
// the same scenario id; without such an entry no station counts as connected. Connections are read
// from the asked station's own list, so a link listed just on the neighbour's side is not
// followed.
bool DungeonService::IsStationConnectedToCompleted(const std::string& stationId) const {
    if (!_currentScenario) return false;
    const auto& scenarios = _moduleConfig->Scenarios();
    const auto scenario = std::find_if(
        scenarios.begin(), scenarios.end(),
        [&](const DungeonScenarioConfig& s) { return s.scenarioId == _currentScenario->StaticId; });
    if (scenario == scenarios.end()) return false;
    // The start station counts as connected even if the module configuration does not list it.
    if (IsStationOfRole(stationId, DungeonEntryRole::Start)) return true;
    const auto station = std::find_if(scenario->stations.begin(), scenario->stations.end(),
                                      [&](const ScenarioStation& s) { return s.stationId == stationId; });
    if (station == scenario->stations.end()) return false;
    for (const auto& neighbour : station->connections) {
        // A start neighbour need not be completed, which is what opens the first stations while
        // _completedStations is still empty.
        if (IsStationOfRole(neighbour, DungeonEntryRole::Start)) return true;
        // A completed id from outside the current scenario opens no route.
        if (IsStationInScenario(neighbour) && IsStationCompleted(neighbour)) return true;
    }
    return false;
}

// With start S, A listing S and B listing A, and A completed: S fails by its role, A because it is
// done, and B is available. The dungeon's state and lifetime are not considered here.
bool DungeonService::IsStationAvailable(const std::string& stationId) const {
    return IsStationInScenario(stationId) && !IsStationCompleted(stationId) &&
           !IsStationOfRole(stationId, DungeonEntryRole::Start) && IsStationConnectedToCompleted(stationId);
}

bool DungeonService::IsResourceStation(const Entry* entry) {
    // An empty enemy list makes a resource station; an entry with no list at all does not.
    return entry && entry->HasEnemiesList && entry->Enemies.empty();
}

bool DungeonService::IsResourceStation(const std::string& stationId) const {
    return IsResourceStation(GetScenarioEntry(stationId));
}

bool DungeonService::IsExitStation(const Entry* entry) {
    // Decided by an attached location scenario with an id, not by the entry's role.
    return entry && entry->LocationScenario && !entry->LocationScenario->StaticId.empty();
}

bool DungeonService::IsExitStation(const std::string& stationId) const {
    return IsExitStation(GetScenarioEntry(stationId));
}

const DungeonService::Entry* DungeonService::FindScenarioForLocationScenario(
    const std::string& locationScenarioId) const {
    // An empty id is turned away first, as it would otherwise match an entry whose location
    // scenario has an empty id.
    if (locationScenarioId.empty() || !_currentScenario) return nullptr;
    for (const auto& entry : _currentScenario->Entries)
        if (entry.LocationScenario && entry.LocationScenario->StaticId == locationScenarioId) return &entry;
    return nullptr;
}

// Throws both when the scenario has no start entry and when no scenario is set; in the second case
// the message ends without an id.
std::string DungeonService::StartStationId() const {
    if (_currentScenario)
        for (const auto& entry : _currentScenario->Entries)
            if (entry.Role == DungeonEntryRole::Start) return entry.Station.StaticId;
    throw std::runtime_error("There's no station with role Start in scenario: " +
                             (_currentScenario ? _currentScenario->StaticId : std::string()));
}

void DungeonService::ClearStations() {
    // The three are cleared together so the entry never belongs to another station;
    // _completedStations stays, and RefreshCurrentStation can choose again from it.
    _currentStation = nullptr;
    _currentEntry = nullptr;
    _previousStation = nullptr;
}

void DungeonService::RefreshCurrentStation() {
    // A station already chosen is kept; call ClearStations first to force a new choice.
    if (_currentStation) return;
    std::string id;
    if (!_completedStations.empty()) {
        // With A and B completed, B becomes current and SetStation then makes A the previous one;
        // with none completed, the start station is both.
        id = _completedStations.back();
        if (id.empty()) throw std::runtime_error("Last completed station is null or empty");
    } else {
        id = StartStationId();
    }
    SetStation(GetStationById(id));
}

void DungeonService::SetStation(std::shared_ptr<const DungeonStationClientConfig> station) {
    std::string previousId;
    const std::size_t completed = _completedStations.size();
    // With A and B completed and B current, moving to C makes B the previous station. Setting B
    // again, or setting B with no current station, takes the second branch and gives A. With fewer
    // completed stations than a branch needs, the start station is used, so a scenario with a
    // start entry is then required.
    if (_currentStation && (!station || _currentStation->StaticId != station->StaticId) && completed > 0)
        previousId = _completedStations.back();
    else if (completed >= 2)
        previousId = _completedStations[completed - 2];
    else
        previousId = StartStationId();
    _previousStation = GetStationById(previousId);
    if (!station) throw std::invalid_argument("Attempt to stat battle on station which is null");
    _currentStation = std::move(station);
    // Looked up anew with each station so the two stay in step; it is null when the scenario does
    // not hold the station.
    _currentEntry = GetScenarioEntry(_currentStation->StaticId);
}

}  // namespace Gameplay::Dungeons
