#pragma once

// An actor's state machine as the actions and conditions use it. Implemented by the gameplay runtime
// (its state controllers); the members here are those the actions need so far.

#include "Core/Gameplay/States/StateNames.h"

namespace Core::Gameplay::States {

class IState {
public:
    virtual ~IState() = default;
    virtual StateNames Id() const = 0;
};

class IStatesController {
public:
    virtual ~IStatesController() = default;
    // The current state; nullptr before the first one is entered.
    virtual const IState* Current() const = 0;
    // True when a state with that id exists (also when the current state refused the change).
    virtual bool SetState(StateNames id) = 0;
};

}  // namespace Core::Gameplay::States
