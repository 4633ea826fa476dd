#pragma once

#include <cstdint>

#include "Core/MessageSystem/IMessage.h"
#include "Core/UI/IUIBlocker.h"
#include "Core/UI/UIElement.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"

namespace Gameplay::CharacterControl {

class CharacterInputs;
class UICanvasControllerInput;

enum class ControllerPanelState : std::int32_t { Disabled = 0, LookOnly = 1, LookAndMove = 2 };

// The HUD panel of the on-screen controls: the move joystick, the look control and (desktop builds only)
// the mouse look, which the panel removes when it starts. Created hidden by the gameplay services; showing
// it never blocks the game's input.
class CharacterControllerPanel : public Core::UI::UIElement, public Core::UI::IUIBlocker {
public:
    Engine::Ref<Engine::GameObject> joystickMove;
    Engine::Ref<Engine::GameObject> joystickLook;
    Engine::Ref<Engine::GameObject> mouseLook;
    UICanvasControllerInput* controllerInput = nullptr;

    bool IsBlock() const override { return false; }

    // Disabled hides all; LookOnly shows the look control (and the mouse look); LookAndMove also the move
    // joystick. A missing control is skipped.
    void SetupController(ControllerPanelState newState);
    // The character input the controls write into; nullptr unlinks.
    void LinkInputs(CharacterInputs* characterInputs);
    CharacterInputs* LinkedInputs() const;

protected:
    void Start() override;
};

// Lets every joystick go at once (so the avatar stops).
class ResetMovementInputMessage final : public Core::MessageSystem::IMessage {};

}  // namespace Gameplay::CharacterControl
