// The drawn lines of the dungeon map: their state colours, the states a draw gives them and the nudge of
// straight segments.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Engine/UI/UISplineRenderer.h"
#include "Gameplay/Dungeons/UI/DungeonStationsConnection.h"

namespace DungeonTests {
namespace {

using Gameplay::Dungeons::UI::DungeonConnectionHelper;
using Gameplay::Dungeons::UI::DungeonStationConnectionsDrawer;
using Gameplay::Dungeons::UI::DungeonStationsConnection;
using State = DungeonStationsConnection::State;

// Builds a line in code with the wiring the component needs: its own object named after both ends,
// a renderer beside it and the two station ids. Without a parent the object stands at the root,
// and without knots the spline stays empty.
DungeonStationsConnection* MakeLine(Engine::Transform* parent, const std::string& first,
                                    const std::string& second, std::vector<Engine::Vector3> knots = {}) {
    auto* object = Engine::GameObject::Create(first + " - " + second, parent);
    auto* line = object->AddComponent<DungeonStationsConnection>();
    // Connected by hand, because the tests read the resulting colour back through this reference.
    line->_splineRenderer = object->AddComponent<Engine::UISplineRenderer>();
    line->SetStations(first, second);
    // The outgoing tangent {1, 2, 3} is a marker: the straight-segment test looks for it
    // afterwards to see that a moved knot keeps its tangent.
    for (const auto& knot : knots) line->SplineContainer()->Spline().Add({knot, {}, {1, 2, 3}, {}});
    return line;
}

class DungeonLinesTest : public CoreTests::EngineFixture {};

TEST_F(DungeonLinesTest, EachStateTintsTheLineWithItsColourAndAGradientDropsTheTint) {
    struct Case {
        int state;
        Engine::Color color;
    };
    // The states are plain numbers so that 7, which names no state, can be tried as well; it has
    // to fall back to the inactive colour.
    const Case cases[] = {
        {0, DungeonStationsConnection::colorInactive},
        {1, DungeonStationsConnection::colorAvailable},
        {2, DungeonStationsConnection::colorComplete},
        {7, DungeonStationsConnection::colorInactive},
    };
    auto* line = MakeLine(nullptr, "a", "b");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        EXPECT_EQ(DungeonStationsConnection::GetStateColor(static_cast<State>(c.state)), c.color);
        // The line is reused, so each case also shows that the new tint replaces the last one and
        // does not mix with it.
        line->SetState(static_cast<State>(c.state));
        EXPECT_EQ(line->_splineRenderer.Get()->ColorAt(0.5f), c.color);
    }
    Engine::Gradient red;
    // One colour key and one alpha key make a gradient of the same red from end to end, so the
    // point at which it is read does not matter.
    red.SetKeys({{Engine::Color::Red(), 0.0f}}, {{1.0f, 0.0f}});
    line->SetGradient(red);
    // The last case left the inactive tint on the line. Pure red here means the gradient is not
    // multiplied with it.
    EXPECT_EQ(line->_splineRenderer.Get()->ColorAt(0.5f), Engine::Color::Red());
    // The ends match in either order, but both have to match: sharing "a" alone is not enough.
    EXPECT_TRUE(line->IsConnectionSuitable("b", "a"));
    EXPECT_FALSE(line->IsConnectionSuitable("a", "c"));
}

TEST_F(DungeonLinesTest, ADrawShowsTheScenarioLinesByTheirEndsAndHoldsTheJustReachedStationBack) {
    auto* root = Engine::GameObject::Create("Connections");
    auto* drawer = root->AddComponent<DungeonStationConnectionsDrawer>();
    auto* gateHall = MakeLine(root->GetTransform(), "gate", "hall");
    auto* hallWell = MakeLine(root->GetTransform(), "hall", "well");
    auto* wellDoor = MakeLine(root->GetTransform(), "well", "door");
    auto* elsewhere = MakeLine(root->GetTransform(), "door", "cellar");
    // The drawer is given its lines explicitly; being children of its object does not come into it
    // here.
    drawer->SetConnections({gateHall, hallWell, wellDoor, elsewhere});
    // The lookup ignores the order of the ends, and gives null for two stations without a line of
    // their own, even if a way leads over a third.
    EXPECT_EQ(drawer->GetConnection("hall", "gate"), gateHall);
    EXPECT_EQ(drawer->GetConnection("gate", "well"), nullptr);

    using Stations = std::vector<std::shared_ptr<Gameplay::Dungeons::ScenarioStationClientConfig>>;
    // The door links to a cellar that is no station of this list, which is what keeps the fourth
    // line hidden.
    const Stations stations{
        std::make_shared<Gameplay::Dungeons::ScenarioStationClientConfig>(
            Gameplay::Dungeons::ScenarioStationClientConfig{"gate", {"hall"}}),
        std::make_shared<Gameplay::Dungeons::ScenarioStationClientConfig>(
            Gameplay::Dungeons::ScenarioStationClientConfig{"hall", {"gate", "well"}}),
        std::make_shared<Gameplay::Dungeons::ScenarioStationClientConfig>(
            Gameplay::Dungeons::ScenarioStationClientConfig{"well", {"hall", "door"}}),
        std::make_shared<Gameplay::Dungeons::ScenarioStationClientConfig>(
            Gameplay::Dungeons::ScenarioStationClientConfig{"door", {"well", "cellar"}}),
    };
    struct Case {
        std::string heldBack;
        State gateHall, hallWell, wellDoor;
    };
    // A line with both ends reached is Complete, with one end Available, with none Unavailable.
    // Holding "well" back counts it as not yet reached: hall-well drops from two ends to one, and
    // well-door from one to none.
    const Case cases[] = {
        {"", State::Complete, State::Complete, State::Available},
        {"well", State::Complete, State::Available, State::Unavailable},
    };
    // Both draws use the same drawer, so the second one also proves that a state can go back, as
    // well-door does from Available to Unavailable.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heldBack);
        drawer->DrawConnections(stations, {"gate", "hall", "well"}, c.heldBack);
        EXPECT_EQ(gateHall->CurrentState(), c.gateHall);
        EXPECT_EQ(hallWell->CurrentState(), c.hallWell);
        EXPECT_EQ(wellDoor->CurrentState(), c.wellDoor);
        // An unavailable line is still shown; its state changes its look, not whether it is
        // visible.
        EXPECT_TRUE(wellDoor->GetGameObject()->ActiveSelf());
        // A link to a station outside the scenario stays hidden.
        EXPECT_FALSE(elsewhere->GetGameObject()->ActiveSelf());
    }
}

