#pragma once

#include "Gameplay/Online/States/OnlineRoomsFlowState.h"

namespace Gameplay::Online::States {

// Back into a fight still running on the server (its data fetched into the service's CurrentPvpData):
// loads the arena and hands the fight to the battle state. A failure takes the overlay down and goes back
// to not being in a room.
class ReconnectInPvpState final : public OnlineRoomsFlowState {
public:
    explicit ReconnectInPvpState(OnlineRoomsStateContext context)
        : OnlineRoomsFlowState(std::move(context)) {}

    static constexpr const char* ArenaLocationId = "location_arena";
    static constexpr const char* LoadingLocalizationKey = "loading_location";
    // What the player model records as the current location while in a room or a fight.
    static constexpr const char* ReconnectCurrentLocationId = "location3";

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;

private:
    Tasks::Task<void> EnterAsync(Tasks::CancellationToken token);
};

}  // namespace Gameplay::Online::States
