#include "Engine/Physics.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/CharacterJoint.h"
#include "Engine/Collider.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Rigidbody.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"

namespace Engine {

namespace {

btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}

// The broadphase bounds of an unbounded ray.
constexpr float LongestRay = 1e7f;
constexpr float Gravity = -9.81f;
// Bodies move in fixed steps of this length, at most MaxSubSteps of them per frame.
constexpr float FixedStep = 0.02f;
constexpr int MaxSubSteps = 8;
// A body slower than these for Bullet's deactivation time (2 s) falls asleep.
constexpr float SleepSpeed = 0.1f;         // metres per second
constexpr float SleepAngularSpeed = 0.1f;  // radians per second

// Exactly the same pose and size: an unmoved transform gives the same numbers again.
bool SameShape(const Collider::WorldShape& a, const Collider::WorldShape& b) {
    return a.kind == b.kind && a.center.x == b.center.x && a.center.y == b.center.y &&
           a.center.z == b.center.z && a.rotation.x == b.rotation.x && a.rotation.y == b.rotation.y &&
           a.rotation.z == b.rotation.z && a.rotation.w == b.rotation.w &&
           a.halfExtents.x == b.halfExtents.x && a.halfExtents.y == b.halfExtents.y &&
           a.halfExtents.z == b.halfExtents.z && a.radius == b.radius;
}

}  // namespace

namespace Detail {

// A collider's stand-in in the physics world.
struct PhysicsBody {
    explicit PhysicsBody(Collider* c)
        : collider(c), object(btRigidBody::btRigidBodyConstructionInfo(0.0f, nullptr, nullptr)) {
        object.setUserPointer(c);
    }

    static Collider* Of(const btCollisionObject* object) {
        return static_cast<Collider*>(object->getUserPointer());
    }

    // The velocity a script set since the last step, once.
    static bool TakeVelocity(Rigidbody& rigidbody, Vector3& velocity) {
        if (!rigidbody._velocitySet) return false;
        rigidbody._velocitySet = false;
        velocity = rigidbody._velocity;
        return true;
    }
    static void StoreVelocity(Rigidbody& rigidbody, Vector3 velocity) { rigidbody._velocity = velocity; }

    Collider* collider;
    btRigidBody object;
    std::unique_ptr<btConvexInternalShape> shape;
    Collider::WorldShape built{};
    bool trigger = false;
    // Moved by physics (a simulated Rigidbody on the collider's object), with the pose last written back.
    Rigidbody* rigidbody = nullptr;
    Vector3 writtenCenter{};
    Quaternion writtenRotation = Quaternion::Identity();
};

}  // namespace Detail

namespace {

using Detail::PhysicsBody;

// Pairs are tracked only when a trigger or a moving body is in them: everything else is found by queries.
struct TrackedPairsOnly final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const auto* oa = static_cast<btCollisionObject*>(a->m_clientObject);
        const auto* ob = static_cast<btCollisionObject*>(b->m_clientObject);
        if (PhysicsBody::Of(oa)->IsTrigger() || PhysicsBody::Of(ob)->IsTrigger()) return true;
        // Two trigger-less bodies meet only when one moves and neither passes through the other.
        const bool moving = !oa->isStaticOrKinematicObject() || !ob->isStaticOrKinematicObject();
        return moving && oa->hasContactResponse() && ob->hasContactResponse();
    }
};

struct Overlap {
    Collider* a;  // the lower address first
    Collider* b;
    friend bool operator<(const Overlap& x, const Overlap& y) {
        return std::tie(x.a, x.b) < std::tie(y.a, y.b);
    }
    friend bool operator==(const Overlap& x, const Overlap& y) { return x.a == y.a && x.b == y.b; }
};

class PhysicsWorld {
public:
    PhysicsWorld() {
        _world.getPairCache()->setOverlapFilterCallback(&_filter);
        _world.setGravity(btVector3(0.0f, Gravity, 0.0f));
        // Bounds follow what moves: Sync updates a placed body's, the step those that physics moves.
        _world.setForceUpdateAllAabbs(false);
    }

