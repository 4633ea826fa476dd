#pragma once

#include "Gameplay/Online/States/OnlineRoomsFlowState.h"

namespace Gameplay::Online::States {

class IPvpAndLeavingEnvironment;

// Back from a room or a finished fight to the lobby's world map: waits out a customization or an arcade
// game, unloads the room's location, leaves the room on the server when the player was still in it, shows
// the lobby, then goes on by the room's kind (the arena: the way back after a fight; the coven: the
// alliances popup). A failure takes the overlay down and goes back to not being in a room.
class LeavingRoomToMenuState final : public OnlineRoomsFlowState {
public:
    explicit LeavingRoomToMenuState(OnlineRoomsStateContext context)
        : OnlineRoomsFlowState(std::move(context)) {}

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;

    // Completes once neither a customization nor an arcade game runs (each asked every 100 ms), or at once
    // when the token is cancelled.
    static Tasks::Task<void> AwaitRoomActivities(const IPvpAndLeavingEnvironment& environment,
                                                 Tasks::CancellationToken token);

private:
    Tasks::Task<void> EnterAsync(Tasks::CancellationToken token);
};

}  // namespace Gameplay::Online::States
