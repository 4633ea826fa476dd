#pragma once

#include <cstdint>
#include <string>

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

// The state's name as the logs write it ("Dead"); a value outside the names gives its number.
std::string ToString(StateNames state);

}  // namespace Core::Gameplay::States