    // Settings changed since the last sync: the next query syncs first.
    void MarkDirty() { _dirty = true; }

    void Add(PhysicsBody& body) {
        _dirty = true;
        Build(body);
        Place(body);
        Insert(body);
        _bodies.push_back(&body);
    }

    // Takes the body out of the world and ends its overlaps, raising their exits on both sides.
    void Remove(PhysicsBody& body) {
        auto it = std::find(_bodies.begin(), _bodies.end(), &body);
        if (it == _bodies.end()) return;
        _bodies.erase(it);
        WakeTouching(body);
        DropJoints(body);
        _world.removeRigidBody(&body.object);
        Collider* leaving = body.collider;
        std::vector<Ref<Collider>> others;
        std::erase_if(_overlaps, [&](const Overlap& o) {
            if (o.a != leaving && o.b != leaving) return false;
            others.emplace_back(o.a == leaving ? o.b : o.a);
            return true;
        });
        for (const Ref<Collider>& other : others) {
            // The leaving collider may be on its way out; the other one hears of it only while it lives.
            Collider* survivor = other.Get();
            if (!survivor) continue;
            Raise(survivor->OnTriggerExit, leaving);
            Raise(leaving->OnTriggerExit, survivor);
        }
    }

    void Sync() {
        _dirty = false;
        _syncedFrame = Time::FrameCount();
        for (PhysicsBody* body : _bodies) {
            const Collider::WorldShape shape = body->collider->GetWorldShape();
            const bool resized = shape.kind != body->built.kind ||
                                 !(shape.halfExtents == body->built.halfExtents) ||
                                 shape.radius != body->built.radius;
            if (resized || body->trigger != body->collider->IsTrigger() ||
                body->rigidbody != SimulatedBody(*body)) {
                // A new shape, trigger flag or kind of body needs fresh broadphase pairs.
                WakeTouching(*body);
                DropJoints(*body);
                _world.removeRigidBody(&body->object);
                Build(*body);
                Place(*body);
                Insert(*body);
                continue;
            }
            Rigidbody* rigidbody = body->rigidbody;
            if (!rigidbody) {
                // A fixed collider that did not move keeps its place, its bounds and its sleep.
                if (SameShape(shape, body->built)) continue;
                WakeTouching(*body);
                body->built = shape;
                Place(*body);
                body->object.activate(true);
                _world.updateSingleAabb(&body->object);
                WakeTouching(*body);
                continue;
            }
            if (Vector3 velocity{}; PhysicsBody::TakeVelocity(*rigidbody, velocity)) {
                body->object.setLinearVelocity(ToBt(velocity));
                body->object.activate(true);
            }
            if (ApplyGravity(*body)) body->object.activate(true);
            // Physics places a moving body, unless its transform was moved since physics last did.
            if (shape.center == body->writtenCenter && shape.rotation == body->writtenRotation) continue;
            WakeTouching(*body);
            body->built = shape;
            body->writtenCenter = shape.center;
            body->writtenRotation = shape.rotation;
            Place(*body);
            body->object.activate(true);
            _world.updateSingleAabb(&body->object);
        }
    }

    // Whether the body on that Rigidbody is asleep.
    bool IsSleeping(const Rigidbody& rigidbody) const {
        for (const PhysicsBody* body : _bodies)
            if (body->rigidbody == &rigidbody) return !body->object.isActive();
        return false;
    }

