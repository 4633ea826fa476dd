#pragma once

// A clickable UI element. Headless: Press() stands for the pointer click (or submit) that the input system
// would deliver.

#include "Engine/ActionEvent.h"
#include "Engine/UI/UIBehaviour.h"

namespace Engine {

// A UI element that can be switched between interactable and not.
class Selectable : public UIBehaviour {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Interactable, active and enabled.
    bool IsInteractable() const { return _interactable && IsActiveAndEnabled(); }

private:
    bool _interactable = true;
};

class Button : public Selectable {
public:
    ActionEvent<>& OnClick() { return _onClick; }

    // Raises OnClick when the button is interactable, active and enabled; otherwise nothing. Returns
    // whether it was raised.
    bool Press() {
        if (!IsInteractable()) return false;
        _onClick.Invoke();
        return true;
    }

private:
    ActionEvent<> _onClick;
};

}  // namespace Engine
