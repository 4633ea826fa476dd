#pragma once

#include "Gameplay/Online/States/OnlineRoomsFlowState.h"

namespace Gameplay::Online::States {

// Leaves the room on the server; the 3D location is not touched.
class LeavingRoomState final : public OnlineRoomsFlowState {
public:
    explicit LeavingRoomState(OnlineRoomsStateContext context) : OnlineRoomsFlowState(std::move(context)) {}

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
};

}  // namespace Gameplay::Online::States
