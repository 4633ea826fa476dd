/*
 * Positions the children of two layout groups, a grid and an arc. The grid works in two passes:
 * the horizontal one only fixes anchors and sizes, and the vertical one computes both coordinates
 * of each cell. It derives the column and row counts first, then the extent of the whole block and
 * of its last line, and aligns the two separately. The arc needs one pass over the active children
 * and can be repeated freely, since each run starts again from the start angle.
 */
#include "UI/Layout/LayoutGroups.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "Engine/GameObject.h"

namespace UI::Layout {

namespace {

// Clamps to 1..max, with 1 winning even if max is smaller.
int LimitTo(int value, int max) {
    return value < 1 ? 1 : std::min(value, max);
}

// Reads the anchor as a row-major 3 by 3 table: value 5 is column 2, row 1, giving 1.0 across and
// 0.5 down.
float AlignmentFraction(Engine::TextAnchor anchor, int axis) {
    const int value = static_cast<int>(anchor);
    return (axis == 0 ? value % 3 : value / 3) * 0.5f;
}

int CeilDiv(int a, int b) {
    return (a + b - 1) / b;
}

}  // namespace

// Keeps child order, which decides the cell order; inactive children and those without a
// RectTransform take no cell.
std::vector<Engine::RectTransform*> CentredGridLayoutGroup::Children() const {
    std::vector<Engine::RectTransform*> children;
    auto* transform = GetTransform();
    for (std::size_t i = 0; i < transform->ChildCount(); ++i) {
        auto* child = dynamic_cast<Engine::RectTransform*>(transform->GetChild(i));
        if (child != nullptr && child->GetGameObject()->ActiveSelf()) children.push_back(child);
    }
    return children;
}

// Shares out the space left after content and padding. Width 500, extent 300 and paddings 10 and
// 20, centred, give 10 + 170 * 0.5 = 95. Content that is too large makes the free space negative,
// so a centred block spills over both sides.
float CentredGridLayoutGroup::StartOffset(int axis, float extent) const {
    auto* rect = static_cast<Engine::RectTransform*>(GetTransform());
    const auto own = rect->GetRect();
    const float size = axis == 0 ? own.width : own.height;
    const float before = axis == 0 ? paddingLeft : paddingTop;
    const float after = axis == 0 ? paddingRight : paddingBottom;
    return before + (size - (extent + before + after)) * AlignmentFraction(ChildAlignment(), axis);
}

void CentredGridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto children = Children();
    const int n = static_cast<int>(children.size());
    if (axis == 0) {
        for (auto* child : children) {
            child->SetAnchorMin({0.0f, 1.0f});
            child->SetAnchorMax({0.0f, 1.0f});
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    if (n == 0) return;
    const auto own = static_cast<Engine::RectTransform*>(GetTransform())->GetRect();
    int X = 1, Y = 1;
    if (constraint == Constraint::FixedColumnCount) {
        X = constraintCount;
        Y = n <= X ? 1 : CeilDiv(n, X);
    } else if (constraint == Constraint::FixedRowCount) {
        Y = constraintCount;
        X = n <= Y ? 1 : CeilDiv(n, Y);
    } else {
        // N cells need only N - 1 gaps, hence the one spacing added to the width: 320 wide with
        // cells of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps an exact fit from being
        // rounded down to one cell fewer.
        X = cellSize.x + spacing.x <= 0
                ? INT_MAX
                : std::max(1, static_cast<int>(
                                  std::floor((own.width - paddingLeft - paddingRight + spacing.x + 0.001f) /
                                             (cellSize.x + spacing.x))));
        Y = cellSize.y + spacing.y <= 0
                ? INT_MAX
                : std::max(1, static_cast<int>(
                                  std::floor((own.height - paddingTop - paddingBottom + spacing.y + 0.001f) /
                                             (cellSize.y + spacing.y))));
    }
    const bool horizontal = startAxis == Axis::Horizontal;
    int P, usedX, usedY;
    if (horizontal) {
        P = X;
        usedX = LimitTo(X, n);
        usedY = LimitTo(Y, CeilDiv(n, X));
    } else {
        P = Y;
        usedY = LimitTo(Y, n);
        usedX = LimitTo(X, CeilDiv(n, Y));
    }
    const float ex = usedX * cellSize.x + (usedX - 1) * spacing.x;
    const float ey = usedY * cellSize.y + (usedY - 1) * spacing.y;
    const float sx = StartOffset(0, ex), sy = StartOffset(1, ey);
    // Cells in the last line: 7 cells in lines of 3 leave 1, while 6 leave a full line of 3 rather
    // than 0.
    const int r = n % P == 0 ? P : n % P;
    // Only the extent along the start axis shrinks for the last line; across it the full block
    // extent still applies.
    const float lx = horizontal ? r * cellSize.x + (r - 1) * spacing.x : ex;
    const float ly = horizontal ? ey : r * cellSize.y + (r - 1) * spacing.y;
    const float lsx = StartOffset(0, lx), lsy = StartOffset(1, ly);
    const int corner = static_cast<int>(startCorner);
    for (int i = 0; i < n; ++i) {
        int column = horizontal ? i % P : i / P;
        int row = horizontal ? i / P : i % P;
        // Odd corner values are the right-hand ones and values from 2 up the lower ones; mirroring
        // turns column 0 of 3 into column 2.
        if (corner % 2 == 1) column = usedX - 1 - column;
        if (corner >= 2) row = usedY - 1 - row;
        // From the upper left corner, 7 centred cells of 100 in rows of 3, 300 wide without gaps,
        // put cell 6 at x = 100 instead of 0.
        const bool last = i >= n - r;
        const float x = (last ? lsx : sx) + (cellSize.x + spacing.x) * column;
        const float y = (last ? lsy : sy) + (cellSize.y + spacing.y) * row;
        auto* child = children[static_cast<std::size_t>(i)];
        child->SetAnchorMin({0.0f, 1.0f});
        child->SetAnchorMax({0.0f, 1.0f});
        child->SetSizeDelta(cellSize);
        // Inset from the top-left edges: the anchored position is that of the pivot.
        const auto pivot = child->Pivot();
        // Rows grow downwards while anchored y grows upwards, hence the minus; pivot y counts from
        // the bottom, hence 1 - pivot.y. A cell of 100 at (100, 0) with a centred pivot lands at
        // (150, -50).
        child->SetAnchoredPosition({x + cellSize.x * pivot.x, -(y + cellSize.y * (1.0f - pivot.y))});
    }
}

void RadialLayoutGroup::CalculateRadial() {
    auto* transform = GetTransform();
    if (transform->ChildCount() == 0) return;
    int active = 0;
    for (std::size_t i = 0; i < transform->ChildCount(); ++i)
        if (transform->GetChild(i)->GetGameObject()->ActiveSelf()) ++active;
    if (active == 0) return;
    // Divides by the number of children, not of gaps, so a full circle does not put the last child
    // on the first: 4 children over 360 stand 90 apart. An arc of 90 with 3 children uses 0, 30
    // and 60 and stops short of its end.
    float step = _fillingAngle / static_cast<float>(active);
    if (_clockwiseDirection) step = -step;
    float angle = _startAngle;
    for (std::size_t i = 0; i < transform->ChildCount(); ++i) {
        auto* child = transform->GetChild(i);
        // Skipped without advancing the angle, so inactive children leave no hole in the arc.
        if (!child->GetGameObject()->ActiveSelf()) continue;
        const float a = angle * 0.0174533f;
        child->SetLocalPosition({std::cos(a) * _distance, std::sin(a) * _distance, 0.0f});
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(child)) {
            rect->SetPivot({0.5f, 0.5f});
            rect->SetAnchorMin({0.5f, 0.5f});
            rect->SetAnchorMax({0.5f, 0.5f});
        }
        angle += step;
    }
}

}  // namespace UI::Layout
