/*
 * Changes a character's animator, ragdoll, walking agent or actor state. The first three are
 * reached through a reference held by the action: OnValidate fills it from the validated object
 * when empty, and Execute dereferences it without a test, so it must be set before a run. The
 * actor is looked up on the data object instead. Only the ragdoll action goes on over time, in a
 * second coroutine that is awaited or left running.
 */
#include "Core/Gameplay/Actions/CharacterActions.h"

#include <chrono>

#include "Core/Effects/PauseAnimatorOnLOD.h"
#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"
#include "Tasks/Waits.h"

namespace Core::Gameplay::Actions {

Tasks::Task<void> SetAnimatorSpeedAction::Execute(Engine::GameObject* data, Tasks::CancellationToken) {
    (*m_animator).SetSpeed(m_value);
    if (data)
        if (auto* pause = data->GetComponent<Core::Effects::PauseAnimatorOnLOD>())
            pause->SetEnabled(m_value > 0.0f);
    // Nothing is awaited here, so this co_return is what makes the body a coroutine and yields the
    // Task.
    co_return;
}

void SetAnimatorSpeedAction::OnValidate(Engine::GameObject* validatedBy) {
    if (!m_animator && validatedBy) m_animator = validatedBy->GetComponentInChildren<Engine::Animator>();
    ValidateSceneObjectForConsole(m_animator, true);
}

Tasks::Task<void> PlayRagdollAction::Execute(Engine::GameObject*, Tasks::CancellationToken token) {
    (*m_ragdoll).On();
    if (m_awaitCompletion) {
        co_await ReleaseDelayed(m_lifetime, token);
    } else {
        ReleaseDelayed(m_lifetime, token).Forget();
    }
}

Tasks::Task<void> PlayRagdollAction::ReleaseDelayed(float lifetime, Tasks::CancellationToken token) {
    // The run keeps its own ragdoll: the action may be run again meanwhile.
    Engine::Ref<Core::Animation::Ragdoll> ragdoll = m_ragdoll;
    // A lifetime of 1.2345 gives 1234 ms. A token cancelled after 1 s of a 3 s lifetime is noticed
    // only at 3 s, and the ragdoll then stays unfrozen.
    co_await Tasks::Delay(std::chrono::milliseconds(static_cast<long long>(lifetime * 1000.0f)));
    if (token.IsCancellationRequested()) co_return;
    // The ragdoll may be destroyed during the wait, so the reference is resolved again here.
    if (auto* alive = ragdoll.Get()) alive->Freeze();
}

void PlayRagdollAction::OnValidate(Engine::GameObject* validatedBy) {
    if (!m_ragdoll && validatedBy)
        m_ragdoll = validatedBy->GetComponentInChildren<Core::Animation::Ragdoll>();
    ValidateSceneObjectForConsole(m_ragdoll, true);
    ValidateFloatForConsole(m_lifetime);
}

Tasks::Task<void> StopNavMeshAgentAction::Execute(Engine::GameObject*, Tasks::CancellationToken) {
    (*agent).SetIsStopped(true);
    co_return;
}

void StopNavMeshAgentAction::OnValidate(Engine::GameObject* validatedBy) {
    if (!agent && validatedBy) agent = validatedBy->GetComponent<Engine::NavMeshAgent>();
    ValidateSceneObjectForConsole(agent);
}

Tasks::Task<void> SetActorStateAction::Execute(Engine::GameObject* data, Tasks::CancellationToken) {
    // Null data and data without an actor both end as nullptr, and the registry is then not looked
    // up at all.
    auto* actor = data ? data->GetComponent<ActorSystem::IActor>() : nullptr;
    if (actor)
        ::Gameplay::GameplayFlow::GetGameplayService<ActorSystem::IActorManager>()->SetActorState(*actor,
                                                                                                  _state);
    co_return;
}

}  // namespace Core::Gameplay::Actions