TEST_F(DungeonLinesTest, AStraightSegmentMovesItsSecondKnotAndOnlyThat) {
    struct Case {
        const char* name;
        std::vector<Engine::Vector3> knots;
        int moved;
        std::vector<Engine::Vector3> after;
    };
    // A segment is straight when its ends share x or y; z does not count, as the horizontal case
    // with 0 and 3 shows. The second knot then moves by 0.01 along the shared axis. Two equal
    // points share both, and x is the one that moves: 4 becomes 4.01, while y stays 4.
    const Case cases[] = {
        {"one knot", {{5, 5, 0}}, 0, {{5, 5, 0}}},
        {"horizontal", {{0, 0, 0}, {10, 0, 3}}, 1, {{0, 0, 0}, {10, 0.01f, 3}}},
        {"vertical", {{0, 0, 0}, {0, 10, 0}}, 1, {{0, 0, 0}, {0.01f, 10, 0}}},
        {"one point twice", {{4, 4, 0}, {4, 4, 0}}, 1, {{4, 4, 0}, {4.01f, 4, 0}}},
        {"diagonal", {{0, 0, 0}, {10, 10, 0}}, 0, {{0, 0, 0}, {10, 10, 0}}},
        // The moved knot is the first one of the next segment, which is then no longer vertical.
        {"chain", {{0, 0, 0}, {0, 10, 0}, {0, 20, 0}}, 1, {{0, 0, 0}, {0.01f, 10, 0}, {0, 20, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The knots are changed in place, so each case gets a line of its own.
        auto* line = MakeLine(nullptr, "a", "b", c.knots);
        // The result is the number of moved knots, so 0 also says that the line was left alone.
        EXPECT_EQ(DungeonConnectionHelper::FixStraightLineSegments(line), c.moved);
        const auto& spline = line->SplineContainer()->Spline();
        // A fatal check, because the loop below indexes the expected knots with the spline's
        // count.
        ASSERT_EQ(spline.Count(), static_cast<int>(c.after.size()));
        for (int i = 0; i < spline.Count(); ++i) {
            EXPECT_EQ(spline[i].Position, c.after[static_cast<std::size_t>(i)]) << i;
            EXPECT_EQ(spline[i].TangentOut, (Engine::Vector3{1, 2, 3})) << "the tangents stay";
        }
    }
    // A missing line and an empty list are both accepted and count as nothing moved.
    EXPECT_EQ(DungeonConnectionHelper::FixStraightLineSegments(nullptr), 0);
    EXPECT_EQ(DungeonConnectionHelper::FixStraightLineSegments(std::vector<DungeonStationsConnection*>{}), 0);
}

}  // namespace
}  // namespace DungeonTests