    // Moves the simulated bodies by deltaTime and writes their poses back to their transforms.
    void Step(float deltaTime) {
        bool any = false;
        for (PhysicsBody* body : _bodies) any = any || body->rigidbody;
        if (!any) return;
        UpdateJoints();
        _world.stepSimulation(deltaTime, MaxSubSteps, FixedStep);
        for (PhysicsBody* body : _bodies) {
            if (!body->rigidbody) continue;
            // A sleeping body stays where it was written last.
            if (!body->object.isActive()) {
                PhysicsBody::StoreVelocity(*body->rigidbody, {});
                continue;
            }
            const btTransform& pose = body->object.getWorldTransform();
            const btQuaternion r = pose.getRotation();
            const Vector3 center{pose.getOrigin().x(), pose.getOrigin().y(), pose.getOrigin().z()};
            const Quaternion rotation{r.x(), r.y(), r.z(), r.w()};
            Transform* transform = body->collider->GetTransform();
            // The collider's centre keeps its place in the object's own frame.
            const Vector3 offset =
                Quaternion::Inverse(body->built.rotation) * (body->built.center - transform->Position());
            transform->SetRotation(rotation);
            transform->SetPosition(center - rotation * offset);
            body->built.center = body->writtenCenter = center;
            body->built.rotation = body->writtenRotation = rotation;
            const btVector3 v = body->object.getLinearVelocity();
            PhysicsBody::StoreVelocity(*body->rigidbody, {v.x(), v.y(), v.z()});
        }
    }

    bool Raycast(Vector3 origin, Vector3 unit, float maxDistance, std::uint32_t layerMask, bool hitTriggers,
                 RaycastHit& hit) {
        if (_dirty || _syncedFrame != Time::FrameCount()) Sync();
        RayCallback callback(origin, unit, maxDistance, layerMask, hitTriggers);
        const float reach = std::min(maxDistance, LongestRay);
        _world.rayTest(ToBt(origin), ToBt(origin + unit * reach), callback);
        if (!callback.found) return false;
        hit = RaycastHit{origin + unit * callback.best, callback.normal, callback.best, callback.collider};
        return true;
    }

