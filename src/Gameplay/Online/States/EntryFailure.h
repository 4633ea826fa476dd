#pragma once

#include <exception>

#include "Gameplay/Online/States/OnlineRoomsFlowState.h"

namespace Gameplay::Online::States {

// An entry of the PvP, reconnect or leaving states that failed: logs "{0} OnEnter catch error {1}\n{2}",
// takes every loading overlay down and goes back to not being in a room, so that the flow is not left
// in a state nobody leaves.
void FallBackToNotInRoom(OnlineRoomsFlowState& state, const std::exception& error);

}  // namespace Gameplay::Online::States
