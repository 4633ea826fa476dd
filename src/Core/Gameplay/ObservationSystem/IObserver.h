#pragma once

// The two sides of an observation: an observer with a field of view, and an observable it may see.
// Main thread.

#include "Core/IDisposable.h"
#include "Engine/Event.h"
#include "Engine/Math.h"
#include "Tasks/Cancellation.h"

namespace Engine {
class GameObject;
}

namespace Core::Gameplay::ObservationSystem {

class IFieldOfView;
class IObservable;
class IObservationManager;
class IObserver;
class IViewPoint;

struct ObserveEventArgs {
    ObserveEventArgs(IObservable* observable, IObserver* observer)
        : Observable(observable), Observer(observer) {}
    IObservable* Observable;
    IObserver* Observer;
};

class IObservable : public ::Core::IDisposable {
public:
    Engine::Event<const ObserveEventArgs&> OnIn;
    Engine::Event<const ObserveEventArgs&> OnOut;

    // nullptr when it has nothing to look at; it is then not observed.
    virtual IViewPoint* ViewPoint() const = 0;
    virtual void Initialize(IObservationManager& manager) = 0;
    virtual void StartObservation(const ObserveEventArgs& args) = 0;
    virtual void CompleteObservation(const ObserveEventArgs& args) = 0;
    // nullptr for one that is not on the scene.
    virtual Engine::GameObject* SceneObject() const = 0;
};

class IObserver : public ::Core::IDisposable {
public:
    Engine::Event<const ObserveEventArgs&> OnIn;
    Engine::Event<const ObserveEventArgs&> OnOut;

    virtual IFieldOfView& fieldOfView() = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void Initialize(IObservationManager& manager) = 0;
    // Puts target in view when it is visible at position, else out of view.
    virtual void Observe(IObservable& target, Engine::Vector3 position) = 0;
    virtual Engine::GameObject* SceneObject() const = 0;
    virtual Tasks::CancellationToken LifetimeToken() = 0;
};

class IObservationChangeHandler {
public:
    virtual ~IObservationChangeHandler() = default;
    virtual void OnIn(const ObserveEventArgs& args) = 0;
    virtual void OnOut(const ObserveEventArgs& args) = 0;
};

}  // namespace Core::Gameplay::ObservationSystem
