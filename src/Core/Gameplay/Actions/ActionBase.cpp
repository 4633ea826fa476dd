/*
 * Stores the validating object first, since scene checks in OnValidate read it.
 */
#include "Core/Gameplay/Actions/ActionBase.h"

namespace Core::Gameplay::Actions {

void ActionBase::Validate(Engine::GameObject* validatedBy) {
    InspectedGameObject = validatedBy;
    if (!Skip()) OnValidate(validatedBy);
}

}  // namespace Core::Gameplay::Actions
