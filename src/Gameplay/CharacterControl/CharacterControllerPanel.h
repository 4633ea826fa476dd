#pragma once

#include <cstdint>

#include "Core/MessageSystem/IMessage.h"
#include "Core/UI/IUIBlocker.h"
#include "Core/UI/UIElement.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"

namespace Gameplay::CharacterControl {

class StarterAssetsInputs;

enum class ControllerPanelState : std::int32_t { Disabled = 0, LookOnly = 1, LookAndMove = 2 };

// The touch controller panel of gameplay: the move joystick, the look joystick and the mouse-look area.
// Built out by the character control subsystem; it never blocks input.
class CharacterControllerPanel : public Core::UI::UIElement, public Core::UI::IUIBlocker {
public:
    Engine::Ref<Engine::GameObject> moveJoystick;
    Engine::Ref<Engine::GameObject> lookJoystick;
    Engine::Ref<Engine::GameObject> mouseLookArea;

    bool IsBlock() const override { return false; }

    // Disabled hides all three; LookOnly shows the look joystick and the mouse-look area; LookAndMove all.
    void SetupController(ControllerPanelState newState) {
        const bool look = newState != ControllerPanelState::Disabled;
        const bool move = newState == ControllerPanelState::LookAndMove;
        if (auto* o = moveJoystick.Get()) o->SetActive(move);
        if (auto* o = lookJoystick.Get()) o->SetActive(look);
        if (auto* o = mouseLookArea.Get()) o->SetActive(look);
    }
    // The character input state the on-screen controls write into; nullptr unlinks.
    void LinkInputs(StarterAssetsInputs* inputs) { _linkedInputs = inputs; }
    StarterAssetsInputs* LinkedInputs() const { return _linkedInputs; }

private:
    StarterAssetsInputs* _linkedInputs = nullptr;
};

// Asks the subscribers to clear the current movement input.
class ResetMovementInputMessage final : public Core::MessageSystem::IMessage {};

}  // namespace Gameplay::CharacterControl
