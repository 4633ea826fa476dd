#pragma once

// Walking on the characters' navigation mesh: wandering between target points, and pursuing the actor
// the pursuit bookkeeping names. Paths are worked out only when a target is selected, never per step.

#include <memory>
#include <string>

#include "Core/Gameplay/Fields/INavMeshQueries.h"
#include "Core/Gameplay/Fields/Values.h"
#include "Core/Gameplay/States/Movement/BaseAsyncMovementStateHandler.h"
#include "Engine/NavMesh.h"
#include "Engine/NavMeshAgent.h"
#include "Engine/Ref.h"

namespace Core::Gameplay::ActorSystem {
class IActor;
}
namespace Gameplay::Pursuing {
class PursuingManager;
}

namespace Core::Gameplay::States::Movement {

// Shared by both walkers: the target selection and the arrival rule.
class NavMeshWalker {
public:
    // Retry period of a failed selection, in seconds.
    static constexpr float SelectRetryDelay = 0.1f;
    // How far beyond its stopping distance an agent at rest may still be and count as arrived.
    static constexpr float ArrivalTolerance = 1e-3f;

    // Samples the mesh around the agent, asks the target point for a destination, and sets a complete
    // path to it on the agent. The points in `ignorePositions` are not offered; with `remember` the chosen
    // point joins them.
    static bool TrySelectTarget(Engine::NavMeshAgent* agent, Fields::ITargetPoint* targetPoint,
                                Fields::PositionSet& ignorePositions, bool remember,
                                Fields::INavMeshQueries& queries, Engine::NavMeshPath& path);
    // False once the agent is off the mesh or has come to rest at the end of its path.
    static bool GoesOn(const Engine::NavMeshAgent* agent);
    // Halts an agent that is on the mesh.
    static void Halt(Engine::NavMeshAgent* agent);
};

// Wanders from target point to target point; a point is walked to at most once per stay in the state.
class NavMeshMovementStateHandler final : public BaseAsyncMovementStateHandler {
public:
    // Authored.
    Engine::Ref<Engine::NavMeshAgent> m_navMeshAgent;
    std::shared_ptr<Fields::ITargetPoint> m_targetPoint;

    std::shared_ptr<Fields::INavMeshQueries> queries = Fields::NavMeshQueries::Default();

    const Fields::PositionSet& IgnorePositions() const { return _ignorePositions; }

protected:
    void DoMovementStart() override;
    bool DoMovementStep(float deltaTime) override;
    void DoMovementStop() override;
    void ValidateFields(Engine::GameObject* validatedBy, bool isBaseTemplate) override;

private:
    bool _targetSelected = false;
    float _selectDelay = 0.0f;
    Fields::PositionSet _ignorePositions;
    Engine::NavMeshPath _path;
};

// Chases the pursuit target, renewing the destination every `_selectTargetDelay` while the pursuit is
// allowed; the movement ends when it no longer is.
class NavMeshPursueStateHandler final : public BaseAsyncMovementStateHandler {
public:
    // Authored.
    ActorSystem::IActor* _actor = nullptr;
    Engine::Ref<Engine::NavMeshAgent> _navMeshAgent;
    float _selectTargetDelay = 0.1f;
    std::shared_ptr<Fields::ITargetPoint> _targetPoint;

    // The gameplay services' pursuing manager when unset.
    std::shared_ptr<::Gameplay::Pursuing::PursuingManager> pursuingManager;
    std::shared_ptr<Fields::INavMeshQueries> queries = Fields::NavMeshQueries::Default();

protected:
    void DoMovementStart() override;
    bool DoMovementStep(float deltaTime) override;
    void DoMovementStop() override;
    // The actor is taken and checked on base templates too.
    void ValidateFields(Engine::GameObject* validatedBy, bool isBaseTemplate) override;

private:
    std::string _actorId;
    std::shared_ptr<::Gameplay::Pursuing::PursuingManager> _pursuingManager;
    float _selectDelay = 0.0f;
    Fields::PositionSet _ignorePositions;
    Engine::NavMeshPath _path;
};

}  // namespace Core::Gameplay::States::Movement
