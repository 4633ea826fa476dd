#pragma once

// A named node of a scene: a Transform (always its first component) plus other components.
// GameObjects are made with GameObject::Create and live in a scene until destroyed; they need a running
// Engine::Runtime (std::logic_error otherwise).

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Object.h"

namespace Engine {

class Scene;
class Transform;

class GameObject final : public Object {
public:
    ~GameObject() override;

    // A new active GameObject, as the last root of the active scene, or as the last child of `parent` (at
    // the parent's origin) in the parent's scene. TTransform lets a subclass of Transform take its place.
    template <class TTransform = Transform>
    static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);

    Transform* GetTransform() const { return _transform; }
    Scene& GetScene() const { return *_scene; }

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return _tag == tag; }
    // 0..31 (std::invalid_argument otherwise).
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    // Runs Awake/OnEnable or OnDisable over the subtree whose activity in hierarchy changes.
    void SetActive(bool active);

    // Adds a component made as T(args...). When the GameObject is active in hierarchy, Awake and OnEnable run
    // before this returns. Returns nullptr if the component destroyed itself in those hooks. Throws
    // std::logic_error on a GameObject that is being destroyed.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    // The first component of type T (including components waiting for end-of-frame destruction).
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This GameObject first, then its descendants depth-first in child order. Without includeInactive only
    // GameObjects active in hierarchy are searched.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This GameObject first, then its parents up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    std::size_t ComponentCount() const { return _components.size(); }

private:
    friend struct Detail::Lifecycle;
    friend class Component;
    friend class Transform;
    friend class Scene;

    enum class State : unsigned char { Alive, Destroying, Destroyed };

    explicit GameObject(std::string name);

    using TransformFactory = std::unique_ptr<Transform> (*)();
    static GameObject* CreateWith(std::string name, Transform* parent, TransformFactory makeTransform);
    // Takes ownership, runs the hooks due; false when the component did not survive them.
    bool Attach(std::unique_ptr<Component> component);
    // Sets the owner that the Component constructor picks up; the previous value is restored by the caller.
    static GameObject* ExchangeConstructingOwner(GameObject* owner);
    void ThrowIfDestroying(const char* operation) const;

    // Depth-first from this GameObject until the visitor returns true; returns whether it did.
    bool VisitSubtree(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;
    bool VisitParents(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;

    template <class T>
    T* FirstOfType() const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void AppendOfType(std::vector<T*>& out) const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }

    std::vector<std::unique_ptr<Component>> _components;
    Transform* _transform = nullptr;
    Scene* _scene = nullptr;
    std::string _tag = "Untagged";
    std::size_t _worldSlot = 0;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    State _state = State::Alive;
};

// ---- templates ----

template <class TTransform>
GameObject* GameObject::Create(std::string name, Transform* parent) {
    static_assert(std::is_base_of_v<Transform, TTransform>, "TTransform must derive from Engine::Transform");
    return CreateWith(std::move(name), parent, [] { return std::unique_ptr<Transform>(new TTransform()); });
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T> needs a Component type");
    static_assert(!std::is_base_of_v<Transform, T>, "a GameObject has exactly one Transform");
    ThrowIfDestroying("AddComponent");
    GameObject* previous = ExchangeConstructingOwner(this);
    std::unique_ptr<T> made;
    try {
        made = std::make_unique<T>(std::forward<Args>(args)...);
    } catch (...) {
        ExchangeConstructingOwner(previous);
        throw;
    }
    ExchangeConstructingOwner(previous);
    T* raw = made.get();
    return Attach(std::move(made)) ? raw : nullptr;
}

template <class T>
T* GameObject::GetComponent() const {
    return FirstOfType<T>();
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    AppendOfType(out);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitSubtree(includeInactive,
                 [&](const GameObject& go) { return (found = go.FirstOfType<T>()) != nullptr; });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    VisitSubtree(includeInactive, [&](const GameObject& go) {
        go.AppendOfType(out);
        return false;
    });
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    T* found = nullptr;
    VisitParents(includeInactive,
                 [&](const GameObject& go) { return (found = go.FirstOfType<T>()) != nullptr; });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    VisitParents(includeInactive, [&](const GameObject& go) {
        go.AppendOfType(out);
        return false;
    });
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}

template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}

}  // namespace Engine

#include "Engine/Transform.h"
