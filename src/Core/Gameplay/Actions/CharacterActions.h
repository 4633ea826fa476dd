#pragma once

// The generic actions on characters: animator speed, ragdoll, walking agent and actor state.

#include "Core/Animation/Ragdoll.h"
#include "Core/Gameplay/Actions/ActionBase.h"
#include "Core/Gameplay/States/StateNames.h"
#include "Engine/Animator.h"
#include "Engine/NavMeshAgent.h"
#include "Engine/Ref.h"

namespace Core::Gameplay::Actions {

// Sets the animator's speed; when the data object carries a level-of-detail animator pause, it is enabled
// for a speed above 0 and disabled otherwise (a stopped animator is not to be woken by it).
class SetAnimatorSpeedAction final : public ActionBase {
public:
    Engine::Ref<Engine::Animator> m_animator;
    float m_value = 0.0f;

    Tasks::Task<void> Execute(Engine::GameObject* data, Tasks::CancellationToken token) override;

protected:
    // Fills in a missing animator from the validated object or below it.
    void OnValidate(Engine::GameObject* validatedBy) override;
};

// Switches the ragdoll on, then after m_lifetime seconds of game time (whole milliseconds, truncated; not cut
// short by the token) freezes it unless the token was cancelled by then. With m_awaitCompletion the action
// completes after that step, else right after switching on.
class PlayRagdollAction final : public ActionBase {
public:
    Engine::Ref<Core::Animation::Ragdoll> m_ragdoll;
    float m_lifetime = 0.0f;
    bool m_awaitCompletion = false;

    Tasks::Task<void> Execute(Engine::GameObject* data, Tasks::CancellationToken token) override;
    Tasks::Task<void> ReleaseDelayed(float lifetime, Tasks::CancellationToken token);

protected:
    // Fills in a missing ragdoll from the validated object or below it.
    void OnValidate(Engine::GameObject* validatedBy) override;
};

// Stops the agent on its path.
class StopNavMeshAgentAction final : public ActionBase {
public:
    Engine::Ref<Engine::NavMeshAgent> agent;

    Tasks::Task<void> Execute(Engine::GameObject* data, Tasks::CancellationToken token) override;

protected:
    // Fills in a missing agent from the validated object itself (not its children).
    void OnValidate(Engine::GameObject* validatedBy) override;
};

// When the data object carries an actor, asks the location's actor registry (std::logic_error or
// std::out_of_range without gameplay services or a registry) to set its state; nothing otherwise.
class SetActorStateAction final : public ActionBase {
public:
    States::StateNames _state = States::StateNames::Main;

    Tasks::Task<void> Execute(Engine::GameObject* data, Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject*) override {}
};

}  // namespace Core::Gameplay::Actions
