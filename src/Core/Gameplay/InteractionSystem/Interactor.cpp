/*
 * Turns trigger overlaps into a set of current targets and tells the targets and listeners when
 * that set changes. Awake finds the services, OnEnable subscribes to the trigger and to actor
 * destruction, and OnDisable ends those subscriptions. Enter and stay reports pass through
 * IsActive, Filter and IsNoObstacles before AddTarget or RemoveTarget, which keep _ineractables
 * and _ineractablesCount in step. Targets are held as raw pointers, so one whose actor is about to
 * be destroyed must leave the set beforehand.
 */
#include "Core/Gameplay/InteractionSystem/Interactor.h"

#include <algorithm>

#include "Core/App.h"
#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ObservationSystem/IViewPoint.h"
#include "Core/Patterns/ServiceLocator.h"
#include "Engine/Collider.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Physics.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Location/ILocationManager.h"
#include "Gameplay/Location/LocationEvents.h"
#include "UI/uGUIManager/UIManager.h"

namespace Core::Gameplay::InteractionSystem {

IInteractable* FindInteractable(Engine::Collider* collider) {
    auto* object = collider ? collider->GetGameObject() : nullptr;
    return object ? object->GetComponentInParent<IInteractable>(true) : nullptr;
}

void Interactor::Awake() {
    if (!_actor) _actor = GetComponent<ActorSystem::IActor>();
    if (!_locationManager) {
        if (const auto services = ::Gameplay::GameplayFlow::CurrentGameplaySession())
            _locationManager = services->Services().TryGetService<::Gameplay::Location::ILocationManager>();
    }
    if (!_uiManager) _uiManager = ::Core::App::UIManager();
}

void Interactor::OnEnable() {
    // Relies on Awake having filled _locationManager; without it, actor destruction is not heard
    // and targets leave only through the trigger or Dispose.
    if (_locationManager)
        _actorDestroyed = _locationManager->LocationEvents().OnBeforeActorDestroyed.Subscribe(
            [this](const ActorEventArgs& args) { OnBeforeActorDestroyed(args.actor); });
    if (auto* trigger = _trigger.Get()) {
        _triggerEnter =
            trigger->OnTriggerEnter.Subscribe([this](Engine::Collider* other) { OnTriggerEnter(other); });
        _triggerStay =
            trigger->OnTriggerStay.Subscribe([this](Engine::Collider* other) { OnTriggerStay(other); });
        _triggerExit =
            trigger->OnTriggerExit.Subscribe([this](Engine::Collider* other) { OnTriggerExit(other); });
    }
}

// The handlers capture this, so they must not outlive the component's enabled time. The targets
// are not cleared here.
void Interactor::OnDisable() {
    _actorDestroyed.Unsubscribe();
    _triggerEnter.Unsubscribe();
    _triggerStay.Unsubscribe();
    _triggerExit.Unsubscribe();
}

ObservationSystem::IViewPoint* Interactor::ViewPoint() const {
    return _actor ? _actor->ViewPoint() : nullptr;
}

// Listeners of OnInteract hear of the interaction before its actions start. Neither CanInteract
// nor membership in the targets is tested here, so that is up to the caller.
void Interactor::Interact(IInteractable* interactable) {
    if (!interactable) return;
    OnInteract.Invoke(InteractEventArgs(this, interactable));
    interactable->ExecuteInteraction(InteractionNames::Interact, this);
}

bool Interactor::IsActive() const {
    if (_uiManager && _uiManager->IsInputBlockedByUI()) return false;
    return std::all_of(_activeConditions.begin(), _activeConditions.end(),
                       [this](const std::shared_ptr<IInteractorActiveCondition>& condition) {
                           // An empty entry in the list counts as passed. The cast is needed
                           // because Check takes a mutable interactor while IsActive is const.
                           return !condition || condition->Check(const_cast<Interactor*>(this));
                       });
}

bool Interactor::Filter(IInteractable* interactable) {
    return std::all_of(_filters.begin(), _filters.end(),
                       [&](const std::shared_ptr<IInteractionFilter>& filter) {
                           return !filter || filter->Filter(interactable, this);
                       });
}

bool Interactor::IsNoObstacles(IInteractable* interactable) {
    if (!_checkObstacles || !interactable) return true;
    // Only the listed types are tested for obstacles; with an empty list every interactable
    // passes, even with _checkObstacles on.
    if (std::find(_interactionTypesToCheck.begin(), _interactionTypesToCheck.end(), interactable->Type()) ==
        _interactionTypesToCheck.end())
        return true;
    auto* from = ViewPoint();
    auto* to = interactable->ViewPoint();
    // Without both view points there is no line to test, so the target is accepted.
    if (!from || !to) return true;
    const Engine::Vector3 offset = to->Position() - from->Position();
    const float distance = offset.Magnitude();
    const Engine::Vector3 direction = offset.Normalized();
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(from->Position(), direction, hit, distance, _layers,
                                  Engine::QueryTriggerInteraction::Ignore))
        return true;
    // The ray may end on the target's own collider, which is no obstacle. Any other hit blocks the
    // view, including a collider that belongs to no interactable, since FindInteractable then
    // gives nullptr.
    return FindInteractable(hit.collider) == interactable;
}

