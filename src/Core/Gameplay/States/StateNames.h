#pragma once

#include <cstdint>

namespace Core::Gameplay::States {

// The named states of an actor's state machine (gameplay runtime). Main is the default.
enum class StateNames : std::int32_t {
    Main = 0,
    Alert = 1,
    Pursuit = 2,
    Interaction = 3,
    Hidden = 4,
    Dead = 5,
    Collect = 6,
    Visible = 7,
    Ready = 8,
};

}  // namespace Core::Gameplay::States
