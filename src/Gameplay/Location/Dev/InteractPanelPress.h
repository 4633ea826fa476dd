#pragma once

// Test tooling shared by the headless players: the HUD's interact button as a player sees it. Main thread.

namespace Engine {
class Button;
}

namespace Core::Gameplay::InteractionSystem {
class IInteractable;
}

namespace Gameplay::Location::Dev {

// Waits for the interact panel's button and hands it over to be pressed.
class InteractPanelPress {
public:
    enum class Outcome {
        Waiting,   // no button shows yet
        Shown,     // button and target are set
        NoButton,  // none showed within the wait; the clock starts again at the next look
    };
    struct Result {
        Outcome outcome = Outcome::Waiting;
        Engine::Button* button = nullptr;
        // The interactable the shown button is for (the panel's target).
        Core::Gameplay::InteractionSystem::IInteractable* target = nullptr;
    };

    // Looks for the live, answering button that the visible panel shows (with wanted, only one for that
    // interactable counts); a button still missing waitSeconds (game time) after the first look is a fault of
    // the interactable (no visual, no button asset).
    Result Look(float waitSeconds, const Core::Gameplay::InteractionSystem::IInteractable* wanted = nullptr);
    // Forgets an earlier miss (the player walked off).
    void Reset() { _missingSince = -1.0; }

private:
    double _missingSince = -1.0;
};

}  // namespace Gameplay::Location::Dev
