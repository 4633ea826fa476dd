#pragma once

#include "Engine/Component.h"

namespace Meta::AccountManager {

// Plays the guest path of the login for a client without a player: on every frame it presses, as the
// player would, the continue button of a saved account, the start panel's guest (no) button and the
// guest question's play-as-guest (no) button, whichever of them is shown. Each press is logged
// ("GuestPlayer presses {button}"). Main thread.
class GuestPlayer : public Engine::Component {
public:
    void Update() override;
};

}  // namespace Meta::AccountManager
