#pragma once

#include "Gameplay/Online/States/OnlineRoomsFlowState.h"

namespace Gameplay::Online::States {

// The PvP fight of the rooms service's current battle data.
class InPvpBattleState final : public OnlineRoomsFlowState {
public:
    explicit InPvpBattleState(OnlineRoomsStateContext context) : OnlineRoomsFlowState(std::move(context)) {}

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    Tasks::Task<void> OnExit(Tasks::CancellationToken token) override;
};

}  // namespace Gameplay::Online::States
