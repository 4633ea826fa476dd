/*
 * Implements the engine's scalar, vector, quaternion, colour and rectangle arithmetic as functions
 * that share no mutable state. Angles arrive and leave in degrees and are converted to radians
 * just around the trigonometric calls. EulerAngles and LookRotation work through a 3x3 matrix
 * whose columns are the rotated axes. Vectors and quaternions too short to normalise give a zero
 * vector or the identity instead of a division by zero, and the rotation builders test for that
 * zero.
 */
#include "Engine/Math.h"

#include <algorithm>
#include <ostream>

namespace Engine {

// ---- Mathf ----

bool Mathf::Approximately(float a, float b) {
    // The relative tolerance shrinks to nothing as both values near 0, so the absolute one takes
    // over there. At 1000 the limit is about 0.001, so 1000 and 1000.0005 count as equal.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}

float Mathf::Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float Mathf::Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

float Mathf::InverseLerp(float a, float b, float value) {
    // The equality test prevents 0 / 0. a may be the larger end: for a = 10, b = 0, value = 7 the
    // result is -3 / -10 = 0.3.
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

// ---- vectors ----

namespace {
// Lengths up to this give an exact zero vector, which is why AngleAxis and LookRotation can
// compare with 0.0f.
constexpr float NormalizeEpsilon = 1e-5f;
}

Vector2 Vector2::Normalized() const {
    const float m = Magnitude();
    return m > NormalizeEpsilon ? *this / m : Zero();
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}

Vector3 Vector3::Normalized() const {
    const float m = Magnitude();
    return m > NormalizeEpsilon ? *this / m : Zero();
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 delta = target - current;
    const float distance = delta.Magnitude();
    // The second test matters for a negative step: with the target already reached, the division
    // below would be 0 / 0.
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + delta / distance * maxDistanceDelta;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the ratio just past 1, where acos returns NaN.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

// ---- quaternions ----

Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(Quaternion q, Vector3 v) {
    // v + 2w(u x v) + 2u x (u x v), with u the vector part.
    const Vector3 u{q.x, q.y, q.z};
    // The short form holds for a unit q; nothing is normalised here, so another length would also
    // distort v.
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    const Vector3 n = axis.Normalized();
    if (n.SqrMagnitude() == 0.0f) return Identity();
    // Quaternions hold half the angle: 90 degrees about y gives about (0, 0.707, 0, 0.707).
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    // Z first, then X, then Y.
    return AngleAxis(y, Vector3::Up()) * AngleAxis(x, Vector3::Right()) * AngleAxis(z, Vector3::Forward());
}

namespace {

struct Matrix3 {
    float m[3][3];
};

// Expects a unit quaternion, so EulerAngles normalises before calling it.
Matrix3 ToMatrix(Quaternion q) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    return {{{1 - 2 * (yy + zz), 2 * (xy - wz), 2 * (xz + wy)},
             {2 * (xy + wz), 1 - 2 * (xx + zz), 2 * (yz - wx)},
             {2 * (xz - wy), 2 * (yz + wx), 1 - 2 * (xx + yy)}}};
}

// Columns are the images of the x, y and z axes.
Quaternion FromMatrix(const Matrix3& r) {
    const auto& m = r.m;
    const float trace = m[0][0] + m[1][1] + m[2][2];
    Quaternion q;
    // s is four times one component of the result, and the branches choose a component well away
    // from 0 to divide by. A half turn about y has diagonal (-1, 1, -1) and trace -1, so it takes
    // the third branch: s = 4 and q = (0, 1, 0, 0).
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m[2][1] - m[1][2]) / s, (m[0][2] - m[2][0]) / s, (m[1][0] - m[0][1]) / s, 0.25f * s};
    } else if (m[0][0] > m[1][1] && m[0][0] > m[2][2]) {
        const float s = std::sqrt(1.0f + m[0][0] - m[1][1] - m[2][2]) * 2.0f;
        q = {0.25f * s, (m[0][1] + m[1][0]) / s, (m[0][2] + m[2][0]) / s, (m[2][1] - m[1][2]) / s};
    } else if (m[1][1] > m[2][2]) {
        const float s = std::sqrt(1.0f + m[1][1] - m[0][0] - m[2][2]) * 2.0f;
        q = {(m[0][1] + m[1][0]) / s, 0.25f * s, (m[1][2] + m[2][1]) / s, (m[0][2] - m[2][0]) / s};
    } else {
        const float s = std::sqrt(1.0f + m[2][2] - m[0][0] - m[1][1]) * 2.0f;
        q = {(m[0][2] + m[2][0]) / s, (m[1][2] + m[2][1]) / s, 0.25f * s, (m[1][0] - m[0][1]) / s};
    }
    return q.Normalized();
}

float WrapDegrees(float degrees) {
    // fmod keeps the sign of its input: -450 becomes -90, then 270.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // fmod of a value just below 0 can come back as exactly 360 after the addition.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Vector3 Quaternion::EulerAngles() const {
    // R = Ry * Rx * Rz, so R[1][2] = -sin(x), R[0][2]/R[2][2] give y and R[1][0]/R[1][1] give z.
    const Matrix3 r = ToMatrix(Normalized());
    const auto& m = r.m;
    const float sx = Mathf::Clamp(-m[1][2], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y;
    float z;
    // The limit is reached at about 89.2 degrees of x; beyond it the atan2 arguments used here are
    // all close to 0 and too imprecise to separate y from z.
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[0][2], m[2][2]);
        z = std::atan2(m[1][0], m[1][1]);
    } else {
        // Gimbal lock: only y + z (or y - z) is defined; put it all in y.
        y = std::atan2(-m[2][0], m[0][0]);
        z = 0.0f;
    }
    return {WrapDegrees(x * Mathf::Rad2Deg), WrapDegrees(y * Mathf::Rad2Deg),
            WrapDegrees(z * Mathf::Rad2Deg)};
}

