#pragma once

#include "Engine/Component.h"
#include "Engine/Math.h"

namespace Gameplay::CharacterControl {

// The player character's input state, written by the on-screen controls and read by the third-person
// controller every frame. While a shown screen blocks the game's input the movement and the buttons read
// as released; looking around is never blocked.
class StarterAssetsInputs : public Engine::Component {
public:
    // x to the right, y forward; its length is the stick's deflection.
    Engine::Vector2 move;
    // The look delta of this frame, already scaled by the sensitivity.
    Engine::Vector2 look;
    bool jump = false;
    bool sprint = false;
    // The target speed follows the stick's deflection instead of a fixed full speed.
    bool analogMovement = false;

    // The app's screen manager blocks the game's input (false without one).
    bool IsInputBlocked() const;
    Engine::Vector2 Move() const { return IsInputBlocked() ? Engine::Vector2{} : move; }
    Engine::Vector2 Look() const { return look; }
    bool Jump() const { return !IsInputBlocked() && jump; }
    void SetJump(bool value) { jump = value; }
    bool Sprint() const { return !IsInputBlocked() && sprint; }
};

}  // namespace Gameplay::CharacterControl
