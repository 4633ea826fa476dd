/*
 * Checks the positions that the centred grid and the radial layout give their children. The grid
 * tests build a fixed grid, run both layout passes by hand and compare the cells' insets from the
 * top left corner. The radial test sets its fields while the object is inactive and reads the
 * positions after activating it. Both include an inactive child, which must take up no place.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "UI/Layout/LayoutGroups.h"

namespace UITests {
namespace {

using UI::Layout::CentredGridLayoutGroup;
using UI::Layout::RadialLayoutGroup;
using Inset = std::pair<float, float>;

class LayoutGroupsTest : public CoreTests::EngineFixture {
protected:
    // A 500 x 400 grid of 100 x 100 cells, three per row.
    CentredGridLayoutGroup* Grid(int cells) {
        auto* object = Engine::GameObject::Create<Engine::RectTransform>("grid");
        static_cast<Engine::RectTransform*>(object->GetTransform())->SetSizeDelta({500.0f, 400.0f});
        for (int i = 0; i < cells; ++i)
            Engine::GameObject::Create<Engine::RectTransform>("cell", object->GetTransform());
        // If this inactive child were counted, a grid of 7 would be laid out as 8 and the last
        // line would shift.
        Engine::GameObject::Create<Engine::RectTransform>("hidden", object->GetTransform())->SetActive(false);
        auto* grid = object->AddComponent<CentredGridLayoutGroup>();
        grid->constraint = CentredGridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 3;
        grid->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
        return grid;
    }
    // Each active child's left and top inset inside the grid.
    static std::vector<Inset> Insets(CentredGridLayoutGroup* grid) {
        // Running the passes directly gives positions at once, without stepping a frame, and lets
        // a test change the grid and measure again.
        grid->SetLayoutHorizontal();
        grid->SetLayoutVertical();
        std::vector<Inset> insets;
        auto* transform = grid->GetTransform();
        for (std::size_t i = 0; i < transform->ChildCount(); ++i) {
            auto* child = static_cast<Engine::RectTransform*>(transform->GetChild(i));
            if (!child->GetGameObject()->ActiveSelf()) continue;
            EXPECT_FLOAT_EQ(child->GetRect().width, 100.0f);
            const auto p = child->AnchoredPosition();
            // Takes the pivot's share of the 100-unit cell off its position and flips y to count
            // downwards. With a centred pivot, (150, -100) becomes the inset (100, 50).
            insets.emplace_back(p.x - 100.0f * child->Pivot().x, -p.y - 100.0f * (1.0f - child->Pivot().y));
        }
        return insets;
    }
};

TEST_F(LayoutGroupsTest, CentredGridAlignsAnIncompleteLastLineOnItsOwn) {
    auto* grid = Grid(7);
    // Seven cells make rows of 3, 3 and 1. The 300 x 300 block starts at (500 - 300) / 2 = 100 and
    // (400 - 300) / 2 = 50, while the single last cell is centred by itself at (500 - 100) / 2 =
    // 200.
    EXPECT_EQ(Insets(grid),
              (std::vector<Inset>{
                  {100, 50}, {200, 50}, {300, 50}, {100, 150}, {200, 150}, {300, 150}, {200, 250}}));

    grid->SetChildAlignment(Engine::TextAnchor::UpperLeft);
    grid->paddingLeft = 10;
    grid->paddingTop = 5;
    // Upper left alignment leaves only the padding as offset, so the last cell stays in the first
    // column at 5 + 2 * 100 = 205.
    EXPECT_EQ(Insets(grid), (std::vector<Inset>{
                                {10, 5}, {110, 5}, {210, 5}, {10, 105}, {110, 105}, {210, 105}, {10, 205}}));

    grid->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    grid->paddingLeft = grid->paddingTop = 0;
    grid->startAxis = CentredGridLayoutGroup::Axis::Vertical;
    // Cells now fill columns first, so the incomplete line is the third column, and its one cell
    // is centred vertically at (400 - 100) / 2 = 150.
    EXPECT_EQ(Insets(grid),
              (std::vector<Inset>{
                  {100, 50}, {100, 150}, {100, 250}, {200, 50}, {200, 150}, {200, 250}, {300, 150}}));
}

TEST_F(LayoutGroupsTest, CentredGridPlacesAFullLastRowLikeTheOthers) {
    auto* grid = Grid(6);
    // Columns are 110 apart with this spacing; the two rows are 200 high and start at (400 - 200)
    // / 2 = 100.
    grid->spacing = {10.0f, 0.0f};
    // Extent 320: the grid starts 90 in.
    EXPECT_EQ(Insets(grid),
              (std::vector<Inset>{{90, 100}, {200, 100}, {310, 100}, {90, 200}, {200, 200}, {310, 200}}));
}

TEST_F(LayoutGroupsTest, FlexibleGridFitsAsManyCellsAsTheWidthTakes) {
    auto* grid = Grid(5);
    grid->constraint = CentredGridLayoutGroup::Constraint::Flexible;  // 500 wide: 5 per row, 1 row
    // The column count of 3 set by Grid has no effect here; the one row sits at (400 - 100) / 2 =
    // 150.
    EXPECT_EQ(Insets(grid), (std::vector<Inset>{{0, 150}, {100, 150}, {200, 150}, {300, 150}, {400, 150}}));
}

TEST_F(LayoutGroupsTest, RadialSpreadsTheActiveChildrenOverTheArc) {
    struct Case {
        float filling;
        bool clockwise;
        std::vector<std::pair<float, float>> positions;
    };
    // The step is the filling angle divided by the four active children, starting at 90 degrees.
    // For 180 that is 45, giving 90, 45, 0 and -45, so the last child stops one step short of the
    // arc's end.
    const Case cases[] = {
        {360.0f, true, {{0, 100}, {100, 0}, {0, -100}, {-100, 0}}},
        {360.0f, false, {{0, 100}, {-100, 0}, {0, -100}, {100, 0}}},
        {180.0f, true, {{0, 100}, {70.7107f, 70.7107f}, {100, 0}, {70.7107f, -70.7107f}}},
    };
    for (const auto& c : cases) {
        auto* object = Engine::GameObject::Create<Engine::RectTransform>("ring");
        object->SetActive(false);
        std::vector<Engine::Transform*> children;
        for (int i = 0; i < 5; ++i)
            children.push_back(
                Engine::GameObject::Create<Engine::RectTransform>("child", object->GetTransform())
                    ->GetTransform());
        // Switching off a middle child shows that the others close the gap; it is dropped from the
        // list so that indexes match the expected positions.
        children[2]->GetGameObject()->SetActive(false);
        children.erase(children.begin() + 2);
        auto* radial = object->AddComponent<RadialLayoutGroup>();
        radial->_distance = 100.0f;
        radial->_startAngle = 90.0f;
        radial->_fillingAngle = c.filling;
        radial->_clockwiseDirection = c.clockwise;
        // No layout method is called here, so the positions must come from the activation, with
        // all the fields already set.
        object->SetActive(true);
        for (std::size_t i = 0; i < children.size(); ++i) {
            // The tolerance covers the rounded 70.7107 and sines and cosines that do not come out
            // at exactly zero.
            EXPECT_NEAR(children[i]->LocalPosition().x, c.positions[i].first, 1e-3f) << c.filling << " " << i;
            EXPECT_NEAR(children[i]->LocalPosition().y, c.positions[i].second, 1e-3f)
                << c.filling << " " << i;
            EXPECT_FLOAT_EQ(static_cast<Engine::RectTransform*>(children[i])->AnchorMin().x, 0.5f);
        }
    }
}

}  // namespace
}  // namespace UITests
