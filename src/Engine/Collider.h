#pragma once

// Shapes that physics queries hit and trigger volumes. A collider takes part while it is enabled and its
// GameObject is active in hierarchy; it lies on its GameObject's layer and follows its transform (position,
// rotation, scale). Each one stands in the physics world (Engine/Physics.h) while it takes part.

#include <memory>
#include <string>
#include <utility>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Math.h"

namespace Engine {

namespace Detail {
struct PhysicsBody;
}

// The surface a collider is made of (footstep sounds choose by it); compared by identity.
class PhysicMaterial {
public:
    explicit PhysicMaterial(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const { return _name; }

private:
    std::string _name;
};

class Collider : public Component {
public:
    // The shared surface material; none by default.
    std::shared_ptr<const PhysicMaterial> sharedMaterial;

    ~Collider() override;

    // A trigger is a volume that reports what enters it instead of blocking.
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger) {
        _isTrigger = trigger;
        Changed();
    }

    // Raised on both colliders of a pair in which one is a trigger, with the other collider: when they start
    // to overlap, at each physics step while they overlap, and when they stop (also when either one stops
    // taking part).
    Event<Collider*> OnTriggerEnter;
    Event<Collider*> OnTriggerStay;
    Event<Collider*> OnTriggerExit;

    // Distance along the ray (unit direction) to where it enters this shape, or a negative value for a
    // miss. A ray that starts inside the shape does not hit it.
    virtual float IntersectRay(Vector3 origin, Vector3 unitDirection, Vector3& normal) const = 0;

    // The shape in world space, as the physics world holds it.
    struct WorldShape {
        enum class Kind { Box, Sphere } kind = Kind::Box;
        Vector3 center{};
        Quaternion rotation = Quaternion::Identity();
        Vector3 halfExtents{};  // boxes
        float radius = 0.0f;    // spheres
    };
    virtual WorldShape GetWorldShape() const = 0;

protected:
    Collider();
    void OnEnable() override;
    void OnDisable() override;
    // Tells the physics world that the shape or its settings changed, for the next query.
    void Changed();

private:
    friend class Physics;
    friend struct Detail::PhysicsBody;
    std::unique_ptr<Detail::PhysicsBody> _body;
    bool _isTrigger = false;
};

// A box in the object's own space (centre and edge lengths), turned and scaled with the object.
class BoxCollider final : public Collider {
public:
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) {
        _center = center;
        Changed();
    }
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size) {
        _size = size;
        Changed();
    }

    float IntersectRay(Vector3 origin, Vector3 unitDirection, Vector3& normal) const override;
    WorldShape GetWorldShape() const override;

private:
    Vector3 _center{};
    Vector3 _size = Vector3::One();
};

// A sphere around a point of the object's own space; the radius grows with the largest world scale axis.
class SphereCollider final : public Collider {
public:
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) {
        _center = center;
        Changed();
    }
    float Radius() const { return _radius; }
    void SetRadius(float radius) {
        _radius = radius;
        Changed();
    }

    float IntersectRay(Vector3 origin, Vector3 unitDirection, Vector3& normal) const override;
    WorldShape GetWorldShape() const override;

private:
    Vector3 _center{};
    float _radius = 0.5f;
};

}  // namespace Engine
