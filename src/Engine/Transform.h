#pragma once

// Position, rotation and scale of a GameObject, and its place in the hierarchy (ordered children).
// World values are computed from the chain of parents on each call (nothing is cached), so they are always
// current. Scale is composed per axis; LossyScale is the world scale measured along the object's own axes
// (exact unless a parent with non-uniform scale is rotated relative to its child).

#include <cstddef>
#include <string_view>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math.h"

namespace Engine {

class Transform : public Component {
public:
    // Made only by GameObject::Create.
    Transform();
    ~Transform() override;

    // ---- hierarchy ----
    Transform* Parent() const { return _parent; }
    // Same as SetParent(parent, true).
    void SetParent(Transform* parent) { SetParent(parent, true); }
    // Moves under `parent` as its last child (nullptr: a root of the current scene, as its last root).
    // worldPositionStays keeps the world position, rotation and (as closely as the new parent allows) scale;
    // otherwise the local values are kept. Joining a parent in another scene moves the subtree there.
    // Activity in hierarchy follows the new parent (running the hooks). Throws std::invalid_argument when
    // `parent` is this transform or one of its descendants, std::logic_error while either is being destroyed.
    void SetParent(Transform* parent, bool worldPositionStays);
    Transform* Root();
    // True for the ancestor itself too.
    bool IsChildOf(const Transform* ancestor) const;

    std::size_t ChildCount() const { return _children.size(); }
    // std::out_of_range for an index past the end.
    Transform* GetChild(std::size_t index) const;
    // A direct child by name, or a path of names "a/b/c" below this transform, inactive ones included; the
    // first match in child order. nullptr when none.
    Transform* Find(std::string_view path) const;

    // Index among the parent's children (or among the scene's roots for a root).
    std::size_t GetSiblingIndex() const;
    // Clamped to the last index.
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // ---- local values ----
    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position) { _localPosition = position; }
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation) { _localRotation = rotation.Normalized(); }
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { _localRotation = Quaternion::Euler(degrees); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) { _localScale = scale; }

    // ---- world values ----
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 LossyScale() const;

    // World directions of the local axes.
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }

    // Local point to world point and back (a zero scale axis maps back to 0).
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    // Directions: rotation only.
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const;

private:
    friend struct Detail::Lifecycle;
    friend class GameObject;

    // Local to world for a vector (rotation and scale, no translation).
    Vector3 TransformVector(Vector3 vector) const;
    std::vector<Transform*>& SiblingList() const;

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition{};
    Quaternion _localRotation{};
    Vector3 _localScale = Vector3::One();
};

}  // namespace Engine
