#pragma once

#include "Engine/Component.h"
#include "Engine/Input.h"
#include "Engine/Math.h"

namespace Gameplay::CharacterControl {

// The player character's input state, written by the on-screen controls (and the device's input actions)
// and read by the third-person controller every frame. While a shown screen blocks the game's input the
// movement and the buttons read as released; looking around is never blocked.
class CharacterInputs : public Engine::Component {
public:
    // x to the right, y forward; its length is the stick's deflection (up to the joystick's multiplier).
    Engine::Vector2 move;
    // The look delta of this frame, already scaled by the sensitivity.
    Engine::Vector2 look;
    bool jump = false;
    bool sprint = false;
    bool flyUp = false;
    bool flyDown = false;
    // The target speed follows the stick's deflection instead of a fixed full speed.
    bool analogMovement = false;
    // The desktop pointer lock applied when the window gains or loses focus.
    bool cursorLocked = true;
    // The device's look action writes look.
    bool cursorInputForLook = true;

    // The app's screen manager blocks the game's input (false without one).
    bool IsInputBlocked() const;
    Engine::Vector2 Move() const { return IsInputBlocked() ? Engine::Vector2{} : move; }
    Engine::Vector2 Look() const { return look; }
    bool Jump() const { return !IsInputBlocked() && jump; }
    void SetJump(bool value) { jump = value; }
    bool Sprint() const { return !IsInputBlocked() && sprint; }
    bool FlyUp() const { return !IsInputBlocked() && flyUp; }
    bool FlyDown() const { return !IsInputBlocked() && flyDown; }

    void MoveInput(Engine::Vector2 newMoveDirection) { move = newMoveDirection; }
    void LookInput(Engine::Vector2 newLookDirection) { look = newLookDirection; }
    void JumpInput(bool newJumpState) { jump = newJumpState; }
    void SprintInput(bool newSprintState) { sprint = newSprintState; }
    void FlyUpInput(bool verticalUpState) { flyUp = verticalUpState; }
    void FlyDownInput(bool verticalDownState) { flyDown = verticalDownState; }

    // The device's input actions: move and look take the action's value (look only with
    // cursorInputForLook), the buttons its pressed state.
    void OnMove(Engine::Vector2 value) { MoveInput(value); }
    void OnLook(Engine::Vector2 value) {
        if (cursorInputForLook) LookInput(value);
    }
    void OnJump(bool pressed) { JumpInput(pressed); }
    void OnSprint(bool pressed) { SprintInput(pressed); }
    void OnFlyUp(bool pressed) { FlyUpInput(pressed); }
    void OnFlyDown(bool pressed) { FlyDownInput(pressed); }

    // Locks the desktop pointer to the window (true) or frees it.
    void SetCursorState(bool newState) {
        Engine::Cursor::SetLockState(newState ? Engine::CursorLockMode::Locked
                                              : Engine::CursorLockMode::None);
    }

protected:
    // Whatever the focus, the lock follows cursorLocked.
    void OnApplicationFocus(bool /*hasFocus*/) override { SetCursorState(cursorLocked); }
};

}  // namespace Gameplay::CharacterControl
