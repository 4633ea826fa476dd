/*
 * Drives a navigation agent to targets supplied by an ITargetPoint, with NavMeshWalker holding the
 * steps both handlers share: choosing a target, testing for arrival and halting. The plain
 * movement retries until it gets one target and then walks to it. The pursuit chooses again at
 * intervals, needs the pursuing manager's consent each time and ends when a choice fails. Both
 * report the end by returning false from DoMovementStep.
 */
#include "Core/Gameplay/States/Movement/NavMeshMovementStateHandlers.h"

#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ConfigurationChecks.h"
#include "Core/Gameplay/InteractionSystem/GlobalConstants.h"
#include "Engine/Debug.h"
#include "Engine/Transform.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Pursuing/PursuingManager.h"

namespace Core::Gameplay::States::Movement {

using InteractionSystem::GlobalConstants;

// Returns true only when the agent has taken a complete path. After a failure the agent keeps its
// previous path, but path and ignorePositions may already have changed.
bool NavMeshWalker::TrySelectTarget(Engine::NavMeshAgent* agent, Fields::ITargetPoint* targetPoint,
                                    Fields::PositionSet& ignorePositions, bool remember,
                                    Fields::INavMeshQueries& queries, Engine::NavMeshPath& path) {
    if (!agent || !targetPoint) return false;
    const Engine::NavMeshQueryFilter filter = GlobalConstants::NPCNavMeshFilter();
    Engine::NavMeshHit hit;
    // The target is chosen from the nearest sampled point on the mesh, as the agent's own position
    // may lie slightly off it.
    if (!queries.SamplePosition(agent->GetTransform()->Position(), hit, Fields::NavMeshSampleRadius,
                                filter)) {
        Engine::Debug::LogError(agent->Name() +
                                " agentPosition correct error, probably object isn't on NavMesh");
        return false;
    }
    Engine::Vector3 point{};
    if (!targetPoint->TryGetTargetPoint(hit.position, ignorePositions, point)) return false;
    // Recorded before the path is tested, so a point that turns out to be unreachable is also in
    // the set handed to the next try.
    if (remember) ignorePositions.insert(point);
    if (!queries.CalculatePath(agent->GetTransform()->Position(), point, filter, path) ||
        path.Status() != Engine::NavMeshPathStatus::PathComplete)
        return false;
    if (!agent->SetPath(path)) return false;
    // Undoes the stop that Halt leaves on the agent; without it a later movement would have a path
    // but stand still.
    agent->SetIsStopped(false);
    return true;
}

bool NavMeshWalker::GoesOn(const Engine::NavMeshAgent* agent) {
    if (!agent || !agent->IsOnNavMesh()) return false;
    // While the path is still being computed, the remaining distance says nothing about arrival,
    // so this has to come before that test.
    if (agent->PathPending()) return true;
    // The agent halts at its stopping distance up to rounding; without the slack it would never arrive.
    if (agent->StoppingDistance() + ArrivalTolerance < agent->RemainingDistance() ||
        (agent->HasPath() && agent->PathStatus() != Engine::NavMeshPathStatus::PathComplete))
        return true;
    // Within the stopping distance the movement still lasts until the agent has come to rest.
    return agent->Velocity().SqrMagnitude() > 0.0f;
}

void NavMeshWalker::Halt(Engine::NavMeshAgent* agent) {
    if (!agent || !agent->IsOnNavMesh()) return;
    agent->SetIsStopped(true);
    // Removes the remaining speed at once, so the agent does not glide on after the stop.
    agent->SetVelocity(Engine::Vector3::Zero());
}

// Each start, also one after a pause, chooses a new target and forgets the points tried before.
void NavMeshMovementStateHandler::DoMovementStart() {
    _targetSelected = false;
    _selectDelay = 0.0f;
    _ignorePositions.clear();
}

// Works in two phases: until a target is selected each step returns true, so failed tries do not
// end the movement; afterwards the agent's progress decides.
bool NavMeshMovementStateHandler::DoMovementStep(float deltaTime) {
    if (!_targetSelected) {
        if (_selectDelay > 0.0f) {
            // The step that uses up the delay does not select yet; the next one does.
            _selectDelay -= deltaTime;
        } else if (NavMeshWalker::TrySelectTarget(m_navMeshAgent.Get(), m_targetPoint.get(), _ignorePositions,
                                                  true, *queries, _path)) {
            _targetSelected = true;
        } else {
            _selectDelay = NavMeshWalker::SelectRetryDelay;
        }
        return true;
    }
    return NavMeshWalker::GoesOn(m_navMeshAgent.Get());
}

void NavMeshMovementStateHandler::DoMovementStop() {
    NavMeshWalker::Halt(m_navMeshAgent.Get());
}

void NavMeshPursueStateHandler::DoMovementStart() {
    _selectDelay = 0.0f;
    _ignorePositions.clear();
    // An empty id stands for a missing actor in the later CanPursue calls.
    _actorId = _actor ? _actor->Id() : std::string();
    _pursuingManager = pursuingManager;
    // Without the pursuit bookkeeping the pursuit is not allowed: the first step ends it.
    if (!_pursuingManager)
        if (const auto services = ::Gameplay::GameplayFlow::CurrentGameplaySession())
            _pursuingManager = services->Services().TryGetService<::Gameplay::Pursuing::PursuingManager>();
    if (_pursuingManager && _actor) _pursuingManager->OnPursuingStarted(_actor);
}

// A choice is due when the delay has run out. With a delay of 0.1 and steps of 0.033, four steps
// count it down to -0.032 and the fifth chooses again, so the path follows a moving target.
bool NavMeshPursueStateHandler::DoMovementStep(float deltaTime) {
    if (_selectDelay > 0.0f) {
        _selectDelay -= deltaTime;
    } else if (_pursuingManager && _pursuingManager->CanPursue(_actorId) &&
               NavMeshWalker::TrySelectTarget(_navMeshAgent.Get(), _targetPoint.get(), _ignorePositions,
                                              false, *queries, _path)) {
        _selectDelay = _selectTargetDelay;
    } else {
        // Unlike the plain movement, a refused pursuit or a failed choice ends it here without a
        // retry.
        return false;
    }
    // Checked on each step, including those between choices, so arriving ends the pursuit before
    // the next choice is due.
    return NavMeshWalker::GoesOn(_navMeshAgent.Get());
}

void NavMeshPursueStateHandler::DoMovementStop() {
    // Also at the exit after the movement ended by itself: the manager may hear a pursuit stop twice.
    if (_pursuingManager && _actor) _pursuingManager->OnPursuingStop(_actor);
    NavMeshWalker::Halt(_navMeshAgent.Get());
}

void NavMeshMovementStateHandler::ValidateFields(Engine::GameObject* validatedBy, bool isBaseTemplate) {
    if (isBaseTemplate) return;
    // Fills an empty agent reference from the object's hierarchy before the check, so an error
    // means that none was found there either.
    if (!m_navMeshAgent.Get() && validatedBy != nullptr)
        m_navMeshAgent = validatedBy->GetComponentInChildren<Engine::NavMeshAgent>(true);
    const std::string& record = RecordName();
    ConfigurationChecks::ReportNull(m_navMeshAgent.Get() != nullptr, record, "m_navMeshAgent", validatedBy);
    ConfigurationChecks::ReportNull(m_targetPoint != nullptr, record, "m_targetPoint", validatedBy);
}

void NavMeshPursueStateHandler::ValidateFields(Engine::GameObject* validatedBy, bool isBaseTemplate) {
    // Runs before the template test, so base templates have their actor filled in and checked too.
    // The search covers the object itself, not its children.
    if (_actor == nullptr && validatedBy != nullptr)
        _actor = validatedBy->GetComponent<ActorSystem::IActor>();
    const std::string& record = RecordName();
    ConfigurationChecks::ReportNull(_actor != nullptr, record, "_actor", validatedBy);
    if (isBaseTemplate) return;
    ConfigurationChecks::ReportNull(_navMeshAgent.Get() != nullptr, record, "_navMeshAgent", validatedBy);
    ConfigurationChecks::ReportNull(_targetPoint != nullptr, record, "_targetPoint", validatedBy);
}

}  // namespace Core::Gameplay::States::Movement
