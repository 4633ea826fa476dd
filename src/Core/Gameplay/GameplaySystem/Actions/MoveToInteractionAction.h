#pragma once

// Brings the player and the actor he interacts with face to face before a close interaction: the player
// cannot move meanwhile, turns toward the actor, the actor's own navigation stops for good, and both
// slide to their meeting points in a short tween. The action completes at once; the slide runs on while
// the next actions start. Main thread.

#include <cstdint>

#include "Core/Gameplay/InteractionSystem/InteractionActionBase.h"
#include "Engine/Math.h"

namespace Core::Gameplay::GameplaySystem::Actions {

class MoveToInteractionAction final : public InteractionSystem::InteractionActionBase {
public:
    enum class PointCalculateLogic : std::int32_t {
        // Only the player moves.
        LinearToTarget = 0,
        // Both move, each half of the way.
        LinearBoothSides = 1,
        // Both move around a navigation-mesh point between them.
        NavmeshCentral = 2,
    };
    // Above this height difference the central rule uses the navigation mesh.
    static constexpr float MinHeightOffsetForNavmesh = 0.1f;

    float m_slideDuration = 0.12f;
    float m_targetDistance = 0.63976f;
    PointCalculateLogic m_calculateLogic = PointCalculateLogic::LinearToTarget;

    struct Targets {
        Engine::Vector3 player;
        Engine::Vector3 target;
    };

    // Starts the slide; throws std::out_of_range for an unknown rule before anything changed.
    Tasks::Task<void> Execute(InteractionSystem::InteractEventArgs data,
                              Tasks::CancellationToken token) override;

    // The meeting points of the player at a and the actor at b by the chosen rule.
    Targets CalculateTargets(Engine::Vector3 a, Engine::Vector3 b) const;
    Targets LinearTargets(Engine::Vector3 a, Engine::Vector3 b, bool bothSides) const;
    Targets NavmeshTargets(Engine::Vector3 a, Engine::Vector3 b) const;

protected:
    void OnValidate(Engine::GameObject* gameObject) override;
};

}  // namespace Core::Gameplay::GameplaySystem::Actions
