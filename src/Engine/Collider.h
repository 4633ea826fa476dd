#pragma once

// Shapes that physics queries hit. A collider takes part while it is enabled and its GameObject is active in
// hierarchy; it lies on its GameObject's layer and follows its transform (position, rotation, scale).

#include "Engine/Component.h"
#include "Engine/Math.h"

namespace Engine {

class Collider : public Component {
public:
    // Distance along the ray (unit direction) to where it enters this shape, or a negative value for a
    // miss. A ray that starts inside the shape does not hit it.
    virtual float IntersectRay(Vector3 origin, Vector3 unitDirection, Vector3& normal) const = 0;
};

// A box in the object's own space (centre and edge lengths), turned and scaled with the object.
class BoxCollider final : public Collider {
public:
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; }
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size) { _size = size; }

    float IntersectRay(Vector3 origin, Vector3 unitDirection, Vector3& normal) const override;

private:
    Vector3 _center{};
    Vector3 _size = Vector3::One();
};

// A sphere around a point of the object's own space; the radius grows with the largest world scale axis.
class SphereCollider final : public Collider {
public:
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

    float IntersectRay(Vector3 origin, Vector3 unitDirection, Vector3& normal) const override;

private:
    Vector3 _center{};
    float _radius = 0.5f;
};

}  // namespace Engine
