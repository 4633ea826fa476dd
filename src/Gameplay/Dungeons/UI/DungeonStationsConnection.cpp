/*
 * Colours the lines between the map's stations and nudges spline knots so that segments do not run
 * exactly along an axis. A line knows its two station ids without direction, and the drawer
 * searches its list by such a pair. Drawing hides all the lines first, then turns on those the
 * scenario links, with a state counted from their completed ends. State and stored gradient are
 * separate: SetState changes what the renderer shows but leaves the stored gradient, and
 * SetGradient leaves the state.
 */
#include "Gameplay/Dungeons/UI/DungeonStationsConnection.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/GameObject.h"

namespace Gameplay::Dungeons::UI {

namespace {

bool NearlyEqual(float a, float b) {
    // The tolerance scales with the larger magnitude: around 100 it is about 0.0001. The second
    // term keeps it above zero when both values are 0, since the strict comparison below would
    // otherwise call them different.
    const float tolerance =
        std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::min());
    return std::fabs(b - a) < tolerance;
}

}  // namespace

const Engine::Gradient& DungeonStationsConnection::defaultGradient() {
    static const Engine::Gradient gradient;
    return gradient;
}

Engine::SplineContainer* DungeonStationsConnection::SplineContainer() const {
    auto* renderer = _splineRenderer.Get();
    return renderer ? renderer->Container() : nullptr;
}

void DungeonStationsConnection::SetStations(std::string first, std::string second) {
    _firstStation = std::move(first);
    _secondStation = std::move(second);
}

bool DungeonStationsConnection::IsConnectionSuitable(const std::string& first,
                                                     const std::string& second) const {
    return (_firstStation == first && _secondStation == second) ||
           (_firstStation == second && _secondStation == first);
}

Engine::Color DungeonStationsConnection::GetStateColor(State state) {
    switch (state) {
        case State::Available:
            return colorAvailable;
        case State::Complete:
            return colorComplete;
        default:
            return colorInactive;
    }
}

void DungeonStationsConnection::SetState(State newState) {
    _currentState = newState;
    if (auto* renderer = _splineRenderer.Get()) {
        // A gradient left by an animation would mix with the tint, so the default one goes in
        // before the colour.
        renderer->SetGradient(defaultGradient());
        renderer->SetColor(GetStateColor(newState));
    }
}

void DungeonStationsConnection::SetGradient(const Engine::Gradient& gradient) {
    _gradient = gradient;
    if (auto* renderer = _splineRenderer.Get()) {
        renderer->SetGradient(gradient);
        // White leaves the gradient's own colours unchanged; the tint of an earlier SetState would
        // still be on the renderer.
        renderer->SetColor(Engine::Color::White());
    }
}

DungeonStationsConnection* DungeonStationConnectionsDrawer::GetConnection(
    const std::string& fromStationId, const std::string& toStationId) const {
    for (const auto& connection : _connections)
        if (auto* live = connection.Get(); live && live->IsConnectionSuitable(fromStationId, toStationId))
            return live;
    return nullptr;
}

void DungeonStationConnectionsDrawer::DrawConnections(
    const std::vector<std::shared_ptr<ScenarioStationClientConfig>>& scenarioStations,
    const std::unordered_set<std::string>& completedStations, const std::string& unlockedStation) {
    for (const auto& connection : _connections)
        if (auto* live = connection.Get()) live->GetGameObject()->SetActive(false);
    const auto inScenario = [&](const std::string& id) {
        return std::any_of(scenarioStations.begin(), scenarioStations.end(),
                           [&](const auto& station) { return station && station->StationId == id; });
    };
    const auto isComplete = [&](const std::string& id) {
        // The unlocked station is held back even if its id is already in the completed set, so its
        // lines can still be animated to their next state.
        return id != unlockedStation && completedStations.contains(id);
    };
    for (const auto& station : scenarioStations) {
        if (!station) continue;
        for (const auto& other : station->Connections) {
            if (!inScenario(other)) continue;
            auto* line = GetConnection(station->StationId, other);
            if (!line) continue;
            line->GetGameObject()->SetActive(true);
            // A link listed by both of its stations is handled twice with the same result, because
            // the count does not depend on the order of the ends.
            const int ends = (isComplete(station->StationId) ? 1 : 0) + (isComplete(other) ? 1 : 0);
            line->SetState(ends == 2   ? DungeonStationsConnection::State::Complete
                           : ends == 1 ? DungeonStationsConnection::State::Available
                                       : DungeonStationsConnection::State::Unavailable);
        }
    }
}

int DungeonConnectionHelper::FixStraightLineSegments(DungeonStationsConnection* connection) {
    auto* container = connection ? connection->SplineContainer() : nullptr;
    if (!container) return 0;
    auto& spline = container->Spline();
    if (spline.Count() < 2) return 0;
    int moved = 0;
    for (int i = 0; i + 1 < spline.Count(); ++i) {
        // Read again on each pass, so a knot moved by the previous pass counts with its new
        // position. With x values 5, 5, 5 the second knot becomes 5.01 and the third, now
        // different from it in x, is not moved for x.
        const auto a = spline[i].Position;
        auto knot = spline[i + 1];
        if (NearlyEqual(a.x, knot.Position.x)) {
            knot.Position.x += MicroOffset;
        } else if (NearlyEqual(a.y, knot.Position.y)) {
            knot.Position.y += MicroOffset;
        } else {
            continue;
        }
        // Only the position moves: z, tangents and rotation stay.
        spline.SetKnot(i + 1, knot);
        ++moved;
    }
    return moved;
}

int DungeonConnectionHelper::FixStraightLineSegments(
    const std::vector<DungeonStationsConnection*>& connections) {
    int moved = 0;
    for (auto* connection : connections) moved += FixStraightLineSegments(connection);
    return moved;
}

}  // namespace Gameplay::Dungeons::UI
