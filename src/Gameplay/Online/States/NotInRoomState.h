#pragma once

#include "Gameplay/Online/States/OnlineRoomsFlowState.h"

namespace Gameplay::Online::States {

// The flow's entry state: the player is in no room.
class NotInRoomState final : public OnlineRoomsFlowState {
public:
    explicit NotInRoomState(OnlineRoomsStateContext context) : OnlineRoomsFlowState(std::move(context)) {}

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
};

}  // namespace Gameplay::Online::States
