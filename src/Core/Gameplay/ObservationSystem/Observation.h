#pragma once

// The observation components on actors' scene objects: an Observer watches through its field of view, an
// Observable is what it may see. Both register with the observation manager from Initialize until they
// are disposed (also when their object is destroyed). Main thread.

#include <cstddef>
#include <memory>
#include <vector>

#include "Core/Gameplay/ObservationSystem/FieldOfView.h"
#include "Core/Gameplay/ObservationSystem/IObserver.h"
#include "Core/Gameplay/ObservationSystem/IObserverInteractable.h"
#include "Engine/Component.h"
#include "Engine/Ref.h"

namespace Core::Gameplay::ActorSystem {
class IActor;
}

namespace Core::Gameplay::ObservationSystem {

class Observable final : public Engine::Component, public IObservable {
public:
    // The actor of its object; nullptr when there is none.
    ActorSystem::IActor* Actor() const { return _actor; }
    // The actor's eyes.
    IViewPoint* ViewPoint() const override;
    void Initialize(IObservationManager& manager) override;
    void StartObservation(const ObserveEventArgs& args) override { OnIn.Invoke(args); }
    void CompleteObservation(const ObserveEventArgs& args) override { OnOut.Invoke(args); }
    Engine::GameObject* SceneObject() const override { return GetGameObject(); }
    // Once: unregisters from the manager it was initialised with.
    void Dispose() override;

protected:
    void Awake() override;
    void OnDestroy() override { Dispose(); }

private:
    ActorSystem::IActor* _actor = nullptr;
    IObservationManager* _controller = nullptr;
    bool _disposed = false;
};

class Observer final : public Engine::Component, public IObserver {
public:
    static constexpr std::size_t ReservedTargets = 4;

    IFieldOfView& fieldOfView() override { return *m_fieldOfView; }
    void Enable() override { m_isEnabled = true; }
    void Disable() override { m_isEnabled = false; }
    bool IsEnabled() const { return m_isEnabled; }
    void Initialize(IObservationManager& manager) override;
    void Observe(IObservable& target, Engine::Vector3 position) override;
    Engine::GameObject* SceneObject() const override { return GetGameObject(); }
    Tasks::CancellationToken LifetimeToken() override { return DestroyCancellationToken(); }
    // Once: unregisters and forgets the remembered interactor. What is in view stays so, silently.
    void Dispose() override;

    bool IsInView(const IObservable& target) const;
    // The editor check: the field of view against this object.
    void Validate() const;
    int ObservablesCount() const { return _observablesCount; }

    // Authored.
    std::shared_ptr<IFieldOfView> m_fieldOfView = std::make_shared<FieldOfView>();
    // Optional; on the same object, so it lives as long as the observer.
    IObserverInteractable* m_interactable = nullptr;

protected:
    void OnEnable() override { m_isEnabled = true; }
    void OnDisable() override { m_isEnabled = false; }
    void OnDestroy() override { Dispose(); }

private:
    void StartObservation(IObservable& target);
    void CompleteObservation(IObservable& target);

    bool m_isEnabled = true;
    // The observables now in view, in no order. A short list whose room is kept, so that targets coming
    // into view and leaving it do not allocate.
    std::vector<IObservable*> _observables;
    int _observablesCount = 0;
    IObservationManager* _controller = nullptr;
    bool _disposed = false;
    // The interactor of the last newly seen target that had one.
    Engine::Ref<ObservedInteractor> _targetInteractor;
};

}  // namespace Core::Gameplay::ObservationSystem
