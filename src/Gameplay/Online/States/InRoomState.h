#pragma once

#include "Gameplay/Online/States/OnlineRoomsFlowState.h"

namespace Gameplay::Online::States {

// The player stands in a room: its pushes keep the room in step, invitations and fight starts arrive.
class InRoomState final : public OnlineRoomsFlowState {
public:
    explicit InRoomState(OnlineRoomsStateContext context) : OnlineRoomsFlowState(std::move(context)) {}

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    Tasks::Task<void> OnExit(Tasks::CancellationToken token) override;
};

}  // namespace Gameplay::Online::States
