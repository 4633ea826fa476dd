/*
 * Intersects rays with boxes and spheres and describes both shapes in world space. The box test
 * moves the ray into the object's own space and clips it against three pairs of faces; the sphere
 * test solves a quadratic in world space. Both return a world distance, or -1 for a miss, and
 * write normal only on a hit.
 */
#include "Engine/Collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Transform.h"

namespace Engine {

float BoxCollider::IntersectRay(Vector3 origin, Vector3 unitDirection, Vector3& normal) const {
    const Transform* t = GetTransform();
    // In the box's own space the ray stays a line with the same parameter, so distances carry over.
    const Vector3 o = t->InverseTransformPoint(origin);
    // Deliberately not normalised. For a unit box at the origin scaled by 2, a ray from x = -5
    // along +x gives o.x = -2.5 and d.x = 0.5, so it enters at (-0.5 + 2.5) / 0.5 = 4, the world
    // distance to the face at x = -1.
    const Vector3 d = t->InverseTransformPoint(origin + unitDirection) - o;
    const Vector3 half = Vector3::Scale(_size, Vector3(0.5f, 0.5f, 0.5f));
    // The absolute values keep lo at or below hi even for a negative size.
    const float lo[3] = {_center.x - std::abs(half.x), _center.y - std::abs(half.y),
                         _center.z - std::abs(half.z)};
    const float hi[3] = {_center.x + std::abs(half.x), _center.y + std::abs(half.y),
                         _center.z + std::abs(half.z)};
    const float oo[3] = {o.x, o.y, o.z};
    const float dd[3] = {d.x, d.y, d.z};
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // The ray runs parallel to this pair of faces: it misses if it starts outside them,
        // otherwise they set no limit. This also avoids dividing by almost zero.
        if (std::abs(dd[axis]) < 1e-12f) {
            if (oo[axis] < lo[axis] || oo[axis] > hi[axis]) return -1.0f;
            continue;
        }
        float t1 = (lo[axis] - oo[axis]) / dd[axis];
        float t2 = (hi[axis] - oo[axis]) / dd[axis];
        float sign = -1.0f;  // entering through the low face
        // A ray going down the axis meets the high face first, so the distances swap and the
        // normal points up the axis.
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1.0f;
        }
        // The ray is inside the box only once it has passed the entry face of every axis, so the
        // latest entry counts, and likewise the earliest exit.
        if (t1 > tEnter) {
            tEnter = t1;
            enterAxis = axis;
            enterSign = sign;
        }
        tExit = std::min(tExit, t2);
        if (tEnter > tExit) return -1.0f;
    }
    // A negative entry means that the ray starts inside the box or that the box lies behind it.
    if (enterAxis < 0 || tEnter < 0.0f) return -1.0f;
    Vector3 local{};
    (enterAxis == 0 ? local.x : enterAxis == 1 ? local.y : local.z) = enterSign;
    normal = t->TransformDirection(local).Normalized();
    return tEnter;
}

float SphereCollider::IntersectRay(Vector3 origin, Vector3 unitDirection, Vector3& normal) const {
    const Transform* t = GetTransform();
    const Vector3 c = t->TransformPoint(_center);
    const Vector3 s = t->LossyScale();
    // Must stay the same formula as in GetWorldShape, or rays and the physics world would disagree
    // about the size.
    const float radius = std::abs(_radius) * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
    const Vector3 oc = origin - c;
    // A start exactly on the surface counts as inside, hence a miss.
    if (oc.SqrMagnitude() <= radius * radius) return -1.0f;
    const float b = Vector3::Dot(oc, unitDirection);
    // The direction has unit length, so the quadratic's leading factor is 1. With radius 1 and the
    // centre 5 ahead, b = -5 and disc = 25 - 24 = 1, giving a distance of 5 - 1 = 4.
    const float disc = b * b - (oc.SqrMagnitude() - radius * radius);
    if (disc < 0.0f) return -1.0f;
    const float dist = -b - std::sqrt(disc);
    // Negative when the sphere lies behind the start.
    if (dist < 0.0f) return -1.0f;
    normal = (origin + unitDirection * dist - c).Normalized();
    return dist;
}

Collider::WorldShape BoxCollider::GetWorldShape() const {
    const Transform* t = GetTransform();
    const Vector3 scale = t->LossyScale();
    WorldShape shape;
    shape.kind = WorldShape::Kind::Box;
    shape.center = t->TransformPoint(_center);
    shape.rotation = t->Rotation();
    // Mirrored scales and negative sizes still give positive extents: size 2 at scale -3 gives 3.
    shape.halfExtents =
        Vector3(std::abs(_size.x * scale.x), std::abs(_size.y * scale.y), std::abs(_size.z * scale.z)) * 0.5f;
    return shape;
}

Collider::WorldShape SphereCollider::GetWorldShape() const {
    const Transform* t = GetTransform();
    const Vector3 s = t->LossyScale();
    WorldShape shape;
    shape.kind = WorldShape::Kind::Sphere;
    shape.center = t->TransformPoint(_center);
    shape.rotation = t->Rotation();
    shape.radius = std::abs(_radius) * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
    return shape;
}

}  // namespace Engine
