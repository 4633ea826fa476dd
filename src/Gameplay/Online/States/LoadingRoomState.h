#pragma once

#include <string>

#include "Gameplay/Online/States/OnlineRoomsFlowState.h"
#include "Services/Analytics/AnalyticEvent.h"

namespace Gameplay::Online::States {

// The load of the joined room's 3D location in place of the current one. The variants name the room kind.
class LoadingRoomState : public OnlineRoomsFlowState {
public:
    using OnlineRoomsFlowState::OnlineRoomsFlowState;

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    Tasks::Task<void> OnExit(Tasks::CancellationToken token) override;

protected:
    virtual std::string RoomSceneName() const = 0;
    virtual Services::Analytics::AnalyticEventId AnalyticEventId() const = 0;
    virtual std::string LoadingLocalizationKey() const = 0;
};

}  // namespace Gameplay::Online::States