void Interactor::OnEnterOrStay(Engine::Collider* other) {
    // While inactive, reports are ignored both ways: no target is added, and those already taken
    // stay until they exit or a later report is judged.
    if (!IsActive()) return;
    IInteractable* interactable = FindInteractable(other);
    if (!interactable) return;
    // Stay reports repeat this test, so a target is dropped while still inside the volume once a
    // filter starts refusing or an obstacle comes between, and is taken again when both pass.
    if (Filter(interactable) && IsNoObstacles(interactable))
        AddTarget(interactable);
    else
        RemoveTarget(interactable);
}

// Leaving the volume drops the target without asking IsActive, so an exit during blocked input is
// not lost.
void Interactor::OnTriggerExit(Engine::Collider* other) {
    if (IInteractable* interactable = FindInteractable(other)) RemoveTarget(interactable);
}

void Interactor::AddTarget(IInteractable* interactable) {
    // The insert doubles as the duplicate check: repeated stay reports for a held target stop
    // here, so Select and the events run once per taking.
    if (!_ineractables.insert(interactable).second) return;
    ++_ineractablesCount;
    interactable->ExecuteInteraction(InteractionNames::Select, this);
    const InteractEventArgs args(this, interactable);
    OnTargetIn.Invoke(args);
    if (_locationManager) _locationManager->LocationEvents().EnterPoint(args);
}

void Interactor::RemoveTarget(IInteractable* interactable) {
    // Exits and failed tests also arrive for interactables that were never taken; those must not
    // raise Deselect or lower the count.
    if (_ineractablesCount == 0 || _ineractables.erase(interactable) == 0) return;
    --_ineractablesCount;
    interactable->ExecuteInteraction(InteractionNames::Deselect, this);
    const InteractEventArgs args(this, interactable);
    OnTargetOut.Invoke(args);
    if (_locationManager) _locationManager->LocationEvents().ExitPoint(args);
}

// Looks for the interactable on the actor's own scene object only, not on its ancestors. Listeners
// of OnTargetOut are told, but unlike in RemoveTarget neither Deselect nor ExitPoint is run.
void Interactor::OnBeforeActorDestroyed(ActorSystem::IActor* actor) {
    if (!actor || !actor->IsExistOnScene()) return;
    auto* interactable = actor->SceneObject()->GetComponent<IInteractable>();
    if (!interactable || _ineractables.erase(interactable) == 0) return;
    OnTargetOut.Invoke(InteractEventArgs(this, interactable));
    --_ineractablesCount;
}

void Interactor::Dispose() {
    if (std::exchange(_disposed, true)) return;
    _ineractables.clear();
    _ineractablesCount = 0;
}

void Interactor::OnValidate() {
    if (!_actor) _actor = GetComponent<ActorSystem::IActor>();
    if (!_actor) Engine::Debug::LogError(Engine::Format("Not found actor on Interactor {0}", Name()));
}

}  // namespace Core::Gameplay::InteractionSystem
