/*
 * Switches the on-screen controls by panel state and passes the character's input object on to the
 * canvas controller input.
 */
#include "Gameplay/CharacterControl/CharacterControllerPanel.h"

#include "Gameplay/CharacterControl/UIVirtualControls.h"

namespace Gameplay::CharacterControl {

void CharacterControllerPanel::SetupController(ControllerPanelState newState) {
    const bool look = newState != ControllerPanelState::Disabled;
    const bool move = newState == ControllerPanelState::LookAndMove;
    if (auto* o = joystickMove.Get()) o->SetActive(move);
    if (auto* o = joystickLook.Get()) o->SetActive(look);
    if (auto* o = mouseLook.Get()) o->SetActive(look);
}

void CharacterControllerPanel::LinkInputs(CharacterInputs* characterInputs) {
    // The link is stored in controllerInput and not in the panel: without one the call does
    // nothing, and LinkedInputs returns nullptr.
    if (controllerInput) controllerInput->characterInputs = characterInputs;
}

CharacterInputs* CharacterControllerPanel::LinkedInputs() const {
    return controllerInput ? controllerInput->characterInputs : nullptr;
}

void CharacterControllerPanel::Start() {
    UIElement::Start();
    if (auto* desktop = mouseLook.Get()) Engine::Object::Destroy(desktop);
    // Cleared along with the destroy request, so that a later SetupController skips the mouse
    // look.
    mouseLook = nullptr;
}

}  // namespace Gameplay::CharacterControl
