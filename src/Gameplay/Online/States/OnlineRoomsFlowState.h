#pragma once

#include "Core/Flow/FlowState.h"
#include "Gameplay/Online/OnlineRoomsStateContext.h"

namespace Gameplay::Online::States {

// A state of the rooms flow: a flow state with the rooms' dependencies, made by OnlineRoomsFlow.
class OnlineRoomsFlowState : public ::Core::Flow::FlowState {
public:
    explicit OnlineRoomsFlowState(OnlineRoomsStateContext context) : _context(std::move(context)) {}

    const OnlineRoomsStateContext& Context() const { return _context; }

protected:
    OnlineRoomsStateContext _context;
};

}  // namespace Gameplay::Online::States
