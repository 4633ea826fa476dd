/*
 * Links transforms into a tree and derives world values by walking the parent chain. A transform
 * is listed among its parent's children or its scene's roots, and SiblingList picks that list from
 * _parent, so list and pointer have to change together. World setters convert into the parent's
 * space and store local values, which is why SetParent reads the world values before relinking and
 * writes them back afterwards.
 */
#include "Engine/Transform.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Engine/GameObject.h"
#include "Engine/ObjectLifecycle.h"
#include "Engine/Scene.h"

namespace Engine {

namespace {

// Gives 0 for a zero divisor, so a zero scale axis does not turn into infinity.
float SafeDivide(float value, float by) {
    return by == 0.0f ? 0.0f : value / by;
}

Vector3 SafeDivide(Vector3 value, Vector3 by) {
    return {SafeDivide(value.x, by.x), SafeDivide(value.y, by.y), SafeDivide(value.z, by.z)};
}

// Matches the part before the first slash among the children, then recurses with the rest. For
// "arm/hand" with two children named arm, where only the second has a hand, the first recursion
// returns null and the loop goes on to the second.
Transform* FindPath(const Transform& from, std::string_view path) {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (std::size_t i = 0; i < from.ChildCount(); ++i) {
        Transform* child = from.GetChild(i);
        if (child->Name() != head) continue;
        if (slash == std::string_view::npos) return child;
        // Another child of the same name may hold the rest of the path.
        if (Transform* found = FindPath(*child, path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace

Transform::Transform() = default;

Transform::~Transform() = default;

// ---- hierarchy ----

std::vector<Transform*>& Transform::SiblingList() const {
    return _parent ? _parent->_children : GetGameObject()->_scene->_roots;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::GetChild(std::size_t index) const {
    if (index >= _children.size())
        throw std::out_of_range("Engine::Transform::GetChild: index " + std::to_string(index) + " of " +
                                std::to_string(_children.size()) + " children of '" + Name() + "'");
    return _children[index];
}

Transform* Transform::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    return FindPath(*this, path);
}

std::size_t Transform::GetSiblingIndex() const {
    const auto& siblings = SiblingList();
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
    auto& siblings = SiblingList();
    const auto current = std::find(siblings.begin(), siblings.end(), this);
    // Erasing first makes the index count positions without this transform: moving A to 1 in A, B,
    // C leaves B, C and then gives B, A, C.
    siblings.erase(current);
    // SetAsLastSibling passes the size from before the erase, one too many by now, and relies on
    // this clamp.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(SiblingList().size());
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject& go = *GetGameObject();
    go.ThrowIfDestroying("SetParent");
    if (parent) {
        parent->GetGameObject()->ThrowIfDestroying("SetParent (as the new parent)");
        // IsChildOf counts the transform itself, so this one test refuses both self-parenting and
        // a cycle, which would make the parent walks endless.
        if (parent->IsChildOf(this))
            throw std::invalid_argument("Engine::Transform::SetParent: '" + parent->Name() + "' is '" +
                                        Name() + "' or one of its descendants");
    }
    if (parent == _parent) return;
    Detail::World& world = Detail::RequireWorld("Transform::SetParent");
    Detail::BusyScope busy(world);

    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();

    // Must precede the change of _parent, since SiblingList would otherwise return the new list.
    std::erase(SiblingList(), this);
    _parent = parent;
    Scene& target = parent ? *parent->GetGameObject()->_scene : *go._scene;
    if (parent)
        parent->_children.push_back(this);
    else
        target._roots.push_back(this);
    if (&target != go._scene) Detail::Lifecycle::MoveSubtreeToScene(go, target);

    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent scaled 2 becomes a local 3.
        _localScale = parent ? SafeDivide(scale, parent->LossyScale()) : scale;
    }
    Detail::Lifecycle::UpdateActivity(go);
}

// ---- world values ----

Vector3 Transform::TransformPoint(Vector3 point) const {
    const Vector3 local = _localPosition + _localRotation * Vector3::Scale(_localScale, point);
    return _parent ? _parent->TransformPoint(local) : local;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    // Undoes the outermost ancestor first, then translation, rotation and scale, the reverse of
    // TransformPoint. With position 10 and scale 2 on an unrotated axis, 3 maps to 16, and (16 -
    // 10) / 2 gives 3 back.
    const Vector3 inParent = _parent ? _parent->InverseTransformPoint(point) : point;
    return SafeDivide(Quaternion::Inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

Vector3 Transform::TransformVector(Vector3 vector) const {
    const Vector3 local = _localRotation * Vector3::Scale(_localScale, vector);
    return _parent ? _parent->TransformVector(local) : local;
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return Quaternion::Inverse(Rotation()) * direction;
}

Vector3 Transform::Position() const {
    // _localPosition is already in the parent's space, so this object's own rotation and scale
    // play no part.
    return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 position) {
    _localPosition = _parent ? _parent->InverseTransformPoint(position) : position;
}

Quaternion Transform::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    // Normalizing keeps rounding error in the products from changing the stored rotation's length.
    _localRotation = (_parent ? Quaternion::Inverse(_parent->Rotation()) * rotation : rotation).Normalized();
}

Vector3 Transform::LossyScale() const {
    // The world axes' images measured along this object's own rotated axes.
    const Quaternion inverse = Quaternion::Inverse(Rotation());
    const Vector3 x = inverse * TransformVector(Vector3::Right());
    const Vector3 y = inverse * TransformVector(Vector3::Up());
    const Vector3 z = inverse * TransformVector(Vector3::Forward());
    // Keeps the diagonal only; off-axis parts, which appear when a child is rotated under a
    // non-uniform scale, are dropped.
    return {x.x, y.y, z.z};
}

}  // namespace Engine
