#pragma once

#include "Core/Gameplay/InteractionSystem/InteractionActionBase.h"
#include "Engine/Animator.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"

namespace Gameplay::Location::Checkpoints {

class CheckpointsService;

// Stores the interactable's actor as the player's checkpoint: its id and world position go to the current
// location manager's checkpoints service, and the task ends with the visit's. An interaction without an
// actor on the scene is logged and does nothing; so is one without gameplay services.
class SetLocationCheckpointAction final : public Core::Gameplay::InteractionSystem::InteractionActionBase {
public:
    Tasks::Task<void> Execute(Core::Gameplay::InteractionSystem::InteractEventArgs data,
                              Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject*) override {}
};

// The HUD mark of a stored checkpoint: while enabled, plays the "Saving" trigger of its animator on every
// accepted visit (nothing without an animator).
class CheckPointSaverView final : public Engine::Component {
public:
    static constexpr const char* SavingTrigger = "Saving";

    Engine::Ref<Engine::Animator> animator;

    // The service followed; empty: the current gameplay services' location manager's.
    CheckpointsService* service = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCheckpointVisited();

    Engine::Subscription _visited;
};

}  // namespace Gameplay::Location::Checkpoints
