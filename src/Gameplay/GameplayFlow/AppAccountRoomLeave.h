#pragma once

#include "Tasks/Task.h"

namespace Gameplay::GameplayFlow {

// The return to the login's first step in the running app: when a play session is up and its rooms service
// stands in a room, the room is left (no running fight is looked for) and the leave is waited out, at most
// a few seconds, so that the server has the leave before the socket closes. Nothing otherwise. Main thread.
Tasks::Task<void> LeaveOnlineRoomIfInRoom();

}  // namespace Gameplay::GameplayFlow
