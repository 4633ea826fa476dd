/*
 * Computes where the player and the actor should stand for a close interaction and slides them
 * there with tweens. The meeting points come either from plain geometry on the horizontal plane or
 * from the navigation mesh, which falls back to the geometry when a query fails. Execute works on
 * positions read once at the start, blocks the player's movement, starts a turning tween and a
 * sliding tween, and returns. The slide's completion callback sets the exact end positions and
 * gives movement back.
 */
#include "Core/Gameplay/GameplaySystem/Actions/MoveToInteractionAction.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

#include "Core/Gameplay/InteractionSystem/GlobalConstants.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/NavMesh.h"
#include "Engine/NavMeshAgent.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/Tween.h"
#include "Gameplay/CharacterControl/ThirdPersonController.h"

namespace Core::Gameplay::GameplaySystem::Actions {

using Engine::Vector3;

namespace {

// Vectors no longer than this count as having no direction.
constexpr float DirectionEpsilon = 0.00001f;
constexpr float SampleRadius = 3.6f;

// Returns the zero vector for a tiny input instead of dividing by a length near zero. Callers rely
// on this: a zero direction leaves a point where it was.
Vector3 Normalize(Vector3 v) {
    const float length = v.Magnitude();
    return length > DirectionEpsilon ? v / length : Vector3{};
}

// Height is dropped before normalizing, so a slope between the points neither tilts nor shortens
// the direction.
Vector3 HorizontalDirection(Vector3 from, Vector3 to) {
    return Normalize({to.x - from.x, 0.0f, to.z - from.z});
}

std::string Text(Vector3 v) {
    std::ostringstream text;
    text << v;
    return text.str();
}

// Writes found only on success and takes position by value, so a caller may pass one variable for
// both and keep its old value when no mesh lies within SampleRadius.
bool Sample(Vector3 position, Vector3& found) {
    Engine::NavMeshHit hit;
    if (!Engine::NavMesh::SamplePosition(position, hit, SampleRadius,
                                         InteractionSystem::GlobalConstants::PlayerNavMeshFilter()))
        return false;
    found = hit.position;
    return true;
}

Engine::Quaternion Facing(Vector3 from, Vector3 to) {
    return Engine::Quaternion::LookRotation(HorizontalDirection(from, to), Vector3::Up());
}

}  // namespace

void MoveToInteractionAction::OnValidate(Engine::GameObject* /*gameObject*/) {
    ValidateFloatForConsole(m_slideDuration);
    ValidateFloatForConsole(m_targetDistance);
}

MoveToInteractionAction::Targets MoveToInteractionAction::LinearTargets(Vector3 a, Vector3 b,
                                                                        bool bothSides) const {
    // Distance is measured without height. With a at x 0, b at x 3 and a target distance of 1, the
    // gap is 2: one-sided, the player goes to x 2; two-sided, they meet at x 1 and x 2. If they
    // already stand too close, the gap is negative and the same formula moves them apart.
    const float dist = Vector3::Distance({a.x, 0.0f, a.z}, {b.x, 0.0f, b.z});
    const float gap = dist - m_targetDistance;
    Targets targets{a + HorizontalDirection(a, b) * (bothSides ? gap * 0.5f : gap), b};
    if (bothSides) {
        targets.target = b + HorizontalDirection(b, a) * (gap * 0.5f);
        // Both get the mean height so that they end up level; in the one-sided case each keeps its
        // own height.
        targets.player.y = targets.target.y = (a.y + b.y) / 2.0f;
    }
    return targets;
}

MoveToInteractionAction::Targets MoveToInteractionAction::NavmeshTargets(Vector3 a, Vector3 b) const {
    // A failed sample is tolerated here: the player's real position then stays in use.
    Sample(a, a);
    const Vector3 middle = (a + b) / 2.0f;
    Vector3 center{};
    if (!Sample(middle, center)) {
        Engine::Debug::LogError("MoveToInteractionAction SamplePosition not found on " + Text(middle));
        return LinearTargets(a, b, true);
    }
    Engine::NavMeshHit edge;
    if (!Engine::NavMesh::FindClosestEdge(center, edge,
                                          InteractionSystem::GlobalConstants::PlayerNavMeshFilter())) {
        Engine::Debug::LogError("MoveToInteractionAction FindClosestEdge not found on " + Text(center));
        return LinearTargets(a, b, true);
    }
    const Vector3 e = Normalize(edge.position - center);
    // Normalize gives either a unit vector or zero, so this catches a center lying practically on
    // the edge. With no axis to use, the player stays at a and the actor is placed at the target
    // distance from him toward b.
    if (e.SqrMagnitude() < 1e-10f) return {a, a + Normalize(b - a) * m_targetDistance};

    // The two candidates lie on either side of the center, on the line to the nearest edge. With
    // the center at x 0, e along x and a distance of 1, they are x 0.5 and x -0.5; a player at x
    // -2 takes -0.5, and the actor goes to 0.5.
    const Vector3 p1 = center + e * (m_targetDistance / 2.0f);
    const Vector3 p2 = center - e * (m_targetDistance / 2.0f);
    const float y = (p1.y + p2.y) / 2.0f;
    const Vector3 level1{p1.x, y, p1.z};
    const Vector3 level2{p2.x, y, p2.z};
    const bool tookFirst = Vector3::Distance(level1, a) < Vector3::Distance(level2, a);
    Vector3 player = tookFirst ? level1 : level2;
    // Snapping may shift the player, so the actor's point is derived from the snapped position
    // rather than from the other candidate. This keeps the spacing and puts both at one height.
    Sample(player, player);
    const Vector3 h = Normalize({e.x, 0.0f, e.z});
    const float sign = tookFirst ? -1.0f : 1.0f;
    return {player, player + h * (sign * m_targetDistance)};
}

MoveToInteractionAction::Targets MoveToInteractionAction::CalculateTargets(Vector3 a, Vector3 b) const {
    switch (m_calculateLogic) {
        case PointCalculateLogic::LinearToTarget:
            return LinearTargets(a, b, false);
        case PointCalculateLogic::LinearBoothSides:
            return LinearTargets(a, b, true);
        case PointCalculateLogic::NavmeshCentral:
            // Heights 0 and 0.05 are treated as level ground and use the two-sided line; 0 and 0.5
            // go through the navigation mesh.
            return std::abs(a.y - b.y) > MinHeightOffsetForNavmesh ? NavmeshTargets(a, b)
                                                                   : LinearTargets(a, b, true);
    }
    throw std::out_of_range("MoveToInteractionAction unknown calculateLogic " +
                            std::to_string(static_cast<std::int32_t>(m_calculateLogic)));
}

Tasks::Task<void> MoveToInteractionAction::Execute(InteractionSystem::InteractEventArgs data,
                                                   Tasks::CancellationToken /*token*/) {
    auto* playerObject = data.Interactor ? data.Interactor->SceneObject() : nullptr;
    auto* targetObject = data.Interactable ? data.Interactable->SceneObject() : nullptr;
    if (!playerObject || !targetObject)
        throw std::invalid_argument("MoveToInteractionAction needs both sides");
    Engine::Ref<Engine::Transform> player(playerObject->GetTransform());
    Engine::Ref<Engine::Transform> target(targetObject->GetTransform());
    const Vector3 a = player->Position();
    const Vector3 b = target->Position();
    // Worked out before the player's movement is blocked: an unknown rule must not leave him frozen.
    const Targets targets = CalculateTargets(a, b);

    Engine::Ref<::Gameplay::CharacterControl::ThirdPersonController> movement =
        playerObject->GetComponentInChildren<::Gameplay::CharacterControl::ThirdPersonController>(true);
    if (movement) movement->SetMoveAvailabe(false);

    Engine::TweenOptions options;
    options.tag = player.Get();
    const Engine::Quaternion fromRotation = player->Rotation();
    const Engine::Quaternion toRotation = Facing(a, b);
    // The lambdas capture values and references to scene objects, never this, so the tweens do not
    // depend on the action staying alive. Each reference is tested on use because its object may
    // be destroyed during the slide.
    Engine::Tweens::To(
        0.0f, 1.0f, m_slideDuration,
        [player, fromRotation, toRotation](float t) {
            if (player) player->SetRotation(Engine::Quaternion::Slerp(fromRotation, toRotation, t));
        },
        nullptr, options);

    if (auto* agent = targetObject->GetComponentInChildren<Engine::NavMeshAgent>(true)) {
        // The agent is halted and switched off before the slide so that it does not steer the
        // transform the tween is moving. Nothing here switches it on again.
        agent->SetIsStopped(true);
        agent->SetVelocity({});
        agent->SetEnabled(false);
    }

    Engine::Tweens::To(
        0.0f, 1.0f, m_slideDuration,
        [player, target, a, b, targets](float value) {
            // Clamping keeps both sides between their start and end points even if the tween
            // delivers a value outside 0 to 1.
            const float t = std::clamp(value, 0.0f, 1.0f);
            if (player) player->SetPosition(a + (targets.player - a) * t);
            if (target) target->SetPosition(b + (targets.target - b) * t);
        },
        [player, target, movement, targets] {
            if (player) player->SetPosition(targets.player);
            if (target) target->SetPosition(targets.target);
            if (movement) movement->SetMoveAvailabe(true);
            // The final facing is taken from the meeting points, since the navigation-mesh rule
            // can line the two up along a different axis than the one from a to b.
            if (player) player->SetRotation(Facing(targets.player, targets.target));
        },
        options);
    co_return;
}

}  // namespace Core::Gameplay::GameplaySystem::Actions
