#pragma once

#include "Gameplay/Online/States/OnlineRoomsFlowState.h"

namespace Gameplay::Online::States {

// Back into a fight still running on the server: reloads the arena and goes into the fight.
class ReconnectInPvpState final : public OnlineRoomsFlowState {
public:
    explicit ReconnectInPvpState(OnlineRoomsStateContext context)
        : OnlineRoomsFlowState(std::move(context)) {}

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
};

}  // namespace Gameplay::Online::States
