/*
 * Gives interaction actions their shared validation step and turns the authored target side into
 * the scene object that a derived action's ExecuteOnTarget works on.
 */
#include "Core/Gameplay/InteractionSystem/InteractionActionBase.h"

namespace Core::Gameplay::InteractionSystem {

void InteractionActionBase::Validate(Engine::GameObject* gameObject) {
    if (!Skip()) InspectedGameObject = gameObject;
    OnValidate(gameObject);
}

// ExecuteOnTarget is called even when the chosen side is missing, so overrides must handle a null
// target.
Tasks::Task<void> TargetInteractionActionBase::Execute(InteractEventArgs data, Tasks::CancellationToken) {
    Engine::GameObject* target = nullptr;
    if (m_actionTarget == ActionTarget::Interactor) {
        if (data.Interactor) target = data.Interactor->SceneObject();
    } else if (data.Interactable) {
        target = data.Interactable->SceneObject();
    }
    return ExecuteOnTarget(target, data.Interactable, data.Interactor);
}

}  // namespace Core::Gameplay::InteractionSystem