    std::size_t RaycastAll(Vector3 origin, Vector3 unit, float maxDistance, std::uint32_t layerMask,
                           bool hitTriggers, std::span<RaycastHit> hits) {
        if (hits.empty()) return 0;
        if (_dirty || _syncedFrame != Time::FrameCount()) Sync();
        AllRaysCallback callback(origin, unit, maxDistance, layerMask, hitTriggers);
        const float reach = std::min(maxDistance, LongestRay);
        _world.rayTest(ToBt(origin), ToBt(origin + unit * reach), callback);
        auto& found = callback.hits;
        std::sort(found.begin(), found.end(),
                  [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
        const std::size_t count = std::min(found.size(), hits.size());
        std::copy_n(found.begin(), count, hits.begin());
        return count;
    }

    bool CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 unit, float maxDistance,
                     std::uint32_t layerMask, bool hitTriggers, const GameObject* ignore,
                     float allowedPenetration, RaycastHit& hit) {
        if (_dirty || _syncedFrame != Time::FrameCount()) Sync();
        const Vector3 axis = point2 - point1;
        const float length = axis.Magnitude();
        // Bullet's capsule stands along its Y axis.
        btQuaternion turn = btQuaternion::getIdentity();
        if (length > 1e-6f) turn = shortestArcQuat(btVector3(0, 1, 0), ToBt(axis / length));
        btCapsuleShape capsule(std::max(radius, 1e-4f), length);
        const Vector3 centre = (point1 + point2) * 0.5f;
        const float reach = std::min(maxDistance, LongestRay);
        SweepCallback callback(layerMask, hitTriggers, ignore);
        _world.convexSweepTest(&capsule, btTransform(turn, ToBt(centre)),
                               btTransform(turn, ToBt(centre + unit * reach)), callback, allowedPenetration);
        if (!callback.hasHit()) return false;
        const btVector3& p = callback.m_hitPointWorld;
        const btVector3 n = callback.m_hitNormalWorld.normalized();
        hit = RaycastHit{{p.x(), p.y(), p.z()},
                         {n.x(), n.y(), n.z()},
                         callback.m_closestHitFraction * reach,
                         PhysicsBody::Of(callback.m_hitCollisionObject)};
        return true;
    }

    void Simulate(float deltaTime) {
        if (_bodies.empty()) return;
        Sync();
        Step(deltaTime);
        // Contacts of a trigger are found afresh: a kept one would outlive a jump of the transform. A pair of
        // two sleeping bodies has not moved, so it is not looked at again and keeps its contacts.
        btDispatcher* pairs = _world.getDispatcher();
        for (int i = 0; i < pairs->getNumManifolds(); ++i) {
            btPersistentManifold* manifold = pairs->getManifoldByIndexInternal(i);
            if (!manifold->getBody0()->isActive() && !manifold->getBody1()->isActive()) continue;
            if (PhysicsBody::Of(manifold->getBody0())->IsTrigger() ||
                PhysicsBody::Of(manifold->getBody1())->IsTrigger())
                manifold->clearManifold();
        }
        _world.performDiscreteCollisionDetection();
        // Fixed colliders have been met where they are now: asleep until they move, so that pairs of
        // resting bodies are left out of the narrowphase.
        for (PhysicsBody* body : _bodies) {
            if (body->rigidbody || !body->object.isActive()) continue;
            body->object.setActivationState(ISLAND_SLEEPING);
            body->object.setLinearVelocity(btVector3(0, 0, 0));
            body->object.setAngularVelocity(btVector3(0, 0, 0));
        }
        _current.clear();
        btDispatcher* dispatcher = _world.getDispatcher();
        for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
            const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
            bool touching = false;
            for (int c = 0; c < manifold->getNumContacts() && !touching; ++c)
                touching = manifold->getContactPoint(c).getDistance() <= 0.0f;
            if (!touching) continue;
            Collider* a = PhysicsBody::Of(manifold->getBody0());
            Collider* b = PhysicsBody::Of(manifold->getBody1());
            if (!a->IsTrigger() && !b->IsTrigger()) continue;
            if (b < a) std::swap(a, b);
            _current.push_back({a, b});
        }
        std::sort(_current.begin(), _current.end());
        _current.erase(std::unique(_current.begin(), _current.end()), _current.end());

        // Work out the changes first, then raise them: handlers may switch colliders off on the way.
        _entered.clear();
        _stayed.clear();
        _exited.clear();
        std::set_difference(_current.begin(), _current.end(), _overlaps.begin(), _overlaps.end(),
                            std::back_inserter(_entered));
        std::set_intersection(_current.begin(), _current.end(), _overlaps.begin(), _overlaps.end(),
                              std::back_inserter(_stayed));
        std::set_difference(_overlaps.begin(), _overlaps.end(), _current.begin(), _current.end(),
                            std::back_inserter(_exited));
        _overlaps.swap(_current);
        for (const Overlap& o : _exited) RaisePair(o, &Collider::OnTriggerExit, false);
        for (const Overlap& o : _entered) RaisePair(o, &Collider::OnTriggerEnter, true);
        for (const Overlap& o : _stayed) RaisePair(o, &Collider::OnTriggerStay, true);
    }

private:
    struct RayCallback final : btCollisionWorld::RayResultCallback {
        RayCallback(Vector3 o, Vector3 d, float max, std::uint32_t m, bool t)
            : origin(o), unit(d), best(max), mask(m), triggers(t) {}

        // The broadphase hands over every collider whose bounds the ray crosses; the shape's own
        // intersection gives the exact point, so Bullet's narrowphase is not asked.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            Collider* candidate = PhysicsBody::Of(static_cast<btCollisionObject*>(proxy->m_clientObject));
            if (!triggers && candidate->IsTrigger()) return false;
            const int layer = candidate->GetGameObject()->Layer();
            if ((mask & (1u << layer)) == 0) return false;
            Vector3 n{};
            const float distance = candidate->IntersectRay(origin, unit, n);
            if (distance < 0.0f || distance > best || (found && distance == best)) return false;
            best = distance;
            normal = n;
            collider = candidate;
            found = true;
            return false;
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult&, bool) override { return 1; }

