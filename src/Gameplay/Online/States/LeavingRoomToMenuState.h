#pragma once

#include "Gameplay/Online/States/OnlineRoomsFlowState.h"

namespace Gameplay::Online::States {

// Back from a room or a finished fight to the lobby's world map.
class LeavingRoomToMenuState final : public OnlineRoomsFlowState {
public:
    explicit LeavingRoomToMenuState(OnlineRoomsStateContext context)
        : OnlineRoomsFlowState(std::move(context)) {}

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
};

}  // namespace Gameplay::Online::States
