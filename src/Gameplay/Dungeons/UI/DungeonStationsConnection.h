#pragma once

// The drawn lines between the stations of the dungeon map, coloured by the player's progress, and the
// drawer that holds the lines of the shown scenario. Main thread.

#include <string>
#include <unordered_set>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Gradient.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/UI/UISplineRenderer.h"
#include "Gameplay/Dungeons/DungeonModuleConfig.h"

namespace Gameplay::Dungeons::UI {

// One line between two stations.
class DungeonStationsConnection : public Engine::Component {
public:
    enum class State { Unavailable = 0, Available = 1, Complete = 2 };

    static constexpr Engine::Color colorInactive{206.0f / 255, 203.0f / 255, 211.0f / 255, 1.0f};
    static constexpr Engine::Color colorAvailable{226.0f / 255, 136.0f / 255, 140.0f / 255, 1.0f};
    static constexpr Engine::Color colorComplete{236.0f / 255, 2.0f / 255, 0.0f, 1.0f};
    static const Engine::Gradient& defaultGradient();

    // Editor data: the renderer that draws the line (it owns the spline container).
    Engine::Ref<Engine::UISplineRenderer> _splineRenderer;

    Engine::SplineContainer* SplineContainer() const;
    const Engine::Gradient& Gradient() const { return _gradient; }
    const std::string& FirstStation() const { return _firstStation; }
    const std::string& SecondStation() const { return _secondStation; }
    State CurrentState() const { return _currentState; }

    void SetStations(std::string first, std::string second);
    // The line joins these two stations, in either order.
    bool IsConnectionSuitable(const std::string& first, const std::string& second) const;
    static Engine::Color GetStateColor(State state);
    // The default gradient tinted by the state's colour.
    void SetState(State newState);
    // The gradient untinted (white).
    void SetGradient(const Engine::Gradient& gradient);

private:
    std::string _firstStation;
    std::string _secondStation;
    State _currentState = State::Unavailable;
    Engine::Gradient _gradient;
};

class DungeonStationConnectionsDrawer : public Engine::Component {
public:
    const std::vector<Engine::Ref<DungeonStationsConnection>>& Connections() const { return _connections; }
    void SetConnections(std::vector<Engine::Ref<DungeonStationsConnection>> newConnections) {
        _connections = std::move(newConnections);
    }
    // The first line joining the two stations in either order; nullptr when none does.
    DungeonStationsConnection* GetConnection(const std::string& fromStationId,
                                             const std::string& toStationId) const;
    // Hides every line, then shows the lines between the scenario's linked stations with the state their
    // ends give: both completed Complete, one Available, none Unavailable. unlockedStation counts as not
    // completed (empty: none is held back).
    void DrawConnections(const std::vector<std::shared_ptr<ScenarioStationClientConfig>>& scenarioStations,
                         const std::unordered_set<std::string>& completedStations,
                         const std::string& unlockedStation);

private:
    std::vector<Engine::Ref<DungeonStationsConnection>> _connections;
};

struct DungeonConnectionHelper {
    static constexpr float MicroOffset = 0.01f;

    // Nudges the second knot of each segment whose ends share x (in x) or else y (in y) by MicroOffset, so
    // that the renderer never draws a perfectly straight axis-aligned segment. The count of moved knots.
    static int FixStraightLineSegments(DungeonStationsConnection* connection);
    static int FixStraightLineSegments(const std::vector<DungeonStationsConnection*>& connections);
};

}  // namespace Gameplay::Dungeons::UI
