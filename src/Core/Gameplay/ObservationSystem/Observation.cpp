/*
 * Turns the manager's repeated visibility tests into enter, stay and leave steps. Observe compares
 * the present answer with the list of targets already in view: a new target raises the events and
 * runs In, a known one runs only Stay, a lost one runs Out. Initialize has to come first, as it
 * registers the component and stores the manager that Dispose later unregisters from.
 */
#include "Core/Gameplay/ObservationSystem/Observation.h"

#include <algorithm>

#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ObservationSystem/IObservationManager.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"

namespace Core::Gameplay::ObservationSystem {

namespace {

ObservedInteractor* InteractorOf(const IObservable& target) {
    Engine::GameObject* object = target.SceneObject();
    return object ? object->GetComponent<ObservedInteractor>() : nullptr;
}

}  // namespace

void Observable::Awake() {
    _actor = GetComponent<ActorSystem::IActor>();
    if (!_actor) Engine::Debug::LogError(Engine::Format("Not found actor on Observable {0}", Name()));
}

IViewPoint* Observable::ViewPoint() const {
    return _actor ? _actor->ViewPoint() : nullptr;
}

void Observable::Initialize(IObservationManager& manager) {
    _controller = &manager;
    manager.Register(static_cast<IObservable&>(*this));
}

void Observable::Dispose() {
    if (_disposed) return;
    // Set before unregistering, so a second call, such as OnDestroy after the manager's Clear,
    // returns at once.
    _disposed = true;
    if (_controller) _controller->Unregister(static_cast<IObservable&>(*this));
    _controller = nullptr;
}

bool Observer::IsInView(const IObservable& target) const {
    return std::find(_observables.begin(), _observables.end(), &target) != _observables.end();
}

void Observer::Initialize(IObservationManager& manager) {
    // Room for the few targets an observer usually sees at once (the player and a companion or two).
    _observables.reserve(ReservedTargets);
    _controller = &manager;
    manager.Register(static_cast<IObserver&>(*this));
}

void Observer::Dispose() {
    if (_disposed) return;
    _disposed = true;
    if (_controller) _controller->Unregister(static_cast<IObserver&>(*this));
    _controller = nullptr;
    _targetInteractor.Reset();
}

void Observer::Observe(IObservable& target, Engine::Vector3 position) {
    // A disabled observer takes the else branch, so its targets leave view at the next Observe and
    // not at the moment of disabling.
    if (m_isEnabled && m_fieldOfView->IsVisible(position)) {
        StartObservation(target);
    } else {
        CompleteObservation(target);
    }
}

void Observer::StartObservation(IObservable& target) {
    if (IsInView(target)) {
        if (m_interactable) m_interactable->ExecuteStay(_targetInteractor.Get());
        return;
    }
    // Recorded before any event is raised, so handlers already find the target in view.
    _observables.push_back(&target);
    ++_observablesCount;
    const ObserveEventArgs args(&target, this);
    OnIn.Invoke(args);
    target.StartObservation(args);
    ObservedInteractor* interactor = InteractorOf(target);
    // A target without an interactor leaves the earlier one remembered for Stay, while In below
    // receives nullptr.
    if (interactor) _targetInteractor = interactor;
    if (m_interactable) m_interactable->ExecuteIn(interactor);
}

void Observer::CompleteObservation(IObservable& target) {
    if (_observablesCount == 0) return;
    // The last entry fills the gap, which avoids shifting the rest but changes the order: removing
    // A from A, B, C leaves C, B.
    const auto found = std::find(_observables.begin(), _observables.end(), &target);
    if (found == _observables.end()) return;
    *found = _observables.back();
    _observables.pop_back();
    --_observablesCount;
    const ObserveEventArgs args(&target, this);
    OnOut.Invoke(args);
    target.CompleteObservation(args);
    // Looked up again from the target, since the remembered interactor may belong to another one.
    if (m_interactable) m_interactable->ExecuteOut(InteractorOf(target));
    _targetInteractor.Reset();
}

void Observer::Validate() const {
    if (m_fieldOfView) m_fieldOfView->Validate(GetGameObject());
}

}  // namespace Core::Gameplay::ObservationSystem