Quaternion Quaternion::Normalized() const {
    const float n = std::sqrt(x * x + y * y + z * z + w * w);
    if (n < 1e-12f) return Identity();
    return {x / n, y / n, z / n, w / n};
}

Quaternion Quaternion::Inverse(Quaternion q) {
    // Dividing the conjugate by the squared length makes it a true inverse for quaternions of
    // other lengths too.
    const float n = Dot(q, q);
    if (n < 1e-24f) return Identity();
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    const float dot = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
    // Rotations less than about 0.16 degrees apart report exactly 0.
    return dot > 0.999999f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    a = a.Normalized();
    b = b.Normalized();
    float cosine = Dot(a, b);
    // Negating b keeps its rotation but selects the shorter arc: a cosine of -0.5 becomes 0.5, so
    // theta is 60 degrees instead of 120.
    if (cosine < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    float wa;
    float wb;
    // For nearly equal rotations sin(theta) is close to 0 and a poor divisor, so the weights
    // become linear; the final normalisation restores unit length.
    if (cosine > 0.9995f) {
        wa = 1.0f - t;
        wb = t;
    } else {
        const float theta = std::acos(cosine);
        const float s = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .Normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    const Vector3 z = forward.Normalized();
    if (z.SqrMagnitude() == 0.0f) return Identity();
    // Up cross forward gives right: (0, 1, 0) x (0, 0, 1) = (1, 0, 0). upwards need not be
    // perpendicular to z, hence the normalisation.
    Vector3 x = Vector3::Cross(upwards, z).Normalized();
    if (x.SqrMagnitude() == 0.0f) {
        // Up parallel to forward: any perpendicular will do, pick one that is stable.
        const Vector3 fallback = std::fabs(z.y) < 0.9f ? Vector3::Up() : Vector3::Right();
        x = Vector3::Cross(fallback, z).Normalized();
    }
    // Already unit length, since z and x are perpendicular unit vectors; it takes the place of the
    // caller's upwards.
    const Vector3 y = Vector3::Cross(z, x);
    return FromMatrix({{{x.x, y.x, z.x}, {x.y, y.y, z.y}, {x.z, y.z, z.z}}});
}

// ---- colours and rectangles ----

Color Color::Lerp(Color a, Color b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

bool operator==(Color p, Color q) {
    const Color d = p - q;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 9.99999944e-11f;
}

bool Rect::Contains(Vector2 point) const {
    // The half-open ranges give a point on the edge shared by two adjacent rectangles to just one
    // of them. XMin and its siblings order the edges, so a negative width or height works too.
    return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
}

bool Rect::Overlaps(const Rect& other) const {
    return other.XMax() > XMin() && other.XMin() < XMax() && other.YMax() > YMin() && other.YMin() < YMax();
}

std::ostream& operator<<(std::ostream& os, Vector2 v) {
    return os << '(' << v.x << ", " << v.y << ')';
}

std::ostream& operator<<(std::ostream& os, Vector3 v) {
    return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

std::ostream& operator<<(std::ostream& os, Quaternion q) {
    return os << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

std::ostream& operator<<(std::ostream& os, Color c) {
    return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

std::ostream& operator<<(std::ostream& os, const Rect& r) {
    // Prints the stored fields rather than the ordered edges, so a negative size stays visible.
    return os << "(x:" << r.x << ", y:" << r.y << ", width:" << r.width << ", height:" << r.height << ')';
}

}  // namespace Engine