        Vector3 origin;
        Vector3 unit;
        mutable float best;
        std::uint32_t mask;
        bool triggers;
        mutable Vector3 normal{};
        mutable Collider* collider = nullptr;
        mutable bool found = false;
    };

    // Every collider the ray meets, in the broadphase's order.
    struct AllRaysCallback final : btCollisionWorld::RayResultCallback {
        AllRaysCallback(Vector3 o, Vector3 d, float max, std::uint32_t m, bool t)
            : origin(o), unit(d), reach(max), mask(m), triggers(t) {}

        bool needsCollision(btBroadphaseProxy* proxy) const override {
            Collider* candidate = PhysicsBody::Of(static_cast<btCollisionObject*>(proxy->m_clientObject));
            if (!triggers && candidate->IsTrigger()) return false;
            const int layer = candidate->GetGameObject()->Layer();
            if ((mask & (1u << layer)) == 0) return false;
            Vector3 n{};
            const float distance = candidate->IntersectRay(origin, unit, n);
            if (distance < 0.0f || distance > reach) return false;
            hits.push_back(RaycastHit{origin + unit * distance, n, distance, candidate});
            return false;
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult&, bool) override { return 1; }

        Vector3 origin;
        Vector3 unit;
        float reach;
        std::uint32_t mask;
        bool triggers;
        mutable std::vector<RaycastHit> hits;
    };

    struct SweepCallback final : btCollisionWorld::ClosestConvexResultCallback {
        SweepCallback(std::uint32_t m, bool t, const GameObject* i)
            : ClosestConvexResultCallback(btVector3(0, 0, 0), btVector3(0, 0, 0)),
              mask(m),
              triggers(t),
              ignore(i) {}

        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const Collider* candidate =
                PhysicsBody::Of(static_cast<btCollisionObject*>(proxy->m_clientObject));
            if (!triggers && candidate->IsTrigger()) return false;
            if ((mask & (1u << candidate->GetGameObject()->Layer())) == 0) return false;
            if (ignore)
                for (const Transform* t = candidate->GetTransform(); t; t = t->Parent())
                    if (t->GetGameObject() == ignore) return false;
            return true;
        }

        std::uint32_t mask;
        bool triggers;
        const GameObject* ignore;
    };

    static void Build(PhysicsBody& body) {
        const Collider::WorldShape shape = body.collider->GetWorldShape();
        if (shape.kind == Collider::WorldShape::Kind::Sphere) {
            body.shape = std::make_unique<btSphereShape>(std::max(shape.radius, 1e-4f));
        } else {
            const Vector3 h = shape.halfExtents;
            auto box = std::make_unique<btBoxShape>(
                ToBt({std::max(h.x, 1e-4f), std::max(h.y, 1e-4f), std::max(h.z, 1e-4f)}));
            // The margin lies inside the box; keep it within thin boxes.
            box->setMargin(std::min(0.04f, 0.5f * std::max(std::min({h.x, h.y, h.z}), 1e-4f)));
            body.shape = std::move(box);
        }
        body.object.setCollisionShape(body.shape.get());
        body.built = shape;
        body.trigger = body.collider->IsTrigger();
        body.rigidbody = SimulatedBody(body);
        int flags = body.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
        if (body.rigidbody) {
            const float mass = body.rigidbody->Mass();
            btVector3 inertia(0, 0, 0);
            body.shape->calculateLocalInertia(mass, inertia);
            body.object.setMassProps(mass, inertia);
            Vector3 velocity = body.rigidbody->Velocity();
            PhysicsBody::TakeVelocity(*body.rigidbody, velocity);
            body.object.setLinearVelocity(ToBt(velocity));
            body.object.setAngularVelocity(btVector3(0, 0, 0));
            body.writtenCenter = shape.center;
            body.writtenRotation = shape.rotation;
        } else {
            // Fixed in place but followed when its transform moves.
            body.object.setMassProps(0.0f, btVector3(0, 0, 0));
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        }
        body.object.setCollisionFlags(flags);
        body.object.updateInertiaTensor();
    }

    struct Joint {
        Ref<CharacterJoint> joint;
        PhysicsBody* body;       // the joint's own, moved by physics
        PhysicsBody* connected;  // the connected body's
        std::unique_ptr<btPoint2PointConstraint> constraint;
    };

    void DropJoints(PhysicsBody& body) {
        std::erase_if(_joints, [&](Joint& j) {
            if (j.body != &body && j.connected != &body) return false;
            _world.removeConstraint(j.constraint.get());
            j.body->object.activate(true);
            return true;
        });
    }

    // Before a body moves, changes or leaves (and after it moved): wakes the sleeping bodies whose bounds
    // touch its bounds and those jointed to it, which would otherwise keep resting on, or hanging from,
    // what is no longer there.
    void WakeTouching(const PhysicsBody& body) {
        const btBroadphaseProxy* proxy = body.object.getBroadphaseHandle();
        if (proxy == nullptr) return;
        constexpr float reach = 0.05f;
        const btVector3 low = proxy->m_aabbMin - btVector3(reach, reach, reach);
        const btVector3 high = proxy->m_aabbMax + btVector3(reach, reach, reach);
        for (PhysicsBody* other : _bodies) {
            if (other == &body || !other->rigidbody || other->object.isActive()) continue;
            const btBroadphaseProxy* near = other->object.getBroadphaseHandle();
            if (near != nullptr && TestAabbAgainstAabb2(low, high, near->m_aabbMin, near->m_aabbMax))
                other->object.activate(true);
        }
        for (Joint& j : _joints)
            if (j.connected == &body || j.body == &body) j.body->object.activate(true);
    }

    PhysicsBody* BodyOn(const GameObject* object) const {
        for (PhysicsBody* body : _bodies)
            if (body->collider->GetGameObject() == object) return body;
        return nullptr;
    }

    // Keeps one constraint per active joint between two bodies in the world, the joint's own one moving.
    void UpdateJoints() {
        std::erase_if(_joints, [&](Joint& j) {
            CharacterJoint* joint = j.joint.Get();
            Rigidbody* connected = joint ? joint->ConnectedBody() : nullptr;
            const bool holds = joint && joint->IsActiveAndEnabled() && j.body->rigidbody && connected &&
                               BodyOn(connected->GetGameObject()) == j.connected;
            if (!holds) {
                _world.removeConstraint(j.constraint.get());
                j.body->object.activate(true);
            }
            return !holds;
        });
        for (PhysicsBody* body : _bodies) {
            if (!body->rigidbody) continue;
            CharacterJoint* joint = body->collider->GetComponent<CharacterJoint>();
            if (!joint || !joint->IsActiveAndEnabled() || !joint->ConnectedBody()) continue;
            if (std::any_of(_joints.begin(), _joints.end(),
                            [&](const Joint& j) { return j.joint.Get() == joint; }))
                continue;
            PhysicsBody* connected = BodyOn(joint->ConnectedBody()->GetGameObject());
            if (!connected || connected == body) continue;
            const btVector3 anchor = ToBt(joint->GetTransform()->Position());
            const btVector3 pivotA = body->object.getWorldTransform().inverse() * anchor;
            const btVector3 pivotB = connected->object.getWorldTransform().inverse() * anchor;
            auto constraint =
                std::make_unique<btPoint2PointConstraint>(body->object, connected->object, pivotA, pivotB);
            _world.addConstraint(constraint.get(), true);  // the joined limbs do not collide with each other
            body->object.activate(true);
            _joints.push_back({joint, body, connected, std::move(constraint)});
        }
    }

    static Rigidbody* SimulatedBody(const PhysicsBody& body) {
        Rigidbody* rigidbody = body.collider->GetComponent<Rigidbody>();
        return rigidbody && rigidbody->IsSimulated() ? rigidbody : nullptr;
    }

    // Awake: its first detection is still to come.
    void Insert(PhysicsBody& body) {
        _world.addRigidBody(&body.object);
        _world.updateSingleAabb(&body.object);  // with the contact margin, as every later update
        body.object.forceActivationState(ACTIVE_TAG);
        body.object.setDeactivationTime(0.0f);
        body.object.setSleepingThresholds(SleepSpeed, SleepAngularSpeed);
        if (body.rigidbody) ApplyGravity(body);
    }

    // Whether the gravity changed.
    static bool ApplyGravity(PhysicsBody& body) {
        const bool gravity = body.rigidbody && body.rigidbody->UseGravity();
        const btVector3 pull(0.0f, gravity ? Gravity : 0.0f, 0.0f);
        if (body.object.getGravity() == pull) return false;
        body.object.setGravity(pull);
        return true;
    }

    static void Place(PhysicsBody& body) {
        const Quaternion q = body.built.rotation;
        body.object.setWorldTransform(btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBt(body.built.center)));
    }

    static void Raise(const Event<Collider*>& event, Collider* other) {
        try {
            event.Invoke(other);
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }

    // Raises the event on both colliders with the other, the trigger first; with whileBoth, only while the
    // pair still overlaps (a handler of the first may have ended it).
    void RaisePair(const Overlap& o, Event<Collider*> Collider::*event, bool whileBoth) {
        Ref<Collider> a(o.a), b(o.b);
        if (!a || !b) return;
        if (b.Get()->IsTrigger() && !a.Get()->IsTrigger()) std::swap(a, b);
        const auto still = [&] {
            return a && b && (!whileBoth || std::binary_search(_overlaps.begin(), _overlaps.end(), o));
        };
        if (still()) Raise(a.Get()->*event, b.Get());
        if (still()) Raise(b.Get()->*event, a.Get());
    }

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
    TrackedPairsOnly _filter;
    std::vector<PhysicsBody*> _bodies;
    std::vector<Overlap> _overlaps;  // sorted
    std::vector<Overlap> _current, _entered, _stayed, _exited;
    std::vector<Joint> _joints;
    bool _dirty = true;
    std::int64_t _syncedFrame = -1;
};

