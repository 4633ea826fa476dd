/*
 * Connects scene interactions and the HUD to the checkpoints service of the current gameplay
 * session. The action passes an actor's id and position into the service, and the view listens for
 * the event the service raises on acceptance. The two never call each other, so a visit dropped by
 * the cooldown shows nothing on the HUD.
 */
#include "Gameplay/Location/Checkpoints/SetLocationCheckpointAction.h"

#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Engine/Animator.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Location/Checkpoints/CheckpointsService.h"
#include "Gameplay/Location/LocationManager.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Gameplay::Location::Checkpoints {

namespace {

// Looks the service up afresh on every call instead of caching it, so the result follows the
// current session. Null means no session or no location manager in it.
CheckpointsService* CurrentService() {
    auto services = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    if (!services) return nullptr;
    auto manager = services->Services().TryGetService<LocationManager>();
    return manager ? &manager->CheckpointsService() : nullptr;
}

}  // namespace

Tasks::Task<void> SetLocationCheckpointAction::Execute(
    Core::Gameplay::InteractionSystem::InteractEventArgs data, Tasks::CancellationToken /*token*/) {
    // Each step passes null on, so the single test below covers a missing interactable, actor or
    // scene object.
    auto* actor = data.Interactable ? data.Interactable->Actor() : nullptr;
    auto* object = actor ? actor->ActorObject() : nullptr;
    if (!object) {
        Engine::Debug::LogError("SetLocationCheckpointAction without an actor on the scene");
        co_return;
    }
    auto* service = CurrentService();
    if (!service) {
        Engine::Debug::LogError("SetLocationCheckpointAction without a location manager");
        co_return;
    }
    co_await service->CheckpointVisitedAsync(actor->Id(), object->GetTransform()->Position());
}

void CheckPointSaverView::OnEnable() {
    // An assigned service wins over the lookup. The choice is made only on enabling, so a session
    // that begins later is picked up at the next enable.
    auto* followed = service ? service : CurrentService();
    if (!followed) return;
    // The handler captures this, so the handle is kept in a member and dropped in OnDisable.
    _visited = followed->OnCheckpointVisited.Subscribe([this] { OnCheckpointVisited(); });
}

void CheckPointSaverView::OnDisable() {
    _visited = {};
}

void CheckPointSaverView::OnCheckpointVisited() {
    if (auto* playing = animator.Get()) playing->SetTrigger(SavingTrigger);
}

}  // namespace Gameplay::Location::Checkpoints
