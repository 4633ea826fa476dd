#pragma once

// Base of the generic actions: an action on a scene object, validated by the scene object that carries it
// (see ActionValidation for the field checks).

#include "Core/Gameplay/Actions/ActionValidation.h"
#include "Core/Gameplay/Actions/IAction.h"

namespace Core::Gameplay::Actions {

class ActionBase : public IAction, public ActionValidation {
public:
    bool Skip() const override { return m_skip; }
    // Remembers the object; runs OnValidate unless the action is skipped.
    void Validate(Engine::GameObject* validatedBy) override;

protected:
    virtual void OnValidate(Engine::GameObject* validatedBy) = 0;
};

}  // namespace Core::Gameplay::Actions
