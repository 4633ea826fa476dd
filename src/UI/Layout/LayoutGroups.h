#pragma once

#include <vector>

#include "Engine/Math.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectTransform.h"

namespace UI::Layout {

// A grid of equal cells whose incomplete last row (or column) is aligned on its own.
// It places its cells in the layout pass's control passes, the horizontal one first.
class CentredGridLayoutGroup : public Engine::LayoutGroup, public Engine::ILayoutController {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    Engine::Vector2 cellSize{100.0f, 100.0f};
    Engine::Vector2 spacing{0.0f, 0.0f};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }
    void SetCellsAlongAxis(int axis);

protected:
    // A group that comes back to the screen lays its cells out again, as the layout pass skips inactive ones.
    void OnEnable() override {
        LayoutGroup::OnEnable();
        SetLayoutHorizontal();
        SetLayoutVertical();
    }

private:
    std::vector<Engine::RectTransform*> Children() const;
    float StartOffset(int axis, float extent) const;
};

// Places the active children on a circular arc around the pivot.
// It places them in the layout pass's input passes; its control passes do nothing.
class RadialLayoutGroup : public Engine::LayoutGroup,
                          public Engine::ILayoutElement,
                          public Engine::ILayoutController {
public:
    float _distance = 0.0f;
    float _startAngle = 0.0f;  // degrees, 0 = right, counter-clockwise
    float _fillingAngle = 360.0f;
    bool _clockwiseDirection = true;

    void CalculateRadial();
    void CalculateLayoutInputHorizontal() override { CalculateRadial(); }
    void CalculateLayoutInputVertical() override { CalculateRadial(); }
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

protected:
    void OnEnable() override {
        LayoutGroup::OnEnable();
        CalculateRadial();
    }
};

}  // namespace UI::Layout
