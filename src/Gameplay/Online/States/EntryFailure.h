#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "Gameplay/Online/States/OnlineRoomsFlowState.h"

namespace Gameplay::Online::States {

// An entry of the PvP, reconnect or leaving states that failed: logs "{0} OnEnter catch error {1}\n{2}",
// takes every loading overlay down and goes back to not being in a room, so that the flow is not left
// in a state nobody leaves.
void FallBackToNotInRoom(OnlineRoomsFlowState& state, const std::exception& error);

// A dependency of the context an entry cannot do without; std::logic_error naming it when it is missing.
template <class T>
T& Required(const std::shared_ptr<T>& dependency, const char* name) {
    if (!dependency) throw std::logic_error(std::string("The rooms flow has no ") + name);
    return *dependency;
}

}  // namespace Gameplay::Online::States
