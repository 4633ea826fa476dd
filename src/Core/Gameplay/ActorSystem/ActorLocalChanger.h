#pragma once

#include <memory>

#include "Engine/Component.h"

namespace Core::Gameplay::Actions {
class ActionsSequence;
}

namespace Core::Gameplay::ActorSystem {

// Starts its sequence on its object every _actionRate seconds of game time, without waiting for it; the
// object's destruction stops it.
class ActorLocalChanger : public Engine::Component {
public:
    ActorLocalChanger();
    // The editor check of the sequence against the object.
    void Validate();

    // Authored.
    std::shared_ptr<Actions::ActionsSequence> _sequence;
    float _actionRate = 1.0f;

protected:
    void Update() override;

private:
    float _lastActionTime = 0.0f;
};

// Starts its sequence on its object each time it is enabled.
class ActorLocalChangerOnEnable : public Engine::Component {
public:
    ActorLocalChangerOnEnable();
    void Validate();

    // Authored.
    std::shared_ptr<Actions::ActionsSequence> _sequence;

protected:
    void OnEnable() override;
};

}  // namespace Core::Gameplay::ActorSystem
