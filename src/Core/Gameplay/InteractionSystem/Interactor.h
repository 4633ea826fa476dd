#pragma once

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "Core/Gameplay/InteractionSystem/IInteractionFilter.h"
#include "Core/Gameplay/InteractionSystem/InteractEventArgs.h"
#include "Core/IDisposable.h"
#include "Engine/Collider.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"

namespace Gameplay::Location {
class ILocationManager;
}
namespace UI::uGUIManager {
class UIManager;
}

namespace Core::Gameplay::InteractionSystem {

// The player's reach: the interactables whose colliders are in its trigger volume, filtered, optionally
// only those with no obstacle in sight, and only while the interface lets the player play. Each target is
// selected when taken and deselected when dropped; the location's events hear of both. Main thread.
class Interactor : public Engine::Component, public IInteractor, public ::Core::IDisposable {
public:
    // Authored.
    ActorSystem::IActor* _actor = nullptr;
    std::vector<std::shared_ptr<IInteractionFilter>> _filters;
    std::vector<std::shared_ptr<IInteractorActiveCondition>> _activeConditions;
    bool _checkObstacles = false;
    std::uint32_t _layers = 0xFFFFFFFFu;
    std::vector<InteractionType> _interactionTypesToCheck;
    // The trigger volume whose overlaps make the targets; none leaves the test to call the On* hooks.
    Engine::Ref<Engine::Collider> _trigger;

    // Taken from the play session and the app when the component wakes, unless set before.
    std::shared_ptr<::Gameplay::Location::ILocationManager> _locationManager;
    std::shared_ptr<::UI::uGUIManager::UIManager> _uiManager;

    ActorSystem::IActor* Actor() const override { return _actor; }
    Engine::GameObject* SceneObject() const override { return GetGameObject(); }
    ObservationSystem::IViewPoint* ViewPoint() const override;
    const std::unordered_set<IInteractable*>& Targets() const override { return _ineractables; }
    int TargetsCount() const override { return _ineractablesCount; }
    bool CanInteract() const override { return IsActive(); }
    void Interact(IInteractable* interactable) override;

    // False while the interface blocks gameplay input; otherwise every active condition holds.
    bool IsActive() const;
    // Every filter passes (true with none).
    bool Filter(IInteractable* interactable);
    // No collider of another interactable on the way from this view point to the interactable's.
    bool IsNoObstacles(IInteractable* interactable);

    // What the trigger volume reports of another collider.
    void OnTriggerEnter(Engine::Collider* other) { OnEnterOrStay(other); }
    void OnTriggerStay(Engine::Collider* other) { OnEnterOrStay(other); }
    void OnTriggerExit(Engine::Collider* other);

    // Clears the targets once, raising nothing.
    void Dispose() override;
    // Fills a missing actor from its own object; reports when there is none.
    void OnValidate();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Dispose(); }

private:
    void OnEnterOrStay(Engine::Collider* other);
    void AddTarget(IInteractable* interactable);
    void RemoveTarget(IInteractable* interactable);
    void OnBeforeActorDestroyed(ActorSystem::IActor* actor);

    std::unordered_set<IInteractable*> _ineractables;
    int _ineractablesCount = 0;
    bool _disposed = false;
    Engine::Subscription _actorDestroyed;
    Engine::Subscription _triggerEnter;
    Engine::Subscription _triggerStay;
    Engine::Subscription _triggerExit;
};

// The interactable of a collider: the nearest one on its object or the object's ancestors; nullptr with none.
IInteractable* FindInteractable(Engine::Collider* collider);

}  // namespace Core::Gameplay::InteractionSystem