PhysicsWorld& TheWorld() {
    static PhysicsWorld world;
    return world;
}

}  // namespace

Collider::Collider() = default;

Collider::~Collider() {
    if (_body) TheWorld().Remove(*_body);
}

void Collider::OnEnable() {
    if (!_body) _body = std::make_unique<PhysicsBody>(this);
    TheWorld().Add(*_body);
}

void Collider::Changed() {
    if (_body) TheWorld().MarkDirty();
}

void Collider::OnDisable() {
    if (_body) TheWorld().Remove(*_body);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    const float length = direction.Magnitude();
    if (!(length > 1e-5f) || !(maxDistance >= 0.0f)) return false;
    return TheWorld().Raycast(origin, direction / length, maxDistance, layerMask,
                              triggers == QueryTriggerInteraction::Collide, hit);
}

std::size_t Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> hits, float maxDistance,
                                     std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    const float length = ray.direction.Magnitude();
    if (!(length > 1e-5f) || !(maxDistance >= 0.0f)) return 0;
    return TheWorld().RaycastAll(ray.origin, ray.direction / length, maxDistance, layerMask,
                                 triggers == QueryTriggerInteraction::Collide, hits);
}

bool Physics::CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit& hit,
                          float maxDistance, std::uint32_t layerMask, QueryTriggerInteraction triggers,
                          const GameObject* ignore, float allowedPenetration) {
    const float length = direction.Magnitude();
    if (!(length > 1e-5f) || !(maxDistance >= 0.0f)) return false;
    return TheWorld().CapsuleCast(point1, point2, radius, direction / length, maxDistance, layerMask,
                                  triggers == QueryTriggerInteraction::Collide, ignore, allowedPenetration,
                                  hit);
}

void Physics::SyncTransforms() {
    TheWorld().Sync();
}

void Physics::Simulate(float deltaTime) {
    if (!(deltaTime > 0.0f)) return;
    TheWorld().Simulate(deltaTime);
}

bool Rigidbody::IsSleeping() const {
    return TheWorld().IsSleeping(*this);
}

Vector3 Rigidbody::Velocity() const {
    return _velocity;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    _velocity = velocity;
    _velocitySet = true;
}

}  // namespace Engine
