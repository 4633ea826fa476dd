/*
 * Measures each cubic segment as a sum of short chords and uses those lengths to find the segment
 * a progress falls in. Within that segment, the share of its length still to go serves directly as
 * the Bezier parameter. Lengths are not cached, so each evaluation measures the knots again.
 */
#include "Engine/Spline.h"

#include <algorithm>

#include "Engine/GameObject.h"
#include "Engine/Transform.h"

namespace Engine {

namespace {

// Steps per cubic segment when its length is measured along the curve.
constexpr int LengthSteps = 32;

// Tangents are offsets, so each is added to its own knot to get a control point. At t = 0.5 the
// four points weigh 1/8, 3/8, 3/8 and 1/8.
Vector3 Bezier(const BezierKnot& a, const BezierKnot& b, float t) {
    const auto p0 = a.Position;
    const auto p1 = a.Position + a.TangentOut;
    const auto p2 = b.Position + b.TangentIn;
    const auto p3 = b.Position;
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

float SegmentLength(const BezierKnot& a, const BezierKnot& b) {
    float length = 0.0f;
    auto previous = a.Position;
    for (int step = 1; step <= LengthSteps; ++step) {
        const auto point = Bezier(a, b, static_cast<float>(step) / LengthSteps);
        length += Vector3::Distance(previous, point);
        previous = point;
    }
    return length;
}

}  // namespace

float Spline::GetLength() const {
    float length = 0.0f;
    for (std::size_t i = 1; i < _knots.size(); ++i) length += SegmentLength(_knots[i - 1], _knots[i]);
    return length;
}

Vector3 Spline::EvaluatePosition(float progress) const {
    if (_knots.empty()) return {};
    if (_knots.size() == 1) return _knots.front().Position;
    const float total = GetLength();
    // With segments of 10 and 30, progress 0.5 gives 20: the first segment uses up 10, and the
    // remaining 10 of 30 evaluates the second at t = 1/3.
    float left = std::clamp(progress, 0.0f, 1.0f) * total;
    for (std::size_t i = 1; i < _knots.size(); ++i) {
        const float segment = SegmentLength(_knots[i - 1], _knots[i]);
        // The last segment takes whatever is left, so rounding in the subtractions cannot run past
        // the end. A segment of zero length yields its end knot instead of dividing by zero.
        if (left <= segment || i + 1 == _knots.size())
            return Bezier(_knots[i - 1], _knots[i],
                          segment > 0.0f ? std::clamp(left / segment, 0.0f, 1.0f) : 1.0f);
        left -= segment;
    }
    return _knots.back().Position;
}

Vector3 SplineContainer::EvaluateWorldPosition(float progress) const {
    const auto local = _spline.EvaluatePosition(progress);
    const auto* transform = GetTransform();
    return transform ? transform->TransformPoint(local) : local;
}

}  // namespace Engine
