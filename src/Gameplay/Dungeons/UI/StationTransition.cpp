// The player's moves on the dungeon map: the route over the reached stations, the walk along the drawn lines
// with the completed colour growing behind the marker, and the colouring of the lines that open up.

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

#include "Core/Pathfinding/PathUtils.h"
#include "Engine/Gradient.h"
#include "Engine/Time.h"
#include "Gameplay/Dungeons/ScenarioPathGraph.h"
#include "Gameplay/Dungeons/UI/DungeonPopup.h"
#include "Tasks/Waits.h"

namespace Gameplay::Dungeons::UI {

namespace {

using LineState = DungeonStationsConnection::State;

// The pointer is borrowed from the list's entry, so the list must outlive its use. Null entries
// are skipped.
const ScenarioStationClientConfig* FindStation(const DungeonPopupView::Stations& stations,
                                               const std::string& id) {
    for (const auto& station : stations)
        if (station && station->StationId == id) return station.get();
    return nullptr;
}

// For steps that cannot go on without a drawn line; callers that tolerate a missing one ask the
// drawer directly and test for nullptr.
DungeonStationsConnection& RequireLine(const DungeonStationConnectionsDrawer& drawer, const std::string& from,
                                       const std::string& to) {
    auto* line = drawer.GetConnection(from, to);
    if (!line) throw std::runtime_error("No drawn connection between " + from + " and " + to);
    return *line;
}

// Completes when the transition has hidden (smoothly).
Tasks::Task<void> WaitHidden(Core::Transition::MonoTransition* transition, Tasks::CancellationToken token) {
    if (!transition) co_return;
    // The flag is shared with the callback, so it stays valid even if the callback runs after this
    // coroutine has ended, for example on cancellation.
    auto done = std::make_shared<bool>(false);
    transition->Hide(true, [done] { *done = true; });
    // Named before the co_await: GCC 12 mishandles the temporaries of a co_await operand.
    std::function<bool()> hidden = [done] { return *done; };
    co_await Tasks::WaitUntil(std::move(hidden), token);
}

}  // namespace

Tasks::Task<void> DungeonPopupView::PlayStationTransition(Stations scenarioStations,
                                                          std::unordered_set<std::string> availableStations,
                                                          bool animateUnlock, std::string from,
                                                          std::string to, std::function<void()> onMove,
                                                          std::function<void()> afterMove, bool isBlocker,
                                                          Tasks::CancellationToken token) {
    auto blocker = isBlocker ? DungeonInputBlocker::Show() : nullptr;
    const auto* toStation = FindStation(scenarioStations, to);
    if (!toStation) throw std::runtime_error("PlayStationTransition: no station " + to + " in the scenario");
    // Must run before any line is recoloured: it picks stations by lines that are still
    // Unavailable, and the animations below change those states.
    const auto newStations = GetNewStations(scenarioStations, *toStation);
    auto* drawer = ConnectionsDrawer();
    if (!drawer) throw std::runtime_error("PlayStationTransition: the map has no connections drawer");
    auto* animation = stationTransitionAnimation.Get();

    // When both ids are equal there is no walk, but placing the player, hiding the mark and the
    // unlock animation still follow.
    if (from != to) {
        std::vector<std::unique_ptr<ScenarioPathNode>> owned;
        std::vector<ScenarioPathNode*> nodes;
        for (const auto& station : scenarioStations) {
            if (!station) continue;
            // The map entry carries the position that NodesDistance measures.
            const auto* config = _moduleConfig ? _moduleConfig->StationById(station->StationId) : nullptr;
            if (!config)
                throw std::runtime_error("PlayStationTransition: no map entry of station " +
                                         station->StationId);
            // The nodes are held by pointer, so their addresses in the nodes list and in the links
            // stay the same while this vector grows.
            owned.push_back(std::make_unique<ScenarioPathNode>(*station, config));
            nodes.push_back(owned.back().get());
        }
        ScenarioPathNode* fromNode = nullptr;
        ScenarioPathNode* toNode = nullptr;
        std::vector<std::unique_ptr<ScenarioNodeConnection>> links;
        for (auto* node : nodes) {
            const auto& id = node->Node().StationId;
            if (id == from) fromNode = node;
            if (id == to) toNode = node;
            std::vector<Core::Pathfinding::INodeConnection<ScenarioStationClientConfig>*> connections;
            for (const auto& other : node->Node().Connections) {
                // Only reached stations may be passed through, plus the two ends, which need not
                // be in the available set. Going from A to C with only B available keeps A-B and
                // B-C, and drops a link from B to an unavailable D.
                if (!availableStations.contains(other) && other != from && other != to) continue;
                const auto target = std::find_if(nodes.begin(), nodes.end(),
                                                 [&](auto* n) { return n->Node().StationId == other; });
                // A linked id outside the scenario has no node and gives no link.
                if (target == nodes.end()) continue;
                auto& line = RequireLine(*drawer, id, other);
                const auto* container = line.SplineContainer();
                links.push_back(std::make_unique<ScenarioNodeConnection>(
                    node, *target,
                    container ? &container->Spline() : static_cast<const Engine::Spline*>(nullptr)));
                connections.push_back(links.back().get());
            }
            // The node gets raw pointers, so the links vector has to live until the path has been
            // found.
            node->SetConnections(std::move(connections));
        }
        if (!fromNode || !toNode)
            throw std::runtime_error("PlayStationTransition: " + from + " or " + to + " is no node");
        // The destination shows as available but not completed during the walk, while the stations
        // behind it stay locked until the unlock animation has run.
        if (auto* marker = StationViewById(to)) marker->SetState(false, true);
        for (auto* marker : newStations) marker->SetState(false, false);
        if (auto* animator = playerMarkAnimator.Get()) animator->Show();
        auto path = Core::Pathfinding::PathUtils::GetShortestPathAstar<ScenarioStationClientConfig>(
            fromNode, toNode, nodes, [](auto* a, auto* b) { return NodesDistance(a, b); });
        // Without the animation component the walk is skipped and the player is simply placed on
        // the destination below.
        if (animation) co_await animation->AnimatePathMovementAsync(*drawer, std::move(path), onMove, token);
    }

    // Sets the final place whatever the walk did, including no walk at all, before the mark is
    // hidden.
    ForcePlayerToStation(to);
    co_await WaitHidden(playerMarkAnimator.Get(), token);

    if (animateUnlock) {
        co_await Tasks::Delay(std::chrono::milliseconds(100), token);
        if (animation) co_await animation->AnimateUnlockConnectionsAsync(*drawer, *toStation, token);
        // The markers open only after the lines leading to them have been filled.
        for (auto* marker : newStations) marker->SetState(false, true);
    }
    // Input is released before afterMove runs, so the callback does not start under this blocker.
    if (blocker) blocker->Hide();
    if (afterMove) afterMove();
}

// Finds the markers that reaching toStation opens: the line to them is still Unavailable, and so
// are their other drawn lines. Stations without a marker are left out, and without a drawer the
// result is empty.
std::vector<DungeonStationView*> DungeonPopupView::GetNewStations(
    const Stations& scenarioStations, const ScenarioStationClientConfig& toStation) const {
    std::vector<DungeonStationView*> result;
    auto* drawer = ConnectionsDrawer();
    if (!drawer) return result;
    for (const auto& next : toStation.Connections) {
        auto* line = drawer->GetConnection(toStation.StationId, next);
        if (!line || line->CurrentState() != LineState::Unavailable) continue;
        const auto* nextStation = FindStation(scenarioStations, next);
        bool reachedOtherwise = false;
        if (nextStation)
            for (const auto& beyond : nextStation->Connections) {
                auto* other = drawer->GetConnection(next, beyond);
                // The neighbour usually lists toStation too, which gives the same line again; it
                // is excluded so that only other routes count. If that neighbour also has an
                // Available line to a third station, it was reached before and is not new.
                if (other && other != line && other->CurrentState() != LineState::Unavailable) {
                    reachedOtherwise = true;
                    break;
                }
            }
        if (reachedOtherwise) continue;
        if (auto* marker = StationViewById(next)) result.push_back(marker);
    }
    return result;
}

// Returns the squared distance, without a root: positions (0, 0) and (3, 4) give 25, not 5. A node
// without a map entry yields 0.
float DungeonPopupView::NodesDistance(const ScenarioPathNode* node1, const ScenarioPathNode* node2) {
    const auto* a = node1 ? node1->StationConfig() : nullptr;
    const auto* b = node2 ? node2->StationConfig() : nullptr;
    if (!a || !b) return 0.0f;
    const float dx = a->position.x - b->position.x;
    const float dy = a->position.y - b->position.y;
    return dx * dx + dy * dy;
}

// ---- the animation component ----

Tasks::Task<void> StationTransitionAnimation::AnimatePathMovementAsync(
    const DungeonStationConnectionsDrawer& drawer, std::vector<ScenarioStationClientConfig> path,
    std::function<void()> onMove, Tasks::CancellationToken token) {
    const auto target = DungeonStationsConnection::GetStateColor(LineState::Complete);
    // Each pair of neighbours in the path is one line, so A, B, C walks two lines and a path of
    // fewer than two stations moves nothing.
    for (std::size_t i = 1; i < path.size(); ++i) {
        const auto& previous = path[i - 1].StationId;
        const auto& current = path[i].StationId;
        auto& line = RequireLine(drawer, previous, current);
        // Progress on a spline runs from the first station to the second. Walking towards the
        // first station therefore has to count from 1 down to 0.
        const bool reversed = line.FirstStation() == current;
        // Taken once before the loop, since a line already Complete keeps its look while the
        // player walks over it.
        const bool recolour = line.CurrentState() != LineState::Complete;
        if (recolour)
            SetGradient(line, reversed, DungeonStationsConnection::GetStateColor(line.CurrentState()),
                        target);
        float time = 0.0f;
        while (time < movementDuration) {
            time += Engine::Time::DeltaTime();
            float p = curve.Evaluate(time / movementDuration);
            if (reversed) p = 1.0f - p;
            // The avatar moves before onMove is called, so the callback sees this frame's
            // position.
            MovePlayerAvatar(line.SplineContainer(), p);
            if (recolour) FillConnection(line, p);
            if (onMove) onMove();
            co_await Tasks::NextFrame(token);
        }
        // Replaces the two-colour gradient by the plain completed colour, which also covers the
        // small rest that FillConnection's clamp leaves, and records the new state for later
        // steps.
        if (recolour) line.SetState(LineState::Complete);
    }
}

Tasks::Task<void> StationTransitionAnimation::AnimateUnlockConnectionsAsync(
    const DungeonStationConnectionsDrawer& drawer, ScenarioStationClientConfig toStation,
    Tasks::CancellationToken token) {
    const auto& id = toStation.StationId;
    std::vector<DungeonStationsConnection*> lines;
    // Links without a drawn line are skipped here rather than treated as an error. The line just
    // walked is already Complete and so is left out.
    for (const auto& other : toStation.Connections)
        if (auto* line = drawer.GetConnection(other, id); line && line->CurrentState() != LineState::Complete)
            lines.push_back(line);
    // Each line goes up one step: Unavailable becomes Available, and Available becomes Complete
    // because its second end is now reached.
    const auto next = [](LineState state) {
        return state != LineState::Unavailable ? LineState::Complete : LineState::Available;
    };
    for (auto* line : lines)
        SetGradient(*line, line->FirstStation() != id,
                    DungeonStationsConnection::GetStateColor(line->CurrentState()),
                    DungeonStationsConnection::GetStateColor(next(line->CurrentState())));
    float time = 0.0f;
    while (time < colorFillDuration) {
        time += Engine::Time::DeltaTime();
        const float p = curve.Evaluate(time / colorFillDuration);
        // All lines fill together, outwards from toStation: a line that starts there counts up,
        // one that ends there counts down.
        for (auto* line : lines) FillConnection(*line, line->FirstStation() != id ? 1.0f - p : p);
        co_await Tasks::NextFrame(token);
    }
    // The states were left alone during the animation, so this gives the same step as the
    // gradients showed. Setting them earlier would advance a line twice, from Unavailable to
    // Complete.
    for (auto* line : lines) line->SetState(next(line->CurrentState()));
}

void StationTransitionAnimation::MovePlayerAvatar(const Engine::SplineContainer* container, float progress) {
    auto* avatar = playerAvatar.Get();
    if (avatar && container) avatar->SetPosition(container->EvaluateWorldPosition(progress));
}

// colorA is the present colour and colorB the one that grows. Forwards, colorB sits at the line's
// start; reversed, it sits at the end, so the falling progress enlarges it from there.
void StationTransitionAnimation::SetGradient(DungeonStationsConnection& connection, bool reversed,
                                             Engine::Color colorA, Engine::Color colorB) {
    Engine::Gradient gradient;
    gradient.mode = Engine::GradientMode::Fixed;
    const auto start = reversed ? colorA : colorB;
    const auto end = reversed ? colorB : colorA;
    gradient.SetKeys({{start, 0.0f}, {start, 0.4f}, {end, 0.6f}, {end, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
    connection.SetGradient(gradient);
}

// Keys 0 and 1 hold the colour from the line's start up to the border, keys 2 and 3 the rest: moving the two
// inner keys moves the border.
void StationTransitionAnimation::FillConnection(DungeonStationsConnection& connection, float progress) {
    // The clamp keeps the inner keys between the outer ones at 0 and 1: progress 1 gives 0.99 and
    // 0.991, progress 0 gives 0.01 and 0.011.
    const float q = std::clamp(progress, 0.01f, 0.99f);
    auto gradient = connection.Gradient();
    auto keys = gradient.colorKeys();
    // The four keys come from the animation's SetGradient, which has to run first; a gradient with
    // fewer keys is left as it is.
    if (keys.size() < 4) return;
    keys[1].time = q;
    keys[2].time = q + 0.001f;
    gradient.SetKeys(std::move(keys), gradient.alphaKeys());
    connection.SetGradient(gradient);
}

}  // namespace Gameplay::Dungeons::UI
