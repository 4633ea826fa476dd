#pragma once

// Bezier splines as the UI spline renderer and the dungeon map hold them: knots with in- and out-tangents
// (relative to the knot), one cubic segment between each pair of neighbours, measured and evaluated along
// their length. A SplineContainer puts one spline on a scene object. Main thread.

#include <cstddef>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math.h"

namespace Engine {

struct BezierKnot {
    Vector3 Position{};
    Vector3 TangentIn{};
    Vector3 TangentOut{};
    Quaternion Rotation{};
};

class Spline {
public:
    Spline() = default;
    explicit Spline(std::vector<BezierKnot> knots) : _knots(std::move(knots)) {}

    int Count() const { return static_cast<int>(_knots.size()); }
    const std::vector<BezierKnot>& Knots() const { return _knots; }
    // std::out_of_range for an index outside the knots.
    const BezierKnot& operator[](int index) const { return _knots.at(static_cast<std::size_t>(index)); }
    void SetKnot(int index, const BezierKnot& knot) { _knots.at(static_cast<std::size_t>(index)) = knot; }
    void Add(const BezierKnot& knot) { _knots.push_back(knot); }
    void Clear() { _knots.clear(); }

    // Measured along the curve; 0 with fewer than two knots.
    float GetLength() const;
    // The point at a normalized progress of the length, clamped to [0, 1] (0: the first knot, 1: the
    // last); the origin without knots.
    Vector3 EvaluatePosition(float progress) const;

private:
    std::vector<BezierKnot> _knots;
};

// One spline on a scene object; evaluated positions are in the object's space and, through
// EvaluateWorldPosition, in world space.
class SplineContainer : public Component {
public:
    Engine::Spline& Spline() { return _spline; }
    const Engine::Spline& Spline() const { return _spline; }
    Vector3 EvaluateWorldPosition(float progress) const;

private:
    Engine::Spline _spline;
};

}  // namespace Engine
