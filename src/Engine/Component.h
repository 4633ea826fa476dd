#pragma once

// Base of everything attached to a GameObject, with the per-frame and lifecycle hooks.
//
// Hook order (all on the main thread; a hook that throws is logged through Debug::LogException and the
// engine carries on with the next call):
//   Awake        once, when the GameObject is first active in hierarchy (at AddComponent, or later when it
//                or a parent is activated); called even when the component itself is disabled.
//   OnEnable     after Awake, and every time the component becomes enabled while active in hierarchy.
//   Start        once, before the component's first Update: in the Start pass of the next frame after it
//                was first enabled (components enabled during that pass are started in the same pass).
//   Update       every frame, while enabled and active in hierarchy, after Start.
//   LateUpdate   every frame after all Updates.
//   OnDisable    when disabled, deactivated, or destroyed while enabled.
//   OnDestroy    at destruction, after OnDisable, only for components that were awoken.
//   OnApplicationFocus / OnApplicationPause / OnApplicationQuit: raised to every enabled component active
//                in hierarchy.
// Activating a subtree first marks the whole subtree active, then runs Awake and OnEnable component by
// component in hierarchy order (each GameObject's components in order, then its children); deactivation
// runs OnDisable in the same order.
//
// The base Update and LateUpdate take the component out of those passes, so a component only costs frame
// time for the hooks it overrides; overrides must not call the base versions.
//
// Components are made by GameObject::AddComponent<T>(args...), never directly; the owner is already set
// while T's constructor runs.

#include <memory>
#include <string>

#include "Engine/Object.h"
#include "Tasks/Cancellation.h"

namespace Engine {

class GameObject;
class Scene;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    GameObject* GetGameObject() const { return _gameObject; }
    Transform* GetTransform() const;

    const std::string& Name() const override;
    void SetName(std::string name) override;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, active in hierarchy and between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return _activeAndEnabled; }

    // Cancelled when this component is destroyed (after its OnDestroy). Made on first use. A task that
    // touches the component after a wait must wait with this token: the component's memory is kept only
    // until the next task pass after its destruction, where such waits end with OperationCanceledException.
    Tasks::CancellationToken DestroyCancellationToken();

    // Shorthands for the same calls on the GameObject (defined in Engine/GameObject.h).
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    bool CompareTag(const std::string& tag) const;

protected:
    Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend struct Detail::Lifecycle;
    friend class GameObject;
    friend class Runtime;

    enum class State : unsigned char { Alive, Destroying, Destroyed };

    GameObject* _gameObject = nullptr;
    std::unique_ptr<Tasks::CancellationTokenSource> _destroySource;
    // Slots in the scene's update and late-update lists, -1 when not listed.
    int _updateSlot = -1;
    int _lateUpdateSlot = -1;
    bool _enabled = true;
    bool _awoken = false;
    bool _activeAndEnabled = false;
    bool _started = false;
    bool _startQueued = false;
    bool _wantsUpdate = true;
    bool _wantsLateUpdate = true;
    State _state = State::Alive;
};

}  // namespace Engine

#include "Engine/GameObject.h"
