#pragma once

// Base of every engine-owned object (GameObject, Component and its subclasses).
//
// Ownership: the engine owns these objects; code refers to them with raw pointers for the current call and
// with Engine::Ref<T> (Engine/Ref.h) across frames. A Ref reads as missing once the object is destroyed;
// a raw pointer must not be used after its object's destruction.
//
// All of this is main-thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Component;
class GameObject;
template <class T>
class Ref;

namespace Detail {
struct Lifecycle;
// Shared between an object and every Ref to it, so a Ref can tell "destroyed" without touching the object.
struct LivenessBlock {
    bool alive = true;
};
}  // namespace Detail

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // A component's name is its GameObject's name.
    virtual const std::string& Name() const;
    virtual void SetName(std::string name);
    // Unique among all objects made in this process.
    std::int64_t GetInstanceID() const { return _instanceId; }

    // Destroys at the end of the current frame (or of the next frame when called between frames): until
    // then the object stays usable and findable. A GameObject takes its components and children with it.
    // Null or already destroyed: nothing. A Transform cannot be destroyed on its own (std::invalid_argument).
    static void Destroy(Object* obj);
    // Destroys now: OnDisable (when enabled) then OnDestroy (when awoken), and every Ref reads missing on
    // return. The memory is released at the end of the first frame whose task pass ran after this, so an
    // object may destroy itself from its own hook and waits cancelled by its destroy token unwind safely.
    static void DestroyImmediate(Object* obj);
    // Moves the root GameObject (or the root GameObject of a component) into the "DontDestroyOnLoad"
    // scene, which single-mode scene loads never unload. Non-root objects are left alone with a warning.
    static void DontDestroyOnLoad(Object* obj);

    // Every component of type T (or GameObject when T is GameObject) in the loaded scenes, in scene load
    // order and hierarchy order. Without includeInactive only those on GameObjects active in hierarchy.
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);

protected:
    explicit Object(std::string name = {});

private:
    friend struct Detail::Lifecycle;
    template <class U>
    friend class Ref;

    // Visits GameObjects of the loaded scenes in order until the visitor returns true.
    static void VisitLoadedGameObjects(bool includeInactive, const std::function<bool(GameObject&)>& visit);
    static void VisitLoadedComponents(bool includeInactive, const std::function<bool(Component&)>& visit);

    std::string _name;
    std::int64_t _instanceId;
    std::shared_ptr<Detail::LivenessBlock> _liveness;
};

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    if constexpr (std::is_same_v<T, GameObject>) {
        VisitLoadedGameObjects(includeInactive, [&](GameObject& go) {
            found.push_back(&go);
            return false;
        });
    } else {
        VisitLoadedComponents(includeInactive, [&](Component& c) {
            if (auto* t = dynamic_cast<T*>(&c)) found.push_back(t);
            return false;
        });
    }
    return found;
}

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
        VisitLoadedGameObjects(includeInactive, [&](GameObject& go) {
            found = &go;
            return true;
        });
    } else {
        VisitLoadedComponents(includeInactive, [&](Component& c) {
            found = dynamic_cast<T*>(&c);
            return found != nullptr;
        });
    }
    return found;
}

}  // namespace Engine
